/*
 * Helpers for the sound tests: fTone builds small Ogg tones that differ by seed, and the fixture
 * puts the test's loader and a freshly initialised mixer into the engine's global service
 * pointers, then clears them in reverse order. SetUp must have run before any bank is built,
 * because the bank reaches the loader and mixer through those globals. Two static queries read a
 * sound's OpenAL gain and source state.
 */
#include "game/sound/SoundPackFixture.h"

#include <AL/al.h>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"
#include "audio/support/OggMaker.h"
#include "core/KorGlobals.h"
#include "service/KC_GAME.h"
#include "shell/PackPasswords.h"

namespace SOUND_TEST {

std::string fTone(int seed, bool stereo) {
  KOR_TEST::OggTone tone;
  tone.channels = stereo ? 2 : 1;
  // Each seed gives a longer, higher tone: seed 2 gives 4410 + 882 = 5292 frames at 660.
  tone.frames = 4410 + 441 * seed;
  tone.frequency = 220.0f * static_cast<float>(seed + 1);
  const std::vector<unsigned char> bytes = KOR_TEST::fMakeOgg(tone);
  return std::string(bytes.begin(), bytes.end());
}

void SoundPackTest::SetUp() {
  ResourceTest::SetUp();
  // The game service made once; its resource calls reach the test's loader and mixer.
  testing::internal::CaptureStdout();
  KOR::kcGAME = KOR::KC_GAME::fGetGame();
  testing::internal::GetCapturedStdout();
  KOR::kcRESOUCES = loader.get();
  testing::internal::CaptureStdout();
  KOR::kcSOUND = new KOR::KC_SOUND_MIXER();
  const int opened = KOR::kcSOUND->fInitialise();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(opened, 1);
}

void SoundPackTest::TearDown() {
  // The sounds read the loader's bytes: they go first.
  testing::internal::CaptureStdout();
  delete KOR::kcSOUND;
  testing::internal::GetCapturedStdout();
  KOR::kcSOUND = nullptr;
  KOR::kcRESOUCES = nullptr;
  ResourceTest::TearDown();
}

void SoundPackTest::fAudioPack(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip("data/audio", fPackPassword("data/audio"), entries);
}

float SoundPackTest::fGain(const KOR::KC_SOUND* sound) {
  // Starts at -1, so a query that writes nothing returns a gain that none of the volume cases
  // expects.
  ALfloat gain = -1.0f;
  alGetSourcef(sound->fGetSource(), AL_GAIN, &gain);
  return gain;
}

int SoundPackTest::fState(const KOR::KC_SOUND* sound) {
  ALint state = 0;
  alGetSourcei(sound->fGetSource(), AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace SOUND_TEST
