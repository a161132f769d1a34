#pragma once
#include "core/KS_EVENT.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VECTOR2.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Zooms a scene transform towards a point of the screen over a time, then
// puts the transform back as it was. While one exists, `locked` is true.
class KC_BOT_ZOOM_INTO : public KC_BASE {
 public:
  KC_BOT_ZOOM_INTO(KS_TRANSFORM3* scene, const KS_VECTOR2& point, float time, KS_EVENT* event = nullptr,
                   float delay = 0.0f);
  ~KC_BOT_ZOOM_INTO() override;
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  static bool locked;  // a zoom exists; default false

  KS_TRANSFORM3* m_target;      // the scene transform, not owned
  KS_TRANSFORM3 m_saved;        // the transform as it was at the start; default identity
  KS_VECTOR2 m_point;           // default: the given point
  KS_VECTOR2 m_shift;           // default 0 until started
  float m_zoom = 0.0f;          // added scale at the end; default 0
  float m_time;                 // default: the given time
  float m_elapsed = 0.0f;       // default 0
  float m_delay;                // default: the given delay
  bool m_finished = false;      // default false
  KS_EVENT* m_event;            // run once when finished; default: the given event

 private:
  void fStart();
  void fFinish();
};

}  // namespace KOR
