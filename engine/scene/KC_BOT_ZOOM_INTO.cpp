/*
 * Zooms a scene transform towards a screen point and then restores it. fStart saves the transform
 * and works out the zoom and the shift, either at construction or when the delay ends. Each update
 * scales and shifts by the elapsed fraction. fFinish runs at the end or on KOR_MSG_STOP, puts back
 * the saved position, hot spot and scale, and runs the event once. Each constructor sets the
 * static locked flag and each destructor clears it.
 */
#include "scene/KC_BOT_ZOOM_INTO.h"

#include <algorithm>
#include <cmath>

#include "app/KC_APP.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"

namespace KOR {

bool KC_BOT_ZOOM_INTO::locked = false;

KC_BOT_ZOOM_INTO::KC_BOT_ZOOM_INTO(KS_TRANSFORM3* scene, const KS_VECTOR2& point, float time, KS_EVENT* event,
                                   float delay)
    : m_target(scene), m_point(point), m_time(time), m_delay(delay), m_event(event) {
  locked = true;
  if (m_delay <= 0.0f) fStart();
}

KC_BOT_ZOOM_INTO::~KC_BOT_ZOOM_INTO() { locked = false; }

void KC_BOT_ZOOM_INTO::fStart() {
  if (m_target != nullptr) m_saved = KS_TRANSFORM3(m_target);
  // Without an app, the screen is taken as 1024 x 768.
  const float w = static_cast<float>(kcAPP != nullptr ? kcAPP->width : 1024);
  const float h = static_cast<float>(kcAPP != nullptr ? kcAPP->height : 768);
  m_shift = KS_VECTOR2(w / 2.0f - m_point.x, h / 2.0f - m_point.y);
  // The zoom grows with how far the point lies from the centre, in whole pixels.
  m_zoom = std::max(std::fabs(std::trunc(m_shift.x)) / w, std::fabs(std::trunc(m_shift.y)) / h);
  // A shift is kept only on an axis where the point lies past the centre. In the example, y lies
  // exactly on the centre, so only x shifts.
  if (m_point.x <= w / 2.0f) m_shift.x = 0.0f;
  if (m_point.y <= h / 2.0f) m_shift.y = 0.0f;
}

void KC_BOT_ZOOM_INTO::fFinish() {
  // This guard means a stop followed by the normal end restores the transform and runs the event
  // only once.
  if (m_finished) return;
  m_finished = true;
  if (m_target != nullptr) {
    m_target->hot.x = m_saved.hot.x;
    m_target->hot.y = m_saved.hot.y;
    m_target->pos.x = m_saved.pos.x;
    m_target->pos.y = m_saved.pos.y;
    m_target->scale = KS_VECTOR3(m_saved.scale.x, m_saved.scale.y, 0.0f);
  }
  fRun(m_event, 0);
}

int KC_BOT_ZOOM_INTO::fMessage(int message, float, float, float, uintptr_t value) {
  switch (message) {
    case KOR_MSG_SET_EVENT:
      m_event = reinterpret_cast<KS_EVENT*>(value);
      return 0;
    case KOR_MSG_STOP:
      fFinish();
      return 0;
    case KOR_MSG_UPDATE:
      break;
    default:
      return 0;
  }
  // After a stop, the next update skips straight to the ending and answers finished.
  if (!m_finished && m_delay > 0.0f) {
    m_delay -= sfDt;
    if (m_delay <= 0.0f) fStart();
    return 0;
  }
  if (!m_finished && m_elapsed < m_time) {
    // k starts at 0 and stays below 1, because elapsed grows after it is used. The end then
    // restores the saved transform instead of holding the zoom. A time of 0 finishes on the first
    // update.
    const float k = m_elapsed / m_time;
    if (m_target != nullptr) {
      m_target->scale.x = 1.0f + m_zoom * k;
      m_target->scale.y = 1.0f + m_zoom * k;
      m_target->pos.x = m_saved.pos.x + m_shift.x * k;
      m_target->pos.y = m_saved.pos.y + m_shift.y * k;
    }
    m_elapsed += sfDt;
    return 0;
  }
  fLog("KILL KC_BOT_ZOOM_INTO");
  fFinish();
  return KOR_STATUS_FINISHED;
}

}  // namespace KOR
