#pragma once
#include "core/KS_EVENT.h"
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Keeps a follower at a fixed distance from an anchor in the plane, in the
// direction where it stands, like a weight on a rod. A duration of 0 means
// for ever.
class KC_BOT_DISTANCE_JOINT : public KC_BASE {
 public:
  KC_BOT_DISTANCE_JOINT(KS_TRANSFORM3* follower, KS_TRANSFORM3* anchor, float duration, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;      // the follower, not owned
  KS_TRANSFORM3* m_anchor;      // not owned
  float m_distance = 0.0f;      // default: measured at construction
  float m_duration;             // default: the given duration
  bool m_endless;               // default: duration == 0
  float m_delay;                // default: the given delay
  KS_EVENT* m_event = nullptr;  // default null

 private:
  void fMeasure();
};

}  // namespace KOR
