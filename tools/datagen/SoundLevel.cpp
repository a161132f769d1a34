#include "datagen/SoundLevel.h"

#include <algorithm>
#include <cmath>

#include "audiocheck/LoudnessMeter.h"
#include "audiocheck/OggDecoder.h"
#include "audiocheck/TruePeak.h"
#include "datagen/VorbisWriter.h"

namespace datagen {

namespace {

constexpr double kEncoderRoom = 0.5;  // dB left under the ceiling before encoding
constexpr double kMostLimited = 20.0;  // dB an effect's peaks may be held down

audiocheck::AudioClip Clip(const std::vector<float>& samples, int channels, int rate) {
  audiocheck::AudioClip clip;
  clip.channels = channels;
  clip.rate = rate;
  clip.samples = samples;
  return clip;
}

void Scale(std::vector<float>& samples, double db) {
  const float g = static_cast<float>(std::pow(10.0, db / 20.0));
  for (float& s : samples) s *= g;
}

// A look-ahead peak limiter: the gain each sample needs to stay under the
// threshold, taken as the least over +-1.5 ms, eased back over some 3 ms,
// and averaged over +-1.5 ms, so the gain moves smoothly and is already down
// when the peak arrives.
void Limit(std::vector<float>& samples, int channels, int rate, double threshold) {
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  const std::size_t side = static_cast<std::size_t>(rate * 0.0015);
  std::vector<double> need(frames, 1.0), least(frames, 1.0), gain(frames, 1.0);
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      const double a = std::abs(samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]);
      if (a > threshold) need[i] = std::min(need[i], threshold / a);
    }
  for (std::size_t i = 0; i < frames; ++i)
    for (std::size_t j = i > side ? i - side : 0; j <= std::min(frames - 1, i + side); ++j) least[i] = std::min(least[i], need[j]);
  const double release = 1.0 - std::exp(-1.0 / (0.003 * rate));
  double held = 1.0;
  for (std::size_t i = 0; i < frames; ++i) {
    held = std::min(least[i], held + (1.0 - held) * release);
    least[i] = held;
  }
  for (std::size_t i = 0; i < frames; ++i) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t j = i > side ? i - side : 0; j <= std::min(frames - 1, i + side); ++j, ++count) sum += least[j];
    gain[i] = sum / static_cast<double>(count);
  }
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] *= static_cast<float>(gain[i]);
}

// Rides a track's level as an engineer would: stretches more than 1 LU
// above the whole are brought down by 75 % of the excess, the gain moving
// over seconds, so the loud passages leave room for the effects.
void Ride(std::vector<float>& samples, int channels, int rate) {
  const audiocheck::LoudnessMeter meter(Clip(samples, channels, rate));
  const double whole = meter.Integrated();
  const std::size_t hop = static_cast<std::size_t>(rate / 10), window = static_cast<std::size_t>(rate * 0.4);
  const std::size_t frames = meter.Frames();
  std::vector<double> cut;  // dB, per hop
  for (std::size_t first = 0; first < frames; first += hop) {
    const double m = meter.Window(first > window / 2 ? first - window / 2 : 0, window);
    cut.push_back(-std::max(0.0, m - whole - 1.0) * 0.75);
  }
  // Smoothed both ways (about a second), so the gain leads and trails each swell.
  const double keep = std::exp(-1.0 / 10.0);
  for (std::size_t i = 1; i < cut.size(); ++i) cut[i] = std::min(cut[i], cut[i - 1] * keep + cut[i] * (1 - keep));
  for (std::size_t i = cut.size() - 1; i-- > 0;) cut[i] = std::min(cut[i], cut[i + 1] * keep + cut[i] * (1 - keep));
  for (std::size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) / static_cast<double>(hop);
    const std::size_t k = std::min(cut.size() - 1, static_cast<std::size_t>(at));
    const double next = cut[std::min(cut.size() - 1, k + 1)];
    const double db = cut[k] + (next - cut[k]) * (at - static_cast<double>(k));
    const float g = static_cast<float>(std::pow(10.0, db / 20.0));
    for (int c = 0; c < channels; ++c) samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] *= g;
  }
}

}  // namespace

double SoundLevel::Level(std::vector<float>& samples, int channels, int rate, bool music, double trim) {
  auto loudness = [&](const std::vector<float>& now) {
    const audiocheck::LoudnessMeter meter(Clip(now, channels, rate));
    return music ? meter.Integrated() : meter.MaxWindow(0.4, 0.01);
  };
  auto truePeak = [&](const std::vector<float>& now) {
    return audiocheck::TruePeak::ToDb(audiocheck::TruePeak::Of(Clip(now, channels, rate)));
  };
  const double ceiling = kCeiling - kEncoderRoom;
  if (music) Ride(samples, channels, rate);
  double now = loudness(samples);
  if (now <= audiocheck::LoudnessMeter::kSilence) return now;
  const double target = (music ? kMusicReference : kEffectReference) + trim;
  Scale(samples, target - now);
  // A knock or a tick is mostly peak: the limiter takes its sharpest edge
  // off (up to kMostLimited dB), so short effects can be as loud as the rest.
  double over = truePeak(samples) - ceiling;
  if (!music && over > 0) {
    if (over > kMostLimited) Scale(samples, kMostLimited - over);
    // The limiter sees samples; what lies between them can rise higher, so
    // it goes round again, lower, until the true peak holds.
    double threshold = ceiling - 0.5;
    for (int round = 0; round < 4 && over > 0; ++round) {
      Limit(samples, channels, rate, std::pow(10.0, threshold / 20.0));
      over = truePeak(samples) - ceiling;
      threshold -= std::max(0.0, over);
    }
    // Never louder than asked.
    Scale(samples, std::min(0.0, target - loudness(samples)));
    over = truePeak(samples) - ceiling;
  }
  if (over > 0) Scale(samples, -over);
  return music ? target - std::max(0.0, over) : loudness(samples);
}

std::string SoundLevel::Encode(std::vector<float>& samples, int channels, int rate, float quality, int serial) {
  std::string ogg;
  // Far under the ceiling (the music), the encoder's overshoot cannot reach
  // it: one encoding does, without decoding it again to look.
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const bool roomy = audiocheck::TruePeak::ToDb(peak) < kCeiling - 3.0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    ogg = VorbisWriter::Encode(samples, channels, rate, quality, serial);
    if (roomy) break;
    audiocheck::AudioClip decoded;
    if (!audiocheck::OggDecoder::Decode(ogg, decoded)) break;
    const double decodedPeak = audiocheck::TruePeak::ToDb(audiocheck::TruePeak::Of(decoded));
    if (decodedPeak <= kCeiling - 0.05) break;
    Scale(samples, kCeiling - 0.2 - decodedPeak);
  }
  return ogg;
}

}  // namespace datagen
