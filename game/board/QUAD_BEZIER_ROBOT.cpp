#include "board/QUAD_BEZIER_ROBOT.h"

#include "text/KOR_TOOLS.h"

using KOR::KS_VECTOR2;

void QUAD_BEZIER_ROBOT::SetUp(const KS_VECTOR2& control, const KS_VECTOR2& end, float time) {
  controlPoint = control;
  endPoint = end;
  duration = time;
}

KS_VECTOR2 QUAD_BEZIER_ROBOT::Update(const KS_VECTOR2& start, float* time, bool* running, float dt) const {
  if (!time || !running || !*running) return KS_VECTOR2(0.0f, 0.0f);
  // Without a positive duration there is no curve to follow: the mover
  // arrives at once, so a removed tile cannot stay on the board for ever.
  if (duration <= 0.0f) {
    *running = false;
    *time = 0.0f;
    return endPoint;
  }
  if (dt < duration) {
    if (duration > *time) {
      *time += dt;
    } else {
      *time = duration;
      *running = false;
    }
    if (*time > duration) *time = duration;
  }
  return KOR::TOOLS::MATH::fQuadBezier(start, controlPoint, endPoint, *time / duration);
}
