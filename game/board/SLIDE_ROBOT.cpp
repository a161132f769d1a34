/*
 * Drives one value linearly from start to end: Start sets a speed factor of 0.9875 for negative
 * ends, Update advances elapsed by factor times dt, and Get interpolates by elapsed over duration.
 */
#include "board/SLIDE_ROBOT.h"

void SLIDE_ROBOT::Start(float from, float to, float time) {
  startValue = from;
  endValue = to;
  duration = time;
  elapsed = 0.0f;
  active = true;
  factor = to < 0.0f ? 1.0f - 0.0125f : 1.0f;
}

float SLIDE_ROBOT::Update(float dt) {
  if (!active) return Get();
  if (duration > elapsed) {
    elapsed += factor * dt;
  } else {
    active = false;
  }
  // A zero or negative duration has no share to speak of: the slide is over.
  const float share = duration > 0.0f ? elapsed / duration : 2.0f;
  if (endValue < 0.0f) {
    // Past 80% of a negative slide the factor drops 0.0002 per update, easing it out.
    if (share >= 0.8f && factor > 0.0f) {
      factor -= 0.0002f;
    } else {
      factor = 1.0f;
    }
  } else {
    factor = 1.0f;
  }
  if (share > 1.0f) {
    elapsed = duration;
    active = false;
  }
  return Get();
}

float SLIDE_ROBOT::Get() const {
  if (!active || duration <= 0.0f) return endValue;
  return startValue + (endValue - startValue) * elapsed / duration;
}
