/*
 * Particles sit in two doubly linked lists owned by the system: m_live, newest first, and m_dead,
 * waiting to be freed. fEmission copies m_pattern, places the copy in the disc or rectangle, turns
 * the base velocity by a random angle within the spread and pushes the particle onto m_live.
 * fUpdateParticle ages, recolours and moves each live particle, moves spent ones to m_dead and may
 * then emit one more. fUpdate runs that and then fClearNecropolis, and fRender hands the whole
 * live list to the renderer in one draw.
 */
#include "particles/KC_PARTICLE_SYSTEM.h"

#include <cmath>
#include <sstream>

#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "render/KC_RENDER.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

KC_PARTICLE_SYSTEM::KC_PARTICLE_SYSTEM(KS_TEXTURE* texture, const KS_PARTICLE* pattern) {
  fInitDefaults(texture, pattern);
}

KC_PARTICLE_SYSTEM::KC_PARTICLE_SYSTEM(const char* fileName, const KS_PARTICLE* pattern) {
  // With no renderer or no file name the system starts without a texture.
  KS_TEXTURE* texture = (kcRENDER && fileName) ? kcRENDER->fTextureLoad(fileName) : nullptr;
  fInitDefaults(texture, pattern);
}

void KC_PARTICLE_SYSTEM::fInitDefaults(KS_TEXTURE* texture, const KS_PARTICLE* pattern) {
  m_drawSet.blend = 1;
  m_drawSet.additive = 1;
  m_drawSet.filter = 1;
  m_drawSet.primitive = KS_DRAWSET::PRIM_POINT_SPRITES;
  m_drawSet.textured = 1;
  // The texture is set first because the default sprite size below reads m_textureHeight, which is
  // 0 without a texture.
  fSetTexture(texture);
  if (pattern) {
    m_pattern = *pattern;
  } else {
    m_pattern.vertex.pos = KS_VECTOR3(0.0f, 0.0f, 0.0f);
    m_pattern.vertex.size = static_cast<float>(m_textureHeight);
    m_pattern.vertex.color = KS_COLOR(m_startColor.fToPacked());
    m_pattern.energy = 1.0f;
    m_pattern.lifetime = 2.0f;
    m_pattern.velocity = m_baseVelocity;
  }
  // The pattern itself is never in a list; clearing the links drops any pointers copied from the
  // caller's particle.
  m_pattern.next = nullptr;
  m_pattern.previous = nullptr;
}

KC_PARTICLE_SYSTEM::~KC_PARTICLE_SYSTEM() {
  for (KS_PARTICLE* list : {m_live, m_dead}) {
    while (list) {
      KS_PARTICLE* next = list->next;
      delete list;
      list = next;
    }
  }
}

void KC_PARTICLE_SYSTEM::fSetTexture(KS_TEXTURE* texture) {
  m_texture = texture;
  m_textureHeight = texture ? texture->fGetHeight() : 0;
}

void KC_PARTICLE_SYSTEM::fSetEmissionPerSecond(float perSecond) {
  // A rate at or below 0 would make the interval infinite or negative; such a
  // system simply never emits on its own.
  m_perSecond = perSecond;
  // For example, 4 per second gives an interval of 0.25 seconds.
  m_interval = perSecond > 0.0f ? 1.0f / perSecond : INFINITY;
}

void KC_PARTICLE_SYSTEM::fStartEmission() {
  m_emitting = true;
  // Priming the timer with the interval lets the call below pass the time check, so one particle
  // appears at once if the cap allows.
  m_timer = m_interval;
  fEmission(false);
}

void KC_PARTICLE_SYSTEM::fSetArea(float cx, float cy, float width, float height) {
  m_circle = false;
  m_x0 = cx - width / 2.0f;
  m_y0 = cy - height / 2.0f;
  m_x1 = cx + width / 2.0f;
  m_y1 = cy + height / 2.0f;
  m_radius = 0.0f;
}

void KC_PARTICLE_SYSTEM::fSetArea(float cx, float cy, float radius) {
  m_circle = true;
  m_x0 = cx;
  m_y0 = cy;
  m_x1 = 0.0f;
  m_y1 = 0.0f;
  m_radius = radius;
}

void KC_PARTICLE_SYSTEM::fSetAreaPos(float cx, float cy) {
  if (m_circle) {
    fSetArea(cx, cy, m_radius);
  } else {
    // Width and height come from the current corners, so only the centre moves.
    fSetArea(cx, cy, m_x1 - m_x0, m_y1 - m_y0);
  }
}

void KC_PARTICLE_SYSTEM::fGetArea(float& x0, float& y0, float& x1, float& y1, float& radius) const {
  x0 = m_x0;
  y0 = m_y0;
  x1 = m_x1;
  y1 = m_y1;
  radius = m_radius;
}

void KC_PARTICLE_SYSTEM::fEmission(bool forced) {
  // Even forced shots need emission to be started; fShoot does nothing before fStartEmission or
  // after fStopEmission.
  if (!m_emitting) return;
  if (!forced) {
    // Forced emission skips both the cap and the timer, so fShoot can push the live count past
    // m_maxCount.
    if (m_liveCount >= m_maxCount) return;
    // One particle at most per call, so a rate higher than the update rate yields one particle per
    // update.
    if (m_interval > m_timer) return;
  }
  // With no generator at all, each particle starts at the area's first corner or centre and flies
  // straight along the base velocity.
  KC_RANDOM* random = kcRANDOM ? kcRANDOM : KC_RANDOM::_context;
  auto* p = new KS_PARTICLE(m_pattern);
  p->vertex.color = KS_COLOR(m_startColor.fToPacked());
  if (m_circle) {
    // Picking the radius uniformly makes particles denser near the centre of the disc.
    const float r = random ? random->fRandomF(0.0f, m_radius) : 0.0f;
    const float a = random ? random->fRandomF(0.0f, kTwoPi) : 0.0f;
    p->vertex.pos.x = m_x0 + r * std::cos(a);
    p->vertex.pos.y = m_y0 + r * std::sin(a);
  } else {
    // Rectangle positions are whole numbers taken between the corners cut down to int.
    p->vertex.pos.x = static_cast<float>(random ? random->fRandomI(static_cast<int>(m_x0), static_cast<int>(m_x1))
                                                : static_cast<int>(m_x0));
    p->vertex.pos.y = static_cast<float>(random ? random->fRandomI(static_cast<int>(m_y0), static_cast<int>(m_y1))
                                                : static_cast<int>(m_y0));
  }
  const float t = random ? random->fRandomF(0.0f, m_spreadAngle) : 0.0f;
  // The angle runs from +spread/2 down to -spread/2 around the base velocity: with a spread of 1
  // and t = 0.25, the turn is 0.25 radians.
  const float angle = m_spreadAngle / 2.0f - t;
  const float c = std::cos(angle), s = std::sin(angle);
  p->velocity.x = m_baseVelocity.x * c - m_baseVelocity.y * s;
  p->velocity.y = m_baseVelocity.x * s + m_baseVelocity.y * c;
  p->velocity.z = m_pattern.velocity.z;
  // The hook runs before linking, so a subclass may still change anything about the particle.
  fOnEmission(p);
  p->previous = nullptr;
  p->next = m_live;
  if (m_live) m_live->previous = p;
  m_live = p;
  ++m_liveCount;
  // Forced shots leave the timer alone, so the regular emission keeps its rhythm.
  if (!forced) m_timer = 0.0f;
}

void KC_PARTICLE_SYSTEM::fShoot(int count) {
  for (int i = 0; i < count; ++i) fEmission(true);
}

void KC_PARTICLE_SYSTEM::fShootAt(int count, float x, float y) {
  const bool circle = m_circle;
  float x0 = m_x0, y0 = m_y0, x1 = m_x1, y1 = m_y1, radius = m_radius;
  // A radius of 0 sends every shot from exactly (x, y); fSetArea overwrites the flag and all five
  // area fields, so they are saved and restored by hand.
  fSetArea(x, y, 0.0f);
  fShoot(count);
  m_circle = circle;
  m_x0 = x0;
  m_y0 = y0;
  m_x1 = x1;
  m_y1 = y1;
  m_radius = radius;
}

// Energy lost per update: with dt 0.02 and a lifetime of 2 it is 0.01, so a particle starting at
// energy 1 lasts about 100 updates.
float KC_PARTICLE_SYSTEM::fLifeStep(float dt, float lifetime) {
  // A lifetime at or below 0 is one step long: the particle lives through a
  // single update instead of dividing by zero into infinite colours.
  return lifetime > 0.0f ? dt / lifetime : 2.0f;
}

KS_COLORf KC_PARTICLE_SYSTEM::fColourAt(float e) const {
  // Energy 1 gives the start colour, 0.5 the average colour and 0 the end colour; at 0.75 the
  // factor is 0.25 * 2 = 0.5, halfway from start to average.
  if (e > 0.5f) return m_startColor + (m_averageColor - m_startColor) * ((1.0f - e) * 2.0f);
  return m_averageColor + (m_endColor - m_averageColor) * (1.0f - 2.0f * e);
}

void KC_PARTICLE_SYSTEM::fUpdateParticle() {
  const float dt = sfDt;
  KS_PARTICLE* p = m_live;
  while (p) {
    // Saved first, because unlinking rewrites p->next.
    KS_PARTICLE* next = p->next;
    // Checked before ageing, so a particle whose energy drops below 0 in this update is still
    // moved and drawn once more, then retired on the next update.
    if (p->energy < 0.0f) {
      if (p->previous) p->previous->next = p->next; else m_live = p->next;
      if (p->next) p->next->previous = p->previous;
      p->previous = nullptr;
      p->next = m_dead;
      m_dead = p;
      --m_liveCount;
      p = next;
      continue;
    }
    p->energy -= fLifeStep(dt, p->lifetime);
    p->vertex.color = KS_COLOR(fColourAt(p->energy).fToPacked());
    // Velocity is updated before position, so the new velocity moves the particle in the same
    // step.
    p->velocity = p->velocity + m_gravity * dt;
    p->vertex.pos = p->vertex.pos + p->velocity * dt;
    fOnUpdate(p);
    p = next;
  }
  // The timer advances after every particle has moved, and then one regular emission is attempted.
  m_timer += dt;
  fEmission(false);
}

void KC_PARTICLE_SYSTEM::fClearNecropolis() {
  while (m_dead) {
    KS_PARTICLE* next = m_dead->next;
    delete m_dead;
    m_dead = next;
  }
}

void KC_PARTICLE_SYSTEM::fUpdate() {
  fUpdateParticle();
  // Particles retired in this update are freed at once, so m_dead is empty between updates.
  fClearNecropolis();
}

void KC_PARTICLE_SYSTEM::fRender() {
  if (!kcRENDER || !m_live) return;
  kcRENDER->fDraw(m_live, m_texture, &m_drawSet, 0);
}

void KC_PARTICLE_SYSTEM::fDebug() const {
  fLog("==== PARTIC_DEBUG ==============");
  for (const KS_PARTICLE* p = m_live; p; p = p->next) {
    std::ostringstream line;
    // Each line shows the node's links and its energy, which lets broken links in the list be
    // spotted.
    line << static_cast<const void*>(p->previous) << " <- [" << p->energy << "] -> " << static_cast<const void*>(p->next);
    fLog(line.str());
  }
}

}  // namespace KOR
