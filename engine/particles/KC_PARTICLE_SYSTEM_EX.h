#pragma once
#include "particles/KC_PARTICLE_SYSTEM.h"

namespace pugi {
class xml_node;
}

// A particle system whose particles grow from a start size to an end size
// and feel radial and tangential accelerations along their flight.
class KC_PARTICLE_SYSTEM_EX : public KOR::KC_PARTICLE_SYSTEM {
 public:
  explicit KC_PARTICLE_SYSTEM_EX(KOR::KS_TEXTURE* texture, const KOR::KS_PARTICLE* pattern = nullptr)
      : KC_PARTICLE_SYSTEM(texture, pattern) {}

  void fOnEmission(KOR::KS_PARTICLE* particle) override;
  void fOnUpdate(KOR::KS_PARTICLE* particle) override;

  void fSetStartSize(float size) { m_startSize = size; }
  void fSetEndSize(float size) { m_endSize = size; }
  void fSetRadialAccel(float value) { m_radial = value; }
  void fSetTangentAccel(float value) { m_tangent = value; }
  float fGetStartSize() const { return m_startSize; }
  float fGetEndSize() const { return m_endSize; }
  float fGetRadialAccel() const { return m_radial; }
  float fGetTangentAccel() const { return m_tangent; }

 private:
  float m_startSize = 4.0f;
  float m_endSize = 20.0f;
  float m_radial = 0.0f;
  float m_tangent = 0.0f;
};

// Applies a `particles` description element to a system. Returns false (and
// logs) when the element lacks its texture; absent keys keep their values.
bool fLoadParticleSystem(KC_PARTICLE_SYSTEM_EX* system, const pugi::xml_node& node);
