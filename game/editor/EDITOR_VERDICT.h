#pragma once
// Whether a level can be dealt, judged with the game's own deal: the level
// is loaded into a board of its own (no window) and dealt from several
// generator states; a deal that had to pair blocked tiles counts against
// it. The game's generator and pair counters are left as they were.
#include <string>

#include "editor/EDITOR_LEVEL.h"

struct EDITOR_VERDICT {
  bool dealable = false;   // default false
  std::string text;        // "dealable" or the reason it is not; default empty
  int deals = 0;           // deals tried; default 0
  int stuck = 0;           // of them, deals left with unresolved tiles; default 0
  int fallback = 0;        // of them, deals that needed the search for a clearing order; default 0
};

// `deals` generator states 1 .. deals. The tile-set geometry globals must
// be set (the board's free rule reads them).
EDITOR_VERDICT fJudgeLevel(const EDITOR_LEVEL& level, int deals = 8);
