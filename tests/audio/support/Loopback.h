#pragma once
// An OpenAL context on a loopback device: the test renders the mix itself,
// so what a sound puts out is measured in sample frames, not wall time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace KOR {
class KC_SOUND;
}

namespace KOR_TEST {

class Loopback {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChunk = 1024;  // frames mixed between two sound-thread rounds

  // Opens the device and makes its context current.
  Loopback();
  ~Loopback();
  Loopback(const Loopback&) = delete;
  Loopback& operator=(const Loopback&) = delete;

  bool fOk() const { return context != nullptr; }
  // Mixes `frames` stereo frames (int16, interleaved) and appends them to out.
  void fRender(int frames);
  // Mixes in chunks, running the sound's update under lock 1 after each one
  // like the sound thread, until the sound reports not playing or maxFrames
  // have been mixed. Returns the frames mixed.
  int fPlayOut(KOR::KC_SOUND* sound, int maxFrames);
  // Frames in 64-frame blocks whose peak passes the threshold: the length of
  // what was heard, to within a block.
  int fLoudFrames(int threshold = 1000) const;
  void fClear() { out.clear(); }

  std::vector<int16_t> out;  // every frame mixed so far; default empty

 private:
  void* device = nullptr;   // ALCdevice; default null
  void* context = nullptr;  // ALCcontext; default null
};

// Loud frames of an interleaved stereo int16 run, counted as above.
int fCountLoudFrames(const int16_t* samples, size_t frames, int threshold);

}  // namespace KOR_TEST
