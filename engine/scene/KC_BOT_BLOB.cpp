/*
 * Animates a transform's scale on each update message. After a pause it grows linearly from the
 * start scale until it reaches the end scale, then swings about the end scale in a sine shrunk by
 * an exponential decay. This runs until the elapsed time passes the total, and looping starts over
 * from the start scale.
 */
#include "scene/KC_BOT_BLOB.h"

#include <cmath>

#include "core/KorConstants.h"
#include "core/KorGlobals.h"

namespace KOR {

KC_BOT_BLOB::KC_BOT_BLOB(KS_TRANSFORM3* transform, float time, float amplitude, float frequency, float damping,
                         float startScale, float endScale, float pause, bool loop)
    : m_target(transform),
      m_time(time),
      m_amplitude(amplitude),
      m_frequency(frequency),
      m_damping(damping),
      m_startScale(startScale),
      m_endScale(endScale),
      m_pause(pause),
      m_loop(loop),
      m_pauseLeft(pause) {
  m_name = "bot_blob";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  // fRestart sets the start scale at once, so the target is resized before the pause.
  fRestart();
}

void KC_BOT_BLOB::fRestart() {
  m_elapsed = 0.0f;
  m_pauseLeft = m_pause;
  m_wobbling = false;
  if (m_target != nullptr) m_target->scale = KS_VECTOR3(m_startScale, m_startScale, 0.0f);
}

int KC_BOT_BLOB::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_pauseLeft > 0.0f) {
    m_pauseLeft -= sfDt;
    return 0;
  }
  if (m_elapsed > m_time) {
    if (!m_loop) return KOR_STATUS_FINISHED;
    fRestart();
    return 0;
  }
  // part is the elapsed share of the total; a time of 0 counts as already complete.
  const float part = m_time > 0.0f ? m_elapsed / m_time : 1.0f;
  float s;
  if (!m_wobbling) {
    // The frequency speeds up the growth: with start 0.5, end 1 and frequency 2, the end scale is
    // reached at part 0.5.
    s = m_startScale + (m_endScale - m_startScale) * part * m_frequency;
    if (s >= m_endScale) m_wobbling = true;
  } else {
    const float decay = std::exp(2.0f * sfPI * m_damping * part);
    // A negative damping would blow the swing up without bound: hold still.
    s = decay < 0.001f ? m_endScale
                       : m_endScale + m_amplitude * std::sin(2.0f * sfPI * m_frequency * part) / decay;
  }
  if (m_target != nullptr) m_target->scale = KS_VECTOR3(s, s, 0.0f);
  // Elapsed advances after painting, so the first active step paints part 0.
  m_elapsed += sfDt;
  return 0;
}

}  // namespace KOR
