#pragma once
// How much of a piece is new material: the piece is cut into 5-second
// chunks, each described by its band energies every 50 ms, and a chunk
// counts as a repeat when some earlier stretch of the piece (at any 50 ms
// offset) has nearly the same description. Varied repeats (another
// accompaniment, the tune an octave up, an answering phrase) change the
// bands and count as new.
#include <vector>

#include "audiocheck/AudioClip.h"

namespace audiocheck {

class RepeatProbe {
 public:
  static constexpr double kChunkSeconds = 5.0;
  static constexpr double kFrameSeconds = 0.05;

  explicit RepeatProbe(const AudioClip& clip);

  // Seconds of chunks with no near copy earlier in the piece.
  double DistinctSeconds(double threshold = kThreshold) const;
  // Per chunk, the smallest mean band difference (dB) to any earlier stretch;
  // a large number for the first chunk.
  const std::vector<double>& Distances() const { return distances; }

  static constexpr double kThreshold = 2.5;  // dB: below it, a chunk is a copy (exact repeats read 0.5-2.1)

 private:
  std::vector<double> distances;  // per whole chunk; default empty
};

}  // namespace audiocheck
