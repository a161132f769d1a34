// The game manager's loading stages and its screen state machine, driven
// without a window: every (screen, event) pair of the table below must end
// on the screen it names.
#include <functional>

#include "ShellFixture.h"
#include "board/MAHJONG_LAYOUT.h"
#include "shell/STORE_MESSAGE_BOX.h"

namespace {

using ManagerFlow = ShellFixture;

TEST_F(ManagerFlow, LoadingStagesNeverShowFortyAndEndOnTheTitle) {
  const std::vector<int> seen = LoadManager();
  EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(manager->currentScreen, TITLE_SCREEN);
  ASSERT_NE(manager->player, nullptr);  // CheckPlayer made the save file and its player
  EXPECT_NE(manager->generalBox, nullptr);
  EXPECT_NE(manager->regularFont, nullptr);
  int percent = 100;
  manager->Initialize(percent);
  EXPECT_EQ(percent, 100);
}

TEST_F(ManagerFlow, MissingTextsShowTheirKeysAndTheExitLinkIsChecked) {
  LoadManager();
  // No text table here: every text is its key, never an empty line.
  EXPECT_EQ(manager->Text("want2quit"), u"want2quit");
  EXPECT_EQ(manager->texts.at("level_fail"), u"level_fail");
  EXPECT_EQ(manager->RankName("Grand Master"), u"Grand Master");
  EXPECT_EQ(manager->PackName(6), u"Azure Dragon");
  EXPECT_TRUE(manager->credits.empty());
  EXPECT_TRUE(manager->urlMissing);
}

struct FlowCase {
  const char* name;
  GAME_STATE from;
  std::function<void(MAHJONG_GAME_MANAGER&)> event;
  GAME_STATE current;
  GAME_STATE requested;
};

TEST_F(ManagerFlow, ScreenEventTable) {
  const auto request = [](GAME_STATE to) {
    return [to](MAHJONG_GAME_MANAGER& m) {
      m.requestedScreen = to;
      m.SwitchTonewGameState();
    };
  };
  const auto answer = [](MSG_QUESTION id) { return [id](MAHJONG_GAME_MANAGER& m) { m.OnGameAnswer(id); }; };
  const FlowCase cases[] = {
      {"title: Play with comics seen", TITLE_SCREEN, request(PACKS_SCREEN), PACKS_SCREEN, PACKS_SCREEN},
      {"title: Play, comics not seen", TITLE_SCREEN, request(START_COMICS), START_COMICS, START_COMICS},
      {"opening comics end", START_COMICS, request(PACKS_SCREEN), PACKS_SCREEN, PACKS_SCREEN},
      {"closing comics: Next", END_COMICS, request(PACKS_SCREEN), PACKS_SCREEN, PACKS_SCREEN},
      {"packs: an open pack", PACKS_SCREEN, request(PACK_SCREEN), PACK_SCREEN, PACK_SCREEN},
      {"packs: Trophies", PACKS_SCREEN, request(TROPHIES_SCREEN), TROPHIES_SCREEN, TROPHIES_SCREEN},
      {"trophies: Career", TROPHIES_SCREEN, request(PACKS_SCREEN), PACKS_SCREEN, PACKS_SCREEN},
      {"trophies: Back", TROPHIES_SCREEN, request(TITLE_SCREEN), TITLE_SCREEN, TITLE_SCREEN},
      {"level page: Back", PACK_SCREEN, request(PACKS_SCREEN), PACKS_SCREEN, PACKS_SCREEN},
      {"level page: a level", PACK_SCREEN, request(START_LEVEL_SCREEN), START_LEVEL_SCREEN, START_LEVEL_SCREEN},
      {"start panel: OK", START_LEVEL_SCREEN, request(GAME_SCREEN), GAME_SCREEN, GAME_SCREEN},
      {"level play: quit confirmed", GAME_SCREEN, answer(msg_want2quit), START_LEVEL_SCREEN, PACK_SCREEN},
      {"level play: restart confirmed", GAME_SCREEN, answer(msg_restartlevel), GAME_SCREEN, START_LEVEL_SCREEN},
      {"level play: level lost", GAME_SCREEN, answer(msg_level_fail), GAME_SCREEN, START_LEVEL_SCREEN},
      {"level play: bonus can help", GAME_SCREEN, answer(msg_no_moves_but_bonus), GAME_SCREEN, GAME_SCREEN},
      {"end panel: last level of a pack", END_LEVEL_SCREEN, request(PACKS_SCREEN), PACKS_SCREEN, PACKS_SCREEN},
      {"end panel: otherwise", END_LEVEL_SCREEN, request(PACK_SCREEN), PACK_SCREEN, PACK_SCREEN},
      {"end panel: closing comics", END_LEVEL_SCREEN, request(END_COMICS), END_COMICS, END_COMICS},
  };
  LoadManager();
  for (const FlowCase& c : cases) {
    manager->currentScreen = c.from;
    manager->requestedScreen = c.from;
    c.event(*manager);
    EXPECT_EQ(manager->currentScreen, c.current) << c.name;
    EXPECT_EQ(manager->requestedScreen, c.requested) << c.name;
  }
}

TEST_F(ManagerFlow, BoardResultsOpenTheirQuestionsByIdAndTheAnswerActsOnTheId) {
  LoadManager();
  struct Case {
    int result;
    MSG_QUESTION question;
    bool yesNo;
  };
  const Case cases[] = {{100505, msg_restartlevel, true},
                        {100507, msg_level_fail, false},
                        {100508, msg_no_moves_but_bonus, false},
                        {-108, msg_want2quit, true}};
  for (const Case& c : cases) {
    manager->currentScreen = GAME_SCREEN;
    manager->OnBoardResult(c.result);
    ASSERT_TRUE(manager->generalBox->IsShowing()) << c.result;
    EXPECT_EQ(manager->generalBox->GetQuestion(), c.question) << c.result;
    EXPECT_EQ(manager->generalBox->showYN, c.yesNo) << c.result;
    manager->generalBox->Hide();
  }
  // Options and help open their overlays; nothing else happens on a pair.
  manager->OnBoardResult(100504);
  EXPECT_TRUE(manager->optionsOpen);
  manager->OnBoardResult(100506);
  EXPECT_TRUE(manager->helpOpen);
}

// While the tutorial holds every tile for its ability (step 3) or bonus
// (step 7) button, a pair landing finds no moves by design: no box, the
// level goes on. At any other step, or without the tutorial, no moves is
// still the level's end.
TEST_F(ManagerFlow, TheTutorialsHeldBoardIsNoLostLevel) {
  LoadManager();
  struct Case {
    bool running;
    int step;
    int result;
    bool box;
  };
  const Case cases[] = {{true, 3, 100507, false}, {true, 7, 100507, false}, {true, 3, 100508, false},
                        {true, 4, 100507, true},  {true, 2, 100507, true},  {false, 3, 100507, true},
                        {true, 4, 100508, true}};
  for (const Case& c : cases) {
    manager->currentScreen = GAME_SCREEN;
    manager->tutorial.running = c.running;
    manager->tutorial.step = c.step;
    manager->OnBoardResult(c.result);
    EXPECT_EQ(manager->generalBox->IsShowing(), c.box) << c.running << " " << c.step << " " << c.result;
    if (manager->generalBox->IsShowing()) manager->generalBox->Hide();
  }
  manager->tutorial.running = false;
}

TEST_F(ManagerFlow, QuitFromTheLevelGoesThroughTheBoxToTheLevelPage) {
  LoadManager();
  // A board is needed for the level-play update to run at all.
  manager->board = new MAHJONG_LAYOUT();
  manager->currentScreen = GAME_SCREEN;
  manager->OnBoardResult(-108);
  Release(13);  // Enter answers Yes
  manager->fUpdate();
  EXPECT_EQ(manager->currentScreen, START_LEVEL_SCREEN);
  EXPECT_EQ(manager->requestedScreen, PACK_SCREEN);
  EXPECT_TRUE(manager->generalBox->IsHiding());
}

TEST_F(ManagerFlow, RestartWaitsForTheBoardToHideThenEntersTheStartScreen) {
  LoadManager();
  manager->board = new MAHJONG_LAYOUT();  // an empty board hides at once
  manager->currentScreen = GAME_SCREEN;
  manager->requestedScreen = GAME_SCREEN;
  manager->OnBoardResult(100505);
  Release(13);
  manager->fUpdate();  // Yes: the board starts hiding
  EXPECT_EQ(manager->currentScreen, GAME_SCREEN);
  EXPECT_EQ(manager->requestedScreen, START_LEVEL_SCREEN);
  Steps(*manager, 1);  // hidden: dealt again, the start panel comes
  EXPECT_EQ(manager->currentScreen, START_LEVEL_SCREEN);
  EXPECT_EQ(manager->LevelFileName(), "pk1lv1.xml");
}

}  // namespace
