#pragma once
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Moves a position by (dx, dy): each step covers the step's share of the
// distance over the time that is left. dz and the delay are kept only.
class KC_BOT_MOVE_ON : public KC_BASE {
 public:
  KC_BOT_MOVE_ON(KS_TRANSFORM3* transform, float time, float speed, float dx, float dy, float dz, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;   // not owned
  KS_VECTOR3 m_shift;        // (dx, dy, dz); default: the given shift
  float m_time;              // seconds left; default: the given time, completed from the distance
  float m_speed;             // default: the given speed, completed from the distance
  float m_delay;             // stored, not used; default: the given delay
};

}  // namespace KOR
