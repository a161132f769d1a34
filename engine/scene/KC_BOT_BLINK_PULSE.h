#pragma once
#include "math/KS_RASTER.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Makes a raster blink: at random intervals its alpha jumps to a random
// value, in series of N blinks separated by a pause. Lives while its
// duration lasts, or for ever when endless or when N is 0; at the end the
// raster is left opaque.
class KC_BOT_BLINK_PULSE : public KC_BASE {
 public:
  KC_BOT_BLINK_PULSE(KS_RASTER* raster, int minAlpha, int maxAlpha, float minInterval, float maxInterval,
                     int blinksPerSeries, float seriesPause, bool endless, float duration, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_RASTER* m_target;       // not owned
  int m_minAlpha;            // default: the given value
  int m_maxAlpha;            // default: the given value
  float m_minInterval;       // default: the given value
  float m_maxInterval;       // default: the given value
  int m_series;              // blinks per series, 0 for no pauses; default: the given value
  float m_seriesPause;       // default: the given value
  bool m_endless;            // default: the given value
  float m_duration;          // seconds left; default: the given value
  float m_delay;             // default: the given value
  float m_interval;          // the interval last drawn; default: a random one
  float m_intervalLeft;      // default: the interval drawn at construction
  int m_count = 0;           // blinks in the current series; default 0
  float m_pauseLeft;         // default: the series pause

 protected:
  enum class TICK { waiting, idle, blink, ended };
  // One step of the shared timing: the delay, the series and its pause, the
  // intervals. `blink` means a new alpha is due in this step.
  TICK fTick();
  // A random alpha in [min, max) from the engine's generator.
  int fDrawAlpha() const;
  // Every vertex opaque, keeping the colour; logs the kind's farewell.
  int fFinish(const char* farewell);
};

}  // namespace KOR
