/*
 * Keeps a follower transform at a fixed offset from an anchor for a duration, or with no end when
 * the duration is 0. The offset is measured again on every update of the delay, so the offset kept
 * is the one at the moment the delay ends. When the time runs out, the event set by
 * KOR_MSG_SET_EVENT runs once.
 */
#include "scene/KC_BOT_RIGID_JOINT.h"

#include "core/KorGlobals.h"
#include "core/KorLog.h"

namespace KOR {

KC_BOT_RIGID_JOINT::KC_BOT_RIGID_JOINT(KS_TRANSFORM3* follower, KS_TRANSFORM3* anchor, float duration, float delay)
    : m_target(follower), m_anchor(anchor), m_duration(duration), m_endless(duration == 0.0f), m_delay(delay) {
  m_name = "bot_rigid_joint";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  fMeasure();
}

void KC_BOT_RIGID_JOINT::fMeasure() {
  if (m_target != nullptr && m_anchor != nullptr) m_offset = m_target->pos - m_anchor->pos;
}

int KC_BOT_RIGID_JOINT::fMessage(int message, float, float, float, uintptr_t value) {
  if (message == KOR_MSG_SET_EVENT) {
    m_event = reinterpret_cast<KS_EVENT*>(value);
    return 0;
  }
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    fMeasure();
    return 0;
  }
  // This is checked before the follower moves, so the update that finds the time spent runs the
  // event instead of placing the follower.
  if (!m_endless && m_duration <= 0.0f) {
    fLog("KC_BOT_RIGID_JOINT killed");
    fRun(m_event, 0);
    return KOR_STATUS_FINISHED;
  }
  if (m_target != nullptr && m_anchor != nullptr) m_target->pos = m_anchor->pos + m_offset;
  m_duration -= sfDt;
  return 0;
}

}  // namespace KOR
