/*
 * Adds size growth and radial and tangential acceleration to particles through the base system's
 * emission and update hooks.
 */
#include "particles/KC_PARTICLE_SYSTEM_EX.h"

#include <cmath>

#include "core/KorGlobals.h"

using namespace KOR;

void KC_PARTICLE_SYSTEM_EX::fOnEmission(KS_PARTICLE* particle) { particle->vertex.size = m_startSize; }

void KC_PARTICLE_SYSTEM_EX::fOnUpdate(KS_PARTICLE* particle) {
  const float dt = sfDt;
  const float step = fLifeStep(dt, particle->lifetime);
  // Size moves linearly, as fast as energy falls: from 4 to 20 by default over one lifetime.
  particle->vertex.size += (m_endSize - m_startSize) * step;
  KS_VECTOR3& v = particle->velocity;
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length <= 0.0f) return;  // no direction to accelerate along
  const KS_VECTOR3 d(v.x / length, v.y / length, v.z / length);
  v = v + d * (m_radial * dt);
  // The tangent is the 2D perpendicular of the direction, as in fSkew.
  v = v + KS_VECTOR3(-d.y, d.x, d.z) * (m_tangent * dt);
}
