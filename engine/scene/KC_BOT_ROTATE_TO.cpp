/*
 * Rotates a transform by adding turn x speed x dt on each update, after an optional delay, until
 * its time runs out. The turn is the goal minus the rotation at construction. fStep holds the
 * shared stepping and takes the ending as a function, so a subclass changes only that part.
 */
#include "scene/KC_BOT_ROTATE_TO.h"

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "scene/KorBotTools.h"

namespace KOR {

KC_BOT_ROTATE_TO::KC_BOT_ROTATE_TO(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z,
                                   float delay)
    : m_target(transform), m_time(time), m_speed(speed), m_delay(delay) {
  m_name = "bot_rotate";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  m_turn = transform != nullptr ? KS_VECTOR3(x, y, z) - transform->rot : KS_VECTOR3();
  // Example: a turn of (0, 0, 90) with time 0 and speed 45 becomes time 2 and the unit turn (0, 0,
  // 1), which gives 45 per second for 2 seconds. When both time and speed are given, the turn
  // stays unnormalised.
  if (m_time == 0.0f || m_speed == 0.0f) BOTS::fDerive(m_turn, m_time, m_speed);
}

int KC_BOT_ROTATE_TO::fStep(uintptr_t value, int message, void (*last)(KS_EVENT*)) {
  if (message == KOR_MSG_SET_EVENT) {
    m_event = reinterpret_cast<KS_EVENT*>(value);
    return 0;
  }
  if (message != KOR_MSG_UPDATE) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    return 0;
  }
  // The rotation stays where the last step leaves it; that last step is a full dt even if less
  // time was left.
  if (m_time > 0.0f) {
    if (m_target != nullptr) m_target->rot += m_turn * (sfDt * m_speed);
    m_time -= sfDt;
    return 0;
  }
  last(m_event);
  return KOR_STATUS_FINISHED;
}

int KC_BOT_ROTATE_TO::fMessage(int message, float, float, float, uintptr_t value) {
  return fStep(value, message, [](KS_EVENT* event) {
    fRun(event, 0);
    fLog("BOT_ROTATE_SELF_DESTROY");
  });
}

}  // namespace KOR
