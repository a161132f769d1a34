/*
 * Shifts a transform's x and y on update messages, and finishes once the time left drops below 0.
 */
#include "scene/KC_BOT_MOVE_ON.h"

#include "core/KorGlobals.h"

namespace KOR {

KC_BOT_MOVE_ON::KC_BOT_MOVE_ON(KS_TRANSFORM3* transform, float time, float speed, float dx, float dy, float dz,
                               float delay)
    : m_target(transform), m_shift(dx, dy, dz), m_time(time), m_speed(speed), m_delay(delay) {
  // Only x and y count towards the distance that completes the time or speed.
  const float length = KS_VECTOR2(dx, dy).fLength();
  if (m_time == 0.0f && m_speed == 0.0f) {
    m_time = 1.0f;
    m_speed = length;
  } else if (m_time == 0.0f) {
    m_time = length / m_speed;
  } else if (m_speed == 0.0f) {
    m_speed = length / m_time;
  }
}

int KC_BOT_MOVE_ON::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE) return 0;
  // The time is reduced before moving: a shift of 10 over 1 second in 0.25-second steps moves 10 ×
  // 0.25 / 0.75 ≈ 3.33 on the first step.
  m_time -= sfDt;
  if (m_time < 0.0f) return KOR_STATUS_FINISHED;
  // With exactly no time left there is nothing to divide by: wait for the end.
  if (m_target != nullptr && m_time > 0.0f) {
    m_target->pos.x += m_shift.x * sfDt / m_time;
    m_target->pos.y += m_shift.y * sfDt / m_time;
  }
  return 0;
}

}  // namespace KOR
