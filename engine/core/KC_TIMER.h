#pragma once
#include <cstdint>

namespace KOR {

// Measures the time between two fUpdate calls. The clock is a function so
// tests can drive time by hand; it defaults to the platform's millisecond clock.
class KC_TIMER {
 public:
  typedef uint32_t (*ClockFn)();

  explicit KC_TIMER(ClockFn clock = nullptr);

  float fUpdate();                         // the step in seconds
  void fSetGlobalDt(float* target) { globalDt = target; }
  // Switches to another clock and measures the next step from its present reading.
  void fSetClock(ClockFn clockFn);

  float* globalDt = nullptr;   // also receives every step when set; default null
  uint32_t startTime = 0;      // ms, clock at construction
  uint32_t currentTime = 0;    // ms, clock read by the last fUpdate
  uint32_t lastTime = 0;       // ms, where the next step is measured from
  float total = 0.0f;          // s, sum of all steps; default 0
  float step = 0.0f;           // s, the last step; default 0
  float stepLimit = 0.0f;      // s, 0 means no limit; default 0
  float fixedStep = 0.0f;      // s; when set, every step is exactly this long and the clock is not read; default 0
  ClockFn clock;               // default: the platform clock
};

}  // namespace KOR
