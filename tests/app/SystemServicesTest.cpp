// The cursor display counter and the small system services.
#include <gtest/gtest.h>

#include "app/KC_APP.h"
#include "platform/PlatformWindow.h"

// Hiding steps the counter down until it is below 0, and showing steps it up until it is at or
// above 0, always by at least one step: starting from -2, one show goes to -1 and then to 0 and
// stops there.
TEST(Cursor, ShowAndHideStepTheDisplayCounterAcrossZero) {
  KOR::KC_APP app;
  app.fMouseShowEX(false);
  EXPECT_EQ(KOR::PLATFORM::fCursorCounter(), -1) << "hiding stops at the first value below 0";
  app.fMouseShowEX(false);
  EXPECT_EQ(KOR::PLATFORM::fCursorCounter(), -2) << "and always takes at least one step";
  app.fMouseShowEX(true);
  EXPECT_EQ(KOR::PLATFORM::fCursorCounter(), 0);
  app.fMouseShowEX(true);
  EXPECT_EQ(KOR::PLATFORM::fCursorCounter(), 1);
  app.fMouseShowEX(false);
  EXPECT_EQ(KOR::PLATFORM::fCursorCounter(), -1);
  app.fMouseShowEX(true);
  EXPECT_EQ(KOR::PLATFORM::fCursorCounter(), 0);
}

// The counter is read before and compared afterwards to show that fMouseShow only records the flag
// and never steps it.
TEST(Cursor, TheShownFlagIsOnlyStored) {
  KOR::KC_APP app;
  const int counter = KOR::PLATFORM::fCursorCounter();
  app.fMouseShow(false);
  EXPECT_FALSE(app.fGetMouseState());
  app.fMouseShow(true);
  EXPECT_TRUE(app.fGetMouseState());
  EXPECT_EQ(KOR::PLATFORM::fCursorCounter(), counter);
}

TEST(SystemServices, MemoryClockAndUrl) {
  KOR::KC_APP app;
  const uint32_t bytes = app.fGetMemoryUsing();
  EXPECT_GT(bytes, 0u);
  // memoryCounters holds the last value fGetMemoryUsing measured.
  EXPECT_EQ(app.memoryCounters, bytes);
  // The upper bound allows for rounding up: for example, 3,500,000 bytes gives 3 + 1 = 4 MB.
  EXPECT_LE(app.fGetMemoryUsingMB(), bytes / 1048576u + 1u);
  uint32_t stored = 0;
  const uint32_t now = KOR::KC_APP::fGetSystemTime(&stored);
  EXPECT_EQ(stored, now);
  // Null and empty addresses are both refused.
  EXPECT_FALSE(KOR::KC_APP::fOpenURL(nullptr));
  EXPECT_FALSE(KOR::KC_APP::fOpenURL(""));
}

// A new KC_APP has no window and takes its desktop fields from the system resolution when it is
// constructed.
TEST(SystemServices, InitialValues) {
  KOR::KC_APP app;
  EXPECT_EQ(app.fGetWindow(), nullptr);
  EXPECT_EQ(app.width, 1024);
  EXPECT_EQ(app.height, 768);
  EXPECT_FALSE(app.fullScreen);
  EXPECT_FALSE(app.desktopResolution);
  EXPECT_FLOAT_EQ(app.scale, 1.0f);
  EXPECT_EQ(app.style, 0u);
  const KOR::KS_POINT desktop = KOR::KC_APP::fGetSystemResolution();
  EXPECT_EQ(app.desktopWidth, desktop.x);
  EXPECT_EQ(app.desktopHeight, desktop.y);
}
