/*
 * Reshapes the polygon by applying a math helper to each corner in place; the inside test hands
 * the whole corner list to fCheckHitInArea.
 */
#include "math/KS_AREA.h"

#include "math/KorGeometry.h"

namespace KOR {

bool KS_AREA::fCheckPoint(const KS_VECTOR2& point) const {
  return TOOLS::MATH::fCheckHitInArea(corners, point);
}

void KS_AREA::fMove(float dx, float dy) {
  for (KS_VECTOR2& c : corners) {
    c.x += dx;
    c.y += dy;
  }
}

void KS_AREA::fRotate(float cx, float cy, float angle) {
  for (KS_VECTOR2& c : corners) TOOLS::MATH::fRelativeRotate(cx, cy, c, angle);
}

void KS_AREA::fTransform(const KS_TRANSFORM3* transform) {
  if (transform == nullptr) return;
  for (KS_VECTOR2& c : corners) TOOLS::MATH::fToLocalTransform(c, transform);
}

}  // namespace KOR
