#pragma once
// Plays a dealt board back in its dealing order, the way a player could:
// every pair must be free on the real board (fixed tiles and all) and must
// match; fixed tiles, which the deal treats as already gone, are cleared
// last by any free matching pair.
#include <string>

class MAHJONG_LAYOUT;

struct LEVEL_REPLAY {
  bool cleared = false;    // every tile could be removed; default false
  std::string problem;     // the first thing that went wrong; default empty
};

LEVEL_REPLAY fReplayDeal(MAHJONG_LAYOUT& board);
