#include "core/KC_TIMER.h"

#include "platform/Platform.h"

namespace KOR {

KC_TIMER::KC_TIMER(ClockFn clockFn) : clock(clockFn ? clockFn : &PLATFORM::fSystemTime) {
  startTime = currentTime = lastTime = clock();
}

void KC_TIMER::fSetClock(ClockFn clockFn) {
  clock = clockFn ? clockFn : &PLATFORM::fSystemTime;
  startTime = currentTime = lastTime = clock();
}

float KC_TIMER::fUpdate() {
  if (fixedStep > 0.0f) {
    // A reproducible session: the game's clock follows the steps alone.
    step = fixedStep;
    if (globalDt) *globalDt = step;
    total += step;
    return step;
  }
  currentTime = clock();
  // Unsigned difference: a wrap of the 32-bit counter still gives the true span.
  const uint32_t elapsed = currentTime - lastTime;
  step = static_cast<float>(elapsed) / 1000.0f;
  if (stepLimit != 0.0f && step > stepLimit) step = stepLimit;
  lastTime = currentTime;
  if (globalDt) *globalDt = step;
  total += step;
  return step;
}

}  // namespace KOR
