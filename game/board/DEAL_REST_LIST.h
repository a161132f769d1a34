#pragma once
// The deal's list of tiles not yet dealt, with their free flags kept up to
// date as tiles leave it.
//
// The free test of a tile against the list depends only on which tiles are
// still in it, and whether one tile covers or flanks another never changes
// during a deal. So the relations are found once, each tile counts the tiles
// still covering it and flanking it on either side, and a removal only
// lowers the counts of the tiles it bore on. Refresh() then sets exactly the
// flags that testing every tile against the whole list would set.
#include <utility>
#include <vector>

#include "board/MAHJONG_CHIP.h"

class DEAL_REST_LIST {
 public:
  explicit DEAL_REST_LIST(const std::vector<MAHJONG_CHIP*>& list);

  void Remove(MAHJONG_CHIP* chip);
  void Refresh();
  // Marks every tile free until the next Refresh (pairing regardless of blocking).
  void ForceAllFree();

  std::vector<MAHJONG_CHIP*> tiles;  // the undealt tiles, in simulation order; default from the list

 private:
  struct NODE {
    int above = 0;  // tiles in the list covering this one from one level up; default 0
    int left = 0;   // same-level neighbours exactly one width to the left; default 0
    int right = 0;  // same-level neighbours exactly one width to the right; default 0
    std::vector<std::pair<int, int>> bearsOn;  // (tile index, bearing); default empty
  };
  std::vector<NODE> nodes;  // one per tile of the initial list
  std::vector<int> nodeOf;  // node of each entry of tiles; default from the list
};
