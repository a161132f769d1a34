// The two tweens of the game shell at chosen times.
#include <gtest/gtest.h>

#include "board/FADE_IN_OUT_ROBOT.h"
#include "board/SLIDE_ROBOT.h"
#include "render/KC_SPRITE.h"

namespace {

struct SlideCase {
  float from, to, duration;
  int steps;
  float dt;
  float expected;
  bool active;
};

TEST(SlideRobot, ValuesAtChosenTimes) {
  const SlideCase cases[] = {
      {-300.0f, 384.0f, 0.5f, 0, 0.1f, -300.0f, true},    // just started
      {-300.0f, 384.0f, 0.5f, 1, 0.1f, -163.2f, true},    // a fifth of the way
      {-300.0f, 384.0f, 0.5f, 3, 0.1f, 110.4f, true},     // three fifths
      {-300.0f, 384.0f, 0.5f, 4, 0.1f, 247.2f, true},     // four fifths
      {-300.0f, 384.0f, 0.5f, 6, 0.1f, 384.0f, false},    // stopped at the end
      {0.0f, 450.0f, 1.0f, 1, 2.0f, 450.0f, false},       // one long step ends it
      {384.0f, -300.0f, 0.5f, 1, 0.1f, 248.91f, true},    // towards a negative end: a slower first step
      {10.0f, 20.0f, 0.0f, 1, 0.1f, 20.0f, false},        // no length: at the end at once
  };
  for (const SlideCase& c : cases) {
    SLIDE_ROBOT robot;
    robot.Start(c.from, c.to, c.duration);
    for (int i = 0; i < c.steps; ++i) robot.Update(c.dt);
    EXPECT_NEAR(robot.Get(), c.expected, 0.01f) << c.from << "->" << c.to << " after " << c.steps;
    EXPECT_EQ(robot.active, c.active) << c.from << "->" << c.to << " after " << c.steps;
  }
}

TEST(SlideRobot, NegativeEndEasesOutAfterFourFifths) {
  SLIDE_ROBOT robot;
  robot.Start(0.0f, -300.0f, 1.0f);
  EXPECT_FLOAT_EQ(robot.factor, 0.9875f);
  robot.Update(0.5f);  // first step already runs at 1
  EXPECT_FLOAT_EQ(robot.factor, 1.0f);
  robot.Update(0.35f);  // past 0.8: the clock slows a little each step
  EXPECT_FLOAT_EQ(robot.factor, 1.0f - 0.0002f);
  robot.Update(0.05f);
  EXPECT_FLOAT_EQ(robot.factor, 1.0f - 0.0004f);
  EXPECT_NEAR(robot.elapsed, 0.5f * 0.9875f + 0.35f + 0.05f * 0.9998f, 1e-5f);
}

KOR::KS_TEXTURE texture(0, 64, 64);

int Alpha(const KOR::KC_SPRITE& sprite) { return static_cast<int>(sprite.fGetColor(2) >> 24); }

TEST(FadeRobot, AlphaAtChosenTimesKeepsColour) {
  struct Case {
    bool in;
    int steps;
    float dt;
    int alpha;
    bool active;
  };
  const Case cases[] = {
      {true, 0, 0.125f, 0, true},    {true, 1, 0.125f, 63, true},   {true, 2, 0.125f, 127, true},
      {true, 2, 0.25f, 255, false},  {false, 0, 0.125f, 255, true}, {false, 1, 0.125f, 191, true},
      {false, 3, 0.125f, 63, true},  {false, 4, 0.125f, 0, false},
      {true, 1, 0.6f, 0, true},  // a step as long as the fade is skipped
  };
  for (const Case& c : cases) {
    KOR::KC_SPRITE sprite(&texture);
    sprite.fSetColor(KOR::KS_COLOR(0x80123456u));
    FADE_IN_OUT_ROBOT fade;
    fade.Start(&sprite, 0.5f, c.in);
    for (int i = 0; i < c.steps; ++i) fade.Update(c.dt);
    EXPECT_EQ(Alpha(sprite), c.alpha) << (c.in ? "in " : "out ") << c.steps;
    EXPECT_EQ(sprite.fGetColor(0) & 0xFFFFFFu, 0x123456u);
    EXPECT_EQ(fade.active, c.active);
  }
}

TEST(FadeRobot, NoLengthEndsAtOnce) {
  KOR::KC_SPRITE sprite(&texture);
  FADE_IN_OUT_ROBOT fade;
  fade.Start(&sprite, 0.0f, true);
  fade.Update(1.0f / 60.0f);
  EXPECT_FALSE(fade.active);
  EXPECT_EQ(Alpha(sprite), 255);
}

}  // namespace
