// Drawing on a real GL device: batches and counters in a frame, blending,
// the logical-pixel projection, points, lines and particles.
#include "DisplayFixture.h"
#include "render/KC_SPRITE.h"

namespace KOR::TEST {
namespace {

// Adds a 1 x 1 opaque white texture that every square is drawn with, so a sprite's colour alone
// sets what lands on screen.
class DrawTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // The base SetUp may have stopped early on a failed ASSERT, leaving no renderer to make a
    // texture with.
    if (HasFatalFailure()) return;
    white = fTexture(1, 1, {0xFFFFFFFFu});
    ASSERT_NE(white, nullptr);
  }

  // A white square of the given colour with its top-left corner at (x, y).
  void fSquare(KC_SPRITE& sprite, float x, float y, float size, uint32_t colour) {
    // With the top-left hot spot, (x, y) is the corner, so a 50 square at 100 covers pixels 100 to
    // 149 and the tests sample its middle at 125.
    sprite.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
    sprite.fSetSize(size, size);
    sprite.fSetPos(x, y, 0.0f);
    sprite.fSetColor(KS_COLOR(colour));
    sprite.fRenderInAbsolutePos();
  }

  KS_TEXTURE* white = nullptr;
};

TEST_F(DrawTest, AFrameCountsDrawsBatchesAndStateChanges) {
  KS_TEXTURE* other = fTexture(1, 1, {0xFF00FF00u});
  ASSERT_EQ(m_render->fBeginScene(), 1);
  KC_SPRITE a(white);
  KC_SPRITE b(white);
  KC_SPRITE c(other);
  fSquare(a, 100.0f, 100.0f, 50.0f, 0xFFFF0000u);
  fSquare(b, 200.0f, 100.0f, 50.0f, 0xFF0000FFu);
  // Two squares with the same texture and draw set share one pending batch of 12 indices, six per
  // square; nothing is submitted yet, and binding the first texture was the only state change.
  EXPECT_EQ(m_render->fGetDrawCount(), 2);
  EXPECT_EQ(m_render->fGetBatchIndexCount(), 12);
  EXPECT_EQ(m_render->fGetBatchCount(), 0);
  EXPECT_EQ(m_render->fGetStateChangeCount(), 1);
  fSquare(c, 300.0f, 100.0f, 50.0f, 0xFFFFFFFFu);   // texture change: the first batch goes
  m_render->fRenderPoint(400.0f, 100.0f, KS_COLOR(0xFFFFFF00u), 50.0f);  // draw-set change
  // Two batches went out: the two white-texture squares when the texture changed, then the green
  // square when the point changed the draw set.
  EXPECT_EQ(m_render->fGetBatchCount(), 2);
  EXPECT_EQ(m_render->fGetStateChangeCount(), 2);
  EXPECT_EQ(m_render->fGetDrawCount(), 4);
  // Reading back flushes the last batch; every square is where it was put.
  EXPECT_TRUE(fSameRgb(fScreenPixel(125, 125), 0xFF0000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(225, 125), 0x0000FF));
  EXPECT_TRUE(fSameRgb(fScreenPixel(325, 125), 0x00FF00));
  EXPECT_TRUE(fSameRgb(fScreenPixel(425, 125), 0xFFFF00));
  // The point's batch, still pending until the read-back, now makes three.
  EXPECT_EQ(m_render->fGetBatchCount(), 3);
  // A successful end answers 0.
  EXPECT_EQ(m_render->fEndScene(), 0);

  // The next frame starts its counters again.
  ASSERT_EQ(m_render->fBeginScene(), 1);
  // Beginning a scene sets every counter back to zero.
  EXPECT_EQ(m_render->fGetDrawCount(), 0);
  EXPECT_EQ(m_render->fGetBatchCount(), 0);
  EXPECT_EQ(m_render->fGetStateChangeCount(), 0);
  EXPECT_EQ(m_render->fEndScene(), 0);
}

TEST_F(DrawTest, BlendingMixesByAlphaOrAdds) {
  m_render->fSetClearColor(KS_COLOR(0xFF000000u));
  ASSERT_EQ(m_render->fBeginScene(), 1);
  KC_SPRITE base(white);
  KC_SPRITE over(white);
  KC_SPRITE glow(white);
  fSquare(base, 100.0f, 100.0f, 100.0f, 0xFFFF0000u);
  // One sprite can be drawn twice in a frame, moved between the draws.
  fSquare(base, 300.0f, 100.0f, 100.0f, 0xFFFF0000u);
  fSquare(over, 100.0f, 100.0f, 100.0f, 0x800000FFu);  // half blue over red
  // The expected colour at (350, 150) shows this mode adding the source colour, scaled by its
  // alpha, to what is already there.
  glow.fSetBlendMultiply();
  fSquare(glow, 300.0f, 100.0f, 100.0f, 0x8000FF00u);  // half green added to red
  m_render->fRenderPoint(500.0f, 100.0f, KS_COLOR(0x000000FFu), 100.0f);  // unblended: alpha ignored
  // Alpha 0x80 is about 0.502: red 255 times 0.498 gives 0x7F and blue 255 times 0.502 gives 0x80.
  EXPECT_TRUE(fSameRgb(fScreenPixel(150, 150), 0x7F0080));
  EXPECT_TRUE(fSameRgb(fScreenPixel(350, 150), 0xFF8000));
  // Drawn with alpha 0, the point is still fully blue, so its draw used no blending.
  EXPECT_TRUE(fSameRgb(fScreenPixel(550, 150), 0x0000FF));
  EXPECT_TRUE(fSameRgb(fScreenPixel(50, 50), 0x000000));

  // Back to normal blending after the unblended point.
  KC_SPRITE after(white);
  // Half-alpha white over the black clear gives 0x80 in each channel, which holds only once
  // blending is back on.
  fSquare(after, 100.0f, 300.0f, 100.0f, 0x80FFFFFFu);
  EXPECT_TRUE(fSameRgb(fScreenPixel(150, 350), 0x808080));
  EXPECT_EQ(m_render->fEndScene(), 0);
}

TEST_F(DrawTest, LogicalPixelsLandOnTheirScreenPixels) {
  m_render->fSetClearColor(KS_COLOR(0xFF000000u));
  ASSERT_EQ(m_render->fBeginScene(), 1);
  // The cases below put this point's top-left at (10, 20): pixels 10 to 12 by 20 to 22 are lit and
  // the ones just outside stay dark.
  m_render->fRenderPoint(10.0f, 20.0f, KS_COLOR(0xFFFFFFFFu), 3.0f);
  // Near the bottom-right corner of the 1024 x 768 window: an 8 point at 1000 lights 1003 but not
  // 1010.
  m_render->fRenderPoint(1000.0f, 740.0f, KS_COLOR(0xFF00FF00u), 8.0f);
  struct Case {
    int x, y;
    uint32_t rgb;
  } cases[] = {
      {10, 20, 0xFFFFFF}, {12, 22, 0xFFFFFF}, {9, 21, 0x000000},  {11, 19, 0x000000},
      {14, 21, 0x000000}, {11, 24, 0x000000}, {1003, 743, 0x00FF00}, {1010, 743, 0x000000},
  };
  for (const Case& c : cases) EXPECT_TRUE(fSameRgb(fScreenPixel(c.x, c.y), c.rgb)) << c.x << ", " << c.y;
  EXPECT_EQ(m_render->fEndScene(), 0);
}

TEST_F(DrawTest, DepthTowardTheViewerEnlarges) {
  m_render->fSetClearColor(KS_COLOR(0xFF000000u));
  ASSERT_EQ(m_render->fBeginScene(), 1);
  KC_SPRITE flat(white);
  flat.fSetSize(100.0f, 100.0f);
  // With a centred hot spot, the 100 square at 300 spans 250 to 349, so 345 is inside and 358
  // outside.
  flat.fCalculateHotSpot(KETEC::HOT_CENTER);
  flat.fSetPos(300.0f, 384.0f, 0.0f);
  flat.fRenderInAbsolutePos();
  KC_SPRITE raised(white);
  raised.fSetSize(100.0f, 100.0f);
  raised.fCalculateHotSpot(KETEC::HOT_CENTER);
  // The same square 200 units toward the viewer reaches 758, past the 749 edge it would have flat,
  // so it was drawn larger.
  raised.fSetPos(700.0f, 384.0f, 200.0f);
  raised.fRenderInAbsolutePos();
  EXPECT_TRUE(fSameRgb(fScreenPixel(300 + 45, 384), 0xFFFFFF));
  EXPECT_TRUE(fSameRgb(fScreenPixel(300 + 58, 384), 0x000000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(700 + 58, 384), 0xFFFFFF));
  EXPECT_EQ(m_render->fEndScene(), 0);
}

TEST_F(DrawTest, LinesAndParticlesReachTheScreen) {
  m_render->fSetClearColor(KS_COLOR(0xFF000000u));
  ASSERT_EQ(m_render->fBeginScene(), 1);
  m_render->fRenderLine(10, 600, 500, 600, KS_COLOR(0xFFFF00FFu));
  // A one-pixel line on y = 600 may rasterise onto either neighbouring row, so both rows are
  // accepted.
  const bool lineHit = fSameRgb(fScreenPixel(250, 599), 0xFF00FF) || fSameRgb(fScreenPixel(250, 600), 0xFF00FF);
  EXPECT_TRUE(lineHit);

  KS_PARTICLE particles[3];
  for (int i = 0; i < 3; ++i) {
    particles[i].vertex.pos = KS_VECTOR3(100.0f + 100.0f * static_cast<float>(i), 400.0f, 0.0f);
    particles[i].vertex.size = 20.0f;
    particles[i].vertex.color = KS_COLOR(0xFF00FF00u);
    // Particles form a chain through next, and the null after the third ends it; fDraw is given
    // its head.
    particles[i].next = i < 2 ? &particles[i + 1] : nullptr;
  }
  KS_DRAWSET set;
  set.blend = 1;
  set.filter = KETEC::FILTER_POINT;
  set.primitive = KS_DRAWSET::PRIM_POINT_SPRITES;
  set.textured = 1;
  m_render->fDraw(particles, white, &set, 0);
  for (int x : {100, 200, 300}) EXPECT_TRUE(fSameRgb(fScreenPixel(x, 400), 0x00FF00)) << x;
  // The dark pixel halfway between two particles shows each was drawn as a separate small sprite
  // rather than one long shape.
  EXPECT_TRUE(fSameRgb(fScreenPixel(150, 400), 0x000000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(100, 430), 0x000000));
  EXPECT_EQ(m_render->fGetParticleCursor(), 512);

  // Sprites draw normally after the point sprites.
  KC_SPRITE after(white);
  // A 20 square at 600, 400 covers 600 to 619, so 610, 410 is its middle.
  fSquare(after, 600.0f, 400.0f, 20.0f, 0xFFFFFFFFu);
  EXPECT_TRUE(fSameRgb(fScreenPixel(610, 410), 0xFFFFFF));
  EXPECT_EQ(m_render->fEndScene(), 0);
}

TEST_F(DrawTest, AvailableResolutionsAreLandscapeModes) {
  // The seeded entry has x smaller than y, so the loop below passes only if the call replaces the
  // list's contents.
  std::vector<KS_POINT> modes{KS_POINT(1, 2)};
  ::testing::internal::CaptureStdout();
  m_render->fGetAvailableResolution(modes);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("\nmodes_count= "), std::string::npos);
  for (const KS_POINT& mode : modes) EXPECT_GE(mode.x, mode.y);
}

}  // namespace
}  // namespace KOR::TEST
