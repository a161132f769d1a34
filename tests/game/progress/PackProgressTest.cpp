// Levels and packs opening with the player's stars and experience, and the
// start panel's task list.
#include <gtest/gtest.h>

#include <vector>

#include "progress/LevelTasks.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PackProgress.h"

namespace {

// A fresh profile has every level locked and fNextOpenLevel returns 0, yet level 1's button is
// active.
TEST(LevelPage, OffersLevelOneAndTheLevelAfterTheLastOpenOne) {
  PLAYER_PROFILE player;
  EXPECT_TRUE(fLevelButtonActive(player, 3, 1));  // a pack with every level locked
  EXPECT_FALSE(fLevelButtonActive(player, 3, 2));
  EXPECT_EQ(fNextOpenLevel(player, 3), 0);
  // One star on levels 1..10 makes 11 the next open level; only it, not 12, gets an active button.
  for (int level = 1; level <= 10; ++level) player.SetLevel(3, level, 1);
  EXPECT_EQ(fNextOpenLevel(player, 3), 11);
  EXPECT_TRUE(fLevelButtonActive(player, 3, 11));
  EXPECT_FALSE(fLevelButtonActive(player, 3, 12));
}

TEST(LevelPage, FinishingALevelFillsTheJustOpenedList) {
  struct Row {
    int level;
    int nextStars;  // the profile's value for the level after it
    bool changes;
    int lastLevel;
  };
  // Level 10 opens 11 (the next visit then opens on page 2); a level whose
  // successor is already open changes nothing; level 20 leaves no entry.
  const Row rows[] = {{1, -1, true, 2}, {10, -1, true, 11}, {5, 2, false, 7}, {20, -1, false, 7}};
  for (const Row& row : rows) {
    PLAYER_PROFILE player;
    player.lastLevel = 7;
    player.lastPack = 4;
    // The finished level has 2 stars and its successor gets nextStars, -1 meaning locked. In row 5
    // level 6 already has 2 stars, so nothing changes and lastLevel and lastPack stay 7 and 4; row
    // 20 sets no successor and changes nothing either.
    player.SetLevel(2, row.level, 2);
    if (row.level < 20) player.SetLevel(2, row.level + 1, row.nextStars);
    std::vector<int> opened;
    EXPECT_EQ(fNoteLevelFinished(player, 2, row.level, opened), row.changes) << row.level;
    EXPECT_EQ(player.lastLevel, row.lastLevel) << row.level;
    // lastPack moves to the finished level's pack only when a level opened.
    EXPECT_EQ(player.lastPack, row.changes ? 2 : 4) << row.level;
    EXPECT_EQ(opened, row.changes ? std::vector<int>{row.level} : std::vector<int>{}) << row.level;
    if (row.changes && row.level == 10) {
      EXPECT_EQ(fNextOpenLevel(player, 2), 11);
    }
  }
}

// Stars are summed over levels that are not locked and divided with integer division, a level at 0
// stars still counting in the divisor; with the last argument true the result is 0 even with
// starred levels.
TEST(Packs, AverageStarsCountOnlyOpenLevelsOfOpenPacks) {
  PLAYER_PROFILE player;
  EXPECT_EQ(fAverageStars(player, 2, false), 0);
  player.SetLevel(2, 1, 3);
  player.SetLevel(2, 2, 2);
  player.SetLevel(2, 3, 0);
  EXPECT_EQ(fAverageStars(player, 2, false), 1);  // 5 / 3
  player.SetLevel(2, 3, 3);
  EXPECT_EQ(fAverageStars(player, 2, false), 2);  // 8 / 3
  EXPECT_EQ(fAverageStars(player, 2, true), 0);
}

// required[i] is the experience pack i + 1 needs. Row 15, starred: 15 meets required[1] and level
// 20 of pack 1 has a star, so pack 2 opens. Row 40 with pack 2 already opening returns 3; without
// it, 2, though 40 also meets pack 3's 35.
TEST(Packs, ARankCheckOpensAtMostOneReadyPack) {
  const int required[6] = {0, 15, 35, 55, 75, 95};
  struct Row {
    int experience;
    bool lastLevelStarred;  // level 20 of pack 1 (and of pack 2) has a star
    bool pack2Opening;
    int opened;
  };
  const Row rows[] = {{14, true, false, 0},  {15, true, false, 2}, {15, false, false, 0},
                      {40, true, false, 2},  {40, true, true, 3},  {40, false, true, 0}};
  for (const Row& row : rows) {
    PLAYER_PROFILE player;
    if (row.lastLevelStarred) {
      player.SetLevel(1, 20, 1);
      player.SetLevel(2, 20, 1);
    }
    const bool locked[6] = {false, true, true, true, true, true};
    const bool opening[6] = {false, row.pack2Opening, false, false, false, false};
    EXPECT_EQ(fPackToOpen(player, required, locked, opening, row.experience), row.opened)
        << row.experience << " " << row.lastLevelStarred << " " << row.pack2Opening;
  }
}

// Kind 1 is shown as minutes and seconds (150 gives "02:30", 3600 gives "60:00"), kind 0 and zero
// values are left out, a repeated kind and text is listed once, and the list is sorted by text, so
// "02:30" comes before "45".
TEST(StartPanelTasks, OrderedByTextThenKindAndListedOnceEach) {
  struct Row {
    int kind1, value1, kind2, value2;
    std::vector<std::pair<int, std::string>> listed;
  };
  const Row rows[] = {
      {2, 45, 1, 150, {{1, "02:30"}, {2, "45"}}},
      {3, 900, 0, 0, {{3, "900"}}},
      {1, 0, 2, 0, {}},
      {2, 60, 3, 60, {{2, "60"}, {3, "60"}}},  // the same text, two kinds: both shown
      {3, 60, 3, 60, {{3, "60"}}},
      {1, 59, 1, 3600, {{1, "00:59"}, {1, "60:00"}}},
  };
  for (const Row& row : rows) {
    std::vector<std::pair<int, std::string>> got;
    for (const LEVEL_TASK& task : fStartPanelTasks(row.kind1, row.value1, row.kind2, row.value2)) {
      got.emplace_back(task.kind, task.text);
    }
    EXPECT_EQ(got, row.listed) << row.kind1 << ":" << row.value1 << " " << row.kind2 << ":" << row.value2;
  }
}

}  // namespace
