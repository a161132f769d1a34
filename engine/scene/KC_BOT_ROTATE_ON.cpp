/*
 * Turns a transform by a fixed amount instead of towards a goal. It reuses the stepping of
 * KC_BOT_ROTATE_TO and supplies its own ending.
 */
#include "scene/KC_BOT_ROTATE_ON.h"

#include "core/KorLog.h"
#include "scene/KorBotTools.h"

namespace KOR {

KC_BOT_ROTATE_ON::KC_BOT_ROTATE_ON(KS_TRANSFORM3* transform, float time, float speed, float x, float y, float z,
                                   float delay)
    : KC_BOT_ROTATE_TO(transform, time, speed, x, y, z, delay) {
  // Undo the base's measuring: the turn is the given amount.
  m_turn = KS_VECTOR3(x, y, z);
  // The base constructor may already have filled in time or speed for the turn it measured.
  // Restoring the given values lets the derivation run again on the given amount.
  m_time = time;
  m_speed = speed;
  if (m_time == 0.0f || m_speed == 0.0f) BOTS::fDerive(m_turn, m_time, m_speed);
}

int KC_BOT_ROTATE_ON::fMessage(int message, float, float, float, uintptr_t value) {
  // Logs before running the event, which is the reverse of the base's order.
  return fStep(value, message, [](KS_EVENT* event) {
    fLog("BOT_ROTATE_SELF_DESTROY ");
    fRun(event, 0);
  });
}

}  // namespace KOR
