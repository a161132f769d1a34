// Drawing only what changed: a run of frames drawn by changed regions ends
// on exactly the picture the same frames give drawn whole, for every kind of
// draw whose reach is not plain (blending over a textured background,
// additive sprites, turned sprites, point sprites, lines, a full-screen
// fade), and the frames in between redraw only a small part of the screen.
#include <cmath>

#include "DisplayFixture.h"
#include "platform/PlatformEvents.h"
#include "render/KC_SPRITE.h"
#include "render/KS_PARTICLE.h"

namespace KOR::TEST {
namespace {

class ChangedRegionsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_render->fGetDevice().fChangedRegions()) << "the window's buffer has no matching target";
    background = fTexture(4, 4,
                          {0xFF203040u, 0xFF806020u, 0xFF10A0C0u, 0xFFE0E0E0u, 0xFF402080u, 0xFF00FF00u, 0xFF808080u,
                           0xFFFF0000u, 0xFF0000FFu, 0xFF101010u, 0xFFC0C000u, 0xFF00C0C0u, 0xFFFFFFFFu, 0xFF553311u,
                           0xFF113355u, 0xFF335511u});
    soft = fTexture(2, 2, {0x00FFFFFFu, 0xC0FFFFFFu, 0xC0FFFFFFu, 0xFFFFFFFFu});
    ASSERT_NE(background, nullptr);
    ASSERT_NE(soft, nullptr);
    m_render->fSetClearColor(KS_COLOR(0xFF101820u));
    PLATFORM::fTakeWindowDamage();
  }

  // Frame t of a scene where a few things move and most stay.
  void scene(int t, std::vector<uint8_t>* picture = nullptr) {
    ASSERT_EQ(m_render->fBeginScene(), 1);
    KC_SPRITE back(background);
    back.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
    back.fSetSize(1024.0f, 768.0f);
    back.fSetFilter(KETEC::FILTER_LINEAR);
    back.fSetPos(0.0f, 0.0f, 0.0f);
    back.fRenderInAbsolutePos();
    // Half-transparent squares that stay, under and over what moves.
    for (int i = 0; i < 12; ++i) {
      KC_SPRITE square(soft);
      square.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
      square.fSetSize(70.0f, 70.0f);
      square.fSetFilter(KETEC::FILTER_LINEAR);
      square.fSetColor(KS_COLOR(0xA0FF8040u + static_cast<uint32_t>(i) * 0x1020u));
      square.fSetPos(60.0f + static_cast<float>(i % 6) * 150.0f, 150.0f + static_cast<float>(i / 6) * 260.0f, 0.0f);
      square.fRenderInAbsolutePos();
    }
    // A square sliding right, partly transparent.
    KC_SPRITE mover(soft);
    mover.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
    mover.fSetSize(50.0f, 50.0f);
    mover.fSetColor(KS_COLOR(0xC0FF2020u));
    mover.fSetPos(100.0f + static_cast<float>(t) * 13.3f, 180.0f, 0.0f);
    mover.fRenderInAbsolutePos();
    // A turned sprite, additive, turning in place.
    KC_SPRITE turner(soft);
    turner.fSetSize(90.0f, 30.0f);
    turner.fCalculateHotSpot(KETEC::HOT_CENTER);
    turner.fGetDrawSet().additive = 1;
    turner.fSetColor(KS_COLOR(0xFF4060FFu));
    turner.fSetPos(620.0f, 430.0f, 0.0f);
    turner.fSetRotation(0.37f * static_cast<float>(t));
    turner.fRenderInAbsolutePos();
    // Point sprites drifting down, of several sizes.
    std::vector<KS_PARTICLE> particles(24);
    for (size_t i = 0; i < particles.size(); ++i) {
      KS_PARTICLE& p = particles[i];
      const float drift = i % 3 == 0 ? 0.0f : static_cast<float>(t) * (2.0f + static_cast<float>(i % 5));
      p.vertex.pos = KS_VECTOR3(40.0f + static_cast<float>(i) * 41.0f, 60.0f + drift + static_cast<float>(i % 4) * 9.0f,
                                0.0f);
      p.vertex.size = 4.0f + static_cast<float>(i % 6) * 5.0f;
      p.vertex.color = KS_COLOR(0xB0FFFFFFu - static_cast<uint32_t>(i) * 0x050302u);
      p.next = i + 1 < particles.size() ? &particles[i + 1] : nullptr;
    }
    KS_DRAWSET points;
    points.blend = 1;
    points.textured = 1;
    points.primitive = KS_DRAWSET::PRIM_POINT_SPRITES;
    points.is2D = 1;
    m_render->fSetLocalTransform(nullptr);
    m_render->fDraw(&particles[0], soft, &points, 0);
    m_render->fRenderLine(10, 700, 300 + t * 7, 650, KS_COLOR(0xFFFFFF00u));
    // A fade over everything on the last frames: every cell changes.
    if (t >= 9) {
      KC_SPRITE fade(soft);
      fade.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
      fade.fSetTexelCoord(0.9f, 0.9f, 1.0f, 1.0f);
      fade.fSetSize(1024.0f, 768.0f);
      fade.fSetColor(KS_COLOR(static_cast<uint32_t>(0x20 * (t - 8)) << 24));
      fade.fSetPos(0.0f, 0.0f, 0.0f);
      fade.fRenderInAbsolutePos();
    }
    if (picture != nullptr) {
      ASSERT_TRUE(m_render->fReadBackBuffer(0, 0, 1024, 768, *picture));
    }
    m_render->fEndScene();
  }

  KS_TEXTURE* background = nullptr;
  KS_TEXTURE* soft = nullptr;
};

TEST_F(ChangedRegionsTest, FramesDrawnByRegionsEndOnThePictureDrawnWhole) {
  KC_RENDER_DEVICE& device = m_render->fGetDevice();
  // Pictures read at frames 8 (only motion) and 11 (under a fade).
  std::vector<uint8_t> byRegions[2];
  std::vector<uint8_t> whole[2];
  int64_t largest = 0;
  for (int t = 0; t < 12; ++t) {
    scene(t, t == 8 ? &byRegions[0] : t == 11 ? &byRegions[1] : nullptr);
    if (t >= 2 && t < 8) largest = std::max(largest, device.fLastRegionPixels());
  }
  // Some frames moved little: they did not redraw the screen.
  EXPECT_GT(largest, 0);
  EXPECT_LT(largest, 1024 * 768 / 3);

  device.fSetChangedRegions(false);
  scene(8, &whole[0]);
  scene(11, &whole[1]);
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(byRegions[k].size(), whole[k].size());
    size_t differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < whole[k].size(); ++i) {
      if (byRegions[k][i] != whole[k][i] && differ++ == 0) first = i;
    }
    EXPECT_EQ(differ, 0u) << "picture " << k << ": first difference at pixel (" << (first / 4) % 1024 << ", "
                          << (first / 4) / 1024 << ")";
  }
}

TEST_F(ChangedRegionsTest, AnUnchangedFrameRedrawsNothingAndAMovedSquareLittle) {
  KC_RENDER_DEVICE& device = m_render->fGetDevice();
  scene(3);
  scene(3);
  const int64_t presented = device.fFramesPresented();
  scene(3);
  EXPECT_EQ(device.fFramesPresented(), presented);
  // Frame 4 moves a few small things.
  scene(4);
  EXPECT_EQ(device.fFramesPresented(), presented + 1);
  EXPECT_GT(device.fLastRegionPixels(), 0);
  EXPECT_LT(device.fLastRegionPixels(), 1024 * 768 / 3);
  EXPECT_LE(static_cast<int>(device.fLastRegions().size()), KC_FRAME_REGIONS::kMaxRects);
}

}  // namespace
}  // namespace KOR::TEST
