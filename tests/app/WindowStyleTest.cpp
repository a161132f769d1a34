// Windowed styles and the setters, on a window-less KC_APP.
#include <gtest/gtest.h>

#include <string>

#include "app/KC_APP.h"

using KOR::KC_APP;

namespace {
// The style every windowed ApplyStyle starts from before clearing bits for false flags.
constexpr uint32_t kWindowed = KC_APP::STYLE_VISIBLE | KC_APP::STYLE_OVERLAPPEDWINDOW;

// Builds the exact text ApplyStyle prints, one labelled 1 or 0 for each flag, in the order border,
// minimize, maximize and resize.
std::string flagsLog(bool b, bool mn, bool mx, bool r) {
  auto f = [](bool v) { return v ? "1" : "0"; };
  return std::string("\nborder= ") + f(b) + "\nminimize= " + f(mn) + "\nmaximize= " + f(mx) + "\nresize= " + f(r);
}
}  // namespace

TEST(WindowStyle, DefaultsAndTheLoggedFlags) {
  KC_APP app;
  EXPECT_TRUE(app.border);
  EXPECT_FALSE(app.resize);
  EXPECT_TRUE(app.minimize);
  EXPECT_FALSE(app.maximize);
  testing::internal::CaptureStdout();
  app.ApplyStyle();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), flagsLog(true, true, false, false));
  // The default flags clear the maximize box and the thick frame, and the extended style stays 0.
  EXPECT_EQ(app.style, kWindowed & ~KC_APP::STYLE_MAXIMIZEBOX & ~KC_APP::STYLE_THICKFRAME);
  EXPECT_EQ(app.exStyle, 0u);
}

TEST(WindowStyle, EachFlagClearsItsBitWhileBordered) {
  // Each false flag clears just its own bit: minimize clears the minimize box, maximize clears the
  // maximize box and resize clears the thick frame; with all three true, the full windowed style
  // remains.
  struct Case { bool mn, mx, r; uint32_t cleared; } cases[] = {
      {true, true, true, 0},
      {false, true, true, KC_APP::STYLE_MINIMIZEBOX},
      {true, false, true, KC_APP::STYLE_MAXIMIZEBOX},
      {true, true, false, KC_APP::STYLE_THICKFRAME},
      {false, false, false, KC_APP::STYLE_MINIMIZEBOX | KC_APP::STYLE_MAXIMIZEBOX | KC_APP::STYLE_THICKFRAME},
  };
  for (const Case& c : cases) {
    KC_APP app;
    app.minimize = c.mn;
    app.maximize = c.mx;
    app.resize = c.r;
    // The log is captured only to keep it out of the test output.
    testing::internal::CaptureStdout();
    app.ApplyStyle();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(app.style, kWindowed & ~c.cleared);
  }
}

TEST(WindowStyle, WithoutBorderTheOtherFlagsHaveNoEffect) {
  // bits 0 to 7 walk through every combination of the three flags; without a border, only the
  // caption and thick frame are cleared, whatever the flags say.
  for (int bits = 0; bits < 8; ++bits) {
    KC_APP app;
    app.border = false;
    app.minimize = bits & 1;
    app.maximize = bits & 2;
    app.resize = bits & 4;
    testing::internal::CaptureStdout();
    app.ApplyStyle();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(app.style, kWindowed & ~(KC_APP::STYLE_CAPTION | KC_APP::STYLE_THICKFRAME)) << bits;
  }
}

// In a window the setters store their flags. In full screen they leave the defaults, ApplyStyle
// prints nothing, and the popup style set by fResizeWindow stays.
TEST(WindowStyle, SettersApplyInAWindowAndChangeNothingInFullScreen) {
  KC_APP app;
  testing::internal::CaptureStdout();
  app.fStyleResize(true);
  app.fStyleBorder(false);
  app.fStyleMaximize(true);
  app.fStyleMinimize(false);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(app.resize);
  EXPECT_FALSE(app.border);
  EXPECT_TRUE(app.maximize);
  EXPECT_FALSE(app.minimize);

  KC_APP full;
  full.fResizeWindow(1024, 768, true, true);
  const uint32_t style = full.style;
  testing::internal::CaptureStdout();
  full.fStyleBorder(false);
  full.fStyleResize(true);
  full.fStyleMaximize(true);
  full.fStyleMinimize(false);
  full.ApplyStyle();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing is applied in full screen";
  EXPECT_TRUE(full.border);
  EXPECT_FALSE(full.resize);
  EXPECT_FALSE(full.maximize);
  EXPECT_TRUE(full.minimize);
  EXPECT_EQ(full.style, style);
}

TEST(WindowStyle, OuterSizeOfAWindowlessClientIsTheClientSize) {
  KC_APP app;
  int w = 0, h = 0;
  // With no window there are no borders to add, so the outer size equals the client size.
  app.getRealWindowSize(1024, 768, &w, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
}
