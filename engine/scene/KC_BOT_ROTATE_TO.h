#pragma once
#include "core/KS_EVENT.h"
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Turns a transform towards a rotation at a constant rate. The turn is
// measured when the bot is made; there is no snap onto the goal.
class KC_BOT_ROTATE_TO : public KC_BASE {
 public:
  KC_BOT_ROTATE_TO(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;      // not owned
  KS_VECTOR3 m_turn;            // goal - rotation at construction (unit when derived); default that
  float m_time;                 // seconds left; default: the given time
  float m_speed;                // default: the given speed
  float m_delay;                // default: the given delay
  KS_EVENT* m_event = nullptr;  // default null

 protected:
  // The shared stepping; `last` runs the ending (event and log in the
  // order of the kind) and answers -113.
  int fStep(uintptr_t value, int message, void (*last)(KS_EVENT*));
};

}  // namespace KOR
