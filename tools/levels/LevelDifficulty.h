#pragma once
// `ivory-levels difficulty`: how hard each level plays. Every level is dealt
// by the game from generator states 0 .. deals-1, and each deal is played by
// the two simulated players of the board's LevelPlayers.h, once on the dealt
// board alone and once with the shuffle bonus as the game runs it (the
// board's LevelMeasure.h).
#include <cstdio>
#include <string>
#include <vector>

#include "board/LevelMeasure.h"

struct LEVEL_DIFFICULTY_OPTIONS {
  int deals = 40;                  // generator states per level; default 40
  std::string curveFile;           // target curve to check against; default none
  std::string chartFile;           // PNG of the curve to write; default none
  std::string tilesFile;           // geometry as for check; default the packs' own or the shipped one
  std::vector<std::string> paths;  // level files, designs, folders, packs, Resources folders; default empty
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
