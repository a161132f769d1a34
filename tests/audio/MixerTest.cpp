// The mixer on OpenAL Soft's null device: listener set-up, the sound list,
// the log lines.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>
#include <vector>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"
#include "audio/support/OggMaker.h"
#include "core/KC_THREAD.h"

using KOR::KC_SOUND;
using KOR::KC_SOUND_MIXER;

namespace {

// The constructor registers the mixer as _context and sets the listener's values before any device
// exists. The AL listener only reads {1,1,1} with orientation {1,1,2, 0,-1,0} after fInitialise
// has opened the device and made the context.
TEST(Mixer, ConstructionPlacesTheListenerAndInitialiseOpensTheDevice) {
  // The mixer lives in the inner block, so its destructor's "AL closed" line is captured and
  // _context is back to null before the log is checked.
  testing::internal::CaptureStdout();
  {
    KC_SOUND_MIXER mixer;
    EXPECT_EQ(KC_SOUND_MIXER::_context, &mixer);
    EXPECT_EQ(mixer.fGetListenerPosition().z, 1.0f);
    EXPECT_EQ(mixer.fGetListenerUp().y, -1.0f);
    EXPECT_FALSE(mixer.fHasDevice());

    ASSERT_EQ(mixer.fInitialise(), 1);
    EXPECT_TRUE(mixer.fHasContext());
    ALfloat position[3] = {};
    ALfloat orientation[6] = {};
    alGetListenerfv(AL_POSITION, position);
    alGetListenerfv(AL_ORIENTATION, orientation);
    EXPECT_EQ(std::vector<float>(position, position + 3), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(std::vector<float>(orientation, orientation + 6), (std::vector<float>{1, 1, 2, 0, -1, 0}));

    // The new distance reaches the AL listener's z once ApplyListenerPos pushes it.
    mixer.fSetListenerDistance(5.0f);
    mixer.ApplyListenerPos();
    alGetListenerfv(AL_POSITION, position);
    EXPECT_EQ(position[2], 5.0f);
    // With no AL error pending, this adds nothing to the log, as the exact log below shows.
    KC_SOUND_MIXER::fCheckError(" nothing pending");
  }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "\nMixer constructor \nMixer init\nAL finish initialisation\nAL closed");
  EXPECT_EQ(KC_SOUND_MIXER::_context, nullptr);
}

// fGetSound keeps even a sound whose bytes failed to decode, in the order the sounds were made.
TEST(Mixer, KeepsEverySoundItMadeInCreationOrder) {
  KC_SOUND_MIXER mixer;
  ASSERT_EQ(mixer.fInitialise(), 1);
  const std::vector<unsigned char> tone = KOR_TEST::fMakeOgg(KOR_TEST::OggTone());
  const std::vector<unsigned char> junk(100, 1);
  testing::internal::CaptureStdout();
  KC_SOUND* first = mixer.fGetSound(tone.data(), static_cast<int>(tone.size()), 2, false);
  KC_SOUND* broken = mixer.fGetSound(junk.data(), static_cast<int>(junk.size()), 2, false);
  KC_SOUND* stream = mixer.fGetSound(tone.data(), static_cast<int>(tone.size()), 4, true);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(first->fIsReady());
  EXPECT_FALSE(broken->fIsReady());  // in the list all the same
  EXPECT_EQ(mixer.fGetSounds(), (std::list<KC_SOUND*>{first, broken, stream}));

  // A second removal of the same sound returns -1. A removed sound is no longer the mixer's, so
  // the test deletes it.
  EXPECT_EQ(mixer.fRemoveSound(broken), 1);
  EXPECT_EQ(mixer.fRemoveSound(broken), -1);
  EXPECT_EQ(mixer.fGetSounds(), (std::list<KC_SOUND*>{first, stream}));
  delete broken;  // the caller's once removed

  // One round of the sound thread over a playing stream and a static sound.
  stream->fPlay();
  first->fPlay();
  // fUpdate runs under KC_THREAD lock 1, the way the sound thread calls it.
  KOR::KC_THREAD::lock(1);
  mixer.fUpdate();
  KOR::KC_THREAD::unlock(1);
  EXPECT_TRUE(stream->fIsPlaying());
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace
