/*
 * Adds a cosine-shaped increment to a float on each update, after a delay counted on m_clock from
 * -delay up to 0. The sum of the increments follows amplitude x sin(clock / period), so the float
 * oscillates about where it stood. Every message answers 0, so the swing never finishes by itself.
 */
#include "scene/KC_BOT_SWING.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/KorGlobals.h"

namespace KOR {

KC_BOT_SWING::KC_BOT_SWING(float* target, float amplitude, float phase, float period, float delay)
    : m_target(target), m_amplitude(amplitude), m_phase(phase), m_period(period), m_clock(-delay) {
  m_name = "bot_swing";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  if (m_target == nullptr) {
    std::fprintf(stderr, "\nassertion failed [framework/MULTICOMPONENTS/BOTS/KC_BOT_SWING]: null target\n");
    std::fflush(stderr);
    std::abort();
  }
}

int KC_BOT_SWING::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE) return 0;
  if (!m_started) {
    // With a delay of 0 the clock starts at 0, so the swing starts on the first update.
    if (m_clock < 0.0f) {
      m_clock += sfDt;
      if (m_clock < 0.0f) return 0;
    }
    m_started = true;
    // From here on the clock holds the phase plus the time since the start.
    m_clock = m_phase;
    *m_target += m_phase / m_period * m_amplitude * 0.85f;
    return 0;
  }
  m_clock += sfDt;
  *m_target += std::cos(m_clock / m_period) * (m_amplitude / m_period) * sfDt;
  return 0;
}

}  // namespace KOR
