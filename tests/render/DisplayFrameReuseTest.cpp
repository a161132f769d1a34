// Frames equal to the one on screen: kept as a command stream, compared with
// the last presented frame's, and then neither submitted nor presented.
// Anything that changes the picture (a vertex, a texture's contents, the
// window being exposed) presents again, and read-backs still see the frame.
#include <SDL.h>

#include "DisplayFixture.h"
#include "platform/PlatformEvents.h"
#include "render/KC_SPRITE.h"

namespace KOR::TEST {
namespace {

class FrameReuseTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (HasFatalFailure()) return;
    white = fTexture(1, 1, {0xFFFFFFFFu});
    ASSERT_NE(white, nullptr);
    m_render->fSetClearColor(KS_COLOR(0xFF000000u));
    PLATFORM::fTakeWindowDamage();  // whatever showing the window left behind
  }

  // One frame: a red square at x, and a second square in `texture`.
  void frame(float x, KS_TEXTURE* texture = nullptr, bool readBack = false) {
    ASSERT_EQ(m_render->fBeginScene(), 1);
    KC_SPRITE a(white);
    a.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
    a.fSetSize(50.0f, 50.0f);
    a.fSetPos(x, 100.0f, 0.0f);
    a.fSetColor(KS_COLOR(0xFFFF0000u));
    a.fRenderInAbsolutePos();
    if (texture) {
      KC_SPRITE b(texture);
      b.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
      b.fSetSize(50.0f, 50.0f);
      b.fSetPos(300.0f, 100.0f, 0.0f);
      b.fRenderInAbsolutePos();
    }
    if (readBack) {
      lastRed = fScreenPixel(static_cast<int>(x) + 25, 125);
      lastOther = fScreenPixel(325, 125);
    }
    m_render->fEndScene();
  }
  int64_t presented() { return m_render->fGetDevice().fFramesPresented(); }
  int64_t reused() { return m_render->fGetDevice().fFramesReused(); }

  KS_TEXTURE* white = nullptr;
  uint32_t lastRed = 0;
  uint32_t lastOther = 0;
};

TEST_F(FrameReuseTest, AnEqualFrameIsNotPresentedAndAChangedOneIs) {
  for (const bool regions : {false, true}) {
    SCOPED_TRACE(regions ? "changed regions" : "whole frames");
    m_render->fGetDevice().fSetChangedRegions(regions);
    // Whole frames: the first frame sets the states the renderer starts
    // from; the second, starting from its own end states, sends fewer of
    // them: both are shown. By changed regions a frame starts with the
    // states the device stands in, and the second is seen to be equal.
    const int64_t first = regions ? 1 : 2;
    const int64_t p0 = presented();
    const int64_t r0 = reused();
    frame(100.0f);
    frame(100.0f);
    EXPECT_EQ(presented(), p0 + first);
    frame(100.0f);
    frame(100.0f);
    EXPECT_EQ(presented(), p0 + first);
    EXPECT_EQ(reused(), r0 + 4 - first);
    frame(101.0f);  // one vertex moved
    EXPECT_EQ(presented(), p0 + first + 1);
    frame(100.0f);  // back to the first picture: differs from what is on screen
    EXPECT_EQ(presented(), p0 + first + 2);
    // After frames were skipped, a changed frame draws right.
    frame(100.0f);
    frame(200.0f, nullptr, true);
    EXPECT_TRUE(fSameRgb(lastRed, 0xFF0000));
  }
}

TEST_F(FrameReuseTest, ATextureWithNewContentsPresentsAgain) {
  KS_TEXTURE* blue = fTexture(1, 1, {0xFF0000FFu});
  frame(100.0f, blue);
  frame(100.0f, blue);
  const int64_t p0 = presented();
  frame(100.0f, blue);
  EXPECT_EQ(presented(), p0);
  const uint32_t green = 0xFF00FF00u;
  m_render->fTextureWriteData(blue, &green);
  frame(100.0f, blue);
  EXPECT_EQ(presented(), p0 + 1);
  frame(100.0f, blue, true);
  EXPECT_TRUE(fSameRgb(lastOther, 0x00FF00));
}

TEST_F(FrameReuseTest, AReadBackDrawsTheFrameAndPresentsIt) {
  frame(100.0f);
  frame(100.0f);
  const int64_t p0 = presented();
  frame(100.0f, nullptr, true);  // what a shot does
  EXPECT_TRUE(fSameRgb(lastRed, 0xFF0000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(10, 10), 0x000000));
  EXPECT_EQ(presented(), p0 + 1);
  // That frame was drawn in part before its end: the next is presented too,
  // and from then on equal frames rest again.
  frame(100.0f);
  EXPECT_EQ(presented(), p0 + 2);
  frame(100.0f);
  EXPECT_EQ(presented(), p0 + 2);
}

TEST_F(FrameReuseTest, AnExposedWindowIsDrawnAgain) {
  frame(100.0f);
  frame(100.0f);
  const int64_t p0 = presented();
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_EXPOSED;
  PLATFORM::WindowEvent ignored;
  EXPECT_FALSE(PLATFORM::fTranslateEvent(event, ignored));
  frame(100.0f);
  EXPECT_EQ(presented(), p0 + 1);
  frame(100.0f);
  EXPECT_EQ(presented(), p0 + 1);
}

TEST_F(FrameReuseTest, WithReuseOffEveryFrameIsPresented) {
  m_render->fGetDevice().fSetFrameReuse(false);
  frame(100.0f);
  const int64_t p0 = presented();
  frame(100.0f);
  frame(100.0f);
  EXPECT_EQ(presented(), p0 + 2);
  EXPECT_EQ(reused(), 0);
}

}  // namespace
}  // namespace KOR::TEST
