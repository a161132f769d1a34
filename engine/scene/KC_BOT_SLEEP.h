#pragma once
#include "core/KS_EVENT.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Waits, then sets a float to a value and runs an event, in the same step.
class KC_BOT_SLEEP : public KC_BASE {
 public:
  KC_BOT_SLEEP(float* target, KS_EVENT* event, float time, float value);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  float* m_target;      // may be null; not owned
  KS_EVENT* m_event;    // may be null; default: the given event
  float m_time;         // seconds left; default: the given time
  float m_value;        // default: the given value
};

}  // namespace KOR
