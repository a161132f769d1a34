#pragma once
#include <vector>

#include "core/KS_EVENT.h"
#include "math/KS_TRANSFORM3.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Moves a position along a Bezier curve of any degree from where it stands
// through the control points to the end point; each step adds the curve's
// change over the step. The quadratic and cubic kinds are this bot with two
// or three points.
class KC_BOT_MOVE_BEZIER : public KC_BASE {
 public:
  // A time or speed of 0 is worked out from the straight distance to the end.
  KC_BOT_MOVE_BEZIER(KS_TRANSFORM3* transform, const std::vector<KS_VECTOR3>& controls, const KS_VECTOR3& end,
                     float time, float speed, float delay);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  KS_TRANSFORM3* m_target;           // not owned
  std::vector<KS_VECTOR3> m_points;  // start, controls, end once started; default: controls and end
  KS_VECTOR3 m_end;                  // default: the given end
  float m_time;                      // the whole move; default: the given time
  float m_speed;                     // default: the given speed
  float m_remaining = 0.0f;          // seconds left; default 0 until started
  float m_u = 0.0f;                  // curve parameter 0..1; default 0
  float m_delay;                     // default: the given delay
  KS_EVENT* m_event = nullptr;       // default null

 protected:
  KC_BOT_MOVE_BEZIER(const char* name, const char* farewell, bool snap, KS_TRANSFORM3* transform,
                     const std::vector<KS_VECTOR3>& controls, const KS_VECTOR3& end, float time, float speed,
                     float delay);

 private:
  void fStart();

  const char* m_farewell;  // the log line at the end
  bool m_snap;             // land exactly on the end point
};

}  // namespace KOR
