#pragma once
#include <vector>

#include "math/KS_AREA.h"
#include "math/KS_POINT.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VECTOR2.h"
#include "math/KS_VECTOR3.h"

// Pure plane-geometry helpers shared by the value types and the toolbox:
// turning points about a centre, local frames of transforms and
// point-in-polygon tests. The rest of KOR::TOOLS::MATH is in text/KOR_TOOLS.h.
namespace KOR::TOOLS::MATH {

// The point turned about the centre by the angle (radians, clockwise on
// screen since y grows downward). An angle of exactly 0 leaves it untouched.
KS_VECTOR2 fRelativeRotate(const KS_VECTOR2& centre, const KS_VECTOR2& point, float angle);
// About the z axis through the centre; z is kept.
KS_VECTOR3 fRelativeRotate(const KS_VECTOR3& centre, const KS_VECTOR3& point, float angle);
void fRelativeRotate(float cx, float cy, float& x, float& y, float angle);
void fRelativeRotate(float cx, float cy, KS_VECTOR2& point, float angle);

// Turns the point about the transform's position by -rot.z, then
// x := (pos.x - x + hot.x) * scale.x and y := (pos.y - y + hot.y) * scale.y.
// Only the transform's own fields are used (no parents); null does nothing.
void fToLocalTransform(float& x, float& y, const KS_TRANSFORM3* transform);
void fToLocalTransform(KS_VECTOR2& point, const KS_TRANSFORM3* transform);

// Even-odd rule. A horizontal ray to the left decides, so a point on a left
// or top edge counts as outside and one on a right or bottom edge as inside.
// Fewer than three corners never contain anything.
bool fCheckHitInArea(const std::vector<KS_VECTOR2>& polygon, const KS_VECTOR2& point);
bool fCheckHitInArea(const std::vector<KS_POINT>& polygon, const KS_POINT& point);
bool fCheckHitInArea(const KS_AREA& polygon, const KS_VECTOR2& point);
bool fCheckHitInArea(const KS_AREA& polygon, const KS_POINT& point);
// The point is first moved by minus the transform's absolute position; the
// rotation and scale of the transform are not applied. Null: as above.
bool fCheckHitInArea(const std::vector<KS_VECTOR2>& polygon, const KS_VECTOR2& point,
                     const KS_TRANSFORM3* transform);
bool fCheckHitInArea(const KS_AREA& polygon, const KS_VECTOR2& point,
                     const KS_TRANSFORM3* transform);

}  // namespace KOR::TOOLS::MATH
