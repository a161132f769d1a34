#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KC_TIMER.h"
#include "core/KorGlobals.h"
#include "input/KWndProc.h"
#include "platform/PlatformEvents.h"
#include "service/KC_GAME.h"

using namespace KOR;

namespace {

uint32_t now = 0;
std::vector<uint32_t> sleeps;
uint32_t clockNow() { return now; }
void fakeSleep(uint32_t ms) {
  sleeps.push_back(ms);
  now += ms;
}

std::vector<float> updateAccAtRun;
KC_GAME* current = nullptr;
KU_EVENT_ARG onUpdate(KU_EVENT_ARG) {
  updateAccAtRun.push_back(current->updateAccumulator);
  return 0;
}

// A game service on a hand-driven clock, without any window or device.
struct Pacing : testing::Test {
  KC_GAME game;
  KC_TIMER global{&clockNow};

  void SetUp() override {
    now = 5000;
    sleeps.clear();
    updateAccAtRun.clear();
    current = &game;
    game.sleepFn = &fakeSleep;
    game.pacing.fSetClock(&clockNow);
    global.fSetClock(&clockNow);
    global.fSetGlobalDt(&sfDt);
    kcTIMER = &global;
    sfDt = 0.0f;
    _eUpdate = fCreateEvent(&onUpdate, nullptr, 0);
  }
  void TearDown() override {
    delete _eUpdate;
    _eUpdate = nullptr;
    kcTIMER = nullptr;
  }
};

}  // namespace

TEST_F(Pacing, UnlimitedRatesRunEveryPassWithoutSleeping) {
  game.upsLimit = 0;
  game.fpsLimit = 0;
  for (int i = 0; i < 5; ++i) {
    now += 3;
    game.Update();
    EXPECT_TRUE(game.timeForRender());
  }
  EXPECT_EQ(updateAccAtRun.size(), 5u);
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(Pacing, UpdateGateSleepsTheWholeMillisecondsLeft) {
  game.upsLimit = 60;
  game.Update();  // nothing accumulated: 16.67 ms left of the first slot
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0], 16u);
  EXPECT_TRUE(updateAccAtRun.empty());

  game.Update();  // 0.67 ms left: sleeps 0
  ASSERT_EQ(sleeps.size(), 2u);
  EXPECT_EQ(sleeps[1], 0u);
  EXPECT_TRUE(updateAccAtRun.empty());

  now += 1;
  game.Update();
  EXPECT_EQ(updateAccAtRun.size(), 1u);
  EXPECT_FLOAT_EQ(sfDt, 0.017f) << "the global timer measured the whole step";
}

TEST_F(Pacing, KthUpdateRunsOnceKSixtiethsHaveAccumulated) {
  game.upsLimit = 60;
  while (game.measuredUps == 0) {
    now += 1;
    game.Update();
    ASSERT_LT(now, 5000u + 3000u);
  }
  // Every run of the game's update came at or after its slot; the last one
  // is the update that closed the one-second window and is counted in it.
  ASSERT_GE(updateAccAtRun.size(), 60u);
  for (size_t k = 1; k < updateAccAtRun.size(); ++k) {
    EXPECT_GE(updateAccAtRun[k - 1] + 1e-6f, static_cast<float>(k) / 60.0f) << "update " << k;
  }
  EXPECT_EQ(game.measuredUps, static_cast<int>(updateAccAtRun.size()));
  EXPECT_EQ(game.updateCount, 0);
  EXPECT_EQ(game.updateAccumulator, 0.0f);
}

TEST_F(Pacing, FrameGateNeverSleepsAndCountsFramesPerSecond) {
  game.fpsLimit = 60;
  sfDt = 0.01f;
  int drawn = 0;
  while (game.measuredFps == 0) {
    if (game.timeForRender()) {
      game.fCountFrame();
      ++drawn;
    }
    ASSERT_LT(drawn, 500);
  }
  EXPECT_TRUE(sleeps.empty());
  // At 10 ms per pass a 60 fps gate lets every pass through once the
  // accumulator is ahead; the window closes at the first frame on or after 1 s.
  EXPECT_EQ(game.measuredFps, drawn);
  EXPECT_GE(drawn, 60);
  EXPECT_LE(drawn, 101);
}

TEST_F(Pacing, SkippedUpdateStillFeedsTheFrameGateTheLastStep) {
  game.upsLimit = 60;
  game.fpsLimit = 0;
  now += 20;
  game.Update();  // runs: sfDt = 0.020
  ASSERT_EQ(updateAccAtRun.size(), 1u);
  game.timeForRender();
  game.Update();  // skipped by the gate
  ASSERT_EQ(updateAccAtRun.size(), 1u);
  game.timeForRender();
  EXPECT_FLOAT_EQ(game.renderAccumulator, 0.04f);
}

TEST_F(Pacing, FixedStepSessionDrawsOneStepInTheGivenCount) {
  const char* argv[] = {"game", "--fixed-step"};
  ASSERT_TRUE(game.fReadCommandLine(2, argv));
  for (const int every : {1, 3}) {
    game.fixedDrawEvery = every;
    const int64_t before = game.session.fStepsRun();
    int drawn = 0;
    for (int i = 0; i < 12; ++i) {
      game.Update();
      if (game.timeForRender()) ++drawn;
    }
    EXPECT_EQ(game.session.fStepsRun() - before, 12) << "every pass runs a step";
    EXPECT_EQ(drawn, 12 / every) << "one step in " << every;
  }
}

// A live session at rest draws one pass in kRestEvery once kRestAfter frames
// in a row showed nothing new; any input event draws at once and ends the
// rest; a frame that changes something (restingFrames back to 0) too.
TEST_F(Pacing, AtRestOnlySomePassesDrawAndInputWakesAtOnce) {
  const auto drawn = [this](int passes) {
    std::string pattern;
    for (int i = 0; i < passes; ++i) {
      const bool draw = game.fDrawWhileResting();
      pattern += draw ? 'D' : '.';
      if (draw) ++game.restingFrames;  // every drawn frame equal to the last
    }
    return pattern;
  };
  EXPECT_EQ(drawn(18), "DDDDDD.....D.....D") << "six unchanged frames, then one pass in six";
  PLATFORM::WindowEvent move;
  move.kind = PLATFORM::WindowEventKind::MouseMove;
  move.logical = true;
  PLATFORM::fPushWindowEvent(move);
  KWndProc(nullptr, nullptr);
  EXPECT_EQ(drawn(8), "DDDDDD..") << "a mouse move ends the rest";
  game.restingFrames = 0;  // the last drawn frame changed the picture
  EXPECT_EQ(drawn(8), "DDDDDD..");
}
