/*
 * Fades a raster from its first vertex's colour to a goal colour over a time on update messages,
 * then paints the goal, runs the set event and finishes.
 */
#include "scene/KC_BOT_COLOR.h"

#include "core/KorGlobals.h"
#include "scene/KorBotTools.h"

namespace KOR {

KC_BOT_COLOR::KC_BOT_COLOR(KS_RASTER* raster, float time, KS_COLOR colour, float delay)
    : m_target(raster), m_time(time), m_timeLeft(time), m_delay(delay), m_goal(colour) {
  m_name = "bot_color";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  // Without a delay the start colour is read now; otherwise it is read when the delay runs out, so
  // changes made during the delay are picked up.
  if (m_delay <= 0.0f) fStart();
}

void KC_BOT_COLOR::fStart() { m_start = BOTS::fFirstColor(m_target); }

int KC_BOT_COLOR::fMessage(int message, float, float, float, uintptr_t value) {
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
  if (m_timeLeft > 0.0f) {
    // Elapsed starts at 0, so the first step paints the start colour; a time of 0 never enters
    // this branch.
    BOTS::fPaint(m_target, BOTS::fMixColor(m_start, m_goal, m_elapsed / m_time));
    m_elapsed += sfDt;
    m_timeLeft -= sfDt;
    return 0;
  }
  BOTS::fPaint(m_target, m_goal);
  fRun(m_event, 0);
  return KOR_STATUS_FINISHED;
}

}  // namespace KOR
