/*
 * Tweens the components of a transform from where it stood towards state A or B each time fSwitch
 * is called, waiting the given delay each time. fSwitch records the starting transform and turns
 * updates on. fMessage steps the tween on KOR_MSG_UPDATE and stops when it arrives, answering 0 in
 * every case.
 */
#include "scene/KC_BOT_SWITCH.h"

#include "core/KorGlobals.h"

namespace KOR {

namespace {

// Moves only the components in which the two ends differ, so a switch
// leaves alone whatever else animates the same transform.
void tween(KS_VECTOR3& out, const KS_VECTOR3& from, const KS_VECTOR3& to, float k) {
  float* o[3] = {&out.x, &out.y, &out.z};
  const float f[3] = {from.x, from.y, from.z};
  const float t[3] = {to.x, to.y, to.z};
  for (int i = 0; i < 3; ++i) {
    if (f[i] == t[i]) continue;
    *o[i] = k >= 1.0f ? t[i] : f[i] + (t[i] - f[i]) * k;
  }
}

}  // namespace

KC_BOT_SWITCH::KC_BOT_SWITCH(KS_TRANSFORM3* transform, float time, const KS_TRANSFORM3& a, const KS_TRANSFORM3& b,
                             float delay)
    : m_target(transform), m_a(&a), m_b(&b), m_time(time), m_givenDelay(delay) {
  m_name = "bot_switch";
  m_z = KOR_BOT_Z;
  m_renderLevel = 0;
  m_updateLevel = 0;
}

void KC_BOT_SWITCH::fSwitch(bool toB) {
  if (m_target != nullptr) {
    m_from.hot = m_target->hot;
    m_from.rot = m_target->rot;
    m_from.scale = m_target->scale;
    m_from.pos = m_target->pos;
  }
  // Reversing midway takes as long as the switch had run so far: going back from 0.6 s into a 2 s
  // switch takes 0.6 s.
  m_duration = m_running ? m_elapsed : m_time;
  m_elapsed = 0.0f;
  m_delay = m_givenDelay;
  m_towardsB = toB;
  m_running = true;
  m_updateLevel = 1;
}

int KC_BOT_SWITCH::fMessage(int message, float, float, float, uintptr_t) {
  if (message != KOR_MSG_UPDATE || !m_running) return 0;
  if (m_delay > 0.0f) {
    m_delay -= sfDt;
    return 0;
  }
  m_elapsed += sfDt;
  // k is elapsed / duration, clamped to 1. A duration of 0 gives 1 at once, so the first step
  // lands on the goal. Example: 0.5 s into a 2 s switch gives 0.25.
  const float k = m_duration > 0.0f ? (m_elapsed / m_duration < 1.0f ? m_elapsed / m_duration : 1.0f) : 1.0f;
  const KS_TRANSFORM3& goal = m_towardsB ? m_b : m_a;
  if (m_target != nullptr) {
    tween(m_target->hot, m_from.hot, goal.hot, k);
    tween(m_target->rot, m_from.rot, goal.rot, k);
    tween(m_target->scale, m_from.scale, goal.scale, k);
    tween(m_target->pos, m_from.pos, goal.pos, k);
  }
  // Once stopped, the target stays at the goal until fSwitch is called again.
  if (k >= 1.0f) m_running = false;
  return 0;
}

}  // namespace KOR
