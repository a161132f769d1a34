#include "audiocheck/MixAnalysis.h"

#include <algorithm>
#include <cmath>

#include "audiocheck/LoudnessMeter.h"

namespace audiocheck {

namespace {

// Frames either side of the clock's frame: the clock is good to a few
// milliseconds, and a wider search could slip to the next tick of a run.
constexpr long kSearch = 1024;
constexpr std::size_t kMatch = 16384;  // frames of the effect matched at most

struct Placed {
  const MixEvent* event = nullptr;
  const AudioClip* effect = nullptr;
  std::size_t onset = 0;
  std::size_t length = 0;  // frames it played before it ended or was restarted
  double fit = 0;
};

// Mono effect samples (channel mean).
float Mono(const AudioClip& clip, std::size_t i) {
  float s = 0;
  for (int c = 0; c < clip.channels; ++c) s += clip.At(i, c);
  return s / static_cast<float>(clip.channels);
}

// The frame near `guess` where the effect best matches the mix. Both are
// differenced first: the music's weight lies low, the effects' high, and the
// difference lets the effect stand out of the correlation.
std::size_t Locate(const AudioClip& mix, const AudioClip& effect, std::size_t guess, long search, double& fit) {
  const std::size_t n = std::min(kMatch, effect.Frames()) - 1;
  std::vector<double> e(n);
  double energy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    e[i] = Mono(effect, i + 1) - Mono(effect, i);
    energy += e[i] * e[i];
  }
  const long from = std::max(0L, static_cast<long>(guess) - search);
  const long to = std::min(static_cast<long>(mix.Frames()) - static_cast<long>(n) - 1, static_cast<long>(guess) + search);
  std::vector<std::vector<double>> d(static_cast<std::size_t>(mix.channels));
  for (int c = 0; c < mix.channels; ++c) {
    auto& dc = d[static_cast<std::size_t>(c)];
    for (long at = from; at <= to + static_cast<long>(n); ++at)
      dc.push_back(static_cast<double>(mix.At(static_cast<std::size_t>(at) + 1, c)) - mix.At(static_cast<std::size_t>(at), c));
  }
  std::size_t best = guess;
  fit = 0;
  for (long at = from; at <= to; ++at) {
    double score = 0;
    for (const auto& dc : d) {
      const double* m = &dc[static_cast<std::size_t>(at - from)];
      double dot = 0, own = 0;
      for (std::size_t i = 0; i < n; ++i) {
        dot += m[i] * e[i];
        own += m[i] * m[i];
      }
      if (dot > 0 && own > 0 && energy > 0) score += dot * dot / (own * energy);
    }
    if (score > fit) {
      fit = score;
      best = static_cast<std::size_t>(at);
    }
  }
  fit = std::sqrt(fit / static_cast<double>(mix.channels));
  return best;
}

}  // namespace

std::vector<MixFinding> MixAnalysis::Measure(const AudioClip& mix, const std::vector<MixEvent>& events,
                                             const std::map<std::string, AudioClip>& effects) {
  std::vector<Placed> placed;
  for (const MixEvent& ev : events) {
    auto it = effects.find(ev.effect);
    if (it == effects.end()) continue;
    Placed p;
    p.event = &ev;
    p.effect = &it->second;
    p.onset = Locate(mix, it->second, ev.frame, kSearch, p.fit);
    p.length = it->second.Frames();
    placed.push_back(p);
  }
  // A restart cuts the sound that was playing.
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      if (placed[j].event->effect == placed[i].event->effect && placed[j].onset > placed[i].onset) {
        placed[i].length = std::min(placed[i].length, placed[j].onset - placed[i].onset);
        break;
      }

  // Each effect's part, fitted channel by channel, and the rest of the mix.
  AudioClip part;
  part.channels = mix.channels;
  part.rate = mix.rate;
  part.samples.assign(mix.samples.size(), 0.0f);
  for (const Placed& p : placed) {
    const std::size_t n = std::min(p.length, mix.Frames() - std::min(mix.Frames(), p.onset));
    for (int c = 0; c < mix.channels; ++c) {
      double dot = 0, own = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double e = Mono(*p.effect, i);
        dot += mix.At(p.onset + i, c) * e;
        own += e * e;
      }
      const double gain = own > 0 ? std::max(0.0, dot / own) : 0;
      for (std::size_t i = 0; i < n; ++i)
        part.samples[(p.onset + i) * static_cast<std::size_t>(mix.channels) + static_cast<std::size_t>(c)] +=
            static_cast<float>(gain * Mono(*p.effect, i));
    }
  }
  AudioClip rest = mix;
  for (std::size_t i = 0; i < rest.samples.size(); ++i) rest.samples[i] -= part.samples[i];
  const LoudnessMeter effectMeter(part), musicMeter(rest);

  std::vector<MixFinding> findings;
  const std::size_t gap = static_cast<std::size_t>(0.2 * mix.rate);
  for (std::size_t i = 0; i < placed.size();) {
    std::size_t j = i + 1;
    while (j < placed.size() && placed[j].event->effect == placed[i].event->effect &&
           placed[j].onset <= placed[j - 1].onset + placed[j - 1].length + gap)
      ++j;
    MixFinding f;
    f.effect = placed[i].event->effect;
    f.plays = static_cast<int>(j - i);
    f.seconds = static_cast<double>(placed[i].onset) / mix.rate;
    const std::size_t span = placed[j - 1].onset + placed[j - 1].length - placed[i].onset;
    const std::size_t window = std::clamp(span, static_cast<std::size_t>(0.1 * mix.rate),
                                          static_cast<std::size_t>(0.4 * mix.rate));
    const std::size_t full = static_cast<std::size_t>(0.4 * mix.rate);
    f.window = static_cast<double>(window) / mix.rate;
    f.effectLufs = effectMeter.Window(placed[i].onset, window);
    f.musicLufs = musicMeter.Window(placed[i].onset, window);
    f.effect400 = effectMeter.Window(placed[i].onset, full);
    f.music400 = musicMeter.Window(placed[i].onset, full);
    f.fit = 1;
    f.lag = (static_cast<double>(placed[i].onset) - static_cast<double>(placed[i].event->frame)) / mix.rate;
    for (std::size_t k = i; k < j; ++k) f.fit = std::min(f.fit, placed[k].fit);
    findings.push_back(f);
    i = j;
  }
  return findings;
}

}  // namespace audiocheck
