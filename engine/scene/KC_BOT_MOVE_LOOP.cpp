/*
 * Runs one owned KC_BOT_MOVE leg at a time, driving it through fUpdate on each update, and
 * replaces each finished leg with one towards the other end. A stop message deletes the leg and
 * runs the set event once, and the next update reports finished.
 */
#include "scene/KC_BOT_MOVE_LOOP.h"

namespace KOR {

KC_BOT_MOVE_LOOP::KC_BOT_MOVE_LOOP(KS_TRANSFORM3* transform, float time, float speed, float ax, float ay, float az,
                                   float bx, float by, float bz, float delay)
    : m_target(transform), m_a(ax, ay, az), m_b(bx, by, bz), m_time(time), m_speed(speed), m_delay(delay) {
  m_name = "bot_move_loop";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  // The first leg goes to B after the delay.
  m_leg = new KC_BOT_MOVE(m_target, m_time, m_speed, m_b.x, m_b.y, m_b.z, m_delay);
}

KC_BOT_MOVE_LOOP::~KC_BOT_MOVE_LOOP() { delete m_leg; }

int KC_BOT_MOVE_LOOP::fMessage(int message, float, float, float, uintptr_t value) {
  switch (message) {
    case KOR_MSG_SET_EVENT:
      m_event = reinterpret_cast<KS_EVENT*>(value);
      return 0;
    case KOR_MSG_STOP:
      if (!m_stopped) {
        delete m_leg;
        m_leg = nullptr;
        m_stopped = true;
        fRun(m_event, 0);
      }
      return 0;
    case KOR_MSG_UPDATE:
      break;
    default:
      return 0;
  }
  if (m_stopped || m_leg == nullptr) return KOR_STATUS_FINISHED;
  if (m_leg->fUpdate() == KOR_STATUS_FINISHED) {
    delete m_leg;
    // A finished leg sets the position exactly to its goal, so the exact compare with A tells
    // which end was reached.
    const bool atA = m_target != nullptr && m_target->pos == m_a;
    const KS_VECTOR3 next = atA ? m_b : m_a;
    m_leg = new KC_BOT_MOVE(m_target, m_time, m_speed, next.x, next.y, next.z, m_delay);
  }
  return 0;
}

}  // namespace KOR
