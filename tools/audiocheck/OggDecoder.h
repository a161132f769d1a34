#pragma once
// Ogg Vorbis bytes held in memory to float samples, by vorbisfile: the same
// decoder the game plays its sounds with.
#include <string>

#include "audiocheck/AudioClip.h"

namespace audiocheck {

class OggDecoder {
 public:
  // False when the bytes are not a whole Ogg Vorbis stream.
  static bool Decode(const std::string& bytes, AudioClip& out);
};

}  // namespace audiocheck
