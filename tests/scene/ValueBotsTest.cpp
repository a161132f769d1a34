// Bots that change a float, a scale or a raster's colour, driven by scripted
// time steps and a seeded random generator.
#include <cmath>

#include "SceneFixture.h"
#include "core/KC_RANDOM.h"
#include "core/KS_EVENT.h"
#include "scene/KC_BOTS.h"

namespace scene_test {
namespace {

using namespace KOR;

// Counts the calls of the fixture's event; SetUp sets it back to 0 for each test.
int g_events = 0;
KU_EVENT_ARG countEvent(KU_EVENT_ARG) {
  ++g_events;
  return 0;
}

// Each test starts with a four-vertex raster coloured 0xFF102030 and a generator seeded with
// 12345, so the random draws are the same in each run.
class ValueBots : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events = 0;
    raster.fCreateData(4);
    raster.fSetColor(0xFF102030u);
  }
  // TearDown clears the static KC_RANDOM::_context before the fixture's generator is destroyed.
  void TearDown() override {
    delete event;
    KC_RANDOM::_context = nullptr;
  }
  int alpha(int vertex = 0) const { return raster[vertex]->color.a; }
  // rgb keeps only the low 24 bits, the colour without alpha, so blink tests can check that the
  // colour is untouched.
  uint32_t rgb(int vertex = 0) const { return static_cast<uint32_t>(raster[vertex]->color) & 0xFFFFFFu; }

  KS_EVENT* event = fCreateEvent(countEvent, "count", 0);
  KC_RANDOM random{12345};
  KS_RASTER raster;
};

// Four steps of 0.125 make exactly 0.5, so the fourth update ends the wait, writes 9, fires the
// event and finishes.
TEST_F(ValueBots, SleepSetsItsValueInTheStepThatEndsTheWait) {
  float target = 1;
  KC_BOT_SLEEP bot(&target, event, 0.5f, 9);
  sfDt = 0.125f;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bot.fUpdate(), 0);
  EXPECT_EQ(target, 1.0f);
  EXPECT_EQ(bot.fUpdate(), KOR_STATUS_FINISHED);
  EXPECT_EQ(target, 9.0f);
  EXPECT_EQ(g_events, 1);
  // With no target, no event and no delay, the bot finishes in its first update.
  KC_BOT_SLEEP nothing(nullptr, nullptr, 0, 0);
  EXPECT_EQ(nothing.fUpdate(), KOR_STATUS_FINISHED);
}

TEST_F(ValueBots, ChangeFloatAddsAtAConstantRate) {
  struct Case {
    float change, time, speed, delay;
    float expected;
    int steps;
  };
  // Each step count is the moving updates plus one that reports the finish: 4 + 1 at 10 per
  // second, 8 + 1 at 5, and one delay step + 2 + 1 at 20. Each case fires the event once, for 3 in
  // all.
  const Case cases[] = {
      {10, 0, 0, 0, 10, 5},      // one second at the whole change per second
      {10, 2, 0, 0, 10, 9},      // speed 5
      {10, 0, 20, 0.25f, 10, 4},  // time 0.5 after the delay
  };
  for (const Case& c : cases) {
    float target = 0;
    KC_BOT_CHANGE_FLOAT bot(&target, c.change, c.time, c.speed, c.delay);
    bot.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
    int steps = 0;
    const std::string log = captureLog([&] { steps = runUntilDone(bot, 0.25f); });
    EXPECT_FLOAT_EQ(target, c.expected);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(log, "\nKC_BOT_CHANGE_FLOAT killed");
  }
  EXPECT_EQ(g_events, 3);
}

TEST_F(ValueBots, BlobWobblesAboutTheEndScaleWithAShrinkingSwing) {
  KS_TRANSFORM3 t;
  KC_BOT_BLOB bot(&t, 1, 0.2f, 2, 1, 1, 1, 0, false);
  EXPECT_EQ(bot.fGetName(), "bot_blob");
  EXPECT_EQ(t.scale, KS_VECTOR3(1, 1, 0));
  sfDt = 0.0625f;
  float firstHalf = 0;
  float secondHalf = 0;
  int steps = 0;
  while (bot.fUpdate() != KOR_STATUS_FINISHED && steps < 100) {
    ++steps;
    EXPECT_EQ(t.scale.x, t.scale.y);
    EXPECT_EQ(t.scale.z, 0.0f);
    // Steps 1 to 8 are the first half second and steps 9 onwards the rest, so the two halves
    // compare the largest swing away from scale 1.
    float& half = steps <= 8 ? firstHalf : secondHalf;
    half = std::max(half, std::fabs(t.scale.x - 1.0f));
  }
  EXPECT_EQ(steps, 17) << "finishes once more than one second has passed";
  EXPECT_GT(firstHalf, 0.05f);
  EXPECT_LT(secondHalf, firstHalf / 10);

  KS_TRANSFORM3 u;
  // The looping blob starts at scale 0.5. Each return to exactly 0.5 after growing counts as one
  // restart.
  KC_BOT_BLOB looping(&u, 0.25f, 0.2f, 2, 1, 0.5f, 1, 0.125f, true);
  EXPECT_EQ(u.scale.x, 0.5f);
  int restarts = 0;
  bool grown = false;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(looping.fUpdate(), 0);
    if (u.scale.x != 0.5f) grown = true;
    if (grown && u.scale.x == 0.5f) ++restarts, grown = false;
  }
  EXPECT_GE(restarts, 5) << "a loop starts over from the start scale after each pause";
}

TEST_F(ValueBots, SwingStartsAtItsPhaseAfterTheDelay) {
  float target = 0;
  KC_BOT_SWING bot(&target, 1, 0.5f, 1, 0.25f);
  sfDt = 0.125f;
  // The first 0.125 s step is still inside the 0.25 s delay.
  bot.fUpdate();
  EXPECT_EQ(target, 0.0f);
  bot.fUpdate();
  // Once the delay ends, the target takes 0.5 × 0.85. Each later step adds the step length times a
  // cosine, as the third check's sum shows.
  EXPECT_FLOAT_EQ(target, 0.5f * 0.85f);
  bot.fUpdate();
  EXPECT_FLOAT_EQ(target, 0.5f * 0.85f + std::cos(0.625f) * 0.125f);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(bot.fUpdate(), 0);
  // A null target aborts, and the death message contains the source path.
  EXPECT_DEATH(KC_BOT_SWING(nullptr, 1, 0, 1, 0), "framework/MULTICOMPONENTS/BOTS/KC_BOT_SWING");
}

TEST_F(ValueBots, ColorFadesEveryVertexToItsGoal) {
  raster.fSetColor(0xFF000000u);
  KC_BOT_COLOR bot(&raster, 1, KS_COLOR(0x80FF0000u), 0);
  bot.fMessage(KOR_MSG_SET_EVENT, 0, 0, 0, reinterpret_cast<uintptr_t>(event));
  sfDt = 0.25f;
  // The first update leaves the colour as it was. The second moves each channel a quarter of the
  // way, with red going from 0 towards 255 and reaching 63.
  bot.fUpdate();
  EXPECT_EQ(static_cast<uint32_t>(raster[3]->color), 0xFF000000u);
  bot.fUpdate();
  EXPECT_EQ(static_cast<uint32_t>(raster[2]->color), 0xE03F0000u);  // a quarter of the way, truncated
  EXPECT_EQ(runUntilDone(bot, 0.25f), 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<uint32_t>(raster[i]->color), 0x80FF0000u);
  EXPECT_EQ(g_events, 1);
}

TEST_F(ValueBots, PulseBlinksInSeriesWithPauses) {
  KC_BOT_BLINK_PULSE bot(&raster, 10, 20, 0.25f, 0.25f, 3, 1, false, 10, 0);
  sfDt = 0.125f;
  std::vector<int> blinks;
  for (int step = 1; step <= 20; ++step) {
    // A blink shows up as a rise in m_count. At each blink, alpha lies in [10, 20) and is the same
    // on vertices 0 and 3.
    const int before = bot.m_count;
    ASSERT_EQ(bot.fUpdate(), 0);
    if (bot.m_count > before) {
      blinks.push_back(step);
      EXPECT_GE(alpha(), 10);
      EXPECT_LT(alpha(), 20);
      EXPECT_EQ(alpha(3), alpha());
      EXPECT_EQ(rgb(), 0x102030u) << "only the alpha blinks";
    }
  }
  // Three blinks a quarter second apart, a one-second pause (steps 8 to 15),
  // then the next series.
  EXPECT_EQ(blinks, (std::vector<int>{3, 5, 7, 17, 19}));

  // With 0.5 in place of 10, the bot finishes on its fifth 0.125 s update and ends with alpha back
  // at 255.
  KC_BOT_BLINK_PULSE brief(&raster, 10, 20, 0.25f, 0.25f, 3, 1, false, 0.5f, 0);
  const std::string log = captureLog([&] { EXPECT_EQ(runUntilDone(brief, 0.125f), 5); });
  EXPECT_EQ(log, "\nKC_BOT_BLINK_PULSE killed");
  EXPECT_EQ(alpha(), 255);
  EXPECT_EQ(rgb(), 0x102030u);
}

TEST_F(ValueBots, AnalogBlinkRampsToEachNewAlpha) {
  KC_BOT_BLINK_ANALOG bot(&raster, 0, 200, 0.5f, 0.5f, 0, 0, false, 0, 0);
  EXPECT_EQ(bot.fGetName(), "bot_blink_analog");
  sfDt = 0.125f;
  bot.fUpdate();
  // The seeded generator picks m_goalAlpha in the first update. It must fall below 200 for the
  // ramp checks to mean anything.
  const float goal = bot.m_goalAlpha;
  ASSERT_LT(goal, 200.0f);
  EXPECT_EQ(alpha(), static_cast<int>(255 + (goal - 255) / 4)) << "a quarter of the ramp in the first step";
  // Three more 0.125 s steps complete the 0.5 s ramp and land exactly on the goal.
  for (int i = 0; i < 3; ++i) bot.fUpdate();
  EXPECT_EQ(alpha(), static_cast<int>(goal));
  bot.fUpdate();
  EXPECT_EQ(bot.m_fromAlpha, goal) << "the next ramp starts where the last one ended";
  EXPECT_EQ(rgb(), 0x102030u);
}

TEST_F(ValueBots, LazyBlinkerFadesHoldsAndFlipsOnRequest) {
  KC_BOT_LAZY_BLINKER bot(&raster, BLINKER_FADE_OUT, 0.5f, 0.25f);
  sfDt = 0.125f;
  EXPECT_EQ(bot.fUpdate(), 0);
  EXPECT_EQ(alpha(), 255) << "idle until played";
  // A request with no delay fades out in 0.125 s steps and then holds at 0, with the state flipped
  // to FADE_IN and play stopped.
  bot.fGoToNextState(0);
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(bot.fUpdate(), 0);
    seen.push_back(alpha());
  }
  EXPECT_EQ(seen, (std::vector<int>{255, 192, 128, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bot.m_state, BLINKER_FADE_IN);
  EXPECT_FALSE(bot.fIsPlaying());
  EXPECT_EQ(rgb(), 0x102030u);

  // A 0.25 s delay keeps alpha at 0 for two steps, and the fade in then takes four more steps to
  // reach 255.
  bot.fGoToNextState(0.25f);
  bot.fUpdate();
  bot.fUpdate();
  EXPECT_EQ(alpha(), 0) << "the delay first";
  for (int i = 0; i < 4; ++i) bot.fUpdate();
  EXPECT_EQ(alpha(), 255);

  // fPlay(0, 0) keeps fading out and in. A change counts only when alpha reaches 0 or 255 and
  // differs from the last extreme seen.
  bot.fPlay(0, 0);
  int changes = 0;
  int last = alpha();
  for (int i = 0; i < 100; ++i) {
    bot.fUpdate();
    if ((alpha() == 0 || alpha() == 255) && alpha() != last) ++changes, last = alpha();
  }
  EXPECT_GE(changes, 10) << "endless play keeps fading back and forth";
}

}  // namespace
}  // namespace scene_test
