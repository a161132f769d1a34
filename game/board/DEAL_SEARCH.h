#pragma once
// The fallback of the deal: an order of removing free pairs that clears the
// whole list, found by a depth-first search with backtracking.
//
// The game's deal takes free pairs greedily in list order and can paint
// itself into a corner (one free tile left while blocked ones remain). Faces
// are given after the order is known, so any two free tiles can make a pair:
// the search is over which tiles leave together, never over faces.
//
// Tiles that cover or flank many others are tried first; states already
// known to lead nowhere are remembered by a hash of the set of tiles left,
// so no dead end is searched twice. The search stops after a fixed number of
// expanded states, so it is bounded in time and gives the same answer on
// every machine.
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/MAHJONG_CHIP.h"

class DEAL_SEARCH {
 public:
  using PAIRS = std::vector<std::pair<MAHJONG_CHIP*, MAHJONG_CHIP*>>;

  // The tiles still to deal, in the deal's simulation order.
  explicit DEAL_SEARCH(const std::vector<MAHJONG_CHIP*>& list);

  // Looks for a clearing order; with an odd count one tile is left over.
  // Answers true when one was found within `budget` expanded states.
  bool Find(long budget);

  PAIRS pairs;                      // the removal order found; default empty
  MAHJONG_CHIP* leftover = nullptr; // the tile left by an odd count; default null
  long expanded = 0;                // states expanded by the last Find; default 0

  // The default budget: well under a second on the hardest layouts known.
  static constexpr long kDefaultBudget = 60000;

 private:
  struct NODE {
    int above = 0;   // remaining tiles covering this one from one level up; default 0
    int left = 0;    // remaining same-level neighbours one width to the left; default 0
    int right = 0;   // remaining same-level neighbours one width to the right; default 0
    std::vector<std::pair<int, int>> bearsOn;  // (tile, bearing) this one blocks; default empty
  };

  bool IsFree(int i) const;
  void Take(int i);
  void PutBack(int i);
  bool Search();

  std::vector<MAHJONG_CHIP*> tiles;      // default from the list
  std::vector<NODE> nodes;               // one per tile; default from the list
  std::vector<char> alive;               // 1 while the tile is still on the board; default all 1
  std::vector<uint64_t> keys;            // one random key per tile for the state hash; default fixed
  std::vector<int> weight;               // how much a tile's removal opens up; default from the relations
  uint64_t state = 0;                    // hash of the tiles still on the board; default all keys
  int remaining = 0;                     // tiles still on the board; default all
  long budget = 0;                       // states the present Find may still expand; default 0
  std::unordered_set<uint64_t> deadEnds; // states from which no clearing order exists; default empty
};
