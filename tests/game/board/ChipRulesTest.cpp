// Tile matching, the free test, available moves, hint, drawing order, hit
// test and the tile's highlight tween and trail sampling.
#include <gtest/gtest.h>

#include "BoardFixtures.h"
#include "board/MAHJONG_CHIP.h"
#include "board/MAHJONG_LAYOUT.h"

using KOR::KS_VECTOR2;

// Each pair is tested both ways, so matching must be symmetric. Equal types match, and so do types
// within 34–37 or within 38–41. Rows such as 37/41 and 33/34 show that the groups never cross and
// that 33 belongs to neither group.
TEST(ChipMatching, Table) {
  struct CASE {
    int a, b;
    bool match;
  } cases[] = {
      {0, 0, true},   {0, 1, false},  {8, 9, false},  {27, 27, true}, {33, 33, true},
      {35, 34, true}, {35, 36, true}, {35, 37, true}, {35, 38, false}, {37, 41, false},
      {38, 41, true}, {39, 40, true}, {41, 41, true}, {33, 34, false}, {42, 42, true},
  };
  for (const CASE& c : cases) {
    MAHJONG_CHIP a(nullptr, KS_VECTOR2(100, 100), 0, false, false);
    MAHJONG_CHIP b(nullptr, KS_VECTOR2(200, 100), 0, false, false);
    a.type = c.a;
    b.type = c.b;
    EXPECT_EQ(a.IsPairFor(&b), c.match) << c.a << " with " << c.b;
    EXPECT_EQ(b.IsPairFor(&a), c.match) << c.b << " with " << c.a;
  }
}

// A tile's identity is its place and level, not its address: a separate tile at the same spot and
// level is refused, while the one a level above is accepted.
TEST(ChipMatching, NeverWithItselfOrItsPlace) {
  MAHJONG_CHIP a(nullptr, KS_VECTOR2(100, 100), 1, false, false);
  MAHJONG_CHIP twin(nullptr, KS_VECTOR2(100, 100), 1, false, false);
  MAHJONG_CHIP above(nullptr, KS_VECTOR2(100, 100), 2, false, false);
  a.type = twin.type = above.type = 5;
  EXPECT_FALSE(a.IsPairFor(&a));
  EXPECT_FALSE(a.IsPairFor(&twin)) << "same place and level counts as the same tile";
  EXPECT_TRUE(a.IsPairFor(&above));
  EXPECT_FALSE(a.IsPairFor(nullptr));
}

TEST(ChipMatching, GroupTestsUseTheTilesOwnNames) {
  MAHJONG_CHIP c(nullptr, KS_VECTOR2(), 0, false, false);
  c.type = 34;
  EXPECT_TRUE(c.IsSeason());
  EXPECT_FALSE(c.IsFlower());
  c.type = 41;
  EXPECT_TRUE(c.IsFlower());
  EXPECT_FALSE(c.IsSeason());
  c.type = 42;
  EXPECT_FALSE(c.IsFlower() || c.IsSeason());
}

// The fourth constructor argument sets bonus. StartKillTile records the current position, here (7,
// 8) from SetPos, as removeStart and makes the tile report not free.
TEST(ChipConstruction, Defaults) {
  MAHJONG_CHIP c(nullptr, KS_VECTOR2(3, 4), 2, true, false);
  EXPECT_EQ(c.type, -1);
  EXPECT_TRUE(c.bFree);
  EXPECT_TRUE(c.IsFree());
  EXPECT_EQ(c.homePos.x, 3.0f);
  EXPECT_EQ(c.level, 2);
  EXPECT_TRUE(c.bonus);
  EXPECT_FALSE(c.special || c.fixed || c.removing);
  c.SetPos(7, 8);
  EXPECT_EQ(c.homePos.y, 8.0f);
  c.StartKillTile();
  EXPECT_FALSE(c.IsFree());
  EXPECT_EQ(c.removeStart.x, 7.0f);
}

// The subject tile sits at (200, 200) on the given level; the others are
// placed relative to it. W = 48, H = 64.
struct NEIGHBOUR {
  float dx, dy;
  int level;
  bool removing;
};
struct FREE_CASE {
  const char* name;
  int level;
  std::vector<NEIGHBOUR> others;
  bool free;
};

// With W = 48 and H = 64, side neighbours on the same level block only at exactly ±W and within
// H/2 vertically. A tile one level up blocks within W/2 and H/2. Tiles two levels up, lower tiles
// and removing tiles never block.
TEST(FreeTest, Table) {
  GEOMETRY geometry;
  const FREE_CASE cases[] = {
      {"alone", 0, {}, true},
      {"one side at +W", 0, {{48, 0, 0, false}}, true},
      {"both sides at -W and +W", 0, {{-48, 0, 0, false}, {48, 0, 0, false}}, false},
      {"+W and +W/2 (not exactly W)", 0, {{48, 0, 0, false}, {24, 0, 0, false}}, true},
      {"-W and +W/2", 0, {{-48, 0, 0, false}, {24, 0, 0, false}}, true},
      {"both sides, one half a tile lower", 0, {{-48, 32, 0, false}, {48, 0, 0, false}}, false},
      {"both sides, one beyond half a tile", 0, {{-48, 33, 0, false}, {48, 0, 0, false}}, true},
      {"both sides at 47.5", 0, {{-48, 0, 0, false}, {47.5f, 0, 0, false}}, true},
      {"one level up, offset W/2", 0, {{24, 0, 1, false}}, false},
      {"one level up, offset W/2 + 1", 0, {{25, 0, 1, false}}, true},
      {"one level up, offset -W/2 and H/2", 0, {{-24, -32, 1, false}}, false},
      {"one level up, offset H/2 + 1", 0, {{0, 33, 1, false}}, true},
      {"two levels up, directly above", 0, {{0, 0, 2, false}}, true},
      {"lower level directly below", 1, {{0, 0, 0, false}}, true},
      {"both sides on a lower level", 1, {{-48, 0, 0, false}, {48, 0, 0, false}}, true},
      {"a removing tile above blocks nothing", 0, {{0, 0, 1, true}}, true},
      {"a removing side neighbour counts not", 0, {{-48, 0, 0, true}, {48, 0, 0, false}}, true},
  };
  for (const FREE_CASE& c : cases) {
    MAHJONG_LAYOUT board;
    MAHJONG_CHIP* subject = fAddChip(board, 200, 200, c.level);
    for (const NEIGHBOUR& n : c.others) fAddChip(board, 200 + n.dx, 200 + n.dy, n.level)->removing = n.removing;
    // Presetting the opposite answer proves that fCheckIsFree writes its result into bFree.
    subject->bFree = !c.free;
    EXPECT_EQ(board.fCheckIsFree(subject, board.chips), c.free) << c.name;
    EXPECT_EQ(subject->bFree, c.free) << c.name << ": the answer is stored in the tile";
  }
}

// The tiles sit exactly W apart, so b has neighbours at −W and +W and is blocked.
TEST(FreeTest, TilesWAPartAreBothFree) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  MAHJONG_CHIP* a = fAddChip(board, 100, 100, 0);
  MAHJONG_CHIP* b = fAddChip(board, 148, 100, 0);
  MAHJONG_CHIP* c = fAddChip(board, 196, 100, 0);
  board.fCheckIsFreeForAll();
  EXPECT_TRUE(a->bFree);
  EXPECT_FALSE(b->bFree);
  EXPECT_TRUE(c->bFree);
  // UpdatebFreeStatus checks only against the list it is given, so c no longer counts as b's
  // neighbour.
  board.UpdatebFreeStatus({a, b});
  EXPECT_TRUE(a->bFree && b->bFree) << "tested against the partial list only";
}

// A removing tile answers not free even though nothing else decides it, and its bFree is left as
// it was.
TEST(FreeTest, RemovingTileAndNull) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  MAHJONG_CHIP* a = fAddChip(board, 100, 100, 0);
  fAddChip(board, 100, 100, 1);
  a->bFree = true;
  a->removing = true;
  EXPECT_FALSE(board.fCheckIsFree(a, board.chips));
  EXPECT_TRUE(a->bFree) << "a removing tile keeps its flag";
  EXPECT_FALSE(board.fCheckIsFree(nullptr, board.chips));
}

// The count behaves like the number of free tiles that have a matching free tile later in the
// list. For {3, 7, 7, 3}, the first 3 and the first 7 each have one, which gives 2. Four 3s give
// 3, not the 6 possible pairs.
TEST(AvailableMoves, Table) {
  GEOMETRY geometry;
  struct CASE {
    const char* name;
    std::vector<int> freeTypes;
    int moves;
  } cases[] = {
      {"four free tiles of one type", {3, 3, 3, 3}, 3},
      {"two pairs of different types", {3, 7, 7, 3}, 2},
      {"three group A tiles", {34, 36, 37}, 2},
      {"group A and group B never mix", {34, 38}, 0},
      {"nothing matches", {1, 2, 3}, 0},
  };
  for (const CASE& c : cases) {
    MAHJONG_LAYOUT board;
    float x = 100;
    // Spacing the tiles 200 apart leaves every one free.
    for (int type : c.freeTypes) {
      fAddChip(board, x, 100, 0, type);
      x += 200;
    }
    board.fCheckIsFreeForAll();
    EXPECT_EQ(board.CalcAvailableMoves(), c.moves) << c.name;
    EXPECT_EQ(board.availableMoves, c.moves) << c.name;
  }
}

// The only other 3s are covered or removing, so the first tile has no partner.
TEST(AvailableMoves, BlockedAndRemovingTilesDoNotCount) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  fAddChip(board, 100, 100, 0, 3);
  fAddChip(board, 300, 100, 0, 3);            // covered below
  fAddChip(board, 300, 100, 1, 9);            // covers it
  fAddChip(board, 500, 100, 0, 3)->removing = true;
  board.fCheckIsFreeForAll();
  EXPECT_EQ(board.CalcAvailableMoves(), 0);
}

// tip1 goes to a special tile that has a partner before the earlier ordinary pair at a. Once no
// special is left, tip1 falls back to the first free tile with a partner.
TEST(Hint, PrefersASpecialPair) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  MAHJONG_CHIP* a = fAddChip(board, 100, 100, 0, 1);
  fAddChip(board, 300, 100, 0, 1);
  MAHJONG_CHIP* s1 = fAddChip(board, 500, 100, 0, 2, true);
  MAHJONG_CHIP* plain = fAddChip(board, 700, 100, 0, 2);
  MAHJONG_CHIP* s2 = fAddChip(board, 900, 100, 0, 2, true);
  board.fCheckIsFreeForAll();
  board.FindTipChips();
  EXPECT_EQ(board.tip1, s1);
  EXPECT_EQ(board.tip2, s2) << "a special partner wins over an earlier ordinary one";

  s2->special = false;
  board.FindTipChips();
  EXPECT_EQ(board.tip1, s1);
  EXPECT_EQ(board.tip2, plain) << "without a special partner, the first matching tile";

  s1->special = false;
  board.FindTipChips();
  EXPECT_EQ(board.tip1, a);

  // Action clears both hint tiles.
  board.Action();
  EXPECT_EQ(board.tip1, nullptr);
  EXPECT_EQ(board.tip2, nullptr);
}

// The special tile's only partner is covered, and the 2 has no partner, so there is no hint.
TEST(Hint, NoPairLeavesBothEmpty) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  fAddChip(board, 100, 100, 0, 1, true);
  fAddChip(board, 300, 100, 0, 2);
  fAddChip(board, 500, 100, 0, 1);
  fAddChip(board, 500, 100, 1, 9);  // the only partner is blocked
  board.fCheckIsFreeForAll();
  board.FindTipChips();
  EXPECT_EQ(board.tip1, nullptr);
  EXPECT_EQ(board.tip2, nullptr);
}

// Mode 1 sorts level ascending, so high comes last. The level-0 tiles at (500, 300), (100, 100)
// and (100, 300) have x − y of 200, 0 and −200, and come out in that order.
TEST(DrawingOrder, LevelsThenFarthestFromTheLowerLeftFirst) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  MAHJONG_CHIP* high = fAddChip(board, 100, 100, 1);
  MAHJONG_CHIP* left = fAddChip(board, 100, 300, 0);
  MAHJONG_CHIP* right = fAddChip(board, 500, 300, 0);
  MAHJONG_CHIP* top = fAddChip(board, 100, 100, 0);
  board.fSortChips(1, true, nullptr);
  EXPECT_EQ(board.chips, (MAHJONG_LAYOUT::CHIPS{right, top, left, high}));

  // Mode −1 puts higher levels first; with the position sort off, tiles on one level keep their
  // previous order.
  board.fSortChips(-1, false, nullptr);
  EXPECT_EQ(board.chips.front(), high);
  EXPECT_EQ(board.chips[1], right) << "equal levels keep their order";

  MAHJONG_LAYOUT::CHIPS list{left, high, right, top};
  // Given a list, the sort works on that list and leaves board.chips alone.
  board.fSortChips(0, true, &list);
  EXPECT_EQ(list, (MAHJONG_LAYOUT::CHIPS{left, high, right, top}))
      << "without a level sort, tiles of different levels never swap";
  list = {top, left, right};
  board.fSortChips(0, true, &list);
  EXPECT_EQ(list, (MAHJONG_LAYOUT::CHIPS{right, top, left}));
}

// At level 1 the frame starts at 200 − 24 + 5 = 181 and 200 − 32 − 5 = 163. Both far edges, 181 +
// 48 = 229 and 163 + 64 = 227, count as hits.
TEST(HitTest, FootprintShiftedByLevelEdgesIncluded) {
  GEOMETRY geometry;
  MAHJONG_CHIP c(nullptr, KS_VECTOR2(200, 200), 1, false, false);
  float x, y, w, h;
  c.GetHitFrame(x, y, w, h);
  EXPECT_EQ(x, 181.0f);
  EXPECT_EQ(y, 163.0f);
  EXPECT_EQ(w, 48.0f);
  EXPECT_EQ(h, 64.0f);
  EXPECT_TRUE(c.IsPointOnChip(181, 163));
  EXPECT_TRUE(c.IsPointOnChip(229, 227));
  EXPECT_FALSE(c.IsPointOnChip(229.5f, 200));
  EXPECT_FALSE(c.IsPointOnChip(200, 162.5f));
}

// At level 2 the body moves by two offsets, giving (210, 190). The face adds one more, giving
// (215, 185). The shadow adds (4, +4) to the body, giving (214, 194).
TEST(ChipGeometry, BodyFaceAndShadow) {
  GEOMETRY geometry;
  MAHJONG_CHIP c(nullptr, KS_VECTOR2(200, 200), 2, false, false);
  EXPECT_EQ(c.GetBodyPos().x, 210.0f);
  EXPECT_EQ(c.GetBodyPos().y, 190.0f);
  EXPECT_EQ(c.GetFacePos().x, 215.0f);
  EXPECT_EQ(c.GetFacePos().y, 185.0f);
  EXPECT_EQ(c.GetShadowPos().x, 214.0f);
  EXPECT_EQ(c.GetShadowPos().y, 194.0f) << "a negative shadow offset moves the shadow down";
  c.StartKillTile();
  c.pos = KS_VECTOR2(300, 300);
  // Before 0.1 s the shadow stays at its home spot. From 0.1 s it follows pos: 300 + 10 + 4 = 314.
  c.removeTime = 0.05f;
  EXPECT_EQ(c.GetShadowPos().x, 214.0f) << "the shadow stays home for 0.1 s";
  c.removeTime = 0.1f;
  EXPECT_EQ(c.GetShadowPos().x, 314.0f);
}

// Tweening 0 to 75 over 0.2 s in steps of 0.05 s gives 18.75, 37.5, 56.25 and 75, truncated to
// int. The step that reaches the end still reports running; the next step stops it.
TEST(HighlightTween, IntSteps) {
  int value = 0;
  PTR_ROBOT<int> robot;
  robot.Start(&value, 75, 0.2f);
  const int expected[] = {18, 37, 56, 75, 75};
  for (int i = 0; i < 5; ++i) {
    robot.Update(0.05f);
    EXPECT_EQ(value, expected[i]) << "step " << i + 1;
    EXPECT_EQ(robot.running, i < 4) << "step " << i + 1;
  }
}

// Each step of 0.016 s is longer than the whole 0.01 s tween, so nothing moves. Stop jumps
// straight to the target.
TEST(HighlightTween, StepLongerThanTheTweenIsSkipped) {
  float value = 1.0f;
  PTR_ROBOT<float> robot;
  robot.Start(&value, 5.0f, 0.01f);
  for (int i = 0; i < 10; ++i) robot.Update(0.016f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(robot.running);
  robot.Stop();
  EXPECT_EQ(value, 5.0f);
  EXPECT_FALSE(robot.running);
}

TEST(HighlightTween, ChipTweensItsHighlight) {
  MAHJONG_CHIP c(nullptr, KS_VECTOR2(), 0, false, false);
  c.highlight = 75;
  // Halfway from 75 to 0 is 37.5, which is stored as 37.
  c.StartHighLightRobot(0, 0.1f);
  c.highlightRobot.Update(0.05f);
  EXPECT_EQ(c.highlight, 37);
}

// Samples arrive every 0.025 s, which is longer than the 0.02 s interval. Even so, the trail peaks
// at 4 points, one short of the maximum of 5.
TEST(Trail, NeverHoldsTheMaximumAndShrinksAfterItsLife) {
  MOTION_TRAIL trail;
  trail.Start(0.5f, 0.02f, 5);
  trail.sprites.push_back(nullptr);  // sampling only needs a sprite to exist
  size_t most = 0;
  float x = 0;
  for (int step = 0; step < 20; ++step) {
    trail.UpdatePoints(0.025f, KS_VECTOR2(x += 1, 0));
    most = std::max(most, trail.points.size());
  }
  EXPECT_EQ(most, 4u);
  EXPECT_EQ(trail.points.front().x, x) << "newest first";
  // Past its life it loses one point per sample and gains none.
  while (trail.elapsed < trail.life) trail.UpdatePoints(0.025f, KS_VECTOR2(x += 1, 0));
  // From here, each pair of updates is one wait and one sample, and each pair removes exactly one
  // point.
  for (size_t left = trail.points.size(); left > 0; --left) {
    trail.UpdatePoints(0.025f, KS_VECTOR2());  // waits
    trail.UpdatePoints(0.025f, KS_VECTOR2());  // samples
    EXPECT_EQ(trail.points.size(), left - 1);
  }
}

// Without a sprite, UpdatePoints neither samples nor advances elapsed.
TEST(Trail, WithoutSpritesNothingHappens) {
  MOTION_TRAIL trail;
  trail.Start(1.0f, 0.0f, 5);
  trail.UpdatePoints(0.1f, KS_VECTOR2(1, 1));
  trail.UpdatePoints(0.1f, KS_VECTOR2(1, 1));
  EXPECT_TRUE(trail.points.empty());
  EXPECT_EQ(trail.elapsed, 0.0f);
}
