// The editor's verdict on small layouts: odd, stuck, fine, and one the
// game's deal clears only through its search for a clearing order. The
// verdict leaves the game's generator and pair counters as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "board/BoardGlobals.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "editor/EDITOR_VERDICT.h"
#include "game/board/BoardFixtures.h"

namespace {

EDITOR_LEVEL fLevel(const std::vector<EDITOR_TILE>& tiles, int specsTotal = 0) {
  EDITOR_LEVEL level;
  level.tiles = tiles;
  level.specsTotal = specsTotal;
  return level;
}

EDITOR_TILE fAt(int x, int y, int level, bool gold = false) {
  EDITOR_TILE t;
  t.x = x;
  t.y = y;
  t.level = level;
  t.special = gold;
  return t;
}

}  // namespace

TEST(EditorVerdict, SmallLayouts) {
  GEOMETRY geometry;
  struct CASE {
    const char* what;
    EDITOR_LEVEL level;
    bool dealable;
    const char* text;
    int fallback;  // deals that needed the search
  };
  const CASE cases[] = {
      {"empty", fLevel({}), false, "no tiles", 0},
      {"odd", fLevel({fAt(1, 1, 0, true), fAt(3, 1, 0), fAt(5, 1, 0)}), false, "odd count: 3 tiles", 0},
      {"no gold", fLevel({fAt(1, 1, 0), fAt(3, 1, 0)}), false, "no gold tile: mark at least one", 0},
      {"more gold kept than marked", fLevel({fAt(1, 1, 0, true), fAt(3, 1, 0)}, 2), false,
       "keeps 2 gold tiles of 1 marked", 0},
      // A tower of four: only its top is ever free.
      {"stuck", fLevel({fAt(5, 5, 0, true), fAt(5, 5, 1), fAt(5, 5, 2), fAt(5, 5, 3)}), false,
       "unresolved tiles in 8 of 8 deals", 0},
      {"fine", fLevel({fAt(1, 1, 0, true), fAt(3, 1, 0), fAt(5, 1, 0), fAt(7, 1, 0), fAt(2, 1, 1), fAt(6, 1, 1)}),
       true, "dealable", 0},
      // A tower of four, a row of two and two loose tiles: the game's deal
      // pairs the loose tiles with each other too early and is left with the
      // tower; the searched order pairs the tower's tiles with the others.
      {"needs the search",
       fLevel({fAt(4, 4, 0, true), fAt(6, 2, 0), fAt(6, 2, 1), fAt(6, 2, 2), fAt(8, 6, 0), fAt(6, 2, 3), fAt(2, 4, 0),
               fAt(2, 2, 0)}),
       true, "dealable", 8},
  };
  KOR::KC_RANDOM outer(777);
  KOR::kcRANDOM = &outer;
  tilescounter[5] = 1;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const EDITOR_VERDICT v = fJudgeLevel(c.level);
    EXPECT_EQ(v.dealable, c.dealable);
    EXPECT_EQ(v.text, c.text);
    EXPECT_EQ(v.fallback, c.fallback);
  }
  EXPECT_EQ(KOR::kcRANDOM, &outer);
  EXPECT_EQ(outer.state, KOR::KC_RANDOM(777).state);
  EXPECT_EQ(tilescounter[5], 1);
  tilescounter[5] = 0;
  KOR::kcRANDOM = nullptr;
}
