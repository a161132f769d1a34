// The one placement of the logical picture in a window of any size, which
// both the copy to the window and the mouse go through.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "math/KS_LETTERBOX.h"

using KOR::KS_LETTERBOX;
using KOR::KS_POINT;

TEST(Letterbox, PlacesThePictureAsLargeAsFitsAndCentred) {
  struct Case { int ow, oh, x, y, w, h; } cases[] = {
      {1024, 768, 0, 0, 1024, 768},      // the usual window
      {1920, 1080, 240, 0, 1440, 1080},  // wide screen: bars at the sides
      {1280, 1024, 0, 32, 1280, 960},    // 5:4: bars above and below
      {2048, 1536, 0, 0, 2048, 1536},    // twice as large, no bars
      {800, 600, 0, 0, 800, 600},        // smaller, same shape
      {1025, 768, 0, 0, 1024, 768},      // one column more: a bar of one pixel, to the right
      {1000, 1, 499, 0, 1, 1},           // a sliver still shows a pixel
      {333, 777, 0, 263, 333, 250},      // odd sizes round to the nearest pixel
  };
  for (const auto& c : cases) {
    const KS_LETTERBOX box = KS_LETTERBOX::fFit(1024, 768, c.ow, c.oh);
    const std::string at = std::to_string(c.ow) + "x" + std::to_string(c.oh);
    EXPECT_EQ(box.x, c.x) << at;
    EXPECT_EQ(box.y, c.y) << at;
    EXPECT_EQ(box.w, c.w) << at;
    EXPECT_EQ(box.h, c.h) << at;
    EXPECT_LE(box.x + box.w, c.ow) << at;
    EXPECT_LE(box.y + box.h, c.oh) << at;
  }
}

TEST(Letterbox, WindowPointsMapToThePixelShownThere) {
  struct Case { int ow, oh, px, py, lx, ly; } cases[] = {
      {1024, 768, 0, 0, 0, 0},          {1024, 768, 1023, 767, 1023, 767},
      {1024, 768, -5, 800, -5, 800},    // outside the window stays outside
      {1920, 1080, 240, 0, 0, 0},       {1920, 1080, 1679, 1079, 1023, 767},
      {1920, 1080, 960, 540, 512, 384}, {1920, 1080, 239, 500, -1, 355},  // the left bar is left of the picture
      {1920, 1080, 1680, 0, 1024, 0},   // the right bar begins right after it
      {1280, 1024, 640, 31, 512, -1},   {1280, 1024, 640, 992, 512, 768},
      {1280, 1024, 1279, 991, 1023, 767},
      {512, 384, 511, 383, 1022, 766},  // half size: each window pixel stands for two
  };
  for (const auto& c : cases) {
    const KS_LETTERBOX box = KS_LETTERBOX::fFit(1024, 768, c.ow, c.oh);
    EXPECT_EQ(box.fToPicture(KS_POINT(c.px, c.py)), KS_POINT(c.lx, c.ly))
        << c.ow << "x" << c.oh << " at " << c.px << "," << c.py;
  }
}

TEST(Letterbox, NothingToFitLeavesThePictureUnscaled) {
  for (const auto& sizes : {std::array<int, 4>{1024, 768, 0, 0}, std::array<int, 4>{1024, 768, -3, 600},
                            std::array<int, 4>{0, 768, 800, 600}}) {
    const KS_LETTERBOX box = KS_LETTERBOX::fFit(sizes[0], sizes[1], sizes[2], sizes[3]);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 0);
    EXPECT_EQ(box.w, sizes[0]);
    EXPECT_EQ(box.fToPicture(KS_POINT(17, 23)), KS_POINT(17, 23));
  }
}
