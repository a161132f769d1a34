/*
 * Builds one power spectrum per clip by summing the transforms of half-overlapping Hann-windowed
 * frames of the channel mean. Its readers look only at bins at or above 20 Hz. The transform is an
 * iterative radix-2 routine that the repeat search also calls; the readers share the bin width set
 * in the constructor.
 */
#include "audiocheck/Spectrum.h"

#include <algorithm>
#include <cmath>

namespace audiocheck {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void Spectrum::Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Bit-reversal reorder: j carries the reversed index of i, and the i < j test swaps each pair
  // once.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Butterflies of width 2, 4, up to n, with twiddle factors from the negative angle, giving the
  // forward transform without scaling.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2 * kPi / static_cast<double>(len);
    const std::complex<double> unit(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= unit;
      }
    }
  }
}

// Bin width is rate over size: 44100 over 4096 is about 10.77 Hz.
Spectrum::Spectrum(const AudioClip& clip, int size) : binHz(static_cast<double>(clip.rate) / size) {
  const std::size_t n = static_cast<std::size_t>(size);
  const std::size_t frames = clip.Frames();
  power.assign(n / 2 + 1, 0.0);
  std::vector<double> window(n);
  for (std::size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(n));
  std::vector<std::complex<double>> buf(n);
  // Half-overlapping frames; a clip shorter than one frame is one padded frame.
  for (std::size_t first = 0; first == 0 || first + n / 2 < frames; first += n / 2) {
    for (std::size_t i = 0; i < n; ++i) {
      double s = 0;
      if (first + i < frames)
        for (int c = 0; c < clip.channels; ++c) s += clip.At(first + i, c);
      // Dividing by the channel count averages the channels, so stereo with equal channels reads
      // like its mono source.
      buf[i] = s / clip.channels * window[i];
    }
    Fft(buf);
    // Power is summed across frames; Share and Centroid are ratios, so the frame count cancels
    // out.
    for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(buf[k]);
  }
}


double Spectrum::Share(double lo, double hi) const {
  double in = 0, all = 0;
  for (std::size_t k = 0; k < power.size(); ++k) {
    const double f = static_cast<double>(k) * binHz;
    if (f < 20.0) continue;
    all += power[k];
    if (f >= lo && f < hi) in += power[k];
  }
  // A spectrum with no power at or above 20 Hz returns 0.
  return all > 0 ? in / all : 0;
}

std::size_t Spectrum::PeakBin() const {
  std::size_t best = 0;
  for (std::size_t k = 0; k < power.size(); ++k)
    if (static_cast<double>(k) * binHz >= 20.0 && power[k] > power[best]) best = k;
  return best;
}

double Spectrum::ToneShare() const {
  const std::size_t peak = PeakBin();
  const double f = static_cast<double>(peak) * binHz;
  // Seven bins around the peak: with 10.77 Hz bins and the peak bin at 1000 Hz, the band runs from
  // about 962 Hz up to, but not including, about 1038 Hz.
  return Share(f - 3.5 * binHz, f + 3.5 * binHz);
}

double Spectrum::ToneHz() const { return static_cast<double>(PeakBin()) * binHz; }

double Spectrum::Centroid() const {
  double sum = 0, weighted = 0;
  for (std::size_t k = 0; k < power.size(); ++k) {
    const double f = static_cast<double>(k) * binHz;
    if (f < 20.0) continue;
    sum += power[k];
    weighted += power[k] * f;
  }
  return sum > 0 ? weighted / sum : 0;
}

}  // namespace audiocheck
