#include "gui/KC_BASEPROGRESS.h"

#include <algorithm>

namespace KOR {

void KC_BASEPROGRESS::fSetValue(float v) {
  const float low = std::min(m_min, m_max);
  const float high = std::max(m_min, m_max);
  m_value = std::clamp(v, low, high);
  // An empty range has no inside: the bar is full once the value reaches it.
  m_fraction = m_max != m_min ? (m_value - m_min) / (m_max - m_min) : (m_value >= m_max ? 1.0f : 0.0f);
  m_full = m_fraction >= 1.0f;
  fUpdateProgress();
}

void KC_BASEPROGRESS::fSetPercent(float p) {
  m_fraction = std::clamp(p / 100.0f, 0.0f, 1.0f);
  m_value = m_min + (m_max - m_min) * m_fraction;
  m_full = m_fraction >= 1.0f;
  fUpdateProgress();
}

}  // namespace KOR
