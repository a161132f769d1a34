#pragma once
// Renders a score into sound: each note by its voice's instrument (plucked
// string, bell, flute, pad, bass, marimba, and the effect sounds click,
// clack, swish, crack, coin, buzz), panned, then a room reverb and a peak
// level. Everything is computed from the score and fixed seeds, so the same
// score gives the same samples.
#include <string>
#include <vector>

#include "datagen/Diagnostics.h"
#include "datagen/Score.h"

namespace datagen {

class Synth {
 public:
  static constexpr int kRate = 44100;

  static bool KnownInstrument(const std::string& name);
  // Interleaved stereo samples; maxSeconds > 0 cuts the piece there (with a short fade).
  static std::vector<float> RenderStereo(const Score& score, double maxSeconds = 0);
  // Mono samples, for effects: the stereo render folded to one channel.
  static std::vector<float> RenderMono(const Score& score);

 private:
  static void Note(const std::string& instrument, const ScoreNote& note, double seconds, uint32_t seed,
                   std::vector<float>& out);
};

}  // namespace datagen
