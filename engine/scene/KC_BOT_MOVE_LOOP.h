#pragma once
#include "core/KS_EVENT.h"
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"
#include "scene/KC_BOT_MOVE.h"

namespace KOR {

// Moves a position back and forth between A and B for ever (the delay comes
// again before every leg) until message 27 stops it.
class KC_BOT_MOVE_LOOP : public KC_BASE {
 public:
  KC_BOT_MOVE_LOOP(KS_TRANSFORM3* transform, float time, float speed, float ax, float ay, float az, float bx,
                   float by, float bz, float delay);
  ~KC_BOT_MOVE_LOOP() override;
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;        // not owned
  KS_VECTOR3 m_a;                 // default: the given A
  KS_VECTOR3 m_b;                 // default: the given B
  float m_time;                   // each leg's time; default: the given time
  float m_speed;                  // default: the given speed
  float m_delay;                  // before each leg; default: the given delay
  KC_BOT_MOVE* m_leg = nullptr;   // the running leg, owned; default: a leg towards B
  bool m_stopped = false;         // set by message 27; default false
  KS_EVENT* m_event = nullptr;    // run when stopped; default null
};

}  // namespace KOR
