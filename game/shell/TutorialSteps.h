#pragma once
// What each of the tutorial's ten steps points at, apart from any picture:
// the kind of tile pair a step marks, the pair it marks on a board, and
// whether the pair of the step after it can be taken yet.
//
// The groups are named as the tile pictures draw them: flowers are types
// 34-37 and seasons 38-41, the way the help page and the messages name
// them.
#include <vector>

class MAHJONG_CHIP;

enum class TUTORIAL_KIND { none, any, flowers, seasons, bonus, special };

inline constexpr int kTutorialSteps = 10;

// The pair kind a step marks; none for the steps that point at a button.
TUTORIAL_KIND fTutorialKind(int step);
bool fTutorialQualifies(const MAHJONG_CHIP* tile, TUTORIAL_KIND kind);
bool fIsFlowerPicture(int type);
bool fIsSeasonPicture(int type);

struct TUTORIAL_PAIR {
  MAHJONG_CHIP* a = nullptr;
  MAHJONG_CHIP* b = nullptr;
  bool found() const { return a != nullptr && b != nullptr; }
};

// The free pair a step marks: A is the last free tile of the kind that has
// a free partner (for flowers and seasons one of another picture), B the
// last such partner. None when no pair of the kind is free.
TUTORIAL_PAIR fTutorialPair(const std::vector<MAHJONG_CHIP*>& tiles, TUTORIAL_KIND kind);

// After a pair was taken at steps 4, 5, 7 and 8 the next message waits
// until the pair it would mark is free (any free tile of the next step's
// kind with a free partner).
bool fNextTutorialPairReady(const std::vector<MAHJONG_CHIP*>& tiles, int step);

// No two tiles left on the board (those flying away not counted) make a
// pair of the kind: for flowers and seasons fewer than two pictures of the
// group remain, for bonus and gold tiles none has a partner left. A step
// waiting for such a pair would wait forever, so it moves on instead.
bool fTutorialPairGone(const std::vector<MAHJONG_CHIP*>& tiles, TUTORIAL_KIND kind);
bool fNextTutorialPairGone(const std::vector<MAHJONG_CHIP*>& tiles, int step);

// Where the tile frame goes for a tile: its base place moved by its level.
struct TUTORIAL_POINT {
  float x = 0.0f;
  float y = 0.0f;
};
TUTORIAL_POINT fTileFramePos(const MAHJONG_CHIP* tile);
