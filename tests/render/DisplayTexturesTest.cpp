// Scene states, textures from bytes and files, locks and render targets on a
// real GL device.
#include <cstdio>
#include <string>

#include "DisplayFixture.h"
#include "render/KC_SPRITE.h"

namespace KOR::TEST {
namespace {

using TexturesTest = DisplayTest;

// Out-of-order calls answer -1, a successful begin 1 and a successful end 0.
TEST_F(TexturesTest, TheSceneStateMachineAnswersAsDocumented) {
  EXPECT_EQ(m_render->fGetSceneState(), KC_RENDER::kIdle);
  KS_DRAWSET fresh;
  fresh.blend = 1;
  fresh.is2D = 1;
  // Before anything is drawn, the current draw set equals a fresh one with only blend and the 2D
  // flag set.
  EXPECT_EQ(m_render->fGetCurrentDrawSet(), fresh);
  KS_RENDER_TARGET* target = m_render->fTargetCreate(32, 32);
  ASSERT_NE(target, nullptr);

  EXPECT_EQ(m_render->fEndScene(), -1);
  EXPECT_EQ(m_render->fEndTarget(), -1);
  EXPECT_EQ(m_render->fBeginScene(), 1);
  // Inside a scene, a second begin, a target begin and a target end are all refused, and the scene
  // itself stays open, as the 0 from fEndScene below shows.
  EXPECT_EQ(m_render->fBeginScene(), -1);
  EXPECT_EQ(m_render->fBeginTarget(target), -1);
  EXPECT_EQ(m_render->fEndTarget(), -1);
  EXPECT_EQ(m_render->fEndScene(), 0);
  // After the scene ends the renderer is idle again, so a second end is refused.
  EXPECT_EQ(m_render->fEndScene(), -1);

  EXPECT_EQ(m_render->fBeginTarget(nullptr), -1);
  EXPECT_EQ(m_render->fBeginTarget(target), 1);
  EXPECT_EQ(m_render->fGetSceneState(), KC_RENDER::kInTarget);
  // While a target is open, scene calls are refused until fEndTarget closes it.
  EXPECT_EQ(m_render->fBeginScene(), -1);
  EXPECT_EQ(m_render->fEndScene(), -1);
  EXPECT_EQ(m_render->fEndTarget(), 0);
  EXPECT_EQ(m_render->fGetSceneState(), KC_RENDER::kIdle);
  m_render->fTargetRelease(target);
  // Releasing a null target is accepted.
  m_render->fTargetRelease(nullptr);
}

TEST_F(TexturesTest, TheDefaultTextureHasItsFourColouredQuarters) {
  KS_TEXTURE* fallback = m_render->fGetDefaultTexture();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->fGetWidth(), 16);
  std::vector<uint8_t> pixels;
  ASSERT_TRUE(m_render->fReadTexture(fallback, pixels));
  // One pixel per quarter, taken on rows and columns 7 and 8 where the quarters meet, so a quarter
  // one texel off fails.
  EXPECT_EQ(fPixelAt(pixels, 16, 0, 0), 0xFFFF2400u);
  EXPECT_EQ(fPixelAt(pixels, 16, 15, 7), 0xFF3CAA3Cu);
  EXPECT_EQ(fPixelAt(pixels, 16, 7, 8), 0xFFFDE910u);
  EXPECT_EQ(fPixelAt(pixels, 16, 15, 15), 0xFF3C57A9u);

  // Drawn ten times larger around (200, 200), the quarters land on screen.
  ASSERT_EQ(m_render->fBeginScene(), 1);
  KC_SPRITE sprite(fallback);
  sprite.fSetPos(200.0f, 200.0f, 0.0f);
  // No hot spot is set: the samples assume the 160-pixel sprite centred on (200, 200), spanning
  // 120 to 279, with each sample 40 pixels inside its quarter.
  sprite.fSetScale(10.0f, 10.0f, 1.0f);
  sprite.fRenderInAbsolutePos();
  EXPECT_TRUE(fSameRgb(fScreenPixel(160, 160), 0xFF2400));
  EXPECT_TRUE(fSameRgb(fScreenPixel(240, 160), 0x3CAA3C));
  EXPECT_TRUE(fSameRgb(fScreenPixel(160, 240), 0xFDE910));
  EXPECT_TRUE(fSameRgb(fScreenPixel(240, 240), 0x3C57A9));
  // No clear colour is set in this test, so this is the renderer's own.
  EXPECT_TRUE(fSameRgb(fScreenPixel(100, 100), 0x444444));  // the clear colour around it
  EXPECT_EQ(m_render->fEndScene(), 0);
}

TEST_F(TexturesTest, PngBytesLoadIntoTheA8R8G8B8Layout) {
  // The set includes a half-transparent white and a fully transparent pixel, so alpha must survive
  // the round trip too.
  const std::vector<uint32_t> argb = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                      0x80FFFFFFu, 0xFF000000u, 0x00000000u};
  const IMAGE::KS_IMAGE image = fMakeImage(3, 2, argb);
  std::vector<uint8_t> png;
  ASSERT_TRUE(IMAGE::fEncodePng(image, png));
  KS_TEXTURE* texture = m_render->fTextureLoadMemory(png.data(), png.size(), "three by two");
  ASSERT_NE(texture, nullptr);
  // A failed load gives the default texture rather than null, so both are ruled out.
  ASSERT_NE(texture, m_render->fGetDefaultTexture());
  EXPECT_EQ(texture->fGetWidth(), 3);
  EXPECT_EQ(texture->fGetHeight(), 2);
  std::vector<uint8_t> back;
  ASSERT_TRUE(m_render->fReadTexture(texture, back));
  EXPECT_EQ(back, image.pixels);
  // A lock sees the same bytes: B, G, R, A of 0xAARRGGBB.
  const auto* locked = static_cast<const uint8_t*>(m_render->TextureLock(texture));
  ASSERT_NE(locked, nullptr);
  // The first pixel, 0xFFFF0000, is stored as blue 0, green 0, red 0xFF and alpha 0xFF.
  EXPECT_EQ(locked[0], 0x00);
  EXPECT_EQ(locked[2], 0xFF);
  EXPECT_EQ(locked[3], 0xFF);
  EXPECT_TRUE(m_render->TextureUnlock(texture));

  // Drawn 100 times larger with point filtering, top row above bottom row.
  ASSERT_EQ(m_render->fBeginScene(), 1);
  KC_SPRITE sprite(texture);
  // Point filtering keeps each texel a flat 100-pixel block; with linear filtering the samples
  // would mix neighbours.
  sprite.fSetFilter(KETEC::FILTER_POINT);
  sprite.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  sprite.fSetPos(100.0f, 100.0f, 0.0f);
  sprite.fSetScale(100.0f, 100.0f, 1.0f);
  sprite.fRenderInAbsolutePos();
  EXPECT_TRUE(fSameRgb(fScreenPixel(150, 150), 0xFF0000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(250, 150), 0x00FF00));
  EXPECT_TRUE(fSameRgb(fScreenPixel(350, 150), 0x0000FF));
  // The 3 x 2 texture covers 100 to 399 by 100 to 299; the bottom row's middle texel is opaque
  // black.
  EXPECT_TRUE(fSameRgb(fScreenPixel(250, 250), 0x000000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(350, 250), 0x444444));  // fully transparent: the clear colour shows
  EXPECT_EQ(m_render->fEndScene(), 0);
}

TEST_F(TexturesTest, JpegBytesLoadToo) {
  // JPEG is lossy, hence the tolerance of 6 below; it keeps no alpha, so the texture comes back
  // opaque.
  const IMAGE::KS_IMAGE image = fMakeImage(16, 16, std::vector<uint32_t>(256, 0xFF3366CCu));
  std::vector<uint8_t> jpeg;
  ASSERT_TRUE(IMAGE::fEncodeJpeg(image, 95, jpeg));
  KS_TEXTURE* texture = m_render->fTextureLoadMemory(jpeg.data(), jpeg.size(), "jpeg");
  ASSERT_NE(texture, m_render->fGetDefaultTexture());
  std::vector<uint8_t> back;
  ASSERT_TRUE(m_render->fReadTexture(texture, back));
  EXPECT_TRUE(fSameRgb(fPixelAt(back, 16, 8, 8), 0x3366CC, 6));
  EXPECT_EQ(fPixelAt(back, 16, 8, 8) >> 24, 0xFFu);
}

TEST_F(TexturesTest, UnreadableImagesFallBackToTheDefaultTexture) {
  const char garbage[] = "not an image at all";
  ::testing::internal::CaptureStderr();
  // The name is only used to label the error written to stderr.
  KS_TEXTURE* fromBytes = m_render->fTextureLoadMemory(garbage, sizeof garbage, "data/broken.png");
  const std::string box = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(fromBytes, m_render->fGetDefaultTexture());
  EXPECT_NE(box.find("[data/broken.png]: Texture load from memory failed"), std::string::npos);
  // Null bytes with a zero size and no name fall back the same way.
  EXPECT_EQ(m_render->fTextureLoadMemory(nullptr, 0, nullptr), m_render->fGetDefaultTexture());

  ::testing::internal::CaptureStdout();
  KS_TEXTURE* fromFile = m_render->fTextureLoad("no/such/picture.png");
  // A sprite built from a missing path also gets the default texture and takes its 16 x 16 size.
  KC_SPRITE sprite("no/such/picture.png");
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(fromFile, m_render->fGetDefaultTexture());
  EXPECT_NE(log.find("\nTextue not load no/such/picture.png"), std::string::npos);
  EXPECT_EQ(sprite.fGetTexture(), m_render->fGetDefaultTexture());
  EXPECT_FLOAT_EQ(sprite.fGetWidth(), 16.0f);
  EXPECT_FLOAT_EQ(sprite.fGetHeight(), 16.0f);

  // The read that follows shows the default texture is still there after the release.
  m_render->fTextureRelease(m_render->fGetDefaultTexture());  // never released
  std::vector<uint8_t> pixels;
  EXPECT_TRUE(m_render->fReadTexture(m_render->fGetDefaultTexture(), pixels));
}

TEST_F(TexturesTest, ImageFilesLoadFromDisk) {
  const IMAGE::KS_IMAGE image = fMakeImage(2, 1, {0xFF102030u, 0x80405060u});
  // The file goes in the test framework's temporary directory and is removed at the end.
  const std::string path = ::testing::TempDir() + "render_two_pixels.png";
  ASSERT_TRUE(IMAGE::fSavePng(image, path));
  KS_TEXTURE* texture = m_render->fTextureLoad(path.c_str());
  ASSERT_NE(texture, m_render->fGetDefaultTexture());
  std::vector<uint8_t> back;
  ASSERT_TRUE(m_render->fReadTexture(texture, back));
  EXPECT_EQ(back, image.pixels);
  std::remove(path.c_str());
}

TEST_F(TexturesTest, LockAndWriteUseTheEngineLayout) {
  KS_TEXTURE* texture = m_render->fTextureCreate(4, 2);
  ASSERT_NE(texture, nullptr);
  auto* pixels = static_cast<uint32_t*>(m_render->TextureLock(texture));
  ASSERT_NE(pixels, nullptr);
  // A new texture locks as transparent black.
  EXPECT_EQ(pixels[0], 0u);  // a new texture starts transparent black
  ::testing::internal::CaptureStdout();
  // A second lock while the first is held gives null and logs an error line to stdout.
  EXPECT_EQ(m_render->TextureLock(texture), nullptr);  // already locked
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("\nKC_RENDER::fTextureLock ERROR"), std::string::npos);
  // Pixel i gets i in its low byte, so (3, 1), index 1 times 4 plus 3, reads back as 0xFF000007.
  for (uint32_t i = 0; i < 8; ++i) pixels[i] = 0xFF000000u | i;
  EXPECT_TRUE(m_render->TextureUnlock(texture));
  // Unlocking twice fails the second time.
  EXPECT_FALSE(m_render->TextureUnlock(texture));
  std::vector<uint8_t> back;
  ASSERT_TRUE(m_render->fReadTexture(texture, back));
  EXPECT_EQ(fPixelAt(back, 4, 3, 1), 0xFF000007u);

  const std::vector<uint32_t> written(8, 0x7F00FF00u);
  // Writing through the texture needs no lock; pixel (2, 1) is index 6 of the eight written.
  texture->fWriteData(written.data());
  ASSERT_TRUE(m_render->fReadTexture(texture, back));
  EXPECT_EQ(fPixelAt(back, 4, 2, 1), 0x7F00FF00u);

  // A zero width is refused with null.
  EXPECT_EQ(m_render->fTextureCreate(0, 4), nullptr);
  m_render->fTextureRelease(texture);
}

TEST_F(TexturesTest, ReleasingTheBoundTextureDrawsItsBatchFirst) {
  KS_TEXTURE* texture = fTexture(1, 1, {0xFFFFFFFFu});
  ASSERT_EQ(m_render->fBeginScene(), 1);
  KC_SPRITE sprite(texture);
  sprite.fSetPos(50.0f, 50.0f, 0.0f);
  sprite.fSetScale(20.0f, 20.0f, 1.0f);
  sprite.fRenderInAbsolutePos();
  // The sprite waits in a pending batch; nothing has been submitted.
  EXPECT_EQ(m_render->fGetBatchCount(), 0);
  m_render->fTextureRelease(texture);
  // Release submits the pending batch that uses the texture before unbinding it, so the square
  // still reaches the screen.
  EXPECT_EQ(m_render->fGetBatchCount(), 1);
  EXPECT_EQ(m_render->fGetCurrentTexture(), nullptr);
  // Scaled 20 times from 1 x 1 around (50, 50), the sprite covers this pixel.
  EXPECT_TRUE(fSameRgb(fScreenPixel(50, 50), 0xFFFFFF));
  EXPECT_EQ(m_render->fEndScene(), 0);

  // A record the renderer did not create; release must leave its handle as it was.
  KS_TEXTURE stranger(12345, 4, 4);
  m_render->fTextureRelease(&stranger);  // not made here: left alone
  EXPECT_EQ(stranger.texture, 12345u);
}

TEST_F(TexturesTest, RenderTargetsHoldTheirPictureTopRowFirst) {
  KS_RENDER_TARGET* target = m_render->fTargetCreate(64, 32);
  ASSERT_NE(target, nullptr);
  KS_RENDER_TARGET* second = m_render->fTargetCreate(8, 8);
  ASSERT_NE(second, nullptr);
  // Each target gets its own id.
  EXPECT_NE(target->id, second->id);
  m_render->fTargetRelease(second);

  KS_TEXTURE* stripes = fTexture(1, 2, {0xFFFF0000u, 0xFF00FF00u});  // red over green
  ASSERT_EQ(m_render->fBeginTarget(target), 1);
  KC_SPRITE sprite(stripes);
  sprite.fSetFilter(KETEC::FILTER_POINT);
  // 48 x 32 at the origin of the 64 x 32 target: red on rows 0 to 15, green on 16 to 31, columns 0
  // to 47.
  sprite.fSetSize(48.0f, 32.0f);
  sprite.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  sprite.fSetPos(0.0f, 0.0f, 0.0f);
  sprite.fRenderInAbsolutePos();
  EXPECT_EQ(m_render->fEndTarget(), 0);

  std::vector<uint8_t> pixels;
  ASSERT_TRUE(m_render->fReadTarget(target, pixels));
  EXPECT_EQ(fPixelAt(pixels, 64, 24, 4), 0xFFFF0000u);
  EXPECT_EQ(fPixelAt(pixels, 64, 24, 28), 0xFF00FF00u);
  EXPECT_EQ(fPixelAt(pixels, 64, 60, 16), 0x00000000u);  // cleared to transparent black
  // Column 46 is inside the 48-wide sprite and column 49 outside it, so one unit maps to one
  // target pixel.
  EXPECT_EQ(fPixelAt(pixels, 64, 46, 1), 0xFFFF0000u);   // one unit is one pixel of the target
  EXPECT_EQ(fPixelAt(pixels, 64, 49, 1), 0x00000000u);

  // Drawn as a texture, the picture keeps its orientation on screen.
  KS_TEXTURE view(target->texture, target->width, target->height);
  ASSERT_EQ(m_render->fBeginScene(), 1);
  KC_SPRITE shown(&view);
  shown.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  shown.fSetFilter(KETEC::FILTER_POINT);
  shown.fSetPos(300.0f, 300.0f, 0.0f);
  // With no size set, the sprite takes the target's 64 x 32: 305 is 5 rows down in the red half
  // and 327 is 27 rows down in the green half, so the top row stays on top.
  shown.fRenderInAbsolutePos();
  EXPECT_TRUE(fSameRgb(fScreenPixel(320, 305), 0xFF0000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(320, 327), 0x00FF00));
  EXPECT_EQ(m_render->fEndScene(), 0);
  m_render->fTextureRelease(&view);  // a record over a target is not the renderer's
  m_render->fTargetRelease(target);
}

TEST_F(TexturesTest, A2DDrawInsideATargetSwitchesToTheScreenMatrices) {
  KS_RENDER_TARGET* target = m_render->fTargetCreate(64, 64);
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(m_render->fBeginTarget(target), 1);
  KS_TEXTURE* white = fTexture(1, 1, {0xFFFFFFFFu});
  KC_SPRITE sprite(white);
  sprite.fRenderInAbsolutePos();  // 2D bit clear: the 3D scene keeps the target's view
  // The 3D draw leaves the device on the target's own projection and view.
  EXPECT_EQ(m_render->fGetDeviceProjection(), target->projection);
  EXPECT_EQ(m_render->fGetDeviceView(), target->view);
  m_render->fRenderPoint(1.0f, 1.0f, KS_COLOR(0xFFFFFFFFu), 1.0f);  // 2D bit set
  // A 2D draw inside a target switches the device to the renderer's 2D matrices.
  EXPECT_EQ(m_render->fGetDeviceProjection(), m_render->fGetProjection2D());
  EXPECT_EQ(m_render->fGetDeviceView(), m_render->fGetView2D());
  EXPECT_EQ(m_render->fEndTarget(), 0);
  m_render->fTargetRelease(target);
}

}  // namespace
}  // namespace KOR::TEST
