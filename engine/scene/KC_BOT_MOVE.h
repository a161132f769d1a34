#pragma once
#include "core/KS_EVENT.h"
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Moves a transform's position to a goal in a straight line at constant
// speed, after an optional delay, and lands exactly on the goal.
class KC_BOT_MOVE : public KC_BASE {
 public:
  // A time or speed of 0 is worked out from the distance (both 0: one
  // second). The start position is taken when the delay has run out.
  KC_BOT_MOVE(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;        // not owned
  KS_VECTOR3 m_goal;              // default: the given goal
  KS_VECTOR3 m_direction;         // unit direction once started; default 0
  float m_time;                   // seconds left; default: the given time
  float m_speed;                  // units per second; default: the given speed
  float m_delay;                  // seconds before starting; default: the given delay
  KS_EVENT* m_event = nullptr;    // run on arrival; default null

 private:
  void fStart();
};

}  // namespace KOR
