// A particle system drawn by the real renderer puts its particle on screen.
#include <gtest/gtest.h>

#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "particles/KC_PARTICLE_SYSTEM.h"
#include "render/DisplayFixture.h"

using namespace KOR;
using KOR::TEST::DisplayTest;

namespace {

class ParticleDrawTest : public DisplayTest {};

TEST_F(ParticleDrawTest, AParticleIsDrawnInItsColourAtItsPlace) {
  KC_RANDOM random(7);
  // kcRANDOM and kcRENDER are globals the system uses; the test puts in a seeded generator and the
  // fixture's renderer, and puts the saved ones back at its end.
  KC_RANDOM* saved = kcRANDOM;
  kcRANDOM = &random;
  KC_RENDER* savedRender = kcRENDER;
  kcRENDER = m_render;  // systems draw through the engine's renderer
  // An all-white 4 x 4 texture is used, so the drawn colour is expected to be the red start
  // colour.
  KS_TEXTURE* white = fTexture(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu));
  KC_PARTICLE_SYSTEM system(white);
  // A zero radius puts the only particle exactly at (300, 200).
  system.fSetArea(300.0f, 200.0f, 0.0f);  // a single point
  system.fSetStartColor(KS_COLORf(0xFFFF0000u));
  system.fGetPatternParticle()->vertex.size = 16.0f;
  system.fSetMultiply(false);
  system.fStartEmission();
  ASSERT_EQ(system.fGetLiveCount(), 1);
  m_render->fSetClearColor(KS_COLOR(0xFF000000u));
  ASSERT_EQ(m_render->fBeginScene(), 1);
  system.fRender();
  EXPECT_TRUE(TEST::fSameRgb(fScreenPixel(300, 200), 0xFF0000, 4));
  // 40 pixels right lies outside a 16-pixel particle, so it keeps the black clear colour; each
  // channel may differ by 4.
  EXPECT_TRUE(TEST::fSameRgb(fScreenPixel(340, 200), 0x000000, 4));
  EXPECT_EQ(m_render->fEndScene(), 0);
  kcRANDOM = saved;
  kcRENDER = savedRender;
}

}  // namespace
