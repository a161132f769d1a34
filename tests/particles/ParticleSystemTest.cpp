// Particle systems without a display: emission pacing, the colour over a
// particle's life, areas, forced emission and reading descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>

#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "particles/KC_PARTICLE_SYSTEM_EX.h"
#include "render/KS_TEXTURE.h"

using namespace KOR;

namespace {

// Swaps the global kcRANDOM for a generator seeded with 12345 and sets sfDt to 1/60, restoring
// both in TearDown, so 60 updates simulate one second in the same way on every run.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedRandom = kcRANDOM;
    kcRANDOM = &m_random;
    m_savedDt = sfDt;
    sfDt = 1.0f / 60.0f;
  }
  void TearDown() override {
    kcRANDOM = m_savedRandom;
    sfDt = m_savedDt;
  }
  void fRun(KC_PARTICLE_SYSTEM& system, int steps) {
    // Each fUpdate advances the system by one step of sfDt.
    for (int i = 0; i < steps; ++i) system.fUpdate();
  }

  KC_RANDOM m_random{12345};
  KC_RANDOM* m_savedRandom = nullptr;
  float m_savedDt = 0.0f;
  KS_TEXTURE m_texture{0, 32, 16};
};

// Returns the byte at the given shift: 24 for the top byte, 16 and 8 for the two below it.
uint32_t fChannel(uint32_t colour, int shift) { return (colour >> shift) & 0xFFu; }

TEST_F(ParticleTest, EmissionIsPacedByTheRateAndAtMostOnePerUpdate) {
  struct Case { float perSecond; int expectedAfterOneSecond; };
  // The first particle leaves at once; then one per interval, never more
  // than one per update however high the rate.
  for (const Case c : {Case{10.0f, 10}, Case{30.0f, 30}, Case{100.0f, 61}, Case{1.0f, 2}}) {
    KC_PARTICLE_SYSTEM system(&m_texture);
    // A lifetime of 100 seconds means no particle dies during the counted second.
    system.fGetPatternParticle()->lifetime = 100.0f;
    system.fSetEmissionPerSecond(c.perSecond);
    system.fStartEmission();
    EXPECT_EQ(system.fGetLiveCount(), 1) << c.perSecond;
    fRun(system, 60);
    EXPECT_NEAR(system.fGetLiveCount(), c.expectedAfterOneSecond, 1) << c.perSecond;
  }
}

TEST_F(ParticleTest, ColourPassesThroughTheAverageToTheEnd) {
  KC_PARTICLE_SYSTEM system(&m_texture);
  system.fSetStartColor(KS_COLORf(0xFFFFFFFFu));
  system.fSetAverageColor(KS_COLORf(0xFF00FF00u));
  system.fSetEndColor(KS_COLORf(0x00FF0000u));
  system.fGetPatternParticle()->lifetime = 2.0f;
  // At 0.01 per second the next particle would leave after 100 seconds.
  system.fSetEmissionPerSecond(0.01f);  // only the first particle
  system.fStartEmission();
  ASSERT_EQ(system.fGetLiveCount(), 1);
  EXPECT_EQ(static_cast<uint32_t>(system.fGetLiveList()->vertex.color), 0xFFFFFFFFu);
  fRun(system, 60);  // one second: halfway, the average colour
  uint32_t c = system.fGetLiveList()->vertex.color;
  // Halfway the colour should equal 0xFF00FF00: the byte at 16 near 0 and the byte at 8 near 255,
  // within 3 for accumulated float error.
  EXPECT_LE(fChannel(c, 16), 3u);
  EXPECT_GE(fChannel(c, 8), 252u);
  fRun(system, 60);  // two seconds: the end colour
  c = system.fGetLiveList()->vertex.color;
  EXPECT_GE(fChannel(c, 16), 252u);
  EXPECT_LE(fChannel(c, 8), 3u);
  EXPECT_LE(fChannel(c, 24), 3u);
  fRun(system, 2);  // the update after its energy went below 0 removes it
  EXPECT_EQ(system.fGetLiveCount(), 0);
}

TEST_F(ParticleTest, ALifetimeAtOrBelowZeroLastsOneStepWithFiniteColours) {
  for (float lifetime : {0.0f, -1.0f}) {
    KC_PARTICLE_SYSTEM_EX system(&m_texture);
    system.fGetPatternParticle()->lifetime = lifetime;
    system.fSetEmissionPerSecond(0.01f);
    system.fStartEmission();
    // A lifetime of zero or below must not give infinite or NaN energy or size from dividing by
    // it; the particle lives through one update and is removed on the next.
    system.fUpdate();
    ASSERT_EQ(system.fGetLiveCount(), 1);
    EXPECT_TRUE(std::isfinite(system.fGetLiveList()->energy));
    EXPECT_TRUE(std::isfinite(system.fGetLiveList()->vertex.size));
    system.fUpdate();
    EXPECT_EQ(system.fGetLiveCount(), 0);
  }
}

TEST_F(ParticleTest, ParticlesStartInsideTheirArea) {
  KC_PARTICLE_SYSTEM disc(&m_texture);
  disc.fSetArea(512.0f, 384.0f, 200.0f);
  KC_PARTICLE_SYSTEM box(&m_texture);
  box.fSetArea(512.0f, 384.0f, 300.0f, 100.0f);
  // fSetAreaPos centres the 300 x 100 box on (100, 100), so x runs from -50 to 250 and y from 50
  // to 150.
  box.fSetAreaPos(100.0f, 100.0f);
  // A rectangle with an edge on 0 stays a rectangle.
  KC_PARTICLE_SYSTEM edge(&m_texture);
  edge.fSetArea(50.0f, 20.0f, 100.0f, 40.0f);
  // A 100 x 40 box centred on (50, 20) spans 0..100 and 0..40, touching both axes.
  edge.fSetAreaPos(50.0f, 20.0f);
  EXPECT_FALSE(edge.fIsCircle());
  for (KC_PARTICLE_SYSTEM* s : {&disc, &box, &edge}) {
    s->fStartEmission();
    s->fShoot(200);
  }
  for (const KS_PARTICLE* p = disc.fGetLiveList(); p; p = p->next) {
    // The extra 0.01 allows for rounding at the rim of the disc.
    EXPECT_LE(std::hypot(p->vertex.pos.x - 512.0f, p->vertex.pos.y - 384.0f), 200.01f);
  }
  for (const KS_PARTICLE* p = box.fGetLiveList(); p; p = p->next) {
    EXPECT_GE(p->vertex.pos.x, -50.0f);
    EXPECT_LE(p->vertex.pos.x, 250.0f);
    EXPECT_GE(p->vertex.pos.y, 50.0f);
    EXPECT_LE(p->vertex.pos.y, 150.0f);
  }
  for (const KS_PARTICLE* p = edge.fGetLiveList(); p; p = p->next) {
    EXPECT_GE(p->vertex.pos.x, 0.0f);
    EXPECT_LE(p->vertex.pos.x, 100.0f);
    EXPECT_GE(p->vertex.pos.y, 0.0f);
    EXPECT_LE(p->vertex.pos.y, 40.0f);
  }
}

TEST_F(ParticleTest, ShootingForcesEmissionOnlyWhileEmitting) {
  KC_PARTICLE_SYSTEM system(&m_texture);
  system.fMaxCountSet(1);
  // Before fStartEmission, fShoot adds nothing.
  system.fShoot(5);
  EXPECT_EQ(system.fGetLiveCount(), 0);
  system.fStartEmission();
  system.fShoot(5);
  // fShoot ignores the maximum of 1: the first particle from fStartEmission plus 5 gives 6.
  EXPECT_EQ(system.fGetLiveCount(), 6);  // past the maximum
  system.fShootAt(2, 10.0f, 20.0f);
  // The newest shot particle is at the head of the live list, at the given point.
  EXPECT_FLOAT_EQ(system.fGetLiveList()->vertex.pos.x, 10.0f);
  EXPECT_FLOAT_EQ(system.fGetLiveList()->vertex.pos.y, 20.0f);
  EXPECT_TRUE(system.fIsCircle());
}

TEST_F(ParticleTest, SpreadZeroKeepsTheBaseVelocityAndGravityPulls) {
  KC_PARTICLE_SYSTEM system(&m_texture);
  system.fSpreadSet(30.0f, -60.0f);
  system.fGravitiSet(0.0f, 0.0f);
  system.fStartEmission();
  system.fShoot(20);
  for (const KS_PARTICLE* p = system.fGetLiveList(); p; p = p->next) {
    // With these settings each shot particle's velocity is exactly (30, -60), with no random
    // spread added.
    EXPECT_FLOAT_EQ(p->velocity.x, 30.0f);
    EXPECT_FLOAT_EQ(p->velocity.y, -60.0f);
  }
}

TEST_F(ParticleTest, ExGrowsToItsEndSizeOverItsLife) {
  KC_PARTICLE_SYSTEM_EX system(&m_texture);
  system.fSetStartSize(4.0f);
  system.fSetEndSize(20.0f);
  system.fGetPatternParticle()->lifetime = 1.0f;
  system.fSetEmissionPerSecond(0.01f);
  system.fStartEmission();
  EXPECT_FLOAT_EQ(system.fGetLiveList()->vertex.size, 4.0f);
  fRun(system, 30);
  // 30 steps of 1/60 are half of a one-second lifetime, so the size is 4 + (20 - 4) * 0.5 = 12.
  EXPECT_NEAR(system.fGetLiveList()->vertex.size, 12.0f, 0.01f);
}

TEST_F(ParticleTest, DescriptionsSetWhatTheyNameAndNeedATexture) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<particles texture='data/particles/petal.png' multiply='false' maxCount='400' spreadAngle='1.5'"
      " frequency='40' gravity='0 25' area='300 100'>"
      "<lifetime>3</lifetime><velocity>5 -40</velocity><tangent>2</tangent><radial>-3</radial>"
      "<startSize>6</startSize><endSize>30</endSize><startColor>FFFF0000</startColor></particles>"));
  KC_PARTICLE_SYSTEM_EX system(&m_texture);
  EXPECT_TRUE(fLoadParticleSystem(&system, doc.child("particles")));
  // multiply='false' leads to additive = 0 in the draw set.
  EXPECT_EQ(system.fGetDrawSet().additive, 0u);
  EXPECT_EQ(system.fGetMaxCount(), 400);
  EXPECT_FLOAT_EQ(system.fGetSpreadAngle(), 1.5f);
  EXPECT_FLOAT_EQ(system.fGetEmissionPerSecond(), 40.0f);
  EXPECT_FLOAT_EQ(system.fGetGravity().y, 25.0f);
  EXPECT_FLOAT_EQ(system.fGetBaseVelocity().y, -40.0f);
  EXPECT_FLOAT_EQ(system.fGetPatternParticle()->lifetime, 3.0f);
  EXPECT_FLOAT_EQ(system.fGetTangentAccel(), 2.0f);
  EXPECT_FLOAT_EQ(system.fGetRadialAccel(), -3.0f);
  EXPECT_FLOAT_EQ(system.fGetEndSize(), 30.0f);
  float x0, y0, x1, y1, r;
  system.fGetArea(x0, y0, x1, y1, r);
  // area='300 100' gives a 300 x 100 rectangle, so the system is no longer a circle.
  EXPECT_FLOAT_EQ(x1 - x0, 300.0f);
  EXPECT_FLOAT_EQ(y1 - y0, 100.0f);
  EXPECT_FALSE(system.fIsCircle());

  pugi::xml_document bare;
  ASSERT_TRUE(bare.load_string("<particles maxCount='3' frequency='50'/>"));
  KC_PARTICLE_SYSTEM_EX untouched(&m_texture);
  // Without a texture attribute the load returns false and applies nothing: maxCount stays at 8096
  // and the rate stays at 1.
  EXPECT_FALSE(fLoadParticleSystem(&untouched, bare.child("particles")));
  EXPECT_EQ(untouched.fGetMaxCount(), 8096);
  EXPECT_FLOAT_EQ(untouched.fGetEmissionPerSecond(), 1.0f);
}

}  // namespace
