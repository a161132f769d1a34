// New players and the bonus bookkeeping the board runs when a level starts.
#include "ProgressFixture.h"
#include "progress/PLAYER_PROFILE.h"

namespace progress_test {
namespace {

// Worked example: id 2 at improvement 3 gives 6. For ids 1 and 2, improvements 0, 5 and -1 give
// the same as 1; ids outside 1..4 keep the recover they started with.
TEST(ProfileBonus, RecoverFollowsTheTableOfIdAndImprovement) {
  struct Row {
    int id, improvement, expected;
  };
  const Row rows[] = {
      {1, 4, 10}, {1, 3, 12}, {1, 2, 13}, {1, 1, 15}, {1, 0, 15}, {1, 5, 15},
      {2, 4, 4},  {2, 3, 6},  {2, 2, 8},  {2, 1, 10}, {2, -1, 10},
      {3, 4, 1},  {3, 3, 2},  {3, 2, 3},  {3, 0, 4},
      {4, 4, 2},  {4, 3, 4},  {4, 2, 6},  {4, 1, 8},
      {5, 4, 33}, {0, 2, 33},  // other ids keep their value
  };
  for (const Row& row : rows) {
    PLAYER_PROFILE p;
    // Fields in order id, recover, charge, improvement, set; recover starts at 33 so an unchanged
    // value shows.
    p.bonuses = {{row.id, 33, 0, row.improvement, 0}};
    // The method prints each result and that exact text is checked, so stdout is captured around
    // the call.
    testing::internal::CaptureStdout();
    p.CalculateRecoveryRates();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.bonuses[0].recover, row.expected) << "id " << row.id << " improvement " << row.improvement;
    EXPECT_EQ(log, "\nbonus id==" + std::to_string(row.id) + " rec = " + std::to_string(row.expected));
  }
}

// Charge becomes recover only where set is non-zero (8 and 4 here); the unplaced bonus keeps its
// charge of 3.
TEST(ProfileBonus, RechargeReadiesOnlyPlacedBonuses) {
  PLAYER_PROFILE p;
  p.bonuses = {{1, 15, 3, 0, 0}, {2, 8, 1, 2, 1}, {3, 4, 0, 0, 7}};
  p.RechargeBonus();
  EXPECT_EQ(p.bonuses[0].charge, 3);
  EXPECT_EQ(p.bonuses[1].charge, 8);
  EXPECT_EQ(p.bonuses[2].charge, 4);
}

// Values set beforehand, including filePath, money, trophies and a level, must all be replaced by
// new-player values.
TEST(ProfileBonus, NewPlayerHasTheNewPlayerValues) {
  PLAYER_PROFILE p;
  p.filePath = "somewhere";
  p.money = 5;
  p.trophies = {1};
  p.SetLevel(2, 3, 3);
  p.InitNewPlayer(u"Neo");
  EXPECT_EQ(p.name, u"Neo");
  EXPECT_TRUE(p.filePath.empty());
  EXPECT_EQ(p.money, 0);
  EXPECT_EQ(p.abilitySlots, 1);
  EXPECT_EQ(p.bonusSlots, 1);
  EXPECT_EQ(p.lastPack, 1);
  EXPECT_EQ(p.lastLevel, 1);
  EXPECT_FLOAT_EQ(p.soundVolume, 0.5f);
  EXPECT_TRUE(p.customCursor);
  EXPECT_TRUE(p.fullScreen);
  EXPECT_TRUE(p.tutorialShow);
  EXPECT_FALSE(p.tilesShadowing);
  EXPECT_EQ(p.tileSet, "2");
  EXPECT_TRUE(p.trophies.empty());
  EXPECT_EQ(p.GetLevel(2, 3), -1);
  ASSERT_EQ(p.bonuses.size(), 4u);
  // Only bonus 2 and ability 3 start improved.
  const int bonusImprovement[] = {0, 1, 0, 0};
  const int abilityImprovement[] = {0, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.bonuses[size_t(i)].id, i + 1);
    EXPECT_EQ(p.bonuses[size_t(i)].improvement, bonusImprovement[i]);
    EXPECT_EQ(p.abilities[size_t(i)].id, i + 1);
    EXPECT_EQ(p.abilities[size_t(i)].improvement, abilityImprovement[i]);
    EXPECT_EQ(p.abilities[size_t(i)].set, 0);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.bonusSlot[i] + p.abilitySlot[i], 0);
}

}  // namespace
}  // namespace progress_test
