// Ogg Vorbis sounds on arbitrary bytes, on OpenAL's silent null device. The
// first byte picks a static sound (decoded whole) or a stream, its buffer
// count and looping; the rest is the file. An accepted sound is played,
// sought, refilled and stopped as the game and its sound thread do, then
// given back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "audio/KC_SOUND.h"
#include "audio/KC_SOUND_MIXER.h"

namespace {

KOR::KC_SOUND_MIXER* gMixer = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  gMixer = new KOR::KC_SOUND_MIXER();
  if (gMixer->fInitialise() != 1) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool streamed = (data[0] & 1) != 0;
  const int buffers = 1 + ((data[0] >> 1) & 3);
  KOR::KC_SOUND* sound = gMixer->fGetSound(data + 1, static_cast<int>(size - 1), buffers, streamed);
  sound->looping = (data[0] & 8) != 0;
  if (sound->fIsReady()) {
    sound->fSetGain(0.5f);
    sound->fPlay();
    for (int i = 0; i < 4; ++i) gMixer->fUpdate();
    sound->fSeek(4000);
    gMixer->fUpdate();
    sound->fPause();
    sound->fReplay();
    gMixer->fUpdate();
    sound->fStop();
  }
  gMixer->fRemoveSound(sound);
  delete sound;
  return 0;
}
