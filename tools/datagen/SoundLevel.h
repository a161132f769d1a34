#pragma once
// Sets each sound's loudness the way players hear it rather than by its
// peak: effects by their loudest 400 ms (reference -16 LUFS), tracks by their
// gated integrated loudness (reference -18 LUFS, their loud passages ridden
// down first), each moved by its score's trim, and everything held under a true-peak ceiling of -1 dBTP, checked
// on the encoded file itself.
#include <string>
#include <vector>

namespace datagen {

class SoundLevel {
 public:
  static constexpr double kEffectReference = -16.0;  // LUFS, loudest 400 ms
  static constexpr double kMusicReference = -18.0;   // LUFS, integrated
  static constexpr double kCeiling = -1.0;           // dBTP of the decoded file

  // Scales the interleaved samples to reference + trim, or lower where the
  // ceiling demands (with room for the encoder). Answers the loudness reached.
  static double Level(std::vector<float>& samples, int channels, int rate, bool music, double trim);
  // Ogg Vorbis under the ceiling: encodes, decodes, and while the decoded
  // true peak passes the ceiling lowers the samples a little and encodes again.
  static std::string Encode(std::vector<float>& samples, int channels, int rate, float quality, int serial);
};

}  // namespace datagen
