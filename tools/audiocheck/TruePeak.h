#pragma once
// The highest level the signal reaches between its samples, as a D/A
// converter would draw it: each channel upsampled four times by a windowed
// sinc interpolator, and the largest magnitude taken.
#include "audiocheck/AudioClip.h"

namespace audiocheck {

class TruePeak {
 public:
  // Linear (1.0 = full scale).
  static double Of(const AudioClip& clip);
  static double ToDb(double linear);
};

}  // namespace audiocheck
