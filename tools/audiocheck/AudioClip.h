#pragma once
// Decoded sound as the meters read it: interleaved float samples, full
// scale at 1.0, with its channel count and sample rate.
#include <cstddef>
#include <vector>

namespace audiocheck {

struct AudioClip {
  int channels = 1;            // default mono
  int rate = 44100;            // samples per second and channel; default 44100
  std::vector<float> samples;  // interleaved; default empty

  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0; }
  float At(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

}  // namespace audiocheck
