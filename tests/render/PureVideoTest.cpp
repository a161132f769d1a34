// Video textures decoded without a display: videos made here with the
// Theora encoder, read back from the frame buffer the texture is filled from.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "VideoFixture.h"
#include "core/KorGlobals.h"
#include "render/KC_VIDEOTEXTURE.h"
#include "support/TestFiles.h"

namespace {

using namespace KOR;
using VIDEO_TEST::Flat;

const Flat kFirst{100, 90, 200};
const Flat kSecond{180, 160, 60};

class Video : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes = VIDEO_TEST::fTheora(16, 16, {kFirst, kSecond});
    ASSERT_GT(bytes.size(), 100u);
    KOR_TEST::fWriteFile(path(), bytes);
  }
  void TearDown() override { sfDt = 0.0f; }
  std::string path(const char* name = "clip.ogv") const { return folder / name; }
  // Every pixel within 2 of the conversion of the frame's colour.
  static void expectColour(const KC_VIDEOTEXTURE& video, const Flat& colour) {
    int bgr[3];
    VIDEO_TEST::fExpectedBgr(colour, bgr);
    const std::vector<uint8_t>& frame = video.fGetFrameBuffer();
    ASSERT_EQ(frame.size(), 16u * 16u * 4u);
    int worst = 0;
    for (size_t i = 0; i < frame.size(); i += 4) {
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(frame[i + c] - bgr[c]));
      ASSERT_EQ(frame[i + 3], 255);
    }
    EXPECT_LE(worst, 2);
  }

  KOR_TEST::TempFolder folder{"kor_video"};
  std::string bytes;
};

TEST_F(Video, TwoFramesDecodeToTheConversionAndTheVideoStopsAtTheEnd) {
  KC_VIDEOTEXTURE video(path().c_str(), false, 30.0f);
  ASSERT_TRUE(video.fIsOpen());
  EXPECT_EQ(video.fGetWidth(), 16);
  EXPECT_EQ(video.fGetFrameBuffer()[2], 255) << "red before the first frame";
  video.m_playing = true;
  sfDt = 1.0f / 60.0f;
  video.fUpdate();
  EXPECT_EQ(video.fGetFramesDecoded(), 1);
  expectColour(video, kFirst);
  video.fUpdate();
  EXPECT_EQ(video.fGetFramesDecoded(), 1) << "30 frames a second at 60 updates: every second update";
  video.fUpdate();
  EXPECT_EQ(video.fGetFramesDecoded(), 2);
  expectColour(video, kSecond);
  for (int i = 0; i < 4; ++i) video.fUpdate();
  EXPECT_FALSE(video.m_playing) << "the end of the file stops it";
  EXPECT_EQ(video.fGetFramesDecoded(), 2);
  EXPECT_NEAR(video.fGetElapsed(), 7.0 / 60.0, 1e-5);
}

TEST_F(Video, EachVideoKeepsItsOwnClockAndALoopStartsAgain) {
  KC_VIDEOTEXTURE first(path().c_str(), false, 30.0f);
  std::FILE* stream = std::fopen(path().c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  KC_VIDEOTEXTURE second(stream, true, 30.0f);
  first.m_playing = second.m_playing = true;
  sfDt = 1.0f / 60.0f;
  for (int i = 0; i < 3; ++i) {
    first.fUpdate();
    second.fUpdate();
  }
  EXPECT_EQ(first.fGetFramesDecoded(), 2);
  EXPECT_EQ(second.fGetFramesDecoded(), 2);
  // The looping one reaches the end and shows the first frame again in the
  // same update: updates 5 (first), 7 (second) and 9 (first again).
  for (int i = 0; i < 6; ++i) second.fUpdate();
  EXPECT_TRUE(second.m_playing);
  EXPECT_EQ(second.fGetFramesDecoded(), 5);
  expectColour(second, kFirst);
  second.Close();
  // The stream was lent: closing the video leaves it open for its owner.
  EXPECT_EQ(std::fseek(stream, 0, SEEK_SET), 0);
  std::fclose(stream);
}

TEST_F(Video, TruncatedAudioOnlyAndMissingFilesAreRefusedAndStayInert) {
  KOR_TEST::fWriteFile(path("cut.ogv"), bytes.substr(0, 120));
  KOR_TEST::fWriteFile(path("audio.ogg"), VIDEO_TEST::fVorbisOnly());
  KOR_TEST::fWriteFile(path("empty.ogv"), "");
  KOR_TEST::fWriteFile(path("noise.ogv"), std::string(20000, '\x5A'));
  for (const char* name : {"cut.ogv", "audio.ogg", "empty.ogv", "noise.ogv", "missing.ogv"}) {
    KC_VIDEOTEXTURE video;
    const int result = video.fInit(path(name).c_str(), true, 30.0f);
    EXPECT_NE(result, 0) << name;
    EXPECT_FALSE(video.fIsOpen()) << name;
    video.m_playing = true;
    sfDt = 0.1f;
    video.fUpdate();
    EXPECT_EQ(video.fGetFramesDecoded(), 0) << name;
    EXPECT_EQ(video.fGetTexture(), nullptr) << name;
  }
  KC_VIDEOTEXTURE none(static_cast<std::FILE*>(nullptr), false, 30.0f);
  EXPECT_FALSE(none.fIsOpen());

  // Headers whole but the frames cut: it plays what there is and stops.
  const size_t headerEnd = bytes.size() - 20;
  KOR_TEST::fWriteFile(path("short.ogv"), bytes.substr(0, headerEnd));
  KC_VIDEOTEXTURE shortVideo(path("short.ogv").c_str(), false, 30.0f);
  ASSERT_TRUE(shortVideo.fIsOpen());
  shortVideo.m_playing = true;
  sfDt = 0.1f;
  for (int i = 0; i < 10; ++i) shortVideo.fUpdate();
  EXPECT_FALSE(shortVideo.m_playing);
}

}  // namespace
