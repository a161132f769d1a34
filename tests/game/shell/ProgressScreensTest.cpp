// The pack, level, start and end screens and the rank and trophy checks of
// the game manager, driven step by step without a window.
#include <gtest/gtest.h>

#include <string>

#include "board/MAHJONG_LAYOUT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_UI.h"
#include "progress/PLAYER_PROFILE.h"
#include "ShellFixture.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/TROPHY.h"
#include "support/TestFiles.h"

namespace {

// Loads Ann at a chosen experience and gives the manager a board and the save file's text to check
// against.
class ProgressScreens : public ShellFixture {
 protected:
  void Load(float experience = 0.0f) { LoadWithAnn(experience); }

  // A board with one task of each kind given, as a level file would have it.
  void GiveBoard(int kind1, int value1, int kind2, int value2) {
    // Each call sets a fresh layout on the manager with only the two tasks filled; every other
    // field keeps its default.
    manager->board = new MAHJONG_LAYOUT();
    manager->board->task1Kind = kind1;
    manager->board->task1Value = value1;
    manager->board->task2Kind = kind2;
    manager->board->task2Value = value2;
  }

  // The whole save file as text, so tests can search it for single attributes.
  std::string SaveFile() { return KOR_TEST::fReadFile(folder / "player.xml"); }
};

TEST_F(ProgressScreens, FinishingALevelListsItsSuccessorAndTheEndPanelLeadsOn) {
  struct Case {
    int level;
    GAME_STATE leadsTo;
    std::vector<int> justOpened;
    int lastLevel;
  };
  // Level 10 opens level 11 on the pack's second page; level 20 is the pack's last, so the panel
  // leads to the packs, nothing is listed as just opened and the last level falls back to 1; level
  // 4 opens 5.
  const Case cases[] = {{10, PACK_SCREEN, {10}, 11}, {20, PACKS_SCREEN, {}, 1}, {4, PACK_SCREEN, {4}, 5}};
  for (const Case& c : cases) {
    Load();
    PLAYER_PROFILE& player = *manager->player;
    manager->currentPack = 2;
    manager->currentLevel = c.level;
    // Two stars on the level before it is completed, so it counts as won.
    player.SetLevel(2, c.level, 2);
    GiveBoard(task_moves, 45, task_time, 150);
    // Current and requested screen are both the game, as during play, so LevelComplete starts from
    // a settled state.
    manager->currentScreen = GAME_SCREEN;
    manager->requestedScreen = GAME_SCREEN;
    manager->LevelComplete();
    EXPECT_EQ(manager->currentScreen, END_LEVEL_SCREEN);
    EXPECT_EQ(manager->levelsScreen.justOpened, c.justOpened) << c.level;
    EXPECT_EQ(player.lastLevel, c.lastLevel) << c.level;
    // For level 20 the stored last level is 1, so the save-file search is left out there.
    if (c.level < 20) {
      EXPECT_NE(SaveFile().find("lastlevel=\"" + std::to_string(c.lastLevel) + "\""), std::string::npos);
    }

    // The panel comes down; Enter waits until it is up, then leads on.
    Steps(*manager, 60);
    EXPECT_EQ(manager->currentScreen, END_LEVEL_SCREEN);
    Release(13);
    manager->fUpdate();
    EXPECT_EQ(manager->requestedScreen, c.leadsTo) << c.level;
    ASSERT_TRUE(StepsUntil(c.leadsTo)) << c.level;
    // Buttons are counted from 0: index 10 is level 11, now open, and index 11 is level 12, still
    // locked.
    if (c.level == 10) {
      // The next visit to the pack opens on page 2, where level 11 waits.
      EXPECT_EQ(manager->levelsScreen.page, 2);
      EXPECT_NE(manager->levelsScreen.buttons[10]->fGetState(), KETEC::BTN_NOT_ACTIVE);
      EXPECT_EQ(manager->levelsScreen.buttons[11]->fGetState(), KETEC::BTN_NOT_ACTIVE);
    }
    if (c.level == 20) {
      EXPECT_TRUE(manager->levelsScreen.justOpened.empty());
    }
  }
}

TEST_F(ProgressScreens, TheStartPanelComesDownOverTheBoardAndOkStartsPlay) {
  Load();
  GiveBoard(task_moves, 45, task_time, 150);
  manager->LoadStartLevelScreen();
  ASSERT_EQ(manager->startPanel.tasks.size(), 2u);
  // The time task of 150 seconds is shown as minutes and seconds: 150 = 2 * 60 + 30, hence 02:30.
  EXPECT_EQ(manager->startPanel.tasks[0].text, "02:30");
  manager->currentScreen = PACK_SCREEN;
  manager->requestedScreen = START_LEVEL_SCREEN;
  manager->SwitchTonewGameState();
  // The panel starts above the window: sliding in, it never counts as gone.
  for (int i = 0; i < 90; ++i) {
    Steps(*manager, 1);
    ASSERT_EQ(manager->requestedScreen, START_LEVEL_SCREEN) << i;
    ASSERT_FALSE(manager->board->hideSlide.active) << i;
  }
  EXPECT_FLOAT_EQ(manager->startPanel.panel->fGetPos().y, 384.0f);
  Release(13);
  manager->fUpdate();
  EXPECT_EQ(manager->requestedScreen, GAME_SCREEN);
  // After OK the board's hint interval equals ability_tip_lvl3 from MAHJONG_CONSTS for Ann at
  // experience 0.
  EXPECT_EQ(manager->board->hintInterval, MAHJONG_CONSTS::GetInstance().ability_tip_lvl3);
  EXPECT_TRUE(StepsUntil(GAME_SCREEN));
}

TEST_F(ProgressScreens, QuitFromPlayHidesTheLevelThenShowsTheLevelPage) {
  Load();
  GiveBoard(task_none, 0, task_none, 0);
  manager->LoadStartLevelScreen();
  manager->currentScreen = GAME_SCREEN;
  // The quit question answered as if the player had confirmed it during play.
  manager->OnGameAnswer(msg_want2quit);
  Steps(*manager, 1);
  EXPECT_EQ(manager->currentScreen, START_LEVEL_SCREEN);
  EXPECT_TRUE(manager->menuSlide.active);  // the in-level menu goes first
  EXPECT_TRUE(StepsUntil(PACK_SCREEN));
  // The board is released by the time the level page is reached.
  EXPECT_EQ(manager->board, nullptr);
}

TEST_F(ProgressScreens, LockedPacksTellWhyTheyAreLocked) {
  struct Case {
    float experience;
    int pack;
    MSG_QUESTION notice;
  };
  // Pack 2 asks for Novice (40), pack 3 for Experienced (80).
  const Case cases[] = {{40.0f, 2, msg_lastlevelpack}, {40.0f, 3, msg_rank2low}, {0.0f, 2, msg_rank2low},
                        {85.0f, 3, msg_lastlevelpack}};
  for (const Case& c : cases) {
    Load(c.experience);
    manager->CheckRankAndXP(false);
    manager->currentScreen = PACKS_SCREEN;
    manager->requestedScreen = PACKS_SCREEN;
    // A page slide toward 450 and ten steps move the pack buttons before the release is aimed at
    // one.
    manager->packsScreen.pageSlide.Start(manager->packsScreen.firstX, 450.0f, 0.1f);
    Steps(*manager, 10);
    ReleaseOver(manager->packsScreen.packs[c.pack - 1].button);
    manager->fUpdate();
    ASSERT_TRUE(manager->generalBox->IsShowing()) << c.experience << " " << c.pack;
    EXPECT_EQ(manager->generalBox->GetQuestion(), c.notice) << c.experience << " " << c.pack;
  }
}

TEST_F(ProgressScreens, TheRankCheckOpensOnePackOnceItsRankAndTheLastLevelBeforeAreReached) {
  struct Case {
    float experience;
    bool lastLevelStarred;
    int opened;  // 0: none
  };
  // 39 is one short of Novice; 40 without the last level starred opens nothing; 200 still opens
  // only pack 2, one pack per check.
  const Case cases[] = {{39.0f, true, 0}, {40.0f, false, 0}, {40.0f, true, 2}, {200.0f, true, 2}};
  for (const Case& c : cases) {
    Load(c.experience);
    PLAYER_PROFILE& player = *manager->player;
    if (c.lastLevelStarred) {
      // One star on level 20 of packs 1 to 5 meets the last-level condition of every later pack.
      for (int pack = 1; pack <= 5; ++pack) player.SetLevel(pack, 20, 1);
    }
    manager->CheckRankAndXP(true);
    for (int pack = 2; pack <= 6; ++pack) {
      // packs is indexed from 0: entry pack - 1 is 1 for an opened pack and 0 for a closed one.
      EXPECT_EQ(player.packs[pack - 1], pack == c.opened ? 1 : 0) << c.experience << " pack " << pack;
    }
    // With true the rank flash is set in every case, even when no pack opens; with false it stays
    // off.
    EXPECT_TRUE(manager->leftPanel.rankFlash);
    if (c.opened != 0) {
      EXPECT_TRUE(manager->packsScreen.packs[c.opened - 1].openedNow);
      EXPECT_EQ(player.lastPack, c.opened);
      EXPECT_NE(SaveFile().find("<packs id" + std::to_string(c.opened)), std::string::npos);
    }
  }
}

// The rank check follows the counter's shown experience, yet the saved file must hold the player's
// real 42 XP and 900 money, not the counted values.
TEST_F(ProgressScreens, APackOpenedWhileTheWonExperienceIsCountedSavesTheTrueTotals) {
  Load(39.0f);
  PLAYER_PROFILE& player = *manager->player;
  player.SetLevel(1, 20, 3);
  player.experience = 42.0f;
  player.money = 900;
  manager->counting.Start(100, 39, 900, 42);
  manager->CheckRankAndXP(true);  // the shown 39 is below the rank
  EXPECT_EQ(player.packs[1], 0);
  // Raising the shown experience to 40 reaches Novice, so the second check opens pack 2.
  manager->counting.shownExperience = 40;
  manager->CheckRankAndXP(true);
  EXPECT_EQ(player.packs[1], 1);
  const std::string saved = SaveFile();
  EXPECT_NE(saved.find("XP=\"42\""), std::string::npos);
  EXPECT_NE(saved.find("money=\"900\""), std::string::npos);
}

TEST_F(ProgressScreens, RankTitleAndBarFollowTheExperience) {
  struct Case {
    float experience;
    const char* title;
    int nextXp;
    float share;
  };
  // At 60 the bar lies halfway from Novice (40) to the next rank (80): (60 - 40) / (80 - 40) =
  // 0.5; at the top rank there is no next rank, so 0, and the bar is full.
  const Case cases[] = {{0.0f, "Candidate", 40, 0.0f}, {60.0f, "Novice", 80, 0.5f}, {250.0f, "Grand Master", 0, 1.0f}};
  for (const Case& c : cases) {
    Load(c.experience);
    manager->CheckRankAndXP(false);
    EXPECT_EQ(manager->trophyShelf.rankKey, c.title);
    EXPECT_EQ(manager->leftPanel.nextRankXp, c.nextXp);
    EXPECT_FLOAT_EQ(manager->trophyShelf.barShare, c.share);
    EXPECT_FALSE(manager->leftPanel.rankFlash);
  }
}

TEST_F(ProgressScreens, AnAnnouncedTrophyIsThePlayersOnceOkIsPressed) {
  Load();
  PLAYER_PROFILE& player = *manager->player;
  // 99999 is just under the total score the first trophy needs; 100000 reaches it.
  player.totalScore = 99999;
  manager->CheckTrophies(100501);
  EXPECT_FALSE(manager->trophyBox->IsShowing());
  player.totalScore = 100000;
  player.tilesRemoved = 1000;
  manager->currentScreen = PACKS_SCREEN;
  manager->CheckTrophies(100501);
  ASSERT_TRUE(manager->trophyBox->IsShowing());
  EXPECT_EQ(manager->trophyShelf.announcedNumber, 1);  // the first due only
  // Announced but not yet the player's: the trophy is added and saved only when the box is
  // answered.
  EXPECT_TRUE(player.trophies.empty());
  Release(13);
  manager->fUpdate();
  EXPECT_EQ(player.trophies, std::vector<int>{1});
  EXPECT_NE(SaveFile().find("id1=\"\""), std::string::npos);
  // The next pair brings the next one.
  manager->trophyBox->Hide();
  // With trophy 1 owned, the same check announces the next one due, number 15.
  manager->CheckTrophies(100501);
  EXPECT_EQ(manager->trophyShelf.announcedNumber, 15);
}

TEST_F(ProgressScreens, TheShelfIsRebuiltWholeEachTimeItLoads) {
  Load();
  manager->player->trophies = {5, 7, 1};
  // Loading three times must still leave one set of cards in the shelf's own order, as the numbers
  // at indices 1 and 2 show.
  for (int n = 0; n < 3; ++n) manager->LoadTrophies();
  EXPECT_EQ(manager->trophyShelf.cards[1]->number, 7);
  EXPECT_EQ(manager->trophyShelf.cards[2]->number, 9);
  manager->currentScreen = PACKS_SCREEN;
  manager->requestedScreen = TROPHIES_SCREEN;
  manager->SwitchTonewGameState();
  Steps(*manager, 60);
  // Slid in: page 1's left card stands at its place.
  float x = 0.0f;
  float y = 0.0f;
  manager->trophyShelf.cards[0]->fGetPos(&x, &y);
  EXPECT_FLOAT_EQ(x, 415.0f);
  EXPECT_FLOAT_EQ(y, 252.0f);
}

}  // namespace

TEST_F(ProgressScreens, CareerInTheLeftPanelLeadsToThePacksFromTheLevelPageAndTheShelf) {
  // The level page keeps Career marked but active: a selected button would
  // take no clicks, and the way back to the packs would be Back alone.
  struct Case {
    GAME_STATE screen;
    int marked;
  };
  const Case cases[] = {{PACK_SCREEN, LEFT_PANEL_DATA::kCareer}, {TROPHIES_SCREEN, LEFT_PANEL_DATA::kTrophies}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Load();
    manager->currentPack = 1;
    manager->LoadLevelButtons();
    // Moving the column by minus its x brings it in without waiting for a slide.
    manager->fMoveLeftPanel(-manager->leftPanel.x);  // slid in
    // The screen is set as both current and requested, so nothing is pending before the click.
    manager->currentScreen = manager->requestedScreen = c.screen;
    manager->leftPanel.selectedButton = c.marked;
    KOR::KC_AUTOBUTTON5* career = manager->leftPanel.buttons[LEFT_PANEL_DATA::kCareer];
    ASSERT_NE(career, nullptr);
    // The button's area is enlarged to 100 by 100 so the mouse, 10 px right of and below its
    // position, lies inside it.
    career->m_area->m_size = 100.0f;
    career->m_area->m_height = 100.0f;
    input->mouse.current.x = static_cast<int>(career->fGetPos().x) + 10;
    input->mouse.current.y = static_cast<int>(career->fGetPos().y) + 10;
    // Two steps with the mouse resting over the button, then a press in one update and a release
    // in the next make a whole click.
    Steps(*manager, 2);
    input->keys[1] = 1;
    manager->fUpdate();
    Release(1);
    manager->fUpdate();
    EXPECT_EQ(manager->requestedScreen, PACKS_SCREEN);
    EXPECT_TRUE(StepsUntil(PACKS_SCREEN));
  }
}
