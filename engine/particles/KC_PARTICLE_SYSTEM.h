#pragma once
#include <cstdint>

#include "math/KS_COLORf.h"
#include "math/KS_DRAWSET.h"
#include "math/KS_VECTOR3.h"
#include "render/KS_PARTICLE.h"

namespace KOR {

struct KS_TEXTURE;

// Emits textured point-sprite particles from a disc or a rectangle, moves them
// under gravity and fades each through three colours over its life. All live
// particles are drawn in one pass of the renderer's particle path.
//
// Randomness comes from the engine's generator (kcRANDOM), so a replayed
// session emits the same particles.
class KC_PARTICLE_SYSTEM {
 public:
  explicit KC_PARTICLE_SYSTEM(KS_TEXTURE* texture, const KS_PARTICLE* pattern = nullptr);
  KC_PARTICLE_SYSTEM(const char* fileName, const KS_PARTICLE* pattern = nullptr);
  // Virtual, so a system deleted through the base never leaks its particles.
  virtual ~KC_PARTICLE_SYSTEM();
  KC_PARTICLE_SYSTEM(const KC_PARTICLE_SYSTEM&) = delete;
  KC_PARTICLE_SYSTEM& operator=(const KC_PARTICLE_SYSTEM&) = delete;

  virtual void fUpdate();
  virtual void fOnEmission(KS_PARTICLE*) {}
  virtual void fOnUpdate(KS_PARTICLE*) {}

  void fStartEmission();
  void fStopEmission() { m_emitting = false; }
  void fSetEmissionPerSecond(float perSecond);
  void fRender();
  void fShoot(int count);
  void fShootAt(int count, float x, float y);

  void fSetArea(float cx, float cy, float width, float height);
  void fSetArea(float cx, float cy, float radius);
  void fSetAreaPos(float cx, float cy);
  void fSetTexture(KS_TEXTURE* texture);
  void fSetMultiply(bool additive) { m_drawSet.additive = additive ? 1 : 0; }
  void fMaxCountSet(int count) { m_maxCount = count; }
  void fGravitiSet(float x, float y) { m_gravity = KS_VECTOR3(x, y, 0.0f); }
  void fSpreadSet(float x, float y) { m_baseVelocity = KS_VECTOR3(x, y, 0.0f); }
  void fSpeadAngleSet(float radians) { m_spreadAngle = radians; }
  void fSetStartColor(const KS_COLORf& c) { m_startColor = c; }
  void fSetAverageColor(const KS_COLORf& c) { m_averageColor = c; }
  void fSetEndColor(const KS_COLORf& c) { m_endColor = c; }
  KS_PARTICLE* fGetPatternParticle() { return &m_pattern; }
  void fDebug() const;

  // Read access for owners and tests.
  int fGetLiveCount() const { return m_liveCount; }
  int fGetMaxCount() const { return m_maxCount; }
  const KS_PARTICLE* fGetLiveList() const { return m_live; }
  bool fIsEmitting() const { return m_emitting; }
  bool fIsCircle() const { return m_circle; }
  float fGetEmissionPerSecond() const { return m_perSecond; }
  const KS_VECTOR3& fGetGravity() const { return m_gravity; }
  const KS_VECTOR3& fGetBaseVelocity() const { return m_baseVelocity; }
  float fGetSpreadAngle() const { return m_spreadAngle; }
  const KS_DRAWSET& fGetDrawSet() const { return m_drawSet; }
  KS_TEXTURE* fGetTexture() const { return m_texture; }
  // The area as x0, y0, x1, y1 and radius.
  void fGetArea(float& x0, float& y0, float& x1, float& y1, float& radius) const;

 protected:
  void fUpdateParticle();
  void fClearNecropolis();
  void fEmission(bool forced);
  static float fLifeStep(float dt, float lifetime);

 private:
  void fInitDefaults(KS_TEXTURE* texture, const KS_PARTICLE* pattern);
  KS_COLORf fColourAt(float energy) const;

  int m_liveCount = 0;
  int m_maxCount = 8096;
  KS_VECTOR3 m_gravity{0.0f, 140.0f, 0.0f};
  KS_VECTOR3 m_baseVelocity{0.0f, 150.0f, 0.0f};
  float m_spreadAngle = 0.0f;
  KS_COLORf m_startColor{0xFFFFFFFFu};
  KS_COLORf m_averageColor{0xFF00FF00u};
  KS_COLORf m_endColor{0x88FFF700u};
  KS_DRAWSET m_drawSet;
  KS_PARTICLE m_pattern;
  KS_PARTICLE* m_live = nullptr;
  KS_PARTICLE* m_dead = nullptr;
  bool m_emitting = false;
  float m_perSecond = 1.0f;
  float m_interval = 1.0f;
  float m_timer = 0.0f;
  KS_TEXTURE* m_texture = nullptr;
  int m_textureHeight = 0;
  // The shape is a flag of its own: a rectangle may well have an edge at 0.
  bool m_circle = true;
  float m_x0 = 0.0f, m_y0 = 0.0f, m_x1 = 0.0f, m_y1 = 0.0f, m_radius = 0.0f;
};

}  // namespace KOR
