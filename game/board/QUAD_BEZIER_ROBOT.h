#pragma once
// One flight along a quadratic curve, shared by many movers: each mover
// keeps its own time and running flag and passes its own start point.
#include "math/KS_VECTOR2.h"

class QUAD_BEZIER_ROBOT {
 public:
  void SetUp(const KOR::KS_VECTOR2& control, const KOR::KS_VECTOR2& end, float time);
  // (0, 0) when the mover is not running. A step at least as long as the
  // flight leaves the mover's time as it is.
  KOR::KS_VECTOR2 Update(const KOR::KS_VECTOR2& start, float* time, bool* running, float dt) const;

  float duration = 0.0f;        // seconds; default 0
  KOR::KS_VECTOR2 endPoint;     // screen pixels; default (0, 0)
  KOR::KS_VECTOR2 controlPoint; // screen pixels; default (0, 0)
};
