/*
 * Moves a transform towards a goal. fStart takes the gap from the current position and passes it,
 * with the time and speed, to BOTS::fDerive. Each update then adds direction times speed times
 * frame time until the time is spent.
 */
#include "scene/KC_BOT_MOVE.h"

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "scene/KorBotTools.h"

namespace KOR {

KC_BOT_MOVE::KC_BOT_MOVE(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z, float delay)
    : m_target(transform), m_goal(x, y, z), m_time(time), m_speed(speed), m_delay(delay) {
  m_name = "bot_move";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  // Without a delay the start position is the one at construction.
  if (m_delay <= 0.0f) fStart();
}

void KC_BOT_MOVE::fStart() {
  m_direction = m_target != nullptr ? m_goal - m_target->pos : KS_VECTOR3();
  BOTS::fDerive(m_direction, m_time, m_speed);
  // An event set while the delay ran is dropped.
  m_event = nullptr;
}

int KC_BOT_MOVE::fMessage(int message, float, float, float, uintptr_t value) {
  if (message == KOR_MSG_SET_EVENT) {
    m_event = reinterpret_cast<KS_EVENT*>(value);
    return 0;
  }
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    if (m_delay <= 0.0f) fStart();
    return 0;
  }
  if (m_time > 0.0f) {
    if (m_target != nullptr) m_target->pos += m_direction * (m_speed * sfDt);
    m_time -= sfDt;
    return 0;
  }
  // Setting the goal exactly absorbs any overshoot of the last step before the event runs.
  if (m_target != nullptr) m_target->pos = m_goal;
  fRun(m_event, 0);
  fLog("BOT_SELF_DESTROY");
  return KOR_STATUS_FINISHED;
}

}  // namespace KOR
