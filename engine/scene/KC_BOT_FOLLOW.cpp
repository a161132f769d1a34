/*
 * Each update moves the follower a share of its gap to the leader, for a duration or for ever,
 * then runs the set event and finishes.
 */
#include "scene/KC_BOT_FOLLOW.h"

#include "core/KorGlobals.h"
#include "core/KorLog.h"

namespace KOR {

KC_BOT_FOLLOW::KC_BOT_FOLLOW(KS_TRANSFORM3* follower, KS_TRANSFORM3* leader, float gain, float duration,
                             bool stopWhenNear, float delay)
    : m_target(follower),
      m_leader(leader),
      m_gain(gain),
      m_duration(duration),
      m_endless(duration == 0.0f),
      m_stopWhenNear(stopWhenNear),
      m_delay(delay) {
  m_name = "bot_follow";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
}

int KC_BOT_FOLLOW::fMessage(int message, float, float, float, uintptr_t value) {
  if (message == KOR_MSG_SET_EVENT) {
    m_event = reinterpret_cast<KS_EVENT*>(value);
    return 0;
  }
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    return 0;
  }
  // The end is checked before moving, so the step after the duration is spent only finishes.
  if (!m_endless && m_duration <= 0.0f) {
    fLog("KC_BOT_FOLLOW killed");
    fRun(m_event, 0);
    return KOR_STATUS_FINISHED;
  }
  if (m_target != nullptr && m_leader != nullptr) {
    const KS_VECTOR3 gap = m_leader->pos - m_target->pos;
    // The share is frame time times gain: gain 2 with 0.1-second steps moves 20% of the gap.
    m_target->pos += gap * (sfDt * m_gain);
    // The near test uses the gap from before this step's move. Ending sets the duration to 0, so
    // the next update finishes and runs the event.
    if (m_stopWhenNear && gap.fLength() < 1.0f) {
      m_endless = false;
      m_duration = 0.0f;
      return 0;
    }
  }
  m_duration -= sfDt;
  return 0;
}

}  // namespace KOR
