/*
 * Fades a raster's alpha smoothly toward a newly drawn goal each time the blink timing inherited
 * from KC_BOT_BLINK_PULSE fires, instead of jumping straight to it.
 */
#include "scene/KC_BOT_BLINK_ANALOG.h"

#include "core/KorGlobals.h"
#include "scene/KorBotTools.h"

namespace KOR {

KC_BOT_BLINK_ANALOG::KC_BOT_BLINK_ANALOG(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval,
                                         float maxInterval, int blinksPerSeries, float seriesPause, bool endless,
                                         float duration, float delay)
    : KC_BOT_BLINK_PULSE(raster, minAlpha, maxAlpha, minInterval, maxInterval, blinksPerSeries, seriesPause,
                         endless, duration, delay) {
  m_name = "bot_blink_analog";
  // Starting all three values from the raster's current alpha makes the first ramp begin where the
  // raster already is.
  m_alpha = m_fromAlpha = m_goalAlpha = static_cast<float>(BOTS::fFirstColor(raster).a);
  m_intervalLeft = 0.0f;  // the first goal comes with the first step
}

int KC_BOT_BLINK_ANALOG::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE) return 0;
  const TICK tick = fTick();
  if (tick == TICK::ended) return fFinish("KC_BOT_BLINK_ANALOG killed");
  if (tick == TICK::waiting) return 0;
  if (tick == TICK::blink) {
    m_fromAlpha = m_goalAlpha;
    m_goalAlpha = static_cast<float>(fDrawAlpha());
    // The rate covers the whole change within one interval. For example, going from 0 to a goal of
    // 200 over 0.5 s gives 400 per second, so a 0.1 s step adds 40.
    m_rate = m_interval > 0.0f ? (m_goalAlpha - m_fromAlpha) / m_interval : 0.0f;
    if (m_interval <= 0.0f) m_alpha = m_goalAlpha;
  }
  // The ramp stops at its goal, so a pause never carries it past 0..255.
  m_alpha += m_rate * sfDt;
  if ((m_rate > 0.0f && m_alpha > m_goalAlpha) || (m_rate < 0.0f && m_alpha < m_goalAlpha)) m_alpha = m_goalAlpha;
  BOTS::fPaintAlpha(m_target, BOTS::fFirstColor(m_target), static_cast<int>(m_alpha));
  return 0;
}

}  // namespace KOR
