#pragma once
// The sound system: opens the default OpenAL device and one context, places
// the listener, makes sounds and keeps them in creation order. The game
// service's sound thread calls fUpdate forever under engine lock 1.
//
// Without an audio device the mixer stays inert: it says so once in the log,
// every sound it makes is inert and fUpdate does nothing, so the game runs
// silent.
#include <list>

#include "math/KS_VECTOR3.h"

namespace KOR {

class KC_SOUND;

class KC_SOUND_MIXER {
 public:
  KC_SOUND_MIXER();
  // Destroys the sounds still in its list, then the context and the device.
  ~KC_SOUND_MIXER();
  KC_SOUND_MIXER(const KC_SOUND_MIXER&) = delete;
  KC_SOUND_MIXER& operator=(const KC_SOUND_MIXER&) = delete;

  // 1 with a device and a current context, 0 without a device.
  int fInitialise();
  // A new sound from Ogg Vorbis bytes (read in place, kept alive by the
  // caller), in the list whatever its fInit answered. The mixer owns it.
  KC_SOUND* fGetSound(const void* data, int length, int bufferCount, bool streamed);
  // Takes a sound out of the list (1), or -1 when it is not there; the sound
  // is not destroyed and belongs to the caller from then on.
  int fRemoveSound(KC_SOUND* sound);
  // Sound thread, lock 1 held: updates every sound in list order.
  void fUpdate();
  void ApplyListenerPos();
  void fSetListenerDistance(float distance) { listenerPosition.z = distance; }
  void fSetListenerUpVector(const KS_VECTOR3& up) { listenerUp = up; }
  // Logs the device's pending ALC error with the text.
  static void fCheckError(const char* text);

  bool fHasDevice() const { return device != nullptr; }
  bool fHasContext() const { return context != nullptr; }
  const std::list<KC_SOUND*>& fGetSounds() const { return sounds; }
  const KS_VECTOR3& fGetListenerPosition() const { return listenerPosition; }
  const KS_VECTOR3& fGetListenerAt() const { return listenerAt; }
  const KS_VECTOR3& fGetListenerUp() const { return listenerUp; }

  static KC_SOUND_MIXER* _context;  // the mixer last constructed; default null

 private:
  // The game never destroys its mixer; at process exit the device is closed
  // all the same (under lock 1, so the sound thread's next round finds no
  // device), leaving the sound card clean and OpenAL with nothing to report.
  static void fCloseAtExit();
  void fCloseDevice();

  void* device = nullptr;            // ALCdevice; default null until opened
  void* context = nullptr;           // ALCcontext; default null
  KS_VECTOR3 listenerPosition;       // default 0, 0, 1 after construction
  KS_VECTOR3 listenerVelocity;       // default 0, 0, 0
  KS_VECTOR3 listenerAt;             // default 0, 0, 0
  KS_VECTOR3 listenerUp;             // default 0, -1, 0 after construction
  int lastError = 0;                 // default 0
  std::list<KC_SOUND*> sounds;       // creation order, owned; default empty
};

}  // namespace KOR
