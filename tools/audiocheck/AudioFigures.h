#pragma once
// One row of the sound table: everything measured about one file.
#include <cstdio>
#include <string>
#include <vector>

#include "audiocheck/AudioClip.h"

namespace audiocheck {

struct AudioFigures {
  std::string name;              // entry name ("tile_select.ogg"); default empty
  bool music = false;            // a track (trackNN), not an effect; default false
  int channels = 0;              // default 0
  double seconds = 0;            // default 0
  double integrated = 0;         // gated loudness, LUFS; default 0
  double momentary = 0;          // loudest 400 ms window, LUFS; default 0
  double truePeak = 0;           // dBTP; default 0
  double dcPercent = 0;          // largest channel mean, % of full scale; default 0
  long clipped = 0;              // samples at or beyond full scale; default 0
  double endPeak = 0;            // loudest sample of the last millisecond, dBFS; default 0
  double lowShare = 0;           // energy under 120 Hz, %; default 0
  double presenceShare = 0;      // energy at 2-5 kHz, %; default 0
  double toneShare = 0;          // energy of the strongest single tone, %; default 0
  double toneHz = 0;             // its frequency; default 0
  double distinct = -1;          // seconds of material heard for the first time (tracks); -1 not measured

  // repeats: also measure the distinct material (tracks only; slow-ish).
  static AudioFigures Measure(const std::string& name, const AudioClip& clip, bool repeats);
  static bool IsMusic(const std::string& name);

  static void PrintTable(const std::vector<AudioFigures>& rows, std::FILE* out);
};

}  // namespace audiocheck
