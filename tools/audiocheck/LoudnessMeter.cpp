/*
 * Computes the K-weighted power of a clip once and answers every loudness query from it. The
 * constructor runs each channel through the shelf and then the high-pass, sums the squared outputs
 * per frame and stores a running sum. Power, Window, MaxWindow and Integrated all read that prefix
 * array, so any window costs two lookups whatever its length.
 */
#include "audiocheck/LoudnessMeter.h"

#include <algorithm>
#include <cmath>

namespace audiocheck {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Stage {
  LoudnessMeter::Biquad c;
  double z1 = 0, z2 = 0;  // transposed direct form II
  double Run(double x) {
    const double y = c.b0 * x + z1;
    z1 = c.b1 * x - c.a1 * y + z2;
    z2 = c.b2 * x - c.a2 * y;
    return y;
  }
};

}  // namespace

// The analogue prototypes are fixed (shelf: 1681.97 Hz, +4.0 dB, Q 0.7072;
// high-pass: 38.14 Hz, Q 0.5003); the bilinear transform places them at any
// rate, and at 48 kHz gives the published coefficients.
LoudnessMeter::Biquad LoudnessMeter::Shelf(double sampleRate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(kPi * f0 / sampleRate);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  // Every coefficient is divided by a0, so the leading denominator term is 1, as Stage::Run
  // assumes.
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

LoudnessMeter::Biquad LoudnessMeter::HighPass(double sampleRate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(kPi * f0 / sampleRate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

LoudnessMeter::LoudnessMeter(const AudioClip& clip) : rate(clip.rate) {
  const std::size_t frames = clip.Frames();
  std::vector<double> power(frames, 0.0);
  for (int c = 0; c < clip.channels; ++c) {
    // Each channel gets fresh filter state, so one channel's history never leaks into the next.
    Stage shelf{Shelf(clip.rate)}, pass{HighPass(clip.rate)};
    for (std::size_t i = 0; i < frames; ++i) {
      const double y = pass.Run(shelf.Run(clip.At(i, c)));
      power[i] += y * y;
    }
  }
  // prefix[i] holds the power of frames [0, i), so the power of frames [a, b) is prefix[b] -
  // prefix[a].
  prefix.assign(frames + 1, 0.0);
  for (std::size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
}

double LoudnessMeter::ToLufs(double power) {
  // Zero or negative power reads as kSilence, and no reading falls below it.
  return power > 0 ? std::max(kSilence, -0.691 + 10.0 * std::log10(power)) : kSilence;
}

double LoudnessMeter::ToPower(double lufs) { return std::pow(10.0, (lufs + 0.691) / 10.0); }

double LoudnessMeter::Power(std::size_t first, std::size_t count) const {
  if (count == 0) return 0;
  const std::size_t n = Frames();
  const std::size_t a = std::min(first, n), b = std::min(first + count, n);
  // Both ends are clamped to the clip, but the divisor stays count, so frames past the end count
  // as zero. For example, 100 frames of power 1 read as 0.5 over a 200-frame window.
  return (prefix[b] - prefix[a]) / static_cast<double>(count);
}

double LoudnessMeter::Window(std::size_t first, std::size_t count) const { return ToLufs(Power(first, count)); }

std::size_t LoudnessMeter::MaxWindowStart(double seconds, double step) const {
  const std::size_t length = static_cast<std::size_t>(std::lround(seconds * rate));
  const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(step * rate)));
  std::size_t best = 0;
  // This starts below any real power, so the first window always wins; the strict > then keeps the
  // earliest of equal windows.
  double top = -1;
  // At least one window, even for a clip shorter than it.
  for (std::size_t first = 0; first == 0 || first + length <= Frames(); first += hop) {
    const double p = Power(first, length);
    if (p > top) {
      top = p;
      best = first;
    }
  }
  return best;
}

double LoudnessMeter::MaxWindow(double seconds, double step) const {
  const std::size_t length = static_cast<std::size_t>(std::lround(seconds * rate));
  return Window(MaxWindowStart(seconds, step), length);
}

double LoudnessMeter::Integrated() const {
  const std::size_t block = static_cast<std::size_t>(std::lround(0.4 * rate));
  // A quarter-block hop gives the 75 % overlap: at 44100 Hz, 17640-frame blocks start every 4410
  // frames.
  const std::size_t hop = block / 4;
  std::vector<double> blocks;
  for (std::size_t first = 0; first == 0 || first + block <= Frames(); first += hop) {
    blocks.push_back(Power(first, block));
  }
  const double absolute = ToPower(-70.0);
  double sum = 0;
  std::size_t count = 0;
  for (double p : blocks)
    if (p > absolute) {
      sum += p;
      ++count;
    }
  if (count == 0) return kSilence;
  // The relative gate sits 10 LU under the mean of the blocks that passed the absolute gate; a -20
  // LUFS mean gates at -30.
  const double relative = ToPower(ToLufs(sum / static_cast<double>(count)) - 10.0);
  sum = 0;
  count = 0;
  for (double p : blocks)
    if (p > absolute && p > relative) {
      sum += p;
      ++count;
    }
  return count ? ToLufs(sum / static_cast<double>(count)) : kSilence;
}

}  // namespace audiocheck
