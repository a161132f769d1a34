#pragma once
// The difficulty chart: every measured level's win share for both players,
// without and with the shuffle bonus, over the target band of its pack.
#include <cstdio>
#include <string>
#include <vector>

#include "LevelDifficulty.h"

struct LEVEL_CURVE;

// Writes a PNG; false (with a line on out) when it cannot be written.
bool fWriteDifficultyChart(const std::vector<LEVEL_MEASURE>& measures, const LEVEL_CURVE* curve,
                           const std::string& file, FILE* out);
