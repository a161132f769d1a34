#pragma once
#include "scene/KC_BASE.h"

namespace KOR {

// Swings a float about its value: after the delay, the target changes by
// cos(clock / period) x amplitude / period per second. Never ends by itself.
class KC_BOT_SWING : public KC_BASE {
 public:
  // A null target is a programming error and stops the program.
  KC_BOT_SWING(float* target, float amplitude, float phase, float period, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  float* m_target;           // not owned
  float m_amplitude;         // default: the given amplitude
  float m_phase;             // default: the given phase
  float m_period;            // default: the given period
  float m_clock;             // starts at -delay; default -delay
  bool m_started = false;    // the clock has reached 0; default false
};

}  // namespace KOR
