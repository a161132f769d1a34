/*
 * Adds speed times the frame time to a float on each update until the time is spent, then runs the
 * set event and finishes.
 */
#include "scene/KC_BOT_CHANGE_FLOAT.h"

#include "core/KorGlobals.h"
#include "core/KorLog.h"

namespace KOR {

KC_BOT_CHANGE_FLOAT::KC_BOT_CHANGE_FLOAT(float* target, float change, float time, float speed, float delay)
    : m_target(target), m_time(time), m_speed(speed), m_delay(delay) {
  m_name = "bot_blink_change_float";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  // The missing one of time and speed comes from the change. Change 10 with speed 5 gives time 2;
  // with neither given, time is 1 and speed is 10.
  if (m_time == 0.0f && m_speed == 0.0f) {
    m_time = 1.0f;
    m_speed = change;
  } else if (m_time == 0.0f) {
    m_time = change / m_speed;
  } else if (m_speed == 0.0f) {
    m_speed = change / m_time;
  }
}

int KC_BOT_CHANGE_FLOAT::fMessage(int message, float, float, float, uintptr_t value) {
  if (message == KOR_MSG_SET_EVENT) {
    m_event = reinterpret_cast<KS_EVENT*>(value);
    return 0;
  }
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    return 0;
  }
  // A derived time of 0 or less skips straight to the end.
  if (m_time > 0.0f) {
    if (m_target != nullptr) *m_target += m_speed * sfDt;
    m_time -= sfDt;
    return 0;
  }
  fLog("KC_BOT_CHANGE_FLOAT killed");
  fRun(m_event, 0);
  return KOR_STATUS_FINISHED;
}

}  // namespace KOR
