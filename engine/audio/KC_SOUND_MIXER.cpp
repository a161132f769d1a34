/*
 * Opens the default OpenAL device and one context, places the listener, and keeps every sound it
 * makes in one list. fGetSound, fRemoveSound, the destructor and the exit hook take lock 1 around
 * the list; fUpdate expects its caller to hold it. Sounds are destroyed before the context because
 * each sound's destructor needs its context still current. When no device opens, device stays null
 * and fUpdate returns at once.
 */
#include "audio/KC_SOUND_MIXER.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>

#include "audio/KC_SOUND.h"
#include "core/KC_THREAD.h"
#include "core/KorLog.h"

namespace KOR {

// Set by every constructor; the destructor clears it only while it still names that mixer.
KC_SOUND_MIXER* KC_SOUND_MIXER::_context = nullptr;

namespace {

ALCdevice* asDevice(void* device) { return static_cast<ALCdevice*>(device); }
ALCcontext* asContext(void* context) { return static_cast<ALCcontext*>(context); }

}  // namespace

KC_SOUND_MIXER::KC_SOUND_MIXER() {
  // Before fInitialise the listener sits at 0, 0, 1; fInitialise then moves it to 1, 1, 1.
  fSetListenerDistance(1.0f);
  fSetListenerUpVector(KS_VECTOR3(0.0f, -1.0f, 0.0f));
  fLog("Mixer constructor ");
  _context = this;
}

KC_SOUND_MIXER::~KC_SOUND_MIXER() {
  // Sounds go first, while the context they were made in is still current.
  KC_THREAD::lock(1);
  for (KC_SOUND* sound : sounds) delete sound;
  sounds.clear();
  KC_THREAD::unlock(1);
  fCloseDevice();
  if (_context == this) _context = nullptr;
}

void KC_SOUND_MIXER::fCloseDevice() {
  if (context != nullptr) {
    // The context is made non-current before it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context));
  }
  if (device != nullptr) alcCloseDevice(asDevice(device));
  context = nullptr;
  device = nullptr;
  fLog("AL closed");
}

void KC_SOUND_MIXER::fCloseAtExit() {
  KC_THREAD::lock(1);
  // fCloseDevice nulls device, so a mixer already closed is not closed twice.
  if (_context != nullptr && _context->device != nullptr) _context->fCloseDevice();
  KC_THREAD::unlock(1);
}

int KC_SOUND_MIXER::fInitialise() {
  fLog("Mixer init");
  device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    // The one line that tells the game runs silent.
    fLog("\n!Default sound device not present");
    return 0;
  }
  // A function-local static, so the exit hook is registered once however often fInitialise runs.
  static const bool closeAtExit = std::atexit(&KC_SOUND_MIXER::fCloseAtExit) == 0;
  (void)closeAtExit;
  context = alcCreateContext(asDevice(device), nullptr);
  // A failed creation is only logged; the context is still made current.
  if (alcGetError(asDevice(device)) != ALC_NO_ERROR) fLog("\n!Error context creation");
  alcMakeContextCurrent(asContext(context));

  listenerPosition = KS_VECTOR3(1.0f, 1.0f, 1.0f);
  listenerVelocity = KS_VECTOR3(0.0f, 0.0f, 0.0f);
  listenerAt = KS_VECTOR3(1.0f, 1.0f, 2.0f);
  const ALfloat position[3] = {listenerPosition.x, listenerPosition.y, listenerPosition.z};
  const ALfloat velocity[3] = {listenerVelocity.x, listenerVelocity.y, listenerVelocity.z};
  const ALfloat orientation[6] = {listenerAt.x, listenerAt.y, listenerAt.z,
                                  listenerUp.x, listenerUp.y, listenerUp.z};
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_VELOCITY, velocity);
  alListenerfv(AL_ORIENTATION, orientation);
  if (alcGetError(asDevice(device)) != ALC_NO_ERROR) fLog("\nError OAL");
  fLog("AL finish initialisation");
  return 1;
}

KC_SOUND* KC_SOUND_MIXER::fGetSound(const void* data, int length, int bufferCount, bool streamed) {
  KC_THREAD::lock(1);
  auto* sound = new KC_SOUND();
  // fInit's answer is not checked, so an inert sound joins the list too.
  sound->fInit(data, length, bufferCount, streamed);
  sounds.push_back(sound);
  KC_THREAD::unlock(1);
  return sound;
}

int KC_SOUND_MIXER::fRemoveSound(KC_SOUND* sound) {
  KC_THREAD::lock(1);
  const auto it = std::find(sounds.begin(), sounds.end(), sound);
  const bool found = it != sounds.end();
  if (found) sounds.erase(it);
  KC_THREAD::unlock(1);
  return found ? 1 : -1;
}

void KC_SOUND_MIXER::fUpdate() {
  // After the exit hook has closed the device, the sound thread's next round stops here.
  if (device == nullptr) return;
  for (KC_SOUND* sound : sounds) sound->fUpdate();
}

void KC_SOUND_MIXER::ApplyListenerPos() {
  if (context == nullptr) return;
  const ALfloat position[3] = {listenerPosition.x, listenerPosition.y, listenerPosition.z};
  alListenerfv(AL_POSITION, position);
}

void KC_SOUND_MIXER::fCheckError(const char* text) {
  if (_context == nullptr) return;
  // Static: it reads the device of the mixer _context names.
  const ALCenum error = alcGetError(asDevice(_context->device));
  if (error == ALC_NO_ERROR) return;
  _context->lastError = error;
  fLog("OAL error " + std::to_string(error) + (text ? text : ""));
}

}  // namespace KOR
