/*
 * Moves a transform along a Bezier curve that fStart builds from the current position, the
 * controls and the end. Each update advances the parameter by the frame time over the whole time
 * and adds the curve's change over that step to the position, so other moves of the target in
 * between are kept. When the time is spent it logs its farewell, snaps to the end if asked, and
 * runs the set event.
 */
#include "scene/KC_BOT_MOVE_BEZIER.h"

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "text/KOR_TOOLS.h"

namespace KOR {

KC_BOT_MOVE_BEZIER::KC_BOT_MOVE_BEZIER(KS_TRANSFORM3* transform, const std::vector<KS_VECTOR3>& controls,
                                       const KS_VECTOR3& end, float time, float speed, float delay)
    : KC_BOT_MOVE_BEZIER("bot_move_bezier", "KC_BOT_MOVE_BEZIER killed", false, transform, controls, end, time,
                         speed, delay) {}

// The quadratic and cubic kinds use this constructor to set their name, farewell and snap.
KC_BOT_MOVE_BEZIER::KC_BOT_MOVE_BEZIER(const char* name, const char* farewell, bool snap, KS_TRANSFORM3* transform,
                                       const std::vector<KS_VECTOR3>& controls, const KS_VECTOR3& end, float time,
                                       float speed, float delay)
    : m_target(transform),
      m_points(controls),
      m_end(end),
      m_time(time),
      m_speed(speed),
      m_delay(delay),
      m_farewell(farewell),
      m_snap(snap) {
  m_name = name;
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  if (m_delay <= 0.0f) fStart();
}

void KC_BOT_MOVE_BEZIER::fStart() {
  const KS_VECTOR3 start = m_target != nullptr ? m_target->pos : KS_VECTOR3();
  // fStart runs only once, either in the constructor or when the delay runs out, so the start and
  // end are added exactly once.
  m_points.insert(m_points.begin(), start);
  m_points.push_back(m_end);
  // When only the speed is given, the time is the straight distance over that speed, so a curved
  // path is covered faster than the given speed.
  const float length = (m_end - start).fLength();
  if (m_time == 0.0f && m_speed == 0.0f) {
    m_time = 1.0f;
    m_speed = length;
  } else if (m_time == 0.0f) {
    m_time = length / m_speed;
  } else if (m_speed == 0.0f) {
    m_speed = length / m_time;
  }
  m_remaining = m_time;
}

int KC_BOT_MOVE_BEZIER::fMessage(int message, float, float, float, uintptr_t value) {
  if (message == KOR_MSG_SET_EVENT) {
    m_event = reinterpret_cast<KS_EVENT*>(value);
    return 0;
  }
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    if (m_delay <= 0.0f) fStart();
    return 0;
  }
  if (m_remaining > 0.0f) {
    const int count = static_cast<int>(m_points.size());
    // With time 2 and 0.5-second steps, each step adds 0.25 to u, reaching 1 after four steps;
    // uneven steps can carry u past 1.
    const float step = sfDt / m_time;
    if (m_target != nullptr) {
      m_target->pos += TOOLS::MATH::fBezier(m_points, count, m_u + step) - TOOLS::MATH::fBezier(m_points, count, m_u);
    }
    m_u += step;
    m_remaining -= sfDt;
    return 0;
  }
  fLog(m_farewell);
  if (m_snap && m_target != nullptr) m_target->pos = m_end;
  fRun(m_event, 0);
  return KOR_STATUS_FINISHED;
}

}  // namespace KOR
