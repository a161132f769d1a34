/*
 * Turns measured rows into one message per missed target, each starting with the file name. The
 * first pass checks every file on its own and finds the effect with the loudest 400 ms. The second
 * pass compares effects against that loudest one, so it needs the whole set before it can judge
 * any single effect.
 */
#include "audiocheck/AudioTargets.h"

#include <algorithm>
#include <cstdio>

namespace audiocheck {

namespace {

std::string Fmt(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::vector<std::string> AudioTargets::Check(const std::vector<AudioFigures>& rows) {
  std::vector<std::string> misses;
  auto miss = [&](const AudioFigures& f, const std::string& what) { misses.push_back(f.name + ": " + what); };
  // Starts far below any reading, so the first effect becomes the loudest. On a tie, the earlier
  // effect keeps the title.
  double loudest = -1e9;
  std::string loudestName;
  for (const AudioFigures& f : rows) {
    if (f.truePeak > -1.0) miss(f, "true peak " + Fmt("%.2f", f.truePeak) + " dBTP is over -1 dBTP");
    if (f.dcPercent >= 0.1) miss(f, "DC offset " + Fmt("%.3f", f.dcPercent) + " % of full scale");
    if (f.clipped > 0) miss(f, std::to_string(f.clipped) + " samples at full scale");
    if (f.endPeak > -30.0) miss(f, "ends with a click (" + Fmt("%.1f", f.endPeak) + " dBFS in the last millisecond)");
    if (f.music) {
      // Tracks under a minute skip the track targets but still get the per-file checks above.
      if (f.seconds < 60) continue;  // a cut-short test render
      if (f.integrated < -19.0 || f.integrated > -17.0)
        miss(f, "integrated " + Fmt("%.1f", f.integrated) + " LUFS, not -18 +- 1");
      if (f.presenceShare < 3.0) miss(f, "only " + Fmt("%.1f", f.presenceShare) + " % of the energy at 2-5 kHz");
      if (f.lowShare > 20.0) miss(f, Fmt("%.1f", f.lowShare) + " % of the energy under 120 Hz");
      if (f.distinct >= 0 && f.distinct < 0.8 * f.seconds)
        miss(f, "only " + Fmt("%.0f", f.distinct) + " s of new material in " + Fmt("%.0f", f.seconds) + " s");
      continue;
    }
    // This means within 2.5 dB of the -1 dBTP ceiling. For example, momentary -23 LUFS passes with
    // a -2 dBTP peak but misses with a -5 dBTP peak.
    const bool heldByCeiling = f.truePeak > -3.5;
    if (f.momentary > -12.0 || (f.momentary < -21.0 && !heldByCeiling))
      miss(f, "loudest 400 ms at " + Fmt("%.1f", f.momentary) + " LUFS, outside -21 ... -12");
    if (f.momentary > loudest) {
      loudest = f.momentary;
      loudestName = f.name;
    }
    if ((f.name == "tile_select.ogg" || f.name == "tile_collapse.ogg" || f.name == "button_level_click.ogg") &&
        f.toneShare > 50.0)
      miss(f, Fmt("%.0f", f.toneShare) + " % of it is one tone");
  }
  for (const AudioFigures& f : rows) {
    if (f.music) continue;
    if (f.name == "error.ogg" && f.name == loudestName) miss(f, "is the loudest effect");
    // For example, with the loudest effect at -13 LUFS, a frequent sound at -20 is 7 LU under and
    // misses, while one at -18 holds.
    for (const char* frequent : {"tile_select.ogg", "tile_collapse.ogg", "money.ogg", "button_click.ogg"})
      if (f.name == frequent && f.momentary < loudest - 6.0)
        miss(f, "a frequent sound " + Fmt("%.1f", loudest - f.momentary) + " LU under the loudest effect");
  }
  return misses;
}

}  // namespace audiocheck
