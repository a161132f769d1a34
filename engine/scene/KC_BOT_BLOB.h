#pragma once
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// A jelly wobble of a transform's scale: after a pause it grows from the
// start scale to the end scale, then oscillates about the end scale with a
// damped swing until the time is up (or starts over, looping).
class KC_BOT_BLOB : public KC_BASE {
 public:
  KC_BOT_BLOB(KS_TRANSFORM3* transform, float time, float amplitude, float frequency, float damping,
              float startScale, float endScale, float pause, bool loop);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;   // not owned
  float m_time;              // the whole animation after the pause; default: the given time
  float m_amplitude;         // default: the given value
  float m_frequency;         // default: the given value
  float m_damping;           // default: the given value
  float m_startScale;        // default: the given value
  float m_endScale;          // default: the given value
  float m_pause;             // default: the given value
  bool m_loop;               // default: the given value
  float m_elapsed = 0.0f;    // default 0
  float m_pauseLeft;         // default: the pause
  bool m_wobbling = false;   // growing until the end scale is reached; default false

 private:
  void fRestart();
};

}  // namespace KOR
