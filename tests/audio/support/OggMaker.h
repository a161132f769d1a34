#pragma once
// Tiny Ogg Vorbis files for the audio tests: a steady sine tone, encoded with
// libvorbisenc into memory. The same arguments give the same bytes.
#include <vector>

namespace KOR_TEST {

struct OggTone {
  int channels = 1;          // 1 or 2; default 1
  int rate = 44100;          // samples per second; default 44100
  int frames = 4410;         // sample frames; default 4410 (0.1 s)
  float frequency = 440.0f;  // Hz; default 440
  float amplitude = 0.5f;    // of full scale; default 0.5
};

std::vector<unsigned char> fMakeOgg(const OggTone& tone);

}  // namespace KOR_TEST
