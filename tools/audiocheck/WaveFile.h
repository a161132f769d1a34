#pragma once
// The 16-bit PCM wave files OpenAL Soft's wave writer leaves behind, read
// back as an AudioClip.
#include <filesystem>

#include "audiocheck/AudioClip.h"

namespace audiocheck {

class WaveFile {
 public:
  // False when the file is not 16-bit PCM wave.
  static bool Read(const std::filesystem::path& file, AudioClip& out);
};

}  // namespace audiocheck
