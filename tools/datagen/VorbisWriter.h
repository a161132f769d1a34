#pragma once
// Encodes float samples (-1 ... 1, interleaved) as an Ogg Vorbis file in
// memory. The stream serial number is fixed so the bytes repeat.
#include <string>
#include <vector>

namespace datagen {

class VorbisWriter {
 public:
  // quality: -0.1 ... 1 (0.3 is about 112 kbit/s for stereo at 44.1 kHz).
  static std::string Encode(const std::vector<float>& samples, int channels, int rate, float quality, int serial);
};

}  // namespace datagen
