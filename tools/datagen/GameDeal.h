#pragma once
// The game's own deal, run on a level design: the design becomes the level
// file the game reads, is loaded into the game's board (MAHJONG_LAYOUT) and
// dealt by its BuildPath with the game's random generator seeded for that
// deal. What the generator checks and derives is therefore the deal the
// player gets. The dealt pairs are then played back in dealing order with
// the board's own free test: a deal that pairs a blocked tile, drops tiles or
// cannot uncover a gold tile is what the generator rejects.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "datagen/LevelDesign.h"
#include "datagen/LevelRules.h"

namespace datagen {

struct DealResult {
  bool scattered = true;     // enough candidates for the gold count; default true
  bool stuck = false;        // the deal cannot be played back as dealt; default false
  std::string why;           // what went wrong, for messages; default empty
  int movesForGold = 0;      // pairs dealt until the last gold tile went; default 0
  int goldTiles = 0;         // gold tiles that stayed gold; default 0
  std::vector<std::pair<int, int>> pairs;  // tile indices (into the design) in dealing order; default empty
};

class GameDeal {
 public:
  explicit GameDeal(const BoardFrame& frame) : f(frame) {}
  // The deal the game makes with its generator seeded with seed.
  DealResult Deal(const LevelDesign& level, uint32_t seed) const;

 private:
  const BoardFrame& f;  // board geometry
};

}  // namespace datagen
