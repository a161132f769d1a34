/*
 * Drives the pulse blinker. Each update message runs fTick, which counts down the delay, the
 * pauses between series and the random intervals. A blink step paints the raster with its first
 * vertex's colour and a fresh random alpha. When the duration runs out, fFinish leaves the raster
 * opaque and reports finished.
 */
#include "scene/KC_BOT_BLINK_PULSE.h"

#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "scene/KorBotTools.h"

namespace KOR {

namespace {

// Without a generator context the low bound is used, so every interval equals the minimum.
float drawInterval(float low, float high) {
  return KC_RANDOM::_context != nullptr ? KC_RANDOM::_context->fRandomF(low, high) : low;
}

}  // namespace

KC_BOT_BLINK_PULSE::KC_BOT_BLINK_PULSE(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval,
                                       float maxInterval, int blinksPerSeries, float seriesPause, bool endless,
                                       float duration, float delay)
    : m_target(raster),
      m_minAlpha(minAlpha),
      m_maxAlpha(maxAlpha),
      m_minInterval(minInterval),
      m_maxInterval(maxInterval),
      m_series(blinksPerSeries),
      m_seriesPause(seriesPause),
      m_endless(endless),
      m_duration(duration),
      m_delay(delay),
      m_pauseLeft(seriesPause) {
  m_name = "bot_blink_pulse";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  // The first blink comes only once this first interval has run down, not on the first update.
  m_interval = drawInterval(m_minInterval, m_maxInterval);
  m_intervalLeft = m_interval;
}

KC_BOT_BLINK_PULSE::TICK KC_BOT_BLINK_PULSE::fTick() {
  // The step that brings the delay to or below 0 still returns waiting; timing starts on the next
  // step.
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    return TICK::waiting;
  }
  // A series size of 0 keeps the bot alive whatever the duration, and so does endless; otherwise
  // it ends once the duration is spent.
  const bool alive = m_duration > 0.0f || m_endless || m_series == 0;
  if (!alive) return TICK::ended;
  // While a series is full, the pause runs down and the duration keeps counting. When the pause is
  // spent, the count and the pause reset and blinking resumes on the next step.
  if (m_series != 0 && m_count >= m_series) {
    m_pauseLeft -= sfDt;
    m_duration -= sfDt;
    if (m_pauseLeft <= 0.0f) {
      m_count = 0;
      m_pauseLeft = m_seriesPause;
    }
    return TICK::idle;
  }
  TICK tick = TICK::idle;
  // A blink is due on the first step that finds the interval spent. The next interval is drawn
  // here, so each gap is a fresh random value.
  if (m_intervalLeft <= 0.0f) {
    m_interval = drawInterval(m_minInterval, m_maxInterval);
    m_intervalLeft = m_interval;
    ++m_count;
    tick = TICK::blink;
  }
  m_duration -= sfDt;
  m_intervalLeft -= sfDt;
  return tick;
}

int KC_BOT_BLINK_PULSE::fDrawAlpha() const {
  // Without a generator context every blink uses the minimum alpha.
  return KC_RANDOM::_context != nullptr ? KC_RANDOM::_context->fRandomI(m_minAlpha, m_maxAlpha) : m_minAlpha;
}

int KC_BOT_BLINK_PULSE::fFinish(const char* farewell) {
  fLog(farewell);
  BOTS::fPaintAlpha(m_target, BOTS::fFirstColor(m_target), 255);
  return KOR_STATUS_FINISHED;
}

int KC_BOT_BLINK_PULSE::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE) return 0;
  // Only the ended and blink results act; waiting and idle steps leave the raster untouched.
  switch (fTick()) {
    case TICK::ended: return fFinish("KC_BOT_BLINK_PULSE killed");
    case TICK::blink: BOTS::fPaintAlpha(m_target, BOTS::fFirstColor(m_target), fDrawAlpha()); break;
    default: break;
  }
  return 0;
}

}  // namespace KOR
