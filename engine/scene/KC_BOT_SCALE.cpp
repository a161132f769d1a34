/*
 * Moves a transform's scale towards a goal at a constant rate after an optional delay, then sets
 * the scale exactly to the goal. fStart measures the change at construction or when the delay runs
 * out, so the change starts from the scale at that moment.
 */
#include "scene/KC_BOT_SCALE.h"

#include "core/KorGlobals.h"
#include "scene/KorBotTools.h"

namespace KOR {

KC_BOT_SCALE::KC_BOT_SCALE(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z, float delay)
    : m_target(transform), m_goal(x, y, z), m_time(time), m_speed(speed), m_delay(delay) {
  m_name = "bot_scale";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  if (m_delay <= 0.0f) fStart();
}

void KC_BOT_SCALE::fStart() {
  m_change = m_target != nullptr ? m_goal - m_target->scale : KS_VECTOR3();
  // With both time and speed 0 the change stays unnormalised, so speed 1 for one second covers all
  // of it; otherwise fDerive makes the change unit length.
  if (m_time == 0.0f && m_speed == 0.0f) {
    // One second at the whole change per second.
    m_time = 1.0f;
    m_speed = 1.0f;
  } else if (m_time == 0.0f || m_speed == 0.0f) {
    BOTS::fDerive(m_change, m_time, m_speed);
  }
}

int KC_BOT_SCALE::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    if (m_delay <= 0.0f) fStart();
    return 0;
  }
  if (m_time > 0.0f) {
    if (m_target != nullptr) m_target->scale += m_change * (m_speed * sfDt);
    m_time -= sfDt;
    return 0;
  }
  // Setting the goal directly removes whatever the last step overshot or fell short by.
  if (m_target != nullptr) m_target->scale = m_goal;
  return KOR_STATUS_FINISHED;
}

}  // namespace KOR
