/*
 * Replays a dealt board. The deal's pairs are removed in order from a list of the tiles not
 * already being removed, and each pair is checked for a match and for being free against that
 * list. Whatever remains is then cleared by repeatedly taking free matching pairs. Only the first
 * problem is kept, and cleared is true exactly when none was found.
 */
#include "LevelReplay.h"

#include <algorithm>

#include "board/MAHJONG_LAYOUT.h"

LEVEL_REPLAY fReplayDeal(MAHJONG_LAYOUT& board) {
  LEVEL_REPLAY replay;
  MAHJONG_LAYOUT::CHIPS left;
  for (MAHJONG_CHIP* chip : board.chips) {
    if (!chip->removing) left.push_back(chip);
  }
  auto take = [&left](MAHJONG_CHIP* chip) {
    const auto at = std::find(left.begin(), left.end(), chip);
    if (at == left.end()) return false;
    left.erase(at);
    return true;
  };
  int index = 0;
  for (const auto& [a, b] : board.dealPairs) {
    ++index;
    // Freedom is judged against left, so tiles of earlier pairs no longer block, while both tiles
    // of this pair still count.
    const bool freeNow = board.fCheckIsFree(a, left) && board.fCheckIsFree(b, left);
    if (replay.problem.empty()) {
      if (!a->IsPairFor(b)) {
        replay.problem = "pair " + std::to_string(index) + " does not match";
      } else if (!freeNow) {
        replay.problem = "pair " + std::to_string(index) + " is blocked when its turn comes";
      }
    }
    // Removal goes on after a problem, so the walk always reaches the last pair.
    if (!take(a) || !take(b)) {
      if (replay.problem.empty()) replay.problem = "pair " + std::to_string(index) + " is not on the board";
    }
  }
  // What is left (fixed tiles) goes by any free matching pair.
  for (bool progress = true; progress && !left.empty();) {
    progress = false;
    board.UpdatebFreeStatus(left);
    // Each pass refreshes bFree for the remainder, takes the first free matching pair in list
    // order and starts over; a pass that finds no pair ends the loop.
    for (size_t i = 0; i < left.size() && !progress; ++i) {
      for (size_t j = i + 1; j < left.size(); ++j) {
        if (left[i]->bFree && left[j]->bFree && left[i]->IsPairFor(left[j])) {
          MAHJONG_CHIP* a = left[i];
          MAHJONG_CHIP* b = left[j];
          take(a);
          take(b);
          progress = true;
          break;
        }
      }
    }
  }
  if (!left.empty() && replay.problem.empty()) {
    replay.problem = std::to_string(left.size()) + " tiles cannot be cleared";
  }
  board.fCheckIsFreeForAll();
  replay.cleared = replay.problem.empty();
  return replay;
}
