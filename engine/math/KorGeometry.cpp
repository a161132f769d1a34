/*
 * Plane-geometry helpers: turning points about a centre, moving them into a transform's local
 * frame, and even-odd point-in-polygon tests. Every rotation overload ends in the float version,
 * and the value-returning ones work on a copy. Every hit test ends in the one evenOdd template,
 * which reads any corner type that has x and y members.
 */
#include "math/KorGeometry.h"

#include <cmath>

namespace KOR::TOOLS::MATH {

void fRelativeRotate(float cx, float cy, float& x, float& y, float angle) {
  // The exact-zero check skips the trigonometry, so a zero angle returns the point bit for bit.
  if (angle == 0.0f) return;
  const float c = std::cos(angle), s = std::sin(angle);
  const float dx = x - cx, dy = y - cy;
  // Turns the offset from the centre and adds it back: for centre (0, 0), point (1, 0) and an
  // angle of pi/2, c is about 0 and s is 1, giving (0, 1).
  x = cx + c * dx - s * dy;
  y = cy + s * dx + c * dy;
}

void fRelativeRotate(float cx, float cy, KS_VECTOR2& point, float angle) {
  fRelativeRotate(cx, cy, point.x, point.y, angle);
}

KS_VECTOR2 fRelativeRotate(const KS_VECTOR2& centre, const KS_VECTOR2& point, float angle) {
  KS_VECTOR2 result = point;
  fRelativeRotate(centre.x, centre.y, result.x, result.y, angle);
  return result;
}

KS_VECTOR3 fRelativeRotate(const KS_VECTOR3& centre, const KS_VECTOR3& point, float angle) {
  KS_VECTOR3 result = point;
  fRelativeRotate(centre.x, centre.y, result.x, result.y, angle);
  return result;
}

void fToLocalTransform(float& x, float& y, const KS_TRANSFORM3* t) {
  if (t == nullptr) return;
  fRelativeRotate(t->pos.x, t->pos.y, x, y, -t->rot.z);
  // With pos (10, 0), hot (0, 0), scale (1, 1) and no rotation, x = 4 becomes (10 - 4 + 0) * 1 =
  // 6.
  x = (t->pos.x - x + t->hot.x) * t->scale.x;
  y = (t->pos.y - y + t->hot.y) * t->scale.y;
}

void fToLocalTransform(KS_VECTOR2& point, const KS_TRANSFORM3* t) {
  fToLocalTransform(point.x, point.y, t);
}

namespace {

template <typename Corner>
bool evenOdd(const std::vector<Corner>& polygon, float x, float y) {
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  bool inside = false;
  // j trails i by one and starts at the last corner, so the closing edge from the last corner back
  // to the first is tested too.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const float xi = static_cast<float>(polygon[i].x), yi = static_cast<float>(polygon[i].y);
    const float xj = static_cast<float>(polygon[j].x), yj = static_cast<float>(polygon[j].y);
    // The straddle test guarantees yi != yj, so the division is safe.
    if (((y > yi && y <= yj) || (y > yj && y <= yi)) &&
        x > xi + (y - yi) * (xj - xi) / (yj - yi)) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace

bool fCheckHitInArea(const std::vector<KS_VECTOR2>& polygon, const KS_VECTOR2& point) {
  return evenOdd(polygon, point.x, point.y);
}

bool fCheckHitInArea(const std::vector<KS_POINT>& polygon, const KS_POINT& point) {
  return evenOdd(polygon, static_cast<float>(point.x), static_cast<float>(point.y));
}

bool fCheckHitInArea(const KS_AREA& polygon, const KS_VECTOR2& point) {
  return evenOdd(polygon.corners, point.x, point.y);
}

bool fCheckHitInArea(const KS_AREA& polygon, const KS_POINT& point) {
  return evenOdd(polygon.corners, static_cast<float>(point.x), static_cast<float>(point.y));
}

bool fCheckHitInArea(const std::vector<KS_VECTOR2>& polygon, const KS_VECTOR2& point,
                     const KS_TRANSFORM3* transform) {
  if (transform == nullptr) return fCheckHitInArea(polygon, point);
  const KS_TRANSFORM3 absolute = transform->fGetAbsoluteTransform(false, false, false);
  // Only the absolute position takes part; the point is shifted into the polygon's frame, and the
  // corners stay as given.
  return evenOdd(polygon, point.x - absolute.pos.x, point.y - absolute.pos.y);
}

bool fCheckHitInArea(const KS_AREA& polygon, const KS_VECTOR2& point,
                     const KS_TRANSFORM3* transform) {
  return fCheckHitInArea(polygon.corners, point, transform);
}

}  // namespace KOR::TOOLS::MATH
