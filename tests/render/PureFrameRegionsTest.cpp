// The region finder on hand-written frames: what a moved quad changes, what
// states change, what cannot be read, and how changed cells become a few
// rectangles.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "render/KC_FRAME_REGIONS.h"
#include "render/KS_FRAME_OPS.h"

namespace KOR::TEST {
namespace {

constexpr int kW = 1024;
constexpr int kH = 768;

// Frames in the device's words, with identity transforms that make
// positions clip coordinates: x, y in -1..1 cover the viewport.
class Frame {
 public:
  Frame& clear(uint32_t argb = 0xFF000000u) {
    words.insert(words.end(), {kOpClear, argb, 0x3F800000u, 0u});
    return *this;
  }
  Frame& transforms() {
    words.push_back(kOpTransforms);
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 16; ++i) words.push_back(bits(i % 5 == 0 ? 1.0f : 0.0f));
    return *this;
  }
  Frame& state(uint32_t op, uint32_t value) {
    words.insert(words.end(), {op, value});
    return *this;
  }
  // An axis-aligned quad in pixels (rows from the bottom), two triangles.
  Frame& quad(float x0, float y0, float x1, float y1, uint32_t colour = 0xFFFFFFFFu) {
    words.insert(words.end(), {kOpBatch, 2u, 4u, 6u});
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y0, y0, y1, y1};
    for (int v = 0; v < 4; ++v) {
      const float cx = xs[v] / kW * 2.0f - 1.0f;
      const float cy = ys[v] / kH * 2.0f - 1.0f;
      words.insert(words.end(), {bits(cx), bits(cy), bits(0.5f), 0u, 0u, 0u, colour, 0u, 0u});
    }
    words.insert(words.end(), {0x00010000u, 0x00020002u, 0x00000003u});
    return *this;
  }
  std::vector<uint32_t> words;

 private:
  static uint32_t bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
  }
};

int64_t area(const std::vector<KC_FRAME_REGIONS::KS_RECT>& rects) {
  int64_t a = 0;
  for (const auto& r : rects) a += static_cast<int64_t>(r.w) * r.h;
  return a;
}

bool covers(const std::vector<KC_FRAME_REGIONS::KS_RECT>& rects, int x, int y) {
  for (const auto& r : rects)
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  return false;
}

struct Regions {
  KC_FRAME_REGIONS regions;
  std::vector<KC_FRAME_REGIONS::KS_RECT> rects;
  bool next(const Frame& frame) {
    const bool ok = regions.fScan(frame.words.data(), frame.words.size(), kW, kH);
    regions.fChangedRects(rects);
    regions.fCommit();
    return ok;
  }
};

TEST(FrameRegions, AMovedQuadChangesWhereItWasAndWhereItIsOnly) {
  Regions r;
  auto frame = [](float x) { return Frame().transforms().clear().quad(0, 0, kW, kH, 0xFF204060u).quad(x, 300, x + 40, 340); };
  ASSERT_TRUE(r.next(frame(100)));
  EXPECT_EQ(area(r.rects), int64_t{kW} * kH);  // nothing to compare with: all of it
  ASSERT_TRUE(r.next(frame(100)));
  EXPECT_TRUE(r.rects.empty());
  ASSERT_TRUE(r.next(frame(400)));
  EXPECT_TRUE(covers(r.rects, 110, 320));  // where it was
  EXPECT_TRUE(covers(r.rects, 420, 320));  // where it is
  EXPECT_FALSE(covers(r.rects, 250, 320));
  EXPECT_FALSE(covers(r.rects, 110, 600));
  EXPECT_LE(area(r.rects), 4 * 64 * 64);
  // The background's bounds reach every draw pass; the quad's only its own.
  const auto& bounds = r.regions.fDrawBounds();
  ASSERT_EQ(bounds.size(), 2u);
  EXPECT_EQ(bounds[0].w, kW);
  EXPECT_LT(bounds[1].w, 50);
}

TEST(FrameRegions, StatesAndOrderCountWhereTheirDrawsLand) {
  Regions r;
  const Frame base = Frame().transforms().clear().state(kOpBlend, 1).quad(0, 0, 64, 64).quad(500, 500, 540, 540);
  ASSERT_TRUE(r.next(base));
  // Blending off for the second quad only: its cells change, not the first's.
  Frame blendOff = Frame().transforms().clear().state(kOpBlend, 1).quad(0, 0, 64, 64).state(kOpBlend, 0).quad(500, 500, 540, 540);
  ASSERT_TRUE(r.next(blendOff));
  EXPECT_TRUE(covers(r.rects, 520, 520));
  EXPECT_FALSE(covers(r.rects, 10, 10));
  // Two overlapping quads swapped: the overlap changes.
  ASSERT_TRUE(r.next(Frame().transforms().clear().quad(100, 100, 200, 200, 0xFFFF0000u).quad(150, 150, 250, 250)));
  ASSERT_TRUE(r.next(Frame().transforms().clear().quad(150, 150, 250, 250).quad(100, 100, 200, 200, 0xFFFF0000u)));
  EXPECT_TRUE(covers(r.rects, 175, 175));
  // A new clear colour changes everything.
  ASSERT_TRUE(r.next(Frame().transforms().clear(0xFF112233u).quad(150, 150, 250, 250).quad(100, 100, 200, 200, 0xFFFF0000u)));
  EXPECT_EQ(area(r.rects), int64_t{kW} * kH);
}

TEST(FrameRegions, FramesThatCannotBeReadAreDrawnWhole) {
  KC_FRAME_REGIONS regions;
  // Drawn before any clear: a region would keep what the target held.
  const Frame unCleared = Frame().transforms().quad(0, 0, 10, 10);
  EXPECT_FALSE(regions.fScan(unCleared.words.data(), unCleared.words.size(), kW, kH));
  // A frame made for another size.
  Frame resized = Frame().transforms();
  resized.words.insert(resized.words.end(), {kOpBackBuffer, 800u, 600u});
  EXPECT_FALSE(regions.fScan(resized.words.data(), resized.words.size(), kW, kH));
  // Cut short inside a batch.
  Frame cut = Frame().transforms().clear().quad(0, 0, 10, 10);
  cut.words.resize(cut.words.size() - 5);
  EXPECT_FALSE(regions.fScan(cut.words.data(), cut.words.size(), kW, kH));
  // An unknown word.
  Frame odd = Frame().transforms().clear();
  odd.words.push_back(999u);
  EXPECT_FALSE(regions.fScan(odd.words.data(), odd.words.size(), kW, kH));
}

TEST(FrameRegions, AVertexBehindTheEyeTouchesEveryCell) {
  Regions r;
  ASSERT_TRUE(r.next(Frame().transforms().clear().quad(10, 10, 20, 20)));
  Frame behind = Frame().transforms().clear().quad(10, 10, 20, 20);
  behind.words.push_back(kOpTransforms);
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 16; ++i) {
      const float v = (m == 2 && i == 15) ? -1.0f : (i % 5 == 0 ? 1.0f : 0.0f);  // w = -1
      uint32_t u;
      std::memcpy(&u, &v, 4);
      behind.words.push_back(u);
    }
  behind.quad(600, 600, 610, 610);
  ASSERT_TRUE(r.next(behind));
  EXPECT_EQ(area(r.rects), int64_t{kW} * kH);
}

TEST(FrameRegions, ScatteredChangesMergeIntoAFewRectangles) {
  Regions r;
  auto frame = [](float shift) {
    Frame f = Frame().transforms().clear();
    for (int i = 0; i < 40; ++i) {
      const float x = static_cast<float>((i * 97) % 990) + shift;
      const float y = static_cast<float>((i * 53) % 740);
      f.quad(x, y, x + 12, y + 12);
    }
    return f;
  };
  ASSERT_TRUE(r.next(frame(0)));
  ASSERT_TRUE(r.next(frame(3)));
  ASSERT_FALSE(r.rects.empty());
  EXPECT_LE(static_cast<int>(r.rects.size()), KC_FRAME_REGIONS::kMaxRects);
  for (int i = 0; i < 40; ++i) {
    const int x = (i * 97) % 990;
    const int y = (i * 53) % 740;
    EXPECT_TRUE(covers(r.rects, x + 6, y + 6)) << i;
  }
  for (size_t a = 0; a < r.rects.size(); ++a)
    for (size_t b = a + 1; b < r.rects.size(); ++b) EXPECT_FALSE(KC_FRAME_REGIONS::fOverlaps(r.rects[a], r.rects[b]));
}

}  // namespace
}  // namespace KOR::TEST
