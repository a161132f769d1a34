// The menu screens beside the left panel (packs, level page, trophy shelf):
// leaving them from either page with each of the panel's buttons, and
// entering the next screen once per request. Driven step by step without a
// window; the replayed game_menu_leave test shows the same on screen.
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "render/KC_SPRITE.h"

namespace {

class MenuScreens : public ShellFixture {
 protected:
  // Levels 1-10 of pack 1 won: the pack's level page opens on page 2.
  static std::string TenLevelsWon() {
    std::string levels;
    for (int level = 1; level <= 10; ++level) levels += "lvl1" + std::to_string(level) + "=\"1\" ";
    return levels;
  }

  // The screen entered as the player reaches it, on the page asked for,
  // with every slide over.
  void Enter(GAME_STATE screen, int page) {
    manager->currentScreen = TITLE_SCREEN;
    manager->requestedScreen = PACKS_SCREEN;
    manager->SwitchTonewGameState();
    Steps(*manager, 60);
    ASSERT_EQ(manager->currentScreen, PACKS_SCREEN);
    ASSERT_EQ(manager->packsScreen.firstX, PACKS_SCREEN_DATA::kShownX);
    if (screen == PACK_SCREEN) {
      manager->currentPack = 1;
      manager->requestedScreen = PACK_SCREEN;
      manager->SwitchTonewGameState();
      Steps(*manager, 60);
      ASSERT_EQ(manager->levelsScreen.page, page);
    } else if (screen == TROPHIES_SCREEN) {
      ClickOn(manager->leftPanel.buttons[LEFT_PANEL_DATA::kTrophies]);
      Steps(*manager, 80);
      if (page == 2) {
        ClickOn(manager->trophyShelf.pageNext);
        Steps(*manager, 60);
      }
      ASSERT_EQ(manager->trophyShelf.page, page);
    }
    ASSERT_EQ(manager->currentScreen, screen);
    ASSERT_FALSE(manager->leftPanel.slide.active);
    ASSERT_EQ(manager->leftPanel.x, -2.0f);  // the column is in
  }

  // Alpha of the black mask (255: the screen is black under the column).
  int MaskAlpha() const { return static_cast<int>(manager->blackMask->fGetColor(0) >> 24); }
};

TEST_F(MenuScreens, EveryButtonOfTheLeftPanelLeavesEveryMenuScreenFromEitherPage) {
  enum Button { back, career, trophies };
  struct Case {
    GAME_STATE screen;
    int page;
    Button button;
    GAME_STATE leadsTo;  // the same screen: the button does nothing there
  };
  const Case cases[] = {
      {PACKS_SCREEN, 1, back, TITLE_SCREEN},      {PACKS_SCREEN, 1, career, PACKS_SCREEN},
      {PACKS_SCREEN, 1, trophies, TROPHIES_SCREEN}, {PACK_SCREEN, 1, back, PACKS_SCREEN},
      {PACK_SCREEN, 1, career, PACKS_SCREEN},     {PACK_SCREEN, 1, trophies, TROPHIES_SCREEN},
      {PACK_SCREEN, 2, back, PACKS_SCREEN},       {PACK_SCREEN, 2, career, PACKS_SCREEN},
      {PACK_SCREEN, 2, trophies, TROPHIES_SCREEN}, {TROPHIES_SCREEN, 1, back, TITLE_SCREEN},
      {TROPHIES_SCREEN, 1, career, PACKS_SCREEN}, {TROPHIES_SCREEN, 1, trophies, TROPHIES_SCREEN},
      {TROPHIES_SCREEN, 2, back, TITLE_SCREEN},   {TROPHIES_SCREEN, 2, career, PACKS_SCREEN},
      {TROPHIES_SCREEN, 2, trophies, TROPHIES_SCREEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(fGameStateName(c.screen)) + " page " + std::to_string(c.page) + " button " +
                 std::to_string(c.button));
    LoadWithAnn(0.0f, c.page == 2 ? TenLevelsWon() : "");
    Enter(c.screen, c.page);
    if (HasFatalFailure()) return;
    LEFT_PANEL_DATA& panel = manager->leftPanel;
    KOR::KC_AUTOBUTTON5* button = c.button == back       ? panel.back
                                  : c.button == career ? panel.buttons[LEFT_PANEL_DATA::kCareer]
                                                       : panel.buttons[LEFT_PANEL_DATA::kTrophies];
    ClickOn(button);
    if (c.leadsTo == c.screen) {
      Steps(*manager, 60);
      EXPECT_EQ(manager->currentScreen, c.screen);
      EXPECT_EQ(manager->requestedScreen, c.screen);
      EXPECT_EQ(MaskAlpha(), 0);
      continue;
    }
    // The content slides away in the fade time (30 steps) and the next
    // screen comes at once after it, whichever page it started from.
    ASSERT_TRUE(StepsUntil(c.leadsTo, 40));
    Steps(*manager, 40);
    EXPECT_EQ(manager->currentScreen, c.leadsTo);
    EXPECT_EQ(MaskAlpha(), 0) << "the next screen is not left under the black mask";
    if (c.leadsTo == PACKS_SCREEN) {
      EXPECT_EQ(manager->packsScreen.firstX, PACKS_SCREEN_DATA::kShownX);
    }
    if (c.leadsTo == TROPHIES_SCREEN) {
      EXPECT_EQ(manager->trophyShelf.shelf->fGetPos().x, 1024.0f);
      EXPECT_EQ(manager->leftPanel.selectedButton, LEFT_PANEL_DATA::kTrophies);
    }
    // What was left is away: the level buttons at 1590, the shelf past the window.
    if (c.screen == PACK_SCREEN) {
      EXPECT_EQ(manager->levelsScreen.firstX, LEVELS_SCREEN_DATA::kHiddenX);
    }
  }
}

// Back on the packs or the shelf slides the column and the content out
// together; both slides end in the same step and each hands over, but the
// title is entered once (a second entry from the title itself started the
// column sliding in again).
TEST_F(MenuScreens, AScreenIsEnteredOncePerRequest) {
  struct Case {
    GAME_STATE screen;
    bool back;  // Back to the title; else level 1 chosen on the level page
    const char* entered;
  };
  const Case cases[] = {{PACKS_SCREEN, true, "screen TITLE_SCREEN"},
                        {TROPHIES_SCREEN, true, "screen TITLE_SCREEN"},
                        {PACK_SCREEN, false, "screen START_LEVEL_SCREEN"}};
  // Which slide ends first depends on the step's length (the column's
  // slide out slows near its end): at some lengths both end together.
  for (const float step : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 20.0f, 1.0f / 45.0f, 0.021f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(fGameStateName(c.screen)) + " step " + std::to_string(step));
      KOR::sfDt = step;
      LoadWithAnn();
      Enter(c.screen, 1);
      if (HasFatalFailure()) return;
      testing::internal::CaptureStdout();
      ClickOn(c.back ? manager->leftPanel.back : manager->levelsScreen.buttons[0]);
      const bool arrived = StepsUntil(c.back ? TITLE_SCREEN : START_LEVEL_SCREEN, 60);
      Steps(*manager, 2);
      const std::string log = testing::internal::GetCapturedStdout();
      ASSERT_TRUE(arrived);
      const size_t first = log.find(c.entered);
      ASSERT_NE(first, std::string::npos) << log;
      EXPECT_EQ(log.find(c.entered, first + 1), std::string::npos) << "entered twice: " << log;
    }
  }
}

}  // namespace
