#pragma once
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Scales a transform towards a goal at a constant rate and lands exactly
// on it. With both time and speed 0 the change takes one second.
class KC_BOT_SCALE : public KC_BASE {
 public:
  KC_BOT_SCALE(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;   // not owned
  KS_VECTOR3 m_goal;         // default: the given goal
  KS_VECTOR3 m_change;       // per unit of speed and second once started; default 0
  float m_time;              // seconds left; default: the given time
  float m_speed;             // default: the given speed
  float m_delay;             // default: the given delay

 private:
  void fStart();
};

}  // namespace KOR
