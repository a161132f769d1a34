// Which trophy each event announces and what the shelf shows.
#include <gtest/gtest.h>

#include <vector>

#include "progress/PLAYER_PROFILE.h"
#include "progress/TrophyRules.h"

namespace {

// Sets the experience each of the six packs asks for to the rank thresholds 0 to 200. Every other
// fact keeps its default.
TROPHY_FACTS fFacts() {
  TROPHY_FACTS facts;
  const int required[6] = {0, 40, 80, 120, 160, 200};
  for (int n = 0; n < 6; ++n) facts.packXp[n] = required[n];
  return facts;
}

// Each threshold is tried at its value and just below it, and the expected trophy depends on the
// event. For example, a score of 100000 gives trophy 1 only on a removed pair. A multiplier of
// exactly 5 gives 21 and exactly 15 gives 23, while 6 gives none. 1000 pairs give 15 and 999 give
// none. When score and multiplier both qualify, 1 is returned.
TEST(Trophies, ThresholdsOfEachEvent) {
  struct Row {
    const char* what;
    int event;
    int totalScore, tiles, bonuses, multiplier, experience;
    int due;
  };
  const Row rows[] = {
      {"score 99 999", trophy_pair_removed, 99999, 0, 0, 1, 0, 0},
      {"score 100 000", trophy_pair_removed, 100000, 0, 0, 1, 0, 1},
      {"score on another event", trophy_bonus_used, 100000, 0, 0, 1, 0, 0},
      {"multiplier 5", trophy_pair_removed, 0, 0, 0, 5, 0, 21},
      {"multiplier 6", trophy_pair_removed, 0, 0, 0, 6, 0, 0},
      {"multiplier 15", trophy_pair_removed, 0, 0, 0, 15, 0, 23},
      {"1000 pairs", trophy_pair_removed, 0, 1000, 0, 1, 0, 15},
      {"999 pairs", trophy_pair_removed, 0, 999, 0, 1, 0, 0},
      {"50 bonuses", trophy_bonus_used, 0, 0, 50, 1, 0, 18},
      {"250 bonuses", trophy_bonus_used, 0, 0, 250, 1, 0, 18},  // first in order
      {"experience 39", trophy_counting_step, 0, 0, 0, 1, 39, 0},
      {"experience 40", trophy_counting_step, 0, 0, 0, 1, 40, 4},
      {"score and multiplier", trophy_pair_removed, 200000, 0, 0, 10, 0, 1},
  };
  for (const Row& row : rows) {
    PLAYER_PROFILE player;
    player.totalScore = row.totalScore;
    player.tilesRemoved = row.tiles;
    player.bonusesUsed = row.bonuses;
    TROPHY_FACTS facts = fFacts();
    facts.multiplier = row.multiplier;
    facts.experience = row.experience;
    EXPECT_EQ(fTrophyDue(row.event, player, facts), row.due) << row.what;
  }
}

// A score of 600000 qualifies for trophies 1 and 2. Won trophies are skipped, so the next one
// comes up, and 0 means nothing is left.
TEST(Trophies, OnlyTheFirstDueIsAnnouncedAndWonOnesAreSkipped) {
  PLAYER_PROFILE player;
  player.totalScore = 600000;
  const TROPHY_FACTS facts = fFacts();
  EXPECT_EQ(fTrophyDue(trophy_pair_removed, player, facts), 1);
  player.trophies = {1};
  EXPECT_EQ(fTrophyDue(trophy_pair_removed, player, facts), 2);
  player.trophies = {1, 2};
  EXPECT_EQ(fTrophyDue(trophy_pair_removed, player, facts), 0);
}

// Completing pack 3 level 20 gives 11. Once pack 1 level 20 is also done, 9 is returned, even
// though pack 3 was just played.
TEST(Trophies, LastLevelsOfPacksAndThreeStarCounts) {
  PLAYER_PROFILE player;
  TROPHY_FACTS facts = fFacts();
  facts.pack = 3;
  facts.level = 20;
  player.SetLevel(3, 20, 1);
  EXPECT_EQ(fTrophyDue(trophy_level_complete, player, facts), 11);
  player.SetLevel(1, 20, 2);
  EXPECT_EQ(fTrophyDue(trophy_level_complete, player, facts), 9);  // a lower row first

  struct Row {
    int threeStarLevels;
    int currentStars;
    int due;
  };
  // 29 three-star levels give nothing and 30 give 24. Counts of 60 and 120 still give 24 while it
  // is unwon. A current level with 2 stars gives nothing.
  const Row rows[] = {{29, 3, 0}, {30, 3, 24}, {30, 2, 0}, {60, 3, 24}, {120, 3, 24}};
  for (const Row& row : rows) {
    PLAYER_PROFILE counted;
    int placed = 0;
    // Fills levels 1 to 19 of each pack in order, then level 20 of each pack, until the wanted
    // count is placed. 120 covers every level of all six packs.
    for (int pack = 1; pack <= 6 && placed < row.threeStarLevels; ++pack) {
      for (int level = 1; level <= 19 && placed < row.threeStarLevels; ++level, ++placed) {
        counted.SetLevel(pack, level, 3);
      }
    }
    for (int pack = 1; pack <= 6 && placed < row.threeStarLevels; ++pack, ++placed) counted.SetLevel(pack, 20, 3);
    // The level just played is pack 1 level 1; its stars decide.
    if (row.currentStars != 3) counted.SetLevel(1, 1, row.currentStars);
    // Trophies 9 to 14 are marked won so that trophies for last levels, which the level-20 entries
    // can earn, do not come first.
    counted.trophies = {9, 10, 11, 12, 13, 14};
    TROPHY_FACTS at = fFacts();
    EXPECT_EQ(fTrophyDue(trophy_level_complete, counted, at), row.due) << row.threeStarLevels;
    if (row.threeStarLevels == 120) {
      counted.trophies.insert(counted.trophies.end(), {24, 25});
      EXPECT_EQ(fTrophyDue(trophy_level_complete, counted, at), 26);
    }
  }
}

TEST(TrophyShelf, EachPlaceShowsItsBestWonTrophyOrTheConcealedFirst) {
  // Each call passes a place and the won trophies. With nothing won, place 2 shows -4, and place 3
  // with only 10 won shows -9. Place 2 with 5, 7 and 1 won shows 7, while place 1 shows 1. Place
  // 13 shows 0.
  EXPECT_EQ(TROPHY_SHELF::Card(2, {}), -4);
  EXPECT_EQ(TROPHY_SHELF::Card(2, {5, 7, 1}), 7);
  EXPECT_EQ(TROPHY_SHELF::Card(1, {5, 7, 1}), 1);
  EXPECT_EQ(TROPHY_SHELF::Card(3, {10}), -9);
  EXPECT_EQ(TROPHY_SHELF::Card(12, {26, 24}), 26);
  EXPECT_EQ(TROPHY_SHELF::Card(13, {1}), 0);
}

TEST(TrophyShelf, CardPositions) {
  struct Row {
    int number;
    float x, y;
  };
  // Positions are for a 1024 by 768 screen. Numbers 1 to 12 fall between x 415 and 741, and 13 to
  // 26 between x 1840 and 2166. Numbers 0 and 27 are placed at -1000, -1000.
  const Row rows[] = {{1, 415, 252}, {8, 741, 252}, {12, 741, 652}, {13, 1840, 252}, {26, 2166, 652},
                      {0, -1000, -1000}, {27, -1000, -1000}};
  for (const Row& row : rows) {
    float x = 0.0f;
    float y = 0.0f;
    TROPHY_SHELF::CardPos(row.number, 1024, 768, &x, &y);
    EXPECT_FLOAT_EQ(x, row.x) << row.number;
    EXPECT_FLOAT_EQ(y, row.y) << row.number;
  }
}

}  // namespace
