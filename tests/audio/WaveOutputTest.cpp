// What the mixer plays reaches the device: OpenAL Soft's wave writer stands
// for the sound card and the test reads its file back. The writer plays in
// real time, so the test runs the sound thread's rounds until each sound has
// finished (well under two seconds in all).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"
#include "audio/support/OggMaker.h"
#include "core/KC_THREAD.h"

using KOR::KC_SOUND;
using KOR::KC_SOUND_MIXER;

namespace {

namespace fs = std::filesystem;

// OpenAL Soft reads its settings at its first call: point it at the wave
// writer before main runs.
const fs::path kFolder = fs::temp_directory_path() / ("kor_wave_" + std::to_string(getpid()));
const fs::path kWave = kFolder / "out.wav";
const bool kConfigured = [] {
  fs::create_directories(kFolder);
  const fs::path conf = kFolder / "alsoft.conf";
  std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
                      << "[wave]\nfile = " << kWave.string() << "\n";
  return setenv("ALSOFT_CONF", conf.c_str(), 1) == 0 && setenv("ALSOFT_DRIVERS", "wave", 1) == 0;
}();

struct Wave {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<int16_t> samples;
};

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

Wave readWave(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wave wave;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return wave;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = le32(&bytes[at + 4]);
    const unsigned char* body = &bytes[at + 8];
    const size_t available = std::min<size_t>(size, bytes.size() - at - 8);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
      wave.channels = le16(body + 2);
      wave.rate = static_cast<int>(le32(body + 4));
      wave.bits = le16(body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      wave.samples.resize(available / 2);
      std::memcpy(wave.samples.data(), body, wave.samples.size() * 2);
    }
    at += 8 + size + (size & 1);
  }
  return wave;
}

void runUntilQuiet(KC_SOUND_MIXER& mixer, KC_SOUND* sound) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (sound->fIsPlaying() && std::chrono::steady_clock::now() < limit) {
    KOR::KC_THREAD::lock(1);
    mixer.fUpdate();
    KOR::KC_THREAD::unlock(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(WaveOutput, PlayedEffectAndStreamedTrackReachTheOutput) {
  ASSERT_TRUE(kConfigured);
  KOR_TEST::OggTone effectTone;  // a quarter second at 440 Hz, mono
  effectTone.frames = 11025;
  KOR_TEST::OggTone trackTone;  // 0.6 s at 880 Hz, stereo: more than ten buffers
  trackTone.channels = 2;
  trackTone.frames = 26460;
  trackTone.frequency = 880.0f;
  const std::vector<unsigned char> effectOgg = KOR_TEST::fMakeOgg(effectTone);
  const std::vector<unsigned char> trackOgg = KOR_TEST::fMakeOgg(trackTone);
  testing::internal::CaptureStdout();
  {
    KC_SOUND_MIXER mixer;
    ASSERT_EQ(mixer.fInitialise(), 1);
    KC_SOUND* effect = mixer.fGetSound(effectOgg.data(), static_cast<int>(effectOgg.size()), 2, false);
    KC_SOUND* track = mixer.fGetSound(trackOgg.data(), static_cast<int>(trackOgg.size()), 4, true);
    ASSERT_TRUE(effect->fIsReady());
    ASSERT_TRUE(track->fIsReady());
    effect->fReplay();
    runUntilQuiet(mixer, effect);
    EXPECT_FALSE(effect->fIsPlaying());
    track->fReplay();
    runUntilQuiet(mixer, track);
    EXPECT_FALSE(track->fIsPlaying());
  }  // closing the device completes the file
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("Al error"), std::string::npos) << log;

  const Wave wave = readWave(kWave);
  fs::remove_all(kFolder);
  ASSERT_EQ(wave.channels, 2);
  ASSERT_EQ(wave.bits, 16);
  ASSERT_EQ(wave.rate, 44100);

  // Blocks of 10 ms: loud ones are told apart by their pitch (zero crossings
  // of the left channel: about 9 for 440 Hz, about 18 for 880 Hz).
  constexpr size_t kBlock = 441;
  int effectBlocks = 0;
  int trackBlocks = 0;
  const size_t frames = wave.samples.size() / 2;
  for (size_t first = 0; first + kBlock <= frames; first += kBlock) {
    int peak = 0;
    int crossings = 0;
    for (size_t i = first; i < first + kBlock; ++i) {
      peak = std::max({peak, std::abs(int(wave.samples[2 * i])), std::abs(int(wave.samples[2 * i + 1]))});
      if (i > first && (wave.samples[2 * i] >= 0) != (wave.samples[2 * (i - 1)] >= 0)) ++crossings;
    }
    if (peak < 1000) continue;
    (crossings < 13 ? effectBlocks : trackBlocks) += 1;
  }
  EXPECT_NEAR(effectBlocks * int(kBlock), 11025, 3 * int(kBlock));
  EXPECT_NEAR(trackBlocks * int(kBlock), 26460, 3 * int(kBlock));
}

}  // namespace
