/*
 * Counts a time down on each update. When the time reaches 0, it writes the value into the target
 * float and runs the event.
 */
#include "scene/KC_BOT_SLEEP.h"

#include "core/KorGlobals.h"

namespace KOR {

KC_BOT_SLEEP::KC_BOT_SLEEP(float* target, KS_EVENT* event, float time, float value)
    : m_target(target), m_event(event), m_time(time), m_value(value) {
  m_name = "bot_sleep";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
}

int KC_BOT_SLEEP::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE) return 0;
  // The time is reduced before the test, so a time of 0 or less fires on the first update.
  m_time -= sfDt;
  if (m_time > 0.0f) return 0;
  if (m_target != nullptr) *m_target = m_value;
  if (m_event != nullptr) fRun(m_event, 0);
  return KOR_STATUS_FINISHED;
}

}  // namespace KOR
