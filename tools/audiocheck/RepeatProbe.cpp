/*
 * Turns a clip into 24-band spectral fingerprints every 50 ms. Then, for each whole 5-second
 * chunk, it searches every earlier 100-frame stretch that ends by the chunk's start for the
 * smallest mean absolute band difference. The per-chunk minima are kept in order, and
 * DistinctSeconds counts the chunks whose minimum reaches a threshold.
 */
#include "audiocheck/RepeatProbe.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "audiocheck/Spectrum.h"

namespace audiocheck {

namespace {

constexpr std::size_t kBands = 24;
constexpr std::size_t kFft = 2048;
constexpr double kPi = 3.14159265358979323846;

// Band energies (dB) of every 50 ms frame, floored 60 dB under the loudest.
std::vector<std::vector<float>> Fingerprints(const AudioClip& clip) {
  const std::size_t hop = static_cast<std::size_t>(std::lround(RepeatProbe::kFrameSeconds * clip.rate));
  const std::size_t frames = clip.Frames();
  std::vector<double> edges(kBands + 1);
  // Log-spaced edges from 100 Hz to 8 kHz: edge b is 100 times 80 to the power b/24, so edge 12 is
  // about 894 Hz.
  for (std::size_t b = 0; b <= kBands; ++b) edges[b] = 100.0 * std::pow(80.0, static_cast<double>(b) / kBands);
  std::vector<std::vector<float>> out;
  std::vector<std::complex<double>> buf(kFft);
  float loudest = -300;
  for (std::size_t first = 0; first + kFft <= frames; first += hop) {
    for (std::size_t i = 0; i < kFft; ++i) {
      double s = 0;
      for (int c = 0; c < clip.channels; ++c) s += clip.At(first + i, c);
      // Channels are summed, not averaged, then Hann-windowed before the transform.
      buf[i] = s * (0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / kFft));
    }
    Spectrum::Fft(buf);
    std::vector<float> bands(kBands, 0.0f);
    // Starting at 1e-12 makes an empty band read -120 dB instead of minus infinity.
    std::vector<double> energy(kBands, 1e-12);
    for (std::size_t k = 1; k < kFft / 2; ++k) {
      const double f = static_cast<double>(k) * clip.rate / kFft;
      // Bins below 100 Hz give -1 and bins at or above 8 kHz give 24; the check drops both.
      const auto at = std::upper_bound(edges.begin(), edges.end(), f) - edges.begin() - 1;
      if (at >= 0 && at < static_cast<long>(kBands)) energy[static_cast<std::size_t>(at)] += std::norm(buf[k]);
    }
    for (std::size_t b = 0; b < kBands; ++b) {
      bands[b] = static_cast<float>(10.0 * std::log10(energy[b]));
      loudest = std::max(loudest, bands[b]);
    }
    out.push_back(std::move(bands));
  }
  for (auto& frame : out)
    for (float& v : frame) v = std::max(v, loudest - 60.0f);
  return out;
}

}  // namespace

RepeatProbe::RepeatProbe(const AudioClip& clip) {
  const std::vector<std::vector<float>> print = Fingerprints(clip);
  // 5 s over 0.05 s gives 100 frames per chunk; a trailing part shorter than a chunk is not
  // measured.
  const std::size_t chunk = static_cast<std::size_t>(std::lround(kChunkSeconds / kFrameSeconds));
  for (std::size_t start = 0; start + chunk <= print.size(); start += chunk) {
    double best = 1e9;
    // Earlier stretches that end before this chunk begins.
    for (std::size_t other = 0; other + chunk <= start; ++other) {
      // A candidate whose running total already reaches the best mean times chunk times bands
      // cannot win, so its sum stops early.
      const double limit = best * static_cast<double>(chunk * kBands);
      double sum = 0;
      for (std::size_t f = 0; f < chunk && sum < limit; ++f) {
        const std::vector<float>& a = print[start + f];
        const std::vector<float>& b = print[other + f];
        for (std::size_t k = 0; k < kBands; ++k) sum += std::abs(a[k] - b[k]);
      }
      best = std::min(best, sum / static_cast<double>(chunk * kBands));
    }
    // The first chunk has no earlier stretch and keeps 1e9.
    distances.push_back(best);
  }
}

double RepeatProbe::DistinctSeconds(double threshold) const {
  double seconds = 0;
  for (double d : distances)
    if (d >= threshold) seconds += kChunkSeconds;
  return seconds;
}

}  // namespace audiocheck
