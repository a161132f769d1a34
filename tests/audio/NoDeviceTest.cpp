// Without an audio device the mixer stays inert and says so once; every
// sound is inert and nothing fails. OpenAL Soft is given no usable driver
// before its first call, which is when it reads its settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"
#include "audio/support/OggMaker.h"
#include "core/KC_THREAD.h"

using KOR::KC_SOUND;
using KOR::KC_SOUND_MIXER;

namespace {

const bool kNoDriver = setenv("ALSOFT_DRIVERS", "no-such-driver", 1) == 0;

TEST(NoDevice, MixerStaysInertAndTheGameRunsSilent) {
  ASSERT_TRUE(kNoDriver);
  const std::vector<unsigned char> tone = KOR_TEST::fMakeOgg(KOR_TEST::OggTone());
  testing::internal::CaptureStdout();
  {
    KC_SOUND_MIXER mixer;
    EXPECT_EQ(mixer.fInitialise(), 0);
    EXPECT_FALSE(mixer.fHasDevice());
    KC_SOUND* effect = mixer.fGetSound(tone.data(), static_cast<int>(tone.size()), 2, false);
    KC_SOUND* track = mixer.fGetSound(tone.data(), static_cast<int>(tone.size()), 4, true);
    EXPECT_EQ(effect->fInit(tone.data(), static_cast<int>(tone.size()), 2, false), -113);
    for (KC_SOUND* sound : {effect, track}) {
      EXPECT_FALSE(sound->fIsReady());
      EXPECT_FALSE(sound->fPlay());
      sound->fReplay();
      sound->fSeek(100);
      sound->fPause();
      sound->fStop();
      sound->fSetVolume(0.5f);
      sound->fSetPos(1.0f, 2.0f, 3.0f);
      EXPECT_FALSE(sound->fIsPlaying());
    }
    KOR::KC_THREAD::lock(1);
    mixer.fUpdate();
    KOR::KC_THREAD::unlock(1);
    mixer.ApplyListenerPos();
    EXPECT_EQ(mixer.fGetSounds().size(), 2u);
  }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "\nMixer constructor \nMixer init\n\n!Default sound device not present\nAL closed");
}

}  // namespace
