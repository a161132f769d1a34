// Mends in the game manager: won money and experience are never lost while
// they count up, the O cheat never lowers a star record, the tutorial's end
// is saved, and a save that fails is told once while the progress waits in
// memory for the next save.
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include <pugixml.hpp>

#include "ShellFixture.h"
#include "board/MAHJONG_LAYOUT.h"
#include "shell/SELECT_PLAYER_MSG_BOX.h"
#include "shell/STORE_MESSAGE_BOX.h"

namespace {

using ManagerMends = ShellFixture;

// While one lives, no file may grow past 512 bytes, as on a full disk (a
// limit binds root too, unlike a read-only folder): every save fails and
// leaves the old file as it was.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &normal);
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = normal;
    small.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, oldHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit normal{};
  void (*oldHandler)(int) = nullptr;
};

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

// Winning level 1 ends the tutorial after the level's own saves; the end
// is saved too, or the next start teaches the level again. So is the end
// after the last message.
TEST_F(ManagerMends, TheTutorialsEndIsSaved) {
  for (const bool byWin : {true, false}) {
    SCOPED_TRACE(byWin ? "won" : "past the last message");
    LoadWithAnn();
    manager->player->tutorialShow = true;
    ASSERT_TRUE(manager->SavePlayer());
    manager->board = new MAHJONG_LAYOUT();
    manager->LoadTutorial();
    manager->currentScreen = manager->requestedScreen = GAME_SCREEN;
    if (byWin) {
      manager->tutorial.step = 5;
      manager->LevelComplete();
      Steps(*manager, 1);
    } else {
      manager->tutorial.step = 10;
      manager->NextTutMessage();
    }
    EXPECT_FALSE(manager->tutorial.running);
    EXPECT_FALSE(PLAYER_PROFILE(manager->savePath, u"Ann").tutorialShow);
  }
}

// Every save of progress that fails brings the notice (once a failure), the
// progress stays in memory, and the next save that works writes it.
TEST_F(ManagerMends, AFailedSaveIsToldAndItsProgressWrittenByTheNextSave) {
  struct Case {
    const char* name;
    std::function<void(MAHJONG_GAME_MANAGER&)> save;
  };
  const Case cases[] = {
      {"level end",
       [](MAHJONG_GAME_MANAGER& m) {
         m.board = new MAHJONG_LAYOUT();
         m.currentScreen = m.requestedScreen = GAME_SCREEN;
         m.LevelComplete();
       }},
      {"trophy taken",
       [](MAHJONG_GAME_MANAGER& m) {
         m.currentScreen = m.requestedScreen = PACKS_SCREEN;
         m.ShowTrophyMSG(1);
         m.OnTrophyOK();
       }},
      {"pack opened by the rank",
       [](MAHJONG_GAME_MANAGER& m) {
         m.currentScreen = m.requestedScreen = PACKS_SCREEN;
         m.player->experience = 40.0f;  // Novice
         m.player->SetLevel(1, 20, 1);
         m.CheckRankAndXP(true);
         ASSERT_EQ(m.player->packs[1], 1);
       }},
      {"tutorial ended",
       [](MAHJONG_GAME_MANAGER& m) {
         m.currentScreen = m.requestedScreen = GAME_SCREEN;
         m.player->tutorialShow = true;
         m.LoadTutorial();
         m.EndTutorial();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadWithAnn();
    manager->player->money = 777;
    {
      FullDisk full;
      c.save(*manager);
    }
    // The notice comes once no other box holds the screen (the trophy box
    // slides away first).
    for (int i = 0; i < 40 && !manager->generalBox->IsShowing(); ++i) Steps(*manager, 1);
    ASSERT_TRUE(manager->generalBox->IsShowing());
    EXPECT_EQ(manager->generalBox->GetQuestion(), msg_save_failed);
    EXPECT_EQ(manager->generalBox->text, u"savefailed");
    EXPECT_TRUE(manager->progressUnsaved);
    EXPECT_EQ(PLAYER_PROFILE(manager->savePath, u"Ann").money, 0) << "the old file stays whole";
    EXPECT_EQ(manager->player->money, 777) << "the progress stays in memory";
    // The notice holds the screen until OK.
    const GAME_STATE screen = manager->currentScreen;
    Steps(*manager, 40);
    EXPECT_EQ(manager->currentScreen, screen);
    ASSERT_TRUE(manager->generalBox->IsShowing());
    Release(13);
    manager->fUpdate();
    Steps(*manager, 40);
    EXPECT_FALSE(manager->generalBox->IsShowing());

    // Told once: the next failure keeps quiet.
    {
      FullDisk full;
      EXPECT_FALSE(manager->SavePlayer());
      Steps(*manager, 2);
    }
    EXPECT_FALSE(manager->generalBox->IsShowing());
    // The disk has room again: the next save writes everything.
    ASSERT_TRUE(manager->SavePlayer());
    EXPECT_FALSE(manager->progressUnsaved);
    EXPECT_EQ(PLAYER_PROFILE(manager->savePath, u"Ann").money, 777);
    // A new failure is told again.
    {
      FullDisk full;
      manager->SavePlayer();
      Steps(*manager, 1);
    }
    EXPECT_TRUE(manager->generalBox->IsShowing());
  }
}

// Deleting a player whose removal cannot be written keeps the player, in the
// file, in the list and as the current player, and the list tells why.
TEST_F(ManagerMends, APlayerWhoseDeletionCouldNotBeSavedStaysInTheList) {
  std::string file = SaveFileWithAnn("", "");
  file += "<player name=\"Bob\"/>\n";
  KOR_TEST::fWriteFile(folder / "player.xml", file);
  LoadManager();
  manager->player->LoadFromXML(u"Ann", folder / "player.xml");
  manager->LoadSelectPlayerScreeen();
  manager->currentScreen = manager->requestedScreen = SELECT_PLAYER_SCREEN;
  ASSERT_EQ(manager->players.rows.size(), 2u);
  ASSERT_EQ(manager->SelectedPlayerRow(), &manager->players.rows[0]);  // Ann, the last player
  SELECT_PLAYER_MSG_BOX* box = manager->players.box;
  box->ShowYN(msg_delete_player, nullptr, u"delete Ann?", 512.0f, 384.0f);
  {
    FullDisk full;
    manager->DeleteSelectedPlayer();
  }
  ASSERT_EQ(manager->players.rows.size(), 2u);
  EXPECT_EQ(manager->players.rows[0].name, u"Ann");
  EXPECT_EQ(manager->player->name, u"Ann");
  EXPECT_NE(KOR_TEST::fReadFile(folder / "player.xml").find("<player name=\"Ann\""), std::string::npos);
  // The question goes, then the notice comes in the list's own box.
  Steps(*manager, 40);
  ASSERT_TRUE(box->IsShowing());
  EXPECT_EQ(box->GetQuestion(), msg_save_failed);
  EXPECT_FALSE(manager->generalBox->IsShowing());
  Release(13);
  manager->fUpdate();
  Steps(*manager, 40);
  EXPECT_FALSE(box->IsShowing());

  // With room on the disk the same deletion goes through.
  box->ShowYN(msg_delete_player, nullptr, u"delete Ann?", 512.0f, 384.0f);
  manager->DeleteSelectedPlayer();
  ASSERT_EQ(manager->players.rows.size(), 1u);
  EXPECT_EQ(manager->players.rows[0].name, u"Bob");
  EXPECT_EQ(KOR_TEST::fReadFile(folder / "player.xml").find("<player name=\"Ann\""), std::string::npos);
}

}  // namespace
