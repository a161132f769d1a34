// The scripted player's choices on small boards: which faces match, which
// free pair it takes, and where it clicks a tile that others overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AutoplayBoard.h"
#include "autoplay/AutoplayPlan.h"

namespace {

// A tile of a row at column `col` on layer `level` (40 x 50, the layer
// shifts it 4 right and 4 up, as drawn).
AUTOPLAY_TILE Tile(int col, int face, bool free, int level = 0) {
  // Tile(2, 3, true, 1), for example, lands at x 184 (100 + 80 + 4) and y 96, in a 40 x 50 box.
  AUTOPLAY_TILE t;
  t.x = 100.0f + 40.0f * static_cast<float>(col) + 4.0f * static_cast<float>(level);
  t.y = 100.0f - 4.0f * static_cast<float>(level);
  t.width = 40.0f;
  t.height = 50.0f;
  t.face = face;
  t.level = level;
  t.free = free;
  return t;
}

// Returns a copy of the tile with the special flag set, so cases can wrap Tile in place.
AUTOPLAY_TILE Special(AUTOPLAY_TILE t) {
  t.special = true;
  return t;
}

AUTOPLAY_TILE Bonus(AUTOPLAY_TILE t) {
  t.bonus = true;
  return t;
}

// Going by the cases, faces 34 to 37 form one group and 38 to 41 another, while -1 matches
// nothing, not even itself.
TEST(AutoplayBoard, FacesMatchBySameFaceOrGroup) {
  struct Case {
    int a, b;
    bool match;
  } cases[] = {
      {5, 5, true},   {5, 6, false},  {34, 37, true}, {38, 41, true}, {34, 38, false},
      {33, 34, false}, {37, 38, false}, {0, 0, true},  {-1, -1, false}, {-1, 3, false},
  };
  // Each pair is checked in both orders, so the result must not depend on argument order.
  for (const Case& c : cases) {
    EXPECT_EQ(fAutoplayFacesMatch(c.a, c.b), c.match) << c.a << " " << c.b;
    EXPECT_EQ(fAutoplayFacesMatch(c.b, c.a), c.match) << c.b << " " << c.a;
  }
}

TEST(AutoplayBoard, FindsTheFreePairTheBoardOffers) {
  struct Case {
    std::string name;
    std::vector<AUTOPLAY_TILE> tiles;
    int selected;
    // These are indices into tiles; selected is the tile already picked, or -1 for none.
    int first, second;  // -1 -1: none
  } cases[] = {
      {"empty board", {}, -1, -1, -1},
      {"one free pair", {Tile(0, 3, true), Tile(1, 7, true), Tile(2, 3, true)}, -1, 0, 2},
      {"the partner is blocked", {Tile(0, 3, true), Tile(1, 3, false), Tile(2, 4, true)}, -1, -1, -1},
      {"flowers by group", {Tile(0, 35, true), Tile(1, 9, true), Tile(2, 36, true)}, -1, 0, 2},
      {"seasons by group", {Tile(0, 39, true), Tile(1, 40, true)}, -1, 0, 1},
      {"flower and season never", {Tile(0, 35, true), Tile(1, 39, true)}, -1, -1, -1},
      {"specials first", {Tile(0, 3, true), Tile(1, 3, true), Special(Tile(2, 8, true)), Special(Tile(3, 8, true))},
       -1, 2, 3},
      {"bonus before plain", {Tile(0, 3, true), Tile(1, 3, true), Bonus(Tile(2, 8, true)), Tile(3, 8, true)}, -1, 2, 3},
      {"the selected tile kept", {Tile(0, 3, true), Tile(3, 3, true, 1), Tile(6, 3, true)}, 2, 2, 1},
      {"a selected tile without partner replaced", {Tile(0, 3, true), Tile(1, 4, true), Tile(2, 3, true)}, 1, 0, 2},
      {"a blocked selection ignored", {Tile(0, 3, false), Tile(1, 3, true), Tile(2, 3, true)}, 0, 1, 2},
      // The top tile of a stack frees the one under it: taken before a
      // pair that holds nothing back.
      {"tiles that hold others first",
       {Tile(5, 2, false), Tile(5, 6, true, 1), Tile(0, 9, true), Tile(2, 9, true), Tile(8, 6, true)}, -1, 1, 4},
  };
  // When the selection has a free partner, the selection comes first, as in the kept-selection
  // case that gives 2 then 1; otherwise the selection is dropped.
  for (const Case& c : cases) {
    const AUTOPLAY_PAIR pair = fAutoplayFindPair(c.tiles, c.selected);
    EXPECT_EQ(pair.first, c.first) << c.name;
    EXPECT_EQ(pair.second, c.second) << c.name;
  }
}

TEST(AutoplayBoard, ClicksWhereTheTileShows) {
  // Tile 0 lies under tile 1, which covers its right part; tile 2 lies
  // under a tile exactly on top of it.
  const std::vector<AUTOPLAY_TILE> tiles = {Tile(0, 1, true), Tile(0, 2, true, 1), Tile(3, 3, true), Tile(3, 4, true)};
  std::vector<AUTOPLAY_TILE> shifted = tiles;
  // Tile 1 moves from x 104 to 124 and covers tile 0 (x 100 to 140) from 124 on, so only the strip
  // from 100 to 124 shows.
  shifted[1].x += 20.0f;
  // The click must fall in that uncovered strip and within tile 0's height.
  const AUTOPLAY_POINT under = fAutoplayClickPoint(shifted, 0);
  ASSERT_TRUE(under.found);
  EXPECT_LT(under.x, shifted[1].x);
  EXPECT_GE(under.x, shifted[0].x);
  EXPECT_GE(under.y, shifted[0].y);
  EXPECT_LE(under.y, shifted[0].y + shifted[0].height);

  // Nothing covers tile 1, so the click lands near its centre, at 144 by 121.
  const AUTOPLAY_POINT top = fAutoplayClickPoint(shifted, 1);
  ASSERT_TRUE(top.found);
  EXPECT_NEAR(top.x, shifted[1].x + 20.0f, 3.0f);
  EXPECT_NEAR(top.y, shifted[1].y + 25.0f, 4.0f);

  // Tiles 2 and 3 share x 220 and y 100, and tile 3, which comes later in the list, hides tile 2
  // entirely.
  EXPECT_FALSE(fAutoplayClickPoint(tiles, 2).found) << "a tile hidden by an equal tile drawn later";
  // Indices outside the list find nothing.
  EXPECT_FALSE(fAutoplayClickPoint(tiles, 7).found);
  EXPECT_FALSE(fAutoplayClickPoint(tiles, -1).found);
}

// Only the exact lowercase words level and random, or pack followed by 1 to 6, are accepted; pack
// stays 1 unless a pack number is read.
TEST(AutoplayPlan, ReadsThePlans) {
  struct Case {
    std::string value;
    bool ok;
    AUTOPLAY_PLAN::MODE mode;
    int pack;
  } cases[] = {
      {"level", true, AUTOPLAY_PLAN::level, 1}, {"pack1", true, AUTOPLAY_PLAN::whole_pack, 1},
      {"pack6", true, AUTOPLAY_PLAN::whole_pack, 6}, {"pack7", false, AUTOPLAY_PLAN::none, 1},
      {"pack0", false, AUTOPLAY_PLAN::none, 1}, {"pack", false, AUTOPLAY_PLAN::none, 1},
      {"pack12", false, AUTOPLAY_PLAN::none, 1}, {"", false, AUTOPLAY_PLAN::none, 1},
      {"Level", false, AUTOPLAY_PLAN::none, 1}, {"random", true, AUTOPLAY_PLAN::random, 1},
      {"random1", false, AUTOPLAY_PLAN::none, 1},
  };
  // A fresh plan is made for each case, so a refused value must leave mode none and pack 1.
  for (const Case& c : cases) {
    AUTOPLAY_PLAN plan;
    EXPECT_EQ(fParseAutoplayPlan(c.value, plan), c.ok) << c.value;
    EXPECT_EQ(plan.mode, c.mode) << c.value;
    EXPECT_EQ(plan.pack, c.pack) << c.value;
  }
}

}  // namespace
