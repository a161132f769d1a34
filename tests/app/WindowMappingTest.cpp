// Full-screen scale and offset, and the screen/client to logical mapping.
#include <gtest/gtest.h>

#include <string>

#include "app/KC_APP.h"

namespace {

// A window-less KC_APP on a chosen desktop.
struct App : KOR::KC_APP {
  // The desktop and logical sizes are written directly and no window exists, so updateStretch
  // works from these fields alone.
  App(int dw, int dh, int w = 1024, int h = 768) {
    desktopWidth = dw;
    desktopHeight = dh;
    width = w;
    height = h;
  }
  void fullScreenOn(bool desktopFlag) {
    fullScreen = true;
    desktopResolution = desktopFlag;
    // updateStretch is reached through the subclass; the tests call it only with fullScreen set.
    updateStretch();
  }
};

}  // namespace

TEST(WindowStretch, ScaleAndOffsetFitTheLogicalAreaIntoTheDesktop) {
  // Scale is the smaller of dw/w and dh/h, and the offset centres the scaled area: at 1920x1080,
  // min(1.875, 1.40625) = 1.40625, 1024 * 1.40625 = 1440, and (1920 - 1440) / 2 = 240; at
  // 1280x1024 the scale is 1.25 and (1024 - 960) / 2 = 32. An unknown 0x0 desktop gives scale 1
  // rather than 0.
  struct Case { int dw, dh, w, h; float scale, ox, oy; } cases[] = {
      {1920, 1080, 1024, 768, 1.40625f, 240.0f, 0.0f},   // bars at the sides
      {1280, 1024, 1024, 768, 1.25f, 0.0f, 32.0f},       // bars above and below
      {1024, 768, 1024, 768, 1.0f, 0.0f, 0.0f},          // same size
      {800, 600, 1024, 768, 0.78125f, 0.0f, 0.0f},       // smaller desktop
      {2560, 1080, 1024, 768, 1.40625f, 560.0f, 0.0f},
      {0, 0, 1024, 768, 1.0f, 0.0f, 0.0f},               // no display known
  };
  for (const Case& c : cases) {
    App app(c.dw, c.dh, c.w, c.h);
    app.fullScreenOn(true);
    EXPECT_FLOAT_EQ(app.scale, c.scale) << c.dw << "x" << c.dh;
    EXPECT_FLOAT_EQ(app.offset.x, c.ox) << c.dw << "x" << c.dh;
    EXPECT_FLOAT_EQ(app.offset.y, c.oy) << c.dw << "x" << c.dh;
  }
}

TEST(WindowStretch, WindowedModeKeepsTheLastValues) {
  App app(1920, 1080);
  app.fullScreenOn(true);
  // Switching to a window keeps the scale and offset from the last full-screen computation.
  app.fResizeWindow(1024, 768, false, true);  // no window: only the fields change
  EXPECT_FLOAT_EQ(app.scale, 1.40625f);
  EXPECT_FLOAT_EQ(app.offset.x, 240.0f);
}

TEST(WindowStretch, ResizeWindowStoresTheModeAndRecomputes) {
  App app(1920, 1080);
  // At 800x600 on 1920x1080, min(2.4, 1.8) = 1.8, the width becomes 1440, and (1920 - 1440) / 2
  // gives the 240 offset; full screen also sets the popup and topmost styles.
  app.fResizeWindow(800, 600, true, true);
  EXPECT_EQ(app.width, 800);
  EXPECT_EQ(app.height, 600);
  EXPECT_TRUE(app.fullScreen);
  EXPECT_TRUE(app.desktopResolution);
  EXPECT_FLOAT_EQ(app.scale, 1.8f);
  EXPECT_FLOAT_EQ(app.offset.x, 240.0f);
  EXPECT_EQ(app.style, KOR::KC_APP::STYLE_POPUP);
  EXPECT_EQ(app.exStyle, KOR::KC_APP::EXSTYLE_TOPMOST);
}

TEST(WindowMapping, ClientPointsToLogical) {
  App app(1920, 1080);
  app.fullScreenOn(true);
  // The logical point is (x - offset) / scale truncated toward zero: (1679 - 240) / 1.40625 =
  // 1023.3 gives 1023, 239 gives -0.7 and so 0, and 100 gives -99.6 and so -99; points outside are
  // not clamped.
  struct Case { int x, y, lx, ly; } cases[] = {
      {240, 0, 0, 0}, {1679, 1079, 1023, 767}, {239, 0, 0, 0},  // truncation toward zero
      {100, 540, -99, 384}, {1900, 10, 1180, 7}};
  for (const Case& c : cases) {
    KOR::KS_POINT out;
    EXPECT_EQ(app.fClientToLogical(KOR::KS_POINT(c.x, c.y), &out), &out);
    EXPECT_EQ(out, KOR::KS_POINT(c.lx, c.ly)) << c.x << "," << c.y;
  }
  // Given a null output pointer, the call returns null.
  EXPECT_EQ(app.fClientToLogical(KOR::KS_POINT(1, 1), nullptr), nullptr);
}

// The mapping applies only when fullScreen and desktopResolution are both set; with equal sizes
// the scale is 1 and the offset is 0, so points come back unchanged anyway.
TEST(WindowMapping, EqualSizesAndMissingFlagsMapUnchanged) {
  KOR::KS_POINT out;
  App same(1024, 768);
  same.fullScreenOn(true);
  same.fClientToLogical(KOR::KS_POINT(1000, 700), &out);
  EXPECT_EQ(out, KOR::KS_POINT(1000, 700));

  App noFlag(1920, 1080);
  noFlag.fullScreenOn(false);
  noFlag.fClientToLogical(KOR::KS_POINT(1679, 1079), &out);
  EXPECT_EQ(out, KOR::KS_POINT(1679, 1079));

  App windowed(1920, 1080);
  windowed.desktopResolution = true;
  windowed.fClientToLogical(KOR::KS_POINT(1679, 1079), &out);
  EXPECT_EQ(out, KOR::KS_POINT(1679, 1079));
}

// Without a window, each screen-to-client conversion fails and logs one line, and the screen point
// is used as it is.
TEST(WindowMapping, ScreenPointsWithoutAWindowLogAndPassThrough) {
  App app(1920, 1080);
  app.fullScreenOn(false);  // full screen, no desktop flag
  KOR::KS_POINT out;
  testing::internal::CaptureStdout();
  app.fGetLogicalPos(KOR::KS_POINT(1679, 1079), &out);
  const KOR::KS_POINT scaledAnyway = app.fGetLogicalPos(KOR::KS_POINT(1679, 1079));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nERROR ScreenToClient\nERROR ScreenToClient");
  EXPECT_EQ(out, KOR::KS_POINT(1679, 1079)) << "two-argument form: only with the desktop flag";
  // (1679 - 240) / 1.40625 and 1079 / 1.40625 truncate to 1023 and 767.
  EXPECT_EQ(scaledAnyway, KOR::KS_POINT(1023, 767)) << "one-argument form: whenever full screen";
}
