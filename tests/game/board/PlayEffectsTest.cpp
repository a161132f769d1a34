// The board's effects without a window: the tweens at chosen steps, the
// trail, the slides (with the speed-up after a click), the reveal, and the
// in-level menu's blink and slot rules.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayFixture.h"
#include "board/BoardLevelName.h"
#include "board/PTR_ROBOT.h"
#include "board/QUAD_BEZIER_ROBOT.h"

TEST(PtrRobot, ValuesAtChosenStepsAndTheTargetAtTheEnd) {
  int value = 0;
  PTR_ROBOT<int> robot;
  // The tween goes from 0 to 75 over 0.2 s in steps of 0.05. Each step adds a quarter and the
  // value is cut to int, so 18.75 gives 18, 37.5 gives 37 and 56.25 gives 56, then the fourth step
  // reaches the target 75 itself.
  robot.Start(&value, 75, 0.2f);
  const int expected[5] = {18, 37, 56, 75, 75};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(robot.running) << "step " << i;
    robot.Update(0.05f);
    EXPECT_EQ(value, expected[i]) << "step " << i;
  }
  EXPECT_FALSE(robot.running) << "stops on the fifth update";

  // A tween shorter than the step never moves and keeps running.
  float f = 1.0f;
  PTR_ROBOT<float> quick;
  quick.Start(&f, 5.0f, 0.01f);
  for (int i = 0; i < 5; ++i) quick.Update(0.016f);
  EXPECT_EQ(f, 1.0f);
  EXPECT_TRUE(quick.running);
}

TEST(QuadBezierRobot, PointsAlongTheCurveAndTheEnd) {
  QUAD_BEZIER_ROBOT flight;
  // The first point is the control point and the second the end; the curve is flown over one
  // second from a start that is passed to each Update.
  flight.SetUp(KOR::KS_VECTOR2(100.0f, 0.0f), KOR::KS_VECTOR2(100.0f, 100.0f), 1.0f);
  float time = 0.0f;
  bool running = true;
  const KOR::KS_VECTOR2 start(0.0f, 0.0f);
  struct AT {
    float x, y;
  } expected[] = {{43.75f, 6.25f}, {75.0f, 25.0f}, {93.75f, 56.25f}, {100.0f, 100.0f}, {100.0f, 100.0f}};
  for (int i = 0; i < 5; ++i) {
    const KOR::KS_VECTOR2 p = flight.Update(start, &time, &running, 0.25f);
    EXPECT_NEAR(p.x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-3f) << i;
  }
  EXPECT_FALSE(running);
  // Once running is false, Update returns the zero vector instead of a point on the curve.
  const KOR::KS_VECTOR2 idle = flight.Update(start, &time, &running, 0.25f);
  EXPECT_EQ(idle.x, 0.0f);
  EXPECT_EQ(idle.y, 0.0f);
  // A step as long as the flight leaves the mover's time alone.
  time = 0.5f;
  running = true;
  const KOR::KS_VECTOR2 held = flight.Update(start, &time, &running, 1.0f);
  EXPECT_EQ(time, 0.5f);
  // With time at 0.5 the point is taken at t = 0.5: x = 2·0.5·0.5·100 + 0.25·100 = 75.
  EXPECT_NEAR(held.x, 75.0f, 1e-3f);
}

TEST(MotionTrail, KeepsFewerPointsThanItsMaximumAndEmptiesAfterItsLife) {
  MOTION_TRAIL trail;
  trail.Start(0.5f, 0.02f, 5);
  trail.sprites.push_back(nullptr);  // any sprite makes it sample
  size_t most = 0;
  float x = 0.0f;
  for (int i = 0; i < 40; ++i) {
    trail.UpdatePoints(0.01f, KOR::KS_VECTOR2(x, 0.0f));
    x += 1.0f;
    most = std::max(most, trail.points.size());
    // The count never reaches the 5 given to Start: four points at most, and the check after the
    // loop proves that four is reached.
    EXPECT_LE(trail.points.size(), 4u) << i;
  }
  EXPECT_EQ(most, 4u);
  // Past its life, each sample drops the oldest point.
  for (int i = 0; i < 40 && trail.elapsed < trail.life; ++i) trail.UpdatePoints(0.01f, KOR::KS_VECTOR2(x, 0.0f));
  size_t before = trail.points.size();
  while (!trail.points.empty()) {
    trail.UpdatePoints(0.01f, KOR::KS_VECTOR2(x, 0.0f));
    trail.UpdatePoints(0.01f, KOR::KS_VECTOR2(x, 0.0f));
    trail.UpdatePoints(0.01f, KOR::KS_VECTOR2(x, 0.0f));
    // Every three updates of 0.01 s remove exactly one point, until none remain.
    EXPECT_EQ(trail.points.size() + 1, before);
    before = trail.points.size();
  }
}

TEST_F(PLAY, SlideInLevelByLevelAndAClickSpeedsUpTheLaterLevels) {
  std::vector<TILE_AT> tiles = fPyramid({{4, 2}, {2, 2}, {2, 1}});
  for (TILE_AT& t : tiles) t.extra = R"(isspecial="1")";
  fLoadLevel(*board, fLevelXml(tiles));
  std::map<MAHJONG_CHIP*, float> home;
  // home records each tile's resting y before StartGame moves the tiles off.
  for (MAHJONG_CHIP* c : board->chips) home[c] = c->pos.y;
  KOR::sfDt = 0.05f;
  board->layerDelay = 0.0f;
  board->StartGame(1, 1);
  // StartGame lifts every tile 768 pixels above its home so that it can slide in.
  for (MAHJONG_CHIP* c : board->chips) EXPECT_FLOAT_EQ(c->pos.y, home[c] - 768.0f);
  int stepsOfLevel[3] = {0, 0, 0};
  bool clicked = false;
  for (int i = 0; i < 200 && board->showSlide.active; ++i) {
    const int level = board->slideLevel;
    // The click comes after two steps of level 0 and should speed up only the levels that start
    // later.
    if (level == 0 && stepsOfLevel[0] == 2 && !clicked) {
      input.fEventKeyUp(1);
      clicked = true;
    }
    // The board sees the key-up before input.fUpdate ends the input step, in the same order as the
    // fixture's Step.
    board->UpdateShowRobot();
    input.fUpdate();
    ++stepsOfLevel[level];
    // Levels above the sliding one wait above the screen.
    for (MAHJONG_CHIP* c : board->chips) {
      if (c->level > board->slideLevel) {
        EXPECT_LT(c->pos.y, 0.0f);
      }
    }
  }
  EXPECT_FALSE(board->showSlide.active);
  EXPECT_EQ(board->speedup, 0.0f) << "reset once the top level has arrived";
  EXPECT_GE(stepsOfLevel[0], 10) << "the level already sliding keeps its time";
  EXPECT_LE(stepsOfLevel[1], 7) << "later levels take half the time";
  EXPECT_LE(stepsOfLevel[2], 7);
  for (MAHJONG_CHIP* c : board->chips) EXPECT_NEAR(c->pos.y, home[c], 0.01f);
}

TEST_F(PLAY, SlidesAfterAShuffleBringTheTilesHomeWhileATakenPairIsStillInFlight) {
  // The game may shuffle while the last pair taken still flies off: its
  // flight sets its own place every step, and the slides must not follow it.
  fLoadLevel(*board, fLevelXml(fSpacedRow({"", "", "", ""})));
  std::map<MAHJONG_CHIP*, float> home;
  for (MAHJONG_CHIP* c : board->chips) home[c] = c->pos.y;
  // RemovePair marks the first two tiles as removing; the lambda plays their flight by writing y =
  // 50 after every slide step.
  board->RemovePair(board->chips[0], board->chips[1]);
  const auto flying = [&] {
    for (MAHJONG_CHIP* c : board->chips) {
      if (c->removing) c->pos.y = 50.0f;
    }
  };
  KOR::sfDt = 0.05f;
  board->layerDelay = 0.0f;
  // The hide slide moves the other tiles 768 pixels down, off the bottom of the screen, while the
  // flying pair keeps being overwritten.
  board->StartHideRobot();
  for (int i = 0; i < 200 && board->hideSlide.active; ++i) {
    board->UpdateHideLvlRobot();
    flying();
  }
  for (MAHJONG_CHIP* c : board->chips) {
    if (!c->removing) {
      EXPECT_NEAR(c->pos.y, home[c] + 768.0f, 0.01f) << "below the screen";
    }
  }
  // Showing again must bring back to their recorded home only the tiles that are not removing.
  board->StartShowLevel();
  for (int i = 0; i < 200 && board->showSlide.active; ++i) {
    board->UpdateShowRobot();
    flying();
  }
  EXPECT_FALSE(board->showSlide.active);
  for (MAHJONG_CHIP* c : board->chips) {
    if (!c->removing) {
      EXPECT_NEAR(c->pos.y, home[c], 0.01f) << "back home";
    }
  }
}

TEST_F(PLAY, StartShowLevelLiftsTilesBelowTheScreenByTwoScreens) {
  fLoadLevel(*board, fLevelXml(fSpacedRow({"", ""})));
  // The first tile starts at y 900, below the 768-pixel screen, and the second at 300, on it.
  board->chips[0]->SetPos(100.0f, 900.0f);
  board->chips[1]->SetPos(200.0f, 300.0f);
  board->StartShowLevel();
  // A tile already below the screen is lifted two screen heights, 900 − 1536 = −636, and its home
  // moves with it; a tile on the screen is lifted one height, 300 − 768 = −468.
  EXPECT_EQ(board->chips[0]->pos.y, 900.0f - 2 * 768.0f);
  EXPECT_EQ(board->chips[0]->homePos.y, 900.0f - 2 * 768.0f);
  EXPECT_EQ(board->chips[1]->pos.y, 300.0f - 768.0f);
}

TEST_F(PLAY, RevealHidesLayersWaitsForAClickAndShowsThemAgain) {
  std::vector<TILE_AT> tiles = fPyramid({{4, 2}, {2, 2}, {2, 1}});
  tiles.back().extra = R"(isspecial="1")";
  Start(fLevelXml(tiles));
  board->ShowSpecial();
  EXPECT_TRUE(board->revealRunning);
  // The reveal starts at the top layer, 2, and counts down as it hides the layers.
  EXPECT_EQ(board->revealLayer, 2);
  KOR::sfDt = 0.05f;
  int steps = 0;
  for (; steps < 500 && board->revealRunning; ++steps) board->UpdateEffects();
  EXPECT_FALSE(board->revealRunning);
  EXPECT_TRUE(board->revealShowing) << "waiting for a click";
  EXPECT_EQ(board->revealLayer, -1);
  // A mouse move and a release of button 1, followed by one board update, start the reveal again
  // the other way.
  input.fEventMouseMove(5, 5);
  input.fEventKeyUp(1);
  board->fUpdate();
  input.fUpdate();
  EXPECT_TRUE(board->revealRunning);
  for (steps = 0; steps < 500 && board->revealRunning; ++steps) board->UpdateEffects();
  EXPECT_FALSE(board->revealRunning);
  EXPECT_FALSE(board->revealShowing) << "the reveal is over";
  // Showing climbs back past the top layer to 3, one above the highest layer index.
  EXPECT_EQ(board->revealLayer, 3);
}

TEST_F(PLAY, RemovedPairFliesForTheFlightTimeWithItsScoreAndTrail) {
  // Two fixed special tiles of type 3 and a plain fixed pair of type 5, spaced so that all four
  // are free.
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="3" fixed="1" isspecial="1")",
                              R"(type="5" fixed="1")", R"(type="5" fixed="1")"})));
  MAHJONG_CHIP* a = board->chips[0];
  MAHJONG_CHIP* b = nullptr;
  for (MAHJONG_CHIP* c : board->chips) {
    if (c != a && c->IsPairFor(a)) b = c;
  }
  ASSERT_NE(b, nullptr);
  board->RemovePair(a, b);
  // Only one tile of the pair carries the score shown in flight, and that tile's trail holds up to
  // 6 points.
  MAHJONG_CHIP* shown = b->points != 0 ? b : a;
  EXPECT_NE(shown->points, 0);
  EXPECT_EQ(shown->trail.maxPoints, 6);
  // Hold 0.5 s and two fades of 0.25 s: gone within a second; the flight of
  // 0.6 s ends first and takes the tile with it.
  KOR::sfDt = 0.05f;
  int steps = 0;
  while (board->chips.size() == 4 && steps < 100) {
    Step();
    ++steps;
  }
  // At 0.05 s a step, the 0.6 s flight takes about 12 steps; the range 11 to 14 allows for where
  // the removal falls within a step.
  EXPECT_GE(steps, 11);
  EXPECT_LE(steps, 14);
}

TEST(GameMenu, MultiplierDigitsAndBlinkCycles) {
  GAME_MENU menu(nullptr, false);
  // A multiplier of 0 reads back as 1, so 1 is the floor, while 25 is kept as set.
  menu.MultiplierSet(0);
  EXPECT_EQ(menu.MultiplierGet(), 1);
  menu.MultiplierSet(25);
  EXPECT_EQ(menu.MultiplierGet(), 25);
  menu.blinkFade = 0.1f;
  menu.blinkHold = 0.05f;
  menu.blinkCycles = 3;
  menu.StartMultiplierBlur();
  int peaks = 0;
  bool wasHigh = false;
  int steps = 0;
  // The loop counts rises of the blur alpha to 250 or more; with three cycles there must be three
  // separate peaks before blurOn goes false.
  for (; steps < 200 && menu.blurOn; ++steps) {
    menu.UpdateEffects(0.02f);
    const bool high = menu.blurColor.a >= 250;
    if (high && !wasHigh) ++peaks;
    wasHigh = high;
  }
  EXPECT_FALSE(menu.blurOn);
  EXPECT_EQ(peaks, 3) << "fade in, hold, fade out, hold, three times";
}

TEST(GameMenu, BonusRingPercentAndTheSlotRules) {
  // fBonusPercent gives the charge over the requirement as a percent: 3 of 6 is 50 and 6 of 6 is
  // 100.
  EXPECT_EQ(GAME_MENU::fBonusPercent(3, 6), 50.0f);
  EXPECT_EQ(GAME_MENU::fBonusPercent(6, 6), 100.0f);
  GAME_MENU menu(nullptr, false);
  EXPECT_FALSE(menu.abilitySlot.IsActive()) << "only the bonus slot can be active";
  EXPECT_TRUE(menu.bonusSlot.IsActive());
  menu.bonusSlot.fSetNotActive();
  EXPECT_FALSE(menu.bonusSlot.IsActive());
  // fActivate also starts the pulse, which ends by itself once pulseCount reaches pulseCountLimit.
  menu.bonusSlot.fActivate();
  EXPECT_TRUE(menu.bonusSlot.IsActive());
  EXPECT_TRUE(menu.bonusSlot.pulseOn);
  menu.pulseScaleTime = 0.1f;
  menu.pulseFadeTime = 0.1f;
  menu.pulseDelay = 0.1f;
  menu.pulseCountLimit = 2;
  // With 0.1 s each for scale, fade and delay and a limit of 2, up to 100 updates of 0.05 s give
  // the pulse time to end.
  for (int i = 0; i < 100 && menu.bonusSlot.pulseOn; ++i) menu.UpdateEffects(0.05f);
  EXPECT_FALSE(menu.bonusSlot.pulseOn);
  EXPECT_EQ(menu.bonusSlot.pulseCount, 2);
  menu.ScoreSet(1234);
  EXPECT_EQ(menu.scoreText, "1234");
}

// As the cases show, a name is accepted only as "pk", a pack from 1 to 6, "lv" and a level from 1
// to 20, with no leading zeros and nothing before or after. Each refusal leaves pack and level at
// 0.
TEST(LevelName, ReadsPackAndLevelAndRefusesAnythingElse) {
  struct CASE {
    const char* text;
    bool ok;
    int pack, level;
  } cases[] = {{"pk2lv7", true, 2, 7}, {"pk6lv20", true, 6, 20}, {"pk1lv1", true, 1, 1},
               {"pk7lv1", false, 0, 0}, {"pk1lv21", false, 0, 0}, {"pk0lv3", false, 0, 0},
               {"pk2lv7.xml", false, 0, 0}, {"pk2lv", false, 0, 0}, {"lv2pk7", false, 0, 0},
               {"", false, 0, 0}, {"pk002lv7", false, 0, 0}, {"pk2lv7x", false, 0, 0}};
  for (const CASE& c : cases) {
    int pack = 0;
    int level = 0;
    EXPECT_EQ(fParseLevelName(c.text, pack, level), c.ok) << c.text;
    EXPECT_EQ(pack, c.pack) << c.text;
    EXPECT_EQ(level, c.level) << c.text;
  }
}
