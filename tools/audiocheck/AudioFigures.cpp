/*
 * Measures one decoded clip into a row of figures and prints rows as a Markdown-style table.
 * Measure runs the loudness meter, true peak, spectrum and, for tracks when asked, the repeat
 * probe over the same clip, and makes its own passes over the samples for DC, clipping and the
 * tail peak. PrintTable writes a header, an alignment rule and one line per row, in the order
 * given.
 */
#include "audiocheck/AudioFigures.h"

#include <algorithm>
#include <cmath>

#include "audiocheck/LoudnessMeter.h"
#include "audiocheck/RepeatProbe.h"
#include "audiocheck/Spectrum.h"
#include "audiocheck/TruePeak.h"

namespace audiocheck {

// A prefix test: rfind from position 0 can only match at the start, so "track01.ogg" is music and
// "mytrack.ogg" is not.
bool AudioFigures::IsMusic(const std::string& name) { return name.rfind("track", 0) == 0; }

AudioFigures AudioFigures::Measure(const std::string& name, const AudioClip& clip, bool repeats) {
  AudioFigures f;
  f.name = name;
  f.music = IsMusic(name);
  f.channels = clip.channels;
  f.seconds = clip.Seconds();
  const LoudnessMeter meter(clip);
  f.integrated = meter.Integrated();
  f.momentary = meter.MaxWindow(0.4, 0.01);
  f.truePeak = TruePeak::ToDb(TruePeak::Of(clip));
  const std::size_t frames = clip.Frames();
  double dc = 0;
  for (int c = 0; c < clip.channels; ++c) {
    double sum = 0;
    for (std::size_t i = 0; i < frames; ++i) sum += clip.At(i, c);
    // Keeps the largest absolute channel mean. For example, a channel whose samples sum to 5 over
    // 1000 frames gives 0.005, printed as 0.5 %. An empty clip gives 0.
    dc = std::max(dc, frames ? std::abs(sum) / static_cast<double>(frames) : 0.0);
  }
  f.dcPercent = dc * 100;
  for (float s : clip.samples)
    if (std::abs(s) >= 1.0f) ++f.clipped;
  // The last millisecond is rate / 1000 frames, which is 44 frames at 44100 Hz, or the whole clip
  // when the clip is shorter.
  const std::size_t tail = std::min(frames, static_cast<std::size_t>(clip.rate / 1000));
  double end = 0;
  for (std::size_t i = frames - tail; i < frames; ++i)
    for (int c = 0; c < clip.channels; ++c) end = std::max(end, static_cast<double>(std::abs(clip.At(i, c))));
  f.endPeak = TruePeak::ToDb(end);
  const Spectrum spectrum(clip);
  f.lowShare = spectrum.Share(20, 120) * 100;
  f.presenceShare = spectrum.Share(2000, 5000) * 100;
  f.toneShare = spectrum.ToneShare() * 100;
  f.toneHz = spectrum.ToneHz();
  // Otherwise distinct keeps its -1, which means not measured, and the table cell is left empty.
  if (repeats && f.music) f.distinct = RepeatProbe(clip).DistinctSeconds();
  return f;
}

void AudioFigures::PrintTable(const std::vector<AudioFigures>& rows, std::FILE* out) {
  std::fprintf(out, "| %-22s | %2s | %6s | %6s | %6s | %6s | %5s | %4s | %6s | %5s | %5s | %5s | %6s | %8s |\n", "file",
               "ch", "sec", "I LUFS", "M max", "dBTP", "DC %", "clip", "end dB", "<120", "2-5k", "tone", "tone Hz",
               "distinct");
  std::string rule;
  // Fourteen columns to match the header: the first is left-aligned and the rest are
  // right-aligned.
  for (int column = 0; column < 14; ++column) rule += column == 0 ? "|:---" : "|---:";
  std::fprintf(out, "%s|\n", rule.c_str());
  for (const AudioFigures& f : rows) {
    char distinct[32] = "";
    if (f.distinct >= 0) std::snprintf(distinct, sizeof distinct, "%.0f s", f.distinct);
    std::fprintf(out,
                 "| %-22s | %2d | %6.2f | %6.1f | %6.1f | %6.2f | %5.2f | %4ld | %6.1f | %4.1f%% | %4.1f%% | %4.0f%% | %7.0f | "
                 "%8s |\n",
                 f.name.c_str(), f.channels, f.seconds, f.integrated, f.momentary, f.truePeak, f.dcPercent, f.clipped,
                 f.endPeak, f.lowShare, f.presenceShare, f.toneShare, f.toneHz, distinct);
  }
}

}  // namespace audiocheck
