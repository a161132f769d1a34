#pragma once
#include "core/KS_EVENT.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Changes a float at a constant rate for a time; the total may overshoot
// the change by up to one step.
class KC_BOT_CHANGE_FLOAT : public KC_BASE {
 public:
  // Time 0 and speed 0: the change takes one second.
  KC_BOT_CHANGE_FLOAT(float* target, float change, float time, float speed, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  float* m_target;              // not owned
  float m_time;                 // seconds left; default: the given or derived time
  float m_speed;                // change per second; default: the given or derived speed
  float m_delay;                // default: the given delay
  KS_EVENT* m_event = nullptr;  // default null
};

}  // namespace KOR
