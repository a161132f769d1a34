#pragma once
// Where a sound's energy lies: the power spectrum averaged over Hann-windowed
// frames of the channels' mean, read as shares of the total (20 Hz up) and
// as the share held by its strongest single tone.
#include <complex>
#include <vector>

#include "audiocheck/AudioClip.h"

namespace audiocheck {

class Spectrum {
 public:
  explicit Spectrum(const AudioClip& clip, int size = 4096);

  // Share (0-1) of the energy between lo and hi Hz.
  double Share(double lo, double hi) const;
  // Share held by the strongest peak (its bin and three on either side), and its frequency.
  double ToneShare() const;
  double ToneHz() const;
  // Energy-weighted mean frequency.
  double Centroid() const;

  // In-place radix-2 transform; the size must be a power of two.
  static void Fft(std::vector<std::complex<double>>& data);

 private:
  std::vector<double> power;  // per bin, 0 ... size/2; default empty
  double binHz = 0;           // default 0
  std::size_t PeakBin() const;
};

}  // namespace audiocheck
