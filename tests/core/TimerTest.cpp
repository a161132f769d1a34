/*
 * Drives KC_TIMER from a fake clock counted in thousandths of a second. fUpdate returns the step
 * in seconds, copies it through the global pointer, adds it to total and clamps it to stepLimit.
 */
#include <gtest/gtest.h>

#include "core/KC_TIMER.h"

namespace {
uint32_t fakeNow = 0;
uint32_t fakeClock() { return fakeNow; }
}  // namespace

TEST(Timer, StepsFollowTheClock) {
  fakeNow = 1000;
  KOR::KC_TIMER t(&fakeClock);
  float global = -1.0f;
  t.fSetGlobalDt(&global);

  fakeNow += 1;
  EXPECT_FLOAT_EQ(t.fUpdate(), 0.001f);
  EXPECT_FLOAT_EQ(global, 0.001f);

  fakeNow += 250;
  EXPECT_FLOAT_EQ(t.fUpdate(), 0.25f);
  EXPECT_FLOAT_EQ(t.total, 0.251f);

  t.stepLimit = 0.1f;
  fakeNow += 250;
  EXPECT_FLOAT_EQ(t.fUpdate(), 0.1f);
  EXPECT_FLOAT_EQ(global, 0.1f);
}

TEST(Timer, CounterWrapGivesTrueSpan) {
  fakeNow = 0xFFFFFFF0u;
  KOR::KC_TIMER t(&fakeClock);
  // 0xFFFFFFF0 + 0x20 wraps to 0x10, but the unsigned difference is still 0x20 = 32 ticks, which
  // is 0.032 s.
  fakeNow += 0x20u;  // wraps past zero
  EXPECT_FLOAT_EQ(t.fUpdate(), 0.032f);
}
