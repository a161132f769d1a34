#pragma once
// Loudness as broadcast meters measure it: each channel through the
// K-weighting (a high shelf of about +4 dB above 1.5 kHz, then a high-pass
// near 38 Hz), squared and summed over the channels (mono and stereo only,
// each weighted 1), then averaged over windows. Integrated loudness is the
// mean over 400 ms blocks overlapping by 75 %, gated at -70 LUFS and then
// 10 LU under the ungated mean. A clip shorter than a window is measured as
// if silence followed it.
#include <cstddef>
#include <vector>

#include "audiocheck/AudioClip.h"

namespace audiocheck {

class LoudnessMeter {
 public:
  static constexpr double kSilence = -120.0;  // what silence reads, LUFS

  explicit LoudnessMeter(const AudioClip& clip);

  // Gated integrated loudness of the whole clip.
  double Integrated() const;
  // The loudest window of the given length, slid in steps of `step` seconds.
  double MaxWindow(double seconds = 0.4, double step = 0.01) const;
  // The frame where that loudest window begins.
  std::size_t MaxWindowStart(double seconds = 0.4, double step = 0.01) const;
  // Loudness of frames [first, first + count); frames past the end are silence.
  double Window(std::size_t first, std::size_t count) const;
  // Mean K-weighted power of the same frames (for sums and differences of signals).
  double Power(std::size_t first, std::size_t count) const;

  std::size_t Frames() const { return prefix.empty() ? 0 : prefix.size() - 1; }
  int Rate() const { return rate; }

  static double ToLufs(double power);
  static double ToPower(double lufs);

  // The two filter stages for a sample rate: b0 b1 b2 a1 a2 each.
  struct Biquad {
    double b0, b1, b2, a1, a2;
  };
  static Biquad Shelf(double rate);
  static Biquad HighPass(double rate);

 private:
  std::vector<double> prefix;  // running sum of the weighted power, one more entry than frames
  int rate = 44100;            // default 44100
};

}  // namespace audiocheck
