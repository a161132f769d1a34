// A video played into a real GL texture: the texture has the picture's size
// (not the coded frame's padded one) and holds the converted frame in the
// engine's pixel layout, every pixel in its place (a ramp frame shows rows
// read at the wrong stride or from the wrong end).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DisplayFixture.h"
#include "VideoFixture.h"
#include "core/KorGlobals.h"
#include "render/KC_VIDEOTEXTURE.h"
#include "render/KS_TEXTURE.h"

namespace KOR::TEST {
namespace {

using VideoTextureTest = DisplayTest;

TEST_F(VideoTextureTest, FramesReachTheTextureAtThePictureSize) {
  const VIDEO_TEST::Flat first{16, 90, 200, 4}, second{180, 160, 60};
  // 20 x 12 is coded as 32 x 16: the padding must stay out of the texture.
  std::string bytes = VIDEO_TEST::fTheora(20, 12, {first, second});
  std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
  ASSERT_NE(stream, nullptr);
  {
    KC_VIDEOTEXTURE video(stream, false, 30.0f);
    ASSERT_TRUE(video.fIsOpen());
    KS_TEXTURE* texture = video.fGetTexture();
    ASSERT_NE(texture, nullptr) << "made when the video opens";
    EXPECT_EQ(texture->fGetWidth(), 20);
    EXPECT_EQ(texture->fGetHeight(), 12);
    video.m_playing = true;
    sfDt = 1.0f / 30.0f;
    for (const VIDEO_TEST::Flat& colour : {first, second}) {
      video.fUpdate();
      std::vector<uint8_t> back;
      ASSERT_TRUE(m_render->fReadTexture(texture, back));
      ASSERT_EQ(back.size(), 20u * 12u * 4u);
      int wrong = 0;
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
          int bgr[3];
          VIDEO_TEST::fExpectedBgr(colour, bgr, x, y);
          const uint32_t expected = 0xFF000000u | static_cast<uint32_t>(bgr[2]) << 16 |
                                    static_cast<uint32_t>(bgr[1]) << 8 | static_cast<uint32_t>(bgr[0]);
          const uint32_t pixel = fPixelAt(back, 20, x, y);
          if (!fSameRgb(pixel, expected, 3) || pixel >> 24 != 0xFFu) {
            if (++wrong <= 3) ADD_FAILURE() << x << "," << y << std::hex << ": " << pixel << " not " << expected;
          }
        }
      }
      EXPECT_EQ(wrong, 0);
    }
    sfDt = 0.0f;
    EXPECT_EQ(video.fGetFramesDecoded(), 2);
  }
  std::fclose(stream);
}

}  // namespace
}  // namespace KOR::TEST
