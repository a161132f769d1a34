/*
 * Samples a moving sprite's path: Start resets the timers, Update passes the first sprite's
 * position to UpdatePoints, which adds one point per interval while within life and drops the
 * oldest.
 */
#include "board/MOTION_TRAIL.h"

#include "render/KC_SPRITE.h"

bool MOTION_TRAIL::blend_multiply = false;

void MOTION_TRAIL::Start(float lifeTime, float sampleInterval, int maximumPoints) {
  multiply = blend_multiply;
  elapsed = 0.0f;
  sampleTimer = 0.0f;
  interval = sampleInterval;
  maxPoints = maximumPoints;
  life = lifeTime;
  points.clear();
  sprites.clear();
}

void MOTION_TRAIL::UpdatePoints(float dt, const KOR::KS_VECTOR2& present) {
  if (sprites.empty()) return;
  if (interval > sampleTimer) {
    sampleTimer += dt;
    return;
  }
  elapsed += sampleTimer;
  sampleTimer = 0.0f;
  if (elapsed < life) points.push_front(present);
  // Past life only the drop runs: one point per sample until empty.
  const bool full = static_cast<int>(points.size()) >= maxPoints;
  if ((full || elapsed >= life) && !points.empty()) points.pop_back();
}

void MOTION_TRAIL::Update(float dt) {
  if (sprites.empty()) return;
  UpdatePoints(dt, sprites.front() ? sprites.front()->fGetPos() : KOR::KS_VECTOR2());
}
