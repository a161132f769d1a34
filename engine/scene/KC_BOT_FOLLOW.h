#pragma once
#include "core/KS_EVENT.h"
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Moves a follower towards a leader by a share of the gap each second
// (gain), optionally stopping once within one unit. A duration of 0 means
// for ever.
class KC_BOT_FOLLOW : public KC_BASE {
 public:
  KC_BOT_FOLLOW(KS_TRANSFORM3* follower, KS_TRANSFORM3* leader, float gain, float duration, bool stopWhenNear,
                float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;      // the follower, not owned
  KS_TRANSFORM3* m_leader;      // not owned
  float m_gain;                 // default: the given gain
  float m_duration;             // default: the given duration
  bool m_endless;               // default: duration == 0
  bool m_stopWhenNear;          // default: the given flag
  float m_delay;                // default: the given delay
  KS_EVENT* m_event = nullptr;  // default null
};

}  // namespace KOR
