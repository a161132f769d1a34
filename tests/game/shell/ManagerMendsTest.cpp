// Mends in the game manager: won money and experience are never lost while
// they count up, and the O cheat never lowers a star record.
#include <pugixml.hpp>

#include "ShellFixture.h"

namespace {

using ManagerMends = ShellFixture;

TEST_F(ManagerMends, CountingShowsOldTotalsWhileTheProfileKeepsTheTrueOnes) {
  LoadManager();
  PLAYER_PROFILE& player = *manager->player;
  player.name = u"Ada";
  player.money = 1000;
  player.experience = 4.0f;
  manager->counting.step = 10;
  manager->counting.startDelay = 0.0f;
  manager->counting.stepDelay = 0.0f;
  manager->currentScreen = START_LEVEL_SCREEN;
  manager->requestedScreen = GAME_SCREEN;
  manager->SwitchTonewGameState();  // remembers 1000 and 4
  player.money = 1025;              // the level paid
  player.experience = 7.0f;
  manager->currentScreen = END_LEVEL_SCREEN;
  manager->requestedScreen = PACK_SCREEN;
  manager->SwitchTonewGameState();
  ASSERT_TRUE(manager->counting.on);
  EXPECT_EQ(player.money, 1025);  // the profile is never put back
  EXPECT_EQ(manager->counting.Money(player.money), 1000);
  EXPECT_EQ(manager->counting.Experience(static_cast<int>(player.experience)), 4);

  // A save in the middle of the count writes the true totals.
  ASSERT_TRUE(manager->counting.Advance(0.0f));
  EXPECT_EQ(manager->counting.Money(player.money), 1010);
  ASSERT_TRUE(manager->SavePlayer());
  pugi::xml_document saved;
  ASSERT_TRUE(saved.load_file(manager->savePath.c_str()));
  EXPECT_NE(std::string(KOR_TEST::fReadFile(manager->savePath)).find("1025"), std::string::npos);

  std::vector<int> shown{manager->counting.Money(player.money)};
  while (manager->counting.on) {
    manager->counting.Advance(0.0f);
    shown.push_back(manager->counting.Money(player.money));
  }
  EXPECT_EQ(shown, (std::vector<int>{1010, 1020, 1025}));
  EXPECT_EQ(manager->counting.Experience(static_cast<int>(player.experience)), 7);
}

TEST_F(ManagerMends, CountingWithAZeroStepStillReachesItsTarget) {
  COUNTING_EFFECT counting;
  counting.step = 0;
  counting.Start(10, 0, 13, 0);
  for (int i = 0; i < 10 && counting.on; ++i) counting.Advance(0.0f);
  EXPECT_FALSE(counting.on);
  EXPECT_EQ(counting.Money(0), 0);  // off: the profile's own figure
  EXPECT_EQ(counting.shownMoney, 13);
}

TEST_F(ManagerMends, CheatOOnlyRaisesStars) {
  LoadManager();
  MAHJONG_CONSTS::GetInstance().cheat_mode = true;
  PLAYER_PROFILE& player = *manager->player;
  player.SetLevel(2, 1, 3);
  player.SetLevel(2, 2, 2);
  player.SetLevel(2, 3, -1);
  player.SetLevel(2, 20, 1);
  manager->currentPack = 2;
  manager->currentScreen = PACK_SCREEN;
  Release('O');
  manager->CheckCheats();
  EXPECT_EQ(player.GetLevel(2, 1), 3);
  EXPECT_EQ(player.GetLevel(2, 2), 2);
  EXPECT_EQ(player.GetLevel(2, 3), 1);
  EXPECT_EQ(player.GetLevel(2, 20), 1);  // "open" never closes a passed level

  player.SetLevel(5, 7, 3);
  manager->currentScreen = PACKS_SCREEN;
  manager->CheckCheats();
  EXPECT_EQ(player.GetLevel(5, 7), 3);
  EXPECT_EQ(player.GetLevel(6, 20), 1);
  EXPECT_EQ(player.packs[5], 1);
}

TEST_F(ManagerMends, CheatsNeedTheCheatFileAndStopOnScreensWhereTheyDoNotApply) {
  LoadManager();
  PLAYER_PROFILE& player = *manager->player;
  const int score = player.totalScore;
  manager->currentScreen = PACKS_SCREEN;
  Release('M');
  manager->CheckCheats();
  EXPECT_EQ(player.totalScore, score);  // cheat mode off
  MAHJONG_CONSTS::GetInstance().cheat_mode = true;
  manager->CheckCheats();
  EXPECT_EQ(player.totalScore, score + 100000);
  // M on the title stops the table: the later P is not looked at.
  manager->currentScreen = TITLE_SCREEN;
  ClearKeys();
  input->keys['M'] = -1;
  input->keys['H'] = -1;
  const bool menu = manager->showGameMenu;
  manager->CheckCheats();
  EXPECT_EQ(manager->showGameMenu, menu);
  EXPECT_EQ(player.totalScore, score + 100000);
}

}  // namespace
