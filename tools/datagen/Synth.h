#pragma once
// Renders a score into sound: each note by its voice's instrument (plucked
// string, bell, chime, flute, fiddle, pad, bass, marimba, and the effect
// sounds click, clack, tile, swish, crack, coin, buzz), panned, then a room
// reverb, the score's tone shaping, a blocker for constant offsets, and a
// working peak level (the loudness is set afterwards, by SoundLevel).
// Everything is computed from the score and fixed seeds, so the same score
// gives the same samples.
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

 private:
  static void Note(const std::string& instrument, const ScoreNote& note, double seconds, uint32_t seed,
                   std::vector<float>& out);
};

}  // namespace datagen
