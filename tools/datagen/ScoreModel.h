#pragma once
// The scoring of balance.xml, played by a model player who removes one pair
// every few seconds: used to check that money tasks can be reached and to
// tell the designer what a level pays.
#include <filesystem>

#include "datagen/Diagnostics.h"

namespace datagen {

class ScoreModel {
 public:
  bool Load(const std::filesystem::path& balanceFile, Diagnostics& diag);
  // Score for removing pairs one every secondsPerPair seconds in pack; the
  // last goldPairs of them are pairs of two gold tiles; tilesLeft tiles stay
  // on the board at the end (each paid the end bonus).
  int Score(int pack, int pairs, double secondsPerPair, int goldPairs = 0, int tilesLeft = 0) const;
  // Highest multiplier reached on the way.
  int TopMultiplier(int pairs, double secondsPerPair) const;

 private:
  struct PackScores {
    int pair = 0;      // score_pair; default 0
    int goldPair = 0;  // score_pair_spec; default 0
    int endTile = 0;   // score_end_level; default 0
  };
  PackScores packs[7];     // index 1-6; default zeros
  int multiPair = 10;      // multi_pair x 10; default 10
  int multiIncr = 50;      // multi_incr_ap x 10; default 50
  int multiDecay = 20;     // multi_time_decr (tenths of a second per point); default 20
};

}  // namespace datagen
