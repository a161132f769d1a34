#pragma once
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Tweens a whole transform between two states A and B on request. A switch
// made while one runs goes back in the time it has run so far. Never ends
// by itself; its owner deletes it.
class KC_BOT_SWITCH : public KC_BASE {
 public:
  KC_BOT_SWITCH(KS_TRANSFORM3* transform, float time, const KS_TRANSFORM3& a, const KS_TRANSFORM3& b, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  void fSwitch(bool toB);
  // Towards the state that is not the current goal.
  void fSwitch() { fSwitch(!m_towardsB); }
  bool fIsRunning() const { return m_running; }

  KS_TRANSFORM3* m_target;   // not owned
  KS_TRANSFORM3 m_a;         // default: the given A (its parent is not used)
  KS_TRANSFORM3 m_b;         // default: the given B
  KS_TRANSFORM3 m_from;      // the transform when the last switch began; default identity
  float m_time;              // the given duration; default: the given time
  float m_duration = 0.0f;   // of the running switch; default 0
  float m_elapsed = 0.0f;    // default 0
  float m_givenDelay;        // default: the given delay
  float m_delay = 0.0f;      // left before the running switch moves; default 0
  bool m_towardsB = false;   // the current goal; default A
  bool m_running = false;    // default false
};

}  // namespace KOR
