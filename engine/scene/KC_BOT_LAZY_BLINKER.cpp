/*
 * A state machine on update messages. fPlay arms it, and fStart captures the first vertex's colour
 * and sets the goal alpha from the state. Each fade, hold and state flip then repeats until the
 * count is used up, leaving the bot idle but alive.
 */
#include "scene/KC_BOT_LAZY_BLINKER.h"

#include "core/KorGlobals.h"
#include "scene/KorBotTools.h"

namespace KOR {

KC_BOT_LAZY_BLINKER::KC_BOT_LAZY_BLINKER(KS_RASTER* raster, BLINKER_STATE state, float fadeTime, float holdTime)
    : m_target(raster), m_state(state), m_fadeTime(fadeTime), m_holdTime(holdTime) {
  m_name = "bot_lazy_blinker";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
}

void KC_BOT_LAZY_BLINKER::fPlay(int count, float delay) {
  m_count = count;
  m_endless = count == 0;
  m_playing = true;
  m_started = false;
  m_delay = delay;
  // With no delay the fade's colours are taken at once; otherwise the update loop waits and then
  // calls fStart.
  if (m_delay <= 0.0f) fStart();
}

void KC_BOT_LAZY_BLINKER::fGoToPrevState(float delay) {
  // After a finished fade the state already points the other way, so flipping it again repeats the
  // direction just played.
  m_state = m_state == BLINKER_FADE_OUT ? BLINKER_FADE_IN : BLINKER_FADE_OUT;
  fPlay(1, delay);
}

void KC_BOT_LAZY_BLINKER::fGoToState(BLINKER_STATE state, float delay) {
  m_state = state;
  fPlay(1, delay);
}

void KC_BOT_LAZY_BLINKER::fStart() {
  m_from = BOTS::fFirstColor(m_target);
  m_goal = m_from;
  m_goal.a = m_state == BLINKER_FADE_OUT ? 0 : 255;
  m_fadeLeft = m_fadeTime;
  m_holdLeft = m_holdTime;
  m_started = true;
}

int KC_BOT_LAZY_BLINKER::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE || !m_playing) return 0;
  if (!m_started) {
    m_delay -= sfDt;
    if (m_delay <= 0.0f) fStart();
    return 0;
  }
  if (m_fadeLeft > 0.0f) {
    // The mix fraction starts at 0 and grows by the frame time over the fade time.
    BOTS::fPaint(m_target, BOTS::fMixColor(m_from, m_goal, (m_fadeTime - m_fadeLeft) / m_fadeTime));
    m_fadeLeft -= sfDt;
    // The fade ends on its goal, so repeated fades never drift.
    if (m_fadeLeft <= 0.0f) BOTS::fPaint(m_target, m_goal);
    return 0;
  }
  if (m_holdLeft > 0.0f) {
    m_holdLeft -= sfDt;
    return 0;
  }
  m_state = m_state == BLINKER_FADE_OUT ? BLINKER_FADE_IN : BLINKER_FADE_OUT;
  // With fPlay(2): fade, hold, flip, count 1; second fade, hold, flip, count 0; stop.
  if (!m_endless) --m_count;
  if (m_endless || m_count > 0) {
    fStart();
  } else {
    m_playing = false;
  }
  return 0;
}

}  // namespace KOR
