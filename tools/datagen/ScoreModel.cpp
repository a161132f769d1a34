/*
 * Reads the per-pack pair prices and the multiplier constants from the scoring XML, then replays a
 * model player who removes one pair every secondsPerPair seconds. Score and TopMultiplier run the
 * same loop: each pair adds multiPair progress, and reaching multiIncr × multiplier raises the
 * multiplier. The wait before each pair spends decay points, which first drain progress down to
 * the current level's floor and only then drop the multiplier. Load must run first; until then the
 * defaults 10, 50 and 20 apply and every pack pays 0.
 */
#include "datagen/ScoreModel.h"

#include <pugixml.hpp>

#include <algorithm>

namespace datagen {

bool ScoreModel::Load(const std::filesystem::path& balanceFile, Diagnostics& diag) {
  pugi::xml_document doc;
  if (!doc.load_file(balanceFile.c_str())) {
    diag.Error(balanceFile.string(), "cannot read the scoring");
    return false;
  }
  pugi::xml_node m = doc.child("multiplier");
  // A missing attribute reads as 0, which is why the two checks below report it.
  multiPair = m.attribute("multi_pair").as_int() * 10;
  multiIncr = m.attribute("multi_incr_ap").as_int() * 10;
  multiDecay = m.attribute("multi_time_decr").as_int();
  if (multiIncr <= 0 || multiDecay <= 0) diag.Error(balanceFile.string(), "multi_incr_ap and multi_time_decr must be above 0");
  for (pugi::xml_node p : doc.child("packs").children()) {
    const int id = p.attribute("id").as_int();
    // Ids outside 1-6 are ignored, and a repeated id overwrites the earlier one.
    if (id < 1 || id > 6) continue;
    packs[id].pair = p.attribute("score_pair").as_int();
    packs[id].goldPair = p.attribute("score_pair_spec").as_int();
    packs[id].endTile = p.attribute("score_end_level").as_int();
  }
  // Zero prices are only reported through diag; the return value says just whether the file could
  // be read.
  for (int id = 1; id <= 6; ++id)
    if (packs[id].pair <= 0) diag.Error(balanceFile.string(), "pack " + std::to_string(id) + " pays nothing per pair");
  return true;
}

int ScoreModel::Score(int pack, int pairs, double secondsPerPair, int goldPairs, int tilesLeft) const {
  // An out-of-range pack reads pack 1 or pack 6.
  const PackScores& s = packs[std::clamp(pack, 1, 6)];
  // Decay points lost while waiting for the next pair.
  const int decay = multiDecay > 0 ? static_cast<int>(secondsPerPair * 10.0 / multiDecay) : 0;
  int progress = 0, multiplier = 1, score = 0;
  for (int k = 0; k < pairs; ++k) {
    for (int d = 0; d < decay; ++d) {
      // Progress above the floor of the current multiplier, multiIncr × (multiplier - 1), drains
      // first. Only at the floor does a point cost a whole multiplier.
      if (progress > multiIncr * (multiplier - 1))
        --progress;
      else if (multiplier > 1)
        --multiplier;
    }
    // The last goldPairs pairs pay the gold price, and with goldPairs 0 none do. Defaults at 3 s:
    // each pair nets 9 progress, so pair 6 lifts progress from 45 to 55 ≥ 50 and pair 7 is paid
    // double.
    score += (k >= pairs - goldPairs ? s.goldPair : s.pair) * multiplier;
    const int old = progress;
    progress += multiPair;
    // Progress is never reset on a raise. The next threshold is measured from the same running
    // total.
    if (old + multiPair >= multiIncr * multiplier) ++multiplier;
  }
  return score + tilesLeft * s.endTile;
}

int ScoreModel::TopMultiplier(int pairs, double secondsPerPair) const {
  const int decay = multiDecay > 0 ? static_cast<int>(secondsPerPair * 10.0 / multiDecay) : 0;
  int progress = 0, multiplier = 1, top = 1;
  for (int k = 0; k < pairs; ++k) {
    for (int d = 0; d < decay; ++d) {
      if (progress > multiIncr * (multiplier - 1))
        --progress;
      else if (multiplier > 1)
        --multiplier;
    }
    const int old = progress;
    progress += multiPair;
    if (old + multiPair >= multiIncr * multiplier) ++multiplier;
    top = std::max(top, multiplier);
  }
  return top;
}

}  // namespace datagen
