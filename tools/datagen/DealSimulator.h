#pragma once
// Replays the game's deal on a layout without choosing faces: which special
// candidates stay gold (drawn from the game's generator with a given seed),
// the pairs the deal digs out to reach each gold tile, then the greedy
// pairing of whatever is left. Tiles are dealt in pairs that are free at the
// same moment, so a deal that never runs out of free pairs can be cleared by
// removing the pairs in dealing order. Layouts on which the deal gets stuck
// ("unresolved tiles") are what the generator rejects.
#include <cstdint>
#include <string>
#include <vector>

#include "datagen/LevelDesign.h"
#include "datagen/LevelRules.h"

namespace datagen {

struct DealResult {
  bool scattered = true;     // enough candidates for the gold count; default true
  bool stuck = false;        // the deal ran out of free pairs; default false
  std::string why;           // what went wrong, for messages; default empty
  int movesForGold = 0;      // pairs dealt until the last gold tile went; default 0
  int goldTiles = 0;         // gold tiles that stayed gold; default 0
  std::vector<std::pair<int, int>> pairs;  // tile indices (into the design) in dealing order; default empty
};

class DealSimulator {
 public:
  explicit DealSimulator(const BoardFrame& frame) : f(frame) {}
  // seed < 0 keeps every candidate gold (the count then is "all").
  DealResult Deal(const LevelDesign& level, int64_t seed) const;

 private:
  const BoardFrame& f;  // board geometry
};

}  // namespace datagen
