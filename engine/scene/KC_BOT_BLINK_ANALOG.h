#pragma once
#include "scene/KC_BOT_BLINK_PULSE.h"

namespace KOR {

// The pulse blinker's timing with smooth ramps: each blink sets a new random
// alpha as the goal, reached at a constant rate over the interval.
class KC_BOT_BLINK_ANALOG : public KC_BOT_BLINK_PULSE {
 public:
  KC_BOT_BLINK_ANALOG(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval, float maxInterval,
                      int blinksPerSeries, float seriesPause, bool endless, float duration, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  float m_alpha;          // current; default: the first vertex's alpha
  float m_fromAlpha;      // the previous goal; default: the first vertex's alpha
  float m_goalAlpha;      // default: the first vertex's alpha
  float m_rate = 0.0f;    // alpha per second; default 0
};

}  // namespace KOR
