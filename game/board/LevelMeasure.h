#pragma once
// How hard a level plays: the level is dealt by the game's deal from
// generator states 0 .. deals-1, and each deal is played by the two
// simulated players of LevelPlayers.h, once on the dealt board alone and
// once with the shuffle bonus as the game runs it. The level tool prints
// these measures for whole packs; the editor shows one figure of them for
// the layout being drawn, measured on a thread of its own.
#include <atomic>
#include <string>

#include "board/LevelPlayers.h"

namespace pugi {
class xml_document;
}

// One level's measures over its deals.
struct LEVEL_MEASURE {
  std::string label;          // "pk1lv7"; default empty
  int pack = 0;               // from the level's name; default 0
  int number = 0;             // default 0
  size_t tiles = 0;           // tiles of the level file; default 0
  int deals = 0;              // deals played; default 0
  int wins[player_kinds][2] = {};       // by player and shuffle bonus off/on; default 0
  long winPairs[player_kinds][2] = {};  // pairs removed, summed over the wins; default 0
  long shufflesUsed[player_kinds] = {}; // bonus uses with the bonus on; default 0
  long goldMoves = 0;         // the deal's own pairs to reach every special, summed; default 0
  bool movesTask = false;     // the level has a moves task; default false
  int movesValue = 0;         // its value as written (0: the deal's own count); default 0
  int movesMet = 0;           // wins of the greedy player with the bonus that meet it; default 0

  double Share(LEVEL_PLAYER_KIND kind, bool shuffles) const {
    return deals > 0 ? static_cast<double>(wins[kind][shuffles]) / deals : 0.0;
  }
  double MeanPairs(LEVEL_PLAYER_KIND kind, bool shuffles) const {
    return wins[kind][shuffles] > 0 ? static_cast<double>(winPairs[kind][shuffles]) / wins[kind][shuffles] : 0.0;
  }
  // Share of the greedy player's wins with the bonus that meet the moves task.
  double MovesShare() const {
    const int w = wins[player_greedy][1];
    return w > 0 ? static_cast<double>(movesMet) / w : 0.0;
  }
};

// Measures the level `doc` (named `name` for the board's log) on `board`,
// which is loaded afresh for every deal. The deal draws from a generator and
// pair counters of the measure's own and keeps its log lines to itself, so
// nothing of the game's is read or changed besides the tile-set geometry:
// the board may be used on another thread as long as it was made (and is
// destroyed) where the game's boards are. `recover`: the pairs that recharge
// the shuffle bonus (fShuffleRecover). When `cancel` turns true the measure
// stops between two plays and answers false; `measure` then holds the deals
// finished so far.
bool fMeasureLevel(MAHJONG_LAYOUT& board, const std::string& name, const pugi::xml_document& doc, int deals,
                   int recover, LEVEL_MEASURE& measure, const std::atomic<bool>* cancel = nullptr);
