#pragma once
// The target difficulty curve (data/levels/curve.txt) and the test of
// measured levels against its bounds.
//
//   deals 40                      deals per level the bounds are meant for
//   greedy_min 0.15               per level: greedy win share, no bonus
//   shuffle_loss_max 0.05         per level: greedy losses with the bonus
//   moves_share_min 0.20          per moves task: greedy wins (bonus) meeting it
//   trend_max -0.40               per pack: Spearman of the random player's
//                                 win share against the level number
//   no_deal_moves pk1lv1          levels that may not carry a "moves 0" task
//   pack 1 mean 0.60 tolerance 0.05 low 0.30 high 0.95
//                                 per pack: target mean of the random player's
//                                 win share (no bonus), how far the pack's mean
//                                 may stray, and the band each level stays in
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "LevelDifficulty.h"

struct LEVEL_CURVE {
  struct PACK {
    double mean = 0;       // target mean random win share; default 0
    double tolerance = 0;  // allowed distance of the measured mean; default 0
    double low = 0;        // lowest random win share of a level; default 0
    double high = 1;       // highest; default 1
  };
  int deals = 40;                    // default 40
  double greedyMin = 0;              // default 0 (no bound)
  double shuffleLossMax = 1;         // default 1 (no bound)
  double movesShareMin = 0;          // default 0 (no bound)
  double trendMax = 1;               // default 1 (no bound)
  std::vector<std::string> noDealMoves;  // level labels; default empty
  std::map<int, PACK> packs;         // by pack number; default empty

  // False (with a line on out) when the file is missing or malformed.
  bool Load(const std::string& file, FILE* out);
  // Every level and pack outside the bounds, one line each; answers how many.
  int Report(const std::vector<LEVEL_MEASURE>& measures, FILE* out) const;
};
