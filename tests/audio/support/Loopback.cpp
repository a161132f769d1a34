/*
 * Renders OpenAL's mix only when a test asks, through the loopback extension, so audio time passes
 * under the test's control and what was heard can be counted. The constructor opens a loopback
 * device, makes a stereo 16-bit context at kRate current and sets the mixer's listener. If the
 * extension or device is missing it returns before making a context, and fRender then does
 * nothing. fPlayOut alternates kChunk-frame renders with the sound's fUpdate under thread lock 1,
 * and fLoudFrames counts frames by 64-frame blocks whose peak passes a threshold.
 */
#include "audio/support/Loopback.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>

#include "audio/KC_SOUND.h"
#include "core/KC_THREAD.h"

namespace KOR_TEST {

namespace {

LPALCLOOPBACKOPENDEVICESOFT openLoopback() {
  return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}

LPALCRENDERSAMPLESSOFT renderSamples() {
  return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
}

}  // namespace

Loopback::Loopback() {
  auto open = openLoopback();
  if (open == nullptr) return;
  device = open(nullptr);
  if (device == nullptr) return;
  // Stereo short samples are what fRender's two int16 values per frame rely on. The list ends with
  // 0.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, kRate, 0};
  context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
  alcMakeContextCurrent(static_cast<ALCcontext*>(context));
  // The mixer's listener, so positioned sounds come out as in the game.
  const ALfloat position[3] = {1.0f, 1.0f, 1.0f};
  const ALfloat orientation[6] = {1.0f, 1.0f, 2.0f, 0.0f, -1.0f, 0.0f};
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_ORIENTATION, orientation);
}

// The context is released as current before it is destroyed, and the device is closed last.
Loopback::~Loopback() {
  if (context != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
  }
  if (device != nullptr) alcCloseDevice(static_cast<ALCdevice*>(device));
}

void Loopback::fRender(int frames) {
  if (context == nullptr || frames <= 0) return;
  const size_t start = out.size();
  // Output keeps growing across calls, so counts cover everything rendered since the vector was
  // last emptied.
  out.resize(start + static_cast<size_t>(frames) * 2);
  renderSamples()(static_cast<ALCdevice*>(device), out.data() + start, frames);
}

int Loopback::fPlayOut(KOR::KC_SOUND* sound, int maxFrames) {
  int mixed = 0;
  while (mixed < maxFrames && sound->fIsPlaying()) {
    fRender(kChunk);
    // Progress is counted in whole chunks, so the total may pass maxFrames by up to kChunk - 1.
    mixed += kChunk;
    KOR::KC_THREAD::lock(1);
    sound->fUpdate();
    KOR::KC_THREAD::unlock(1);
  }
  return mixed;
}

int Loopback::fLoudFrames(int threshold) const { return fCountLoudFrames(out.data(), out.size() / 2, threshold); }

int fCountLoudFrames(const int16_t* samples, size_t frames, int threshold) {
  constexpr size_t kBlock = 64;
  int loud = 0;
  for (size_t first = 0; first < frames; first += kBlock) {
    const size_t end = first + kBlock < frames ? first + kBlock : frames;
    int peak = 0;
    for (size_t i = first * 2; i < end * 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    // A whole block counts once any of its samples passes the threshold. One loud sample in a
    // 64-frame block counts 64, and a short last block counts only its own frames.
    if (peak > threshold) loud += static_cast<int>(end - first);
  }
  return loud;
}

}  // namespace KOR_TEST
