#pragma once
// Takes a recorded mix apart again: every effect is found near the frame
// where it was started (by correlating its onset with the mix), its level in
// each output channel is fitted, and its part is subtracted; what is left is
// the music around it. Effects restarted in a run (the money counter) are
// measured as one. Both parts are measured over the same window: the
// effect's own length, at least 100 ms and at most 400 ms, from its onset;
// and over the 400 ms window from the onset.
#include <map>
#include <string>
#include <vector>

#include "audiocheck/AudioClip.h"
#include "audiocheck/MixSession.h"

namespace audiocheck {

struct MixFinding {
  std::string effect;      // default empty
  double seconds = 0;      // onset in the mix; default 0
  int plays = 0;           // starts measured together; default 0
  double window = 0;       // seconds measured; default 0
  double effectLufs = 0;   // effect alone over the window; default 0
  double musicLufs = 0;    // the rest of the mix over it; default 0
  double effect400 = 0;    // the same over 400 ms; default 0
  double music400 = 0;     // default 0
  double fit = 0;          // correlation of the effect with the mix, 0-1; default 0
  double lag = 0;          // seconds from the clock's start frame to the onset found; default 0
  double Margin() const { return effectLufs - musicLufs; }
};

class MixAnalysis {
 public:
  static std::vector<MixFinding> Measure(const AudioClip& mix, const std::vector<MixEvent>& events,
                                         const std::map<std::string, AudioClip>& effects);
};

}  // namespace audiocheck
