#pragma once
// A resource directory holding the "data/audio" zip pack (entries written by
// the test, encrypted with the pack's password), a loader and a mixer on the
// null device in the engine's service pointers.
#include <string>
#include <utility>
#include <vector>

#include "resources/ResourceFixtures.h"

namespace KOR {
class KC_SOUND;
}

namespace SOUND_TEST {

// A small Ogg tone, different for each seed.
std::string fTone(int seed, bool stereo = false);

class SoundPackTest : public RESOURCES_TEST::ResourceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the pack with these entries (name, bytes).
  void fAudioPack(const std::vector<std::pair<std::string, std::string>>& entries);
  static float fGain(const KOR::KC_SOUND* sound);
  // The source's state: AL_PLAYING, AL_PAUSED, AL_STOPPED or AL_INITIAL.
  static int fState(const KOR::KC_SOUND* sound);
};

}  // namespace SOUND_TEST
