#include "audiocheck/TruePeak.h"

#include <array>
#include <cmath>
#include <vector>

namespace audiocheck {

namespace {

constexpr int kSide = 16;  // taps on each side of the point sought
constexpr int kTaps = 2 * kSide;
constexpr double kPi = 3.14159265358979323846;

// Weights of the samples i - kSide + 1 ... i + kSide for the points a
// quarter, a half and three quarters of the way from sample i to i + 1.
using Phase = std::array<double, kTaps>;
const std::array<Phase, 3>& Phases() {
  static const std::array<Phase, 3> phases = [] {
    std::array<Phase, 3> p{};
    for (int q = 1; q <= 3; ++q) {
      double sum = 0;
      for (int k = 0; k < kTaps; ++k) {
        const double d = q / 4.0 - (k - kSide + 1);  // distance from the tap to the point
        const double u = d / (kSide + 1);
        const double window = 0.42 + 0.5 * std::cos(kPi * u) + 0.08 * std::cos(2 * kPi * u);
        const double sinc = std::sin(kPi * d) / (kPi * d);
        p[q - 1][k] = sinc * window;
        sum += p[q - 1][k];
      }
      for (double& w : p[q - 1]) w /= sum;
    }
    return p;
  }();
  return phases;
}

}  // namespace

double TruePeak::Of(const AudioClip& clip) {
  const auto& phases = Phases();
  const long frames = static_cast<long>(clip.Frames());
  double peak = 0;
  std::vector<double> x(static_cast<std::size_t>(frames + 4 * kSide), 0.0);
  for (int c = 0; c < clip.channels; ++c) {
    // Silence on both sides: the tails before the first and after the last sample ring too.
    for (long i = 0; i < frames; ++i) x[static_cast<std::size_t>(i + 2 * kSide)] = clip.At(static_cast<std::size_t>(i), c);
    for (std::size_t i = kSide; i + kSide + 1 < x.size(); ++i) {
      peak = std::max(peak, std::abs(x[i]));
      const double* from = &x[i - kSide + 1];
      for (const Phase& w : phases) {
        double y = 0;
        for (int k = 0; k < kTaps; ++k) y += w[static_cast<std::size_t>(k)] * from[k];
        peak = std::max(peak, std::abs(y));
      }
    }
  }
  return peak;
}

double TruePeak::ToDb(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -120.0; }

}  // namespace audiocheck
