#pragma once
#include "core/KS_EVENT.h"
#include "math/KS_COLOR.h"
#include "math/KS_RASTER.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Fades every vertex colour of a raster from its first vertex's colour to a
// goal colour over a time, then sets the goal exactly.
class KC_BOT_COLOR : public KC_BASE {
 public:
  KC_BOT_COLOR(KS_RASTER* raster, float time, KS_COLOR colour, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_RASTER* m_target;          // not owned
  float m_time;                 // the whole fade; default: the given time
  float m_timeLeft;             // default: the given time
  float m_elapsed = 0.0f;       // default 0
  float m_delay;                // default: the given delay
  KS_COLOR m_goal;              // default: the given colour
  KS_COLOR m_start{0u};         // the first vertex's colour at the start; default 0
  KS_EVENT* m_event = nullptr;  // default null

 private:
  void fStart();
};

}  // namespace KOR
