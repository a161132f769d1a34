#pragma once
// The bank of sound effects, loaded once from the "data/audio" pack and
// played by name. It is itself a map from effect name (the Ogg file name) to
// its sound: null for an effect whose file could not be loaded, or for a name
// that was played without being an effect.
#include <map>
#include <string>

namespace KOR {
class KC_SOUND;
}

class MAHJONG_SOUNDS : public std::map<std::string, KOR::KC_SOUND*> {
 public:
  // The pack that holds the effects, the tracks and the playlist.
  static const char* const kAudioPack;
  // The sixteen effects, in the order they load.
  static const char* const kEffects[16];

  // With the switch on, opens the audio pack and loads every effect; off,
  // the bank stays empty and every Play is silent.
  explicit MAHJONG_SOUNDS(bool soundOn);

  // A static sound from the named file; an entry already there stays.
  void LoadSound(const std::string& name);
  // Restarts the effect from its beginning (cutting off what it was playing).
  void Play(const std::string& name);
  // Clamped to 0 ... 1, set as the gain of every loaded effect.
  void SetVolume(float volume);
};
