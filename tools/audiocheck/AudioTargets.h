#pragma once
// What the finished sound set must hold to, file by file and as a set:
//  - every file: true peak at most -1 dBTP, DC under 0.1 % of full scale,
//    no sample at full scale, the last millisecond under -30 dBFS;
//  - effects: the loudest 400 ms between -21 and -12 LUFS (quieter only
//    when the true-peak ceiling holds it back: peaks within 2.5 dB of it), the frequent ones among the
//    loudest (tile select, tile collapse, money, button click no more than
//    6 LU under the loudest), `error` not the loudest, the tile sounds not
//    a single tone;
//  - tracks of a minute or more: integrated -18 +- 1 LUFS, at least 3 % of
//    the energy in 2-5 kHz, under 20 % under 120 Hz, and at least 80 % of the
//    track new material.
#include <string>
#include <vector>

#include "audiocheck/AudioFigures.h"

namespace audiocheck {

class AudioTargets {
 public:
  // One line per miss; empty when everything holds.
  static std::vector<std::string> Check(const std::vector<AudioFigures>& rows);
};

}  // namespace audiocheck
