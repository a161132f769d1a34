/*
 * Builds, prints and composes transforms. fGetAbsoluteTransform walks the parent chain
 * recursively: at each level it folds the parent's absolute transform into a copy of itself
 * through AddTransform. operator+= folds a parent in as well, but applies the steps in another
 * order. The text constructor and c_str use the same twelve-field order.
 */
#include "math/KS_TRANSFORM3.h"

#include <cstdio>

#include "math/KorGeometry.h"
#include "math/KorTextFields.h"

namespace KOR {

KS_TRANSFORM3::KS_TRANSFORM3(const KS_TRANSFORM3* source) : KS_TRANSFORM3() {
  if (source == nullptr) return;
  hot = source->hot;
  rot = source->rot;
  scale = source->scale;
  pos = source->pos;
  parent = source->parent;
}

KS_TRANSFORM3::KS_TRANSFORM3(const char* text) : KS_TRANSFORM3() {
  double f[12];
  // A field count below twelve keeps every default, so no field is ever applied on its own.
  if (DETAIL::fReadFields(text, f, 12) < 12) return;
  auto at = [&f](int i) { return DETAIL::fFieldToFloat(f[i]); };
  pos.fSet(at(0), at(1), at(2));
  hot.fSet(at(3), at(4), at(5));
  rot.fSet(at(6), at(7), at(8));
  scale.fSet(at(9), at(10), at(11));
}

const char* KS_TRANSFORM3::c_str() const {
  static char buffer[640];
  std::snprintf(buffer, sizeof buffer,
                "%.*f %.*f %.*f %.*f %.*f %.*f %.*f %.*f %.*f %.*f %.*f %.*f",
                3, pos.x, 3, pos.y, 3, pos.z, 3, hot.x, 3, hot.y, 3, hot.z,
                3, rot.x, 3, rot.y, 3, rot.z, 3, scale.x, 3, scale.y, 3, scale.z);
  return buffer;
}

KS_TRANSFORM3* KS_TRANSFORM3::fSetParent(KS_TRANSFORM3* newParent) {
  KS_TRANSFORM3* previous = parent;
  parent = newParent;
  return previous;
}

KS_TRANSFORM3 KS_TRANSFORM3::fGetAbsoluteTransform(bool noPosition, bool noRotation,
                                                   bool noScale) const {
  KS_TRANSFORM3 result = *this;
  if (parent == nullptr) return result;
  const KS_TRANSFORM3 parentAbsolute = parent->fGetAbsoluteTransform(false, false, false);
  result.AddTransform(&parentAbsolute, noPosition, noRotation, noScale);
  return result;
}

void KS_TRANSFORM3::AddTransform(const KS_TRANSFORM3* p, bool noPosition, bool noRotation,
                                 bool noScale) {
  if (p == nullptr) return;
  if (!noScale) {
    // Example: pos (10, 0) under a parent with scale 2 and pos (100, 50) becomes (20, 0), then
    // (120, 50) before the turn; pos.z is neither scaled nor moved.
    scale *= p->scale;
    pos.x *= p->scale.x;
    pos.y *= p->scale.y;
  }
  if (!noPosition) {
    pos.x += p->pos.x;
    pos.y += p->pos.y;
  }
  if (!noRotation) {
    TOOLS::MATH::fRelativeRotate(p->pos.x, p->pos.y, pos.x, pos.y, p->rot.z);
    rot += p->rot;
  }
}

KS_TRANSFORM3& KS_TRANSFORM3::operator+=(const KS_TRANSFORM3& p) {
  // Example: pos (10, 0) with parent pos (100, 50) and scale 2 gives (110, 50) before the turn,
  // where AddTransform would give (120, 50).
  pos.x += p.pos.x;
  pos.y += p.pos.y;
  TOOLS::MATH::fRelativeRotate(p.pos.x, p.pos.y, pos.x, pos.y, p.rot.z);
  scale *= p.scale;
  rot += p.rot;
  return *this;
}

KS_TRANSFORM3& KS_TRANSFORM3::operator+=(const KS_TRANSFORM3* p) {
  // A null parent leaves the transform unchanged.
  if (p != nullptr) *this += *p;
  return *this;
}

}  // namespace KOR
