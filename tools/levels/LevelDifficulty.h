#pragma once
// `ivory-levels difficulty`: how hard each level plays. Every level is dealt
// by the game from generator states 0 .. deals-1, and each deal is played by
// the two simulated players of LevelPlayers.h, once on the dealt board alone
// and once with the shuffle bonus as the game runs it.
#include <cstdio>
#include <string>
#include <vector>

#include "LevelPlayers.h"

struct LEVEL_DIFFICULTY_OPTIONS {
  int deals = 40;                  // generator states per level; default 40
  std::string curveFile;           // target curve to check against; default none
  std::string chartFile;           // PNG of the curve to write; default none
  std::string tilesFile;           // geometry as for check; default the packs' own or the shipped one
  std::vector<std::string> paths;  // level files, designs, folders, packs, Resources folders; default empty
};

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

// Spearman's rank correlation of ys against xs (average ranks for ties); 0
// when either has no spread.
double fSpearman(const std::vector<double>& xs, const std::vector<double>& ys);

// Measures every level the paths name; false (with a line on out) when a
// path could not be read.
bool fMeasureLevels(const std::vector<std::string>& paths, const std::string& tilesFile, int deals,
                    std::vector<LEVEL_MEASURE>& measures, FILE* out);

// Prints the per-level table and the per-pack summary.
void fPrintDifficulty(const std::vector<LEVEL_MEASURE>& measures, FILE* out);

// The whole command; answers the exit status (0 fine, 1 outside the curve or
// unreadable, 2 nothing measured or a bad curve file).
int fLevelDifficulty(const LEVEL_DIFFICULTY_OPTIONS& options, FILE* out);
