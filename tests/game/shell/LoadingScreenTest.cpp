// The loading screen's clock: each step counts at most 0.13 s, the pictures
// follow one another by the elapsed time, and it stays at least 3 s.
#include <gtest/gtest.h>

#include "core/KorGlobals.h"
#include "shell/LOADING_SCREEN.h"

namespace {

TEST(LoadingScreen, LongStepsCountAsAShortOneForTheRestOfTheStepToo) {
  LOADING_SCREEN screen(nullptr);
  KOR::sfDt = 0.5f;
  screen.fUpdate();
  EXPECT_FLOAT_EQ(screen.elapsed, 0.13f);
  EXPECT_FLOAT_EQ(KOR::sfDt, 0.13f);
  KOR::sfDt = 0.05f;
  screen.fUpdate();
  EXPECT_FLOAT_EQ(screen.elapsed, 0.18f);
}

TEST(LoadingScreen, WithoutSplashesTheFirstSecondsStayBlackThenTheTitleShows) {
  LOADING_SCREEN screen(nullptr);  // no renderer: no splash could be read
  EXPECT_EQ(screen.splash1, nullptr);
  EXPECT_EQ(screen.splash2, nullptr);
  struct Case {
    float at;
    int showing;
    bool done;
  };
  const Case cases[] = {{0.0f, 0, false}, {1.0f, 0, false}, {2.0f, 0, false}, {3.0f, 0, true}, {3.1f, 3, true}};
  for (const Case& c : cases) {
    screen.elapsed = c.at;
    EXPECT_EQ(screen.fShowing(), c.showing) << c.at;
    EXPECT_EQ(screen.fDone(), c.done) << c.at;
  }
}

TEST(LoadingScreen, LoadingThatEndsEarlyWaitsForTheSplashTime) {
  LOADING_SCREEN screen(nullptr);
  int steps = 0;
  KOR::sfDt = 1.0f / 60.0f;
  while (!screen.fDone()) {
    screen.fUpdate();
    ++steps;
  }
  EXPECT_GE(steps, 180);
  EXPECT_LE(steps, 181);
}

}  // namespace
