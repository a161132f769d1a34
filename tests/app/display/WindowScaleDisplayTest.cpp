// A window the player sizes: the logical 1024 x 768 picture fills as much of
// it as fits, centred, with black bars, and a mouse position on the window
// reaches the input as the logical point it was seen on. Shots keep reading
// the logical picture whatever the window's size. What the window showed is
// left beside the test (window_scaled_WxH.png) to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KC_APP.h"
#include "input/KC_INPUT.h"
#include "input/KWndProc.h"
#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"
#include "render/KorImage.h"

namespace {

constexpr uint32_t kQuadrant[4] = {0xFFE03020u, 0xFF20C040u, 0xFF2040E0u, 0xFFF0E060u};  // TL, TR, BL, BR

uint32_t pixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return static_cast<uint32_t>(pixels[at]) | static_cast<uint32_t>(pixels[at + 1]) << 8 |
         static_cast<uint32_t>(pixels[at + 2]) << 16;
}

class ScaledWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    app = new KOR::KC_APP();
    app->resize = true;
    testing::internal::CaptureStdout();
    app->fInit("scaled");
    render = app->fGetWindow() != nullptr ? new KOR::KC_RENDER() : nullptr;
    const int ready = render != nullptr ? render->fInit(app->fGetWindow(), 0.1f, 0.0f) : 0;
    const std::string log = testing::internal::GetCapturedStdout();
    if (render == nullptr) GTEST_SKIP() << "no display: " << log;
    ASSERT_EQ(ready, 1) << log;
    picture = render->fTextureCreate(2, 2);
    ASSERT_NE(picture, nullptr);
    render->fTextureWriteData(picture, kQuadrant);
  }
  void TearDown() override {
    if (render != nullptr && picture != nullptr) render->fTextureRelease(picture);
    delete render;
    delete app;
  }

  // The window's client area made w x h the way a window manager does it.
  void resize(int w, int h) {
    SDL_SetWindowSize(static_cast<SDL_Window*>(app->fGetWindow()), w, h);
    SDL_PumpEvents();
    int cw = 0, ch = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(app->fGetWindow()), &cw, &ch);
    ASSERT_EQ(cw, w);
    ASSERT_EQ(ch, h);
  }

  // The logical area in four coloured quadrants, drawn and presented.
  void frame() {
    ASSERT_EQ(render->fBeginScene(), 1);
    KOR::KC_SPRITE sprite(picture);
    sprite.fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
    sprite.fSetSize(1024.0f, 768.0f);
    sprite.fSetFilter(KETEC::FILTER_POINT);
    sprite.fSetPos(0.0f, 0.0f, 0.0f);
    sprite.fRenderInAbsolutePos();
    render->fEndScene();
  }

  // Where the mouse lands in logical coordinates for a window point.
  KOR::KS_POINT mouseAt(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(app->fGetWindow()));
    e.motion.x = x;
    e.motion.y = y;
    EXPECT_EQ(SDL_PushEvent(&e), 1);
    KOR::KWndProc(&input, app);
    return input.mouse.current;
  }

  KOR::KC_APP* app = nullptr;
  KOR::KC_RENDER* render = nullptr;
  KOR::KS_TEXTURE* picture = nullptr;
  KOR::KC_INPUT input;
};

}  // namespace

TEST_F(ScaledWindow, ThePictureFitsWithBarsAndTheMouseFollowsIt) {
  struct Case {
    int w, h;          // the window's client size
    int x, y, pw, ph;  // where the picture must stand in it
    int lastX, lastY;  // the logical pixel under its bottom-right window pixel
  } cases[] = {
      {1200, 600, 200, 0, 800, 600, 1022, 766},   // wider: bars at the sides
      {800, 900, 0, 150, 800, 600, 1022, 766},    // taller: bars above and below
      {1280, 960, 0, 0, 1280, 960, 1023, 767},    // the same shape, larger: no bars
      {1024, 768, 0, 0, 1024, 768, 1023, 767},    // the usual window: pixel for pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    resize(c.w, c.h);
    frame();
    std::vector<uint8_t> shown;
    int sw = 0, sh = 0;
    ASSERT_TRUE(render->fGetDevice().fReadWindow(shown, sw, sh));
    ASSERT_EQ(sw, c.w);
    ASSERT_EQ(sh, c.h);
    KOR::IMAGE::KS_IMAGE image;
    image.width = sw;
    image.height = sh;
    image.pixels = shown;
    KOR::IMAGE::fSavePng(image, "window_scaled_" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png");

    // Each quadrant where the scaled picture puts it, a pixel in from its edges.
    const int left = c.x + 2, right = c.x + c.pw - 3, top = c.y + 2, bottom = c.y + c.ph - 3;
    EXPECT_EQ(pixelAt(shown, sw, left, top), kQuadrant[0] & 0xFFFFFFu);
    EXPECT_EQ(pixelAt(shown, sw, right, top), kQuadrant[1] & 0xFFFFFFu);
    EXPECT_EQ(pixelAt(shown, sw, left, bottom), kQuadrant[2] & 0xFFFFFFu);
    EXPECT_EQ(pixelAt(shown, sw, right, bottom), kQuadrant[3] & 0xFFFFFFu);
    // The bars are black, right up to the picture.
    if (c.x > 0) {
      EXPECT_EQ(pixelAt(shown, sw, 0, c.h / 2), 0u);
      EXPECT_EQ(pixelAt(shown, sw, c.x - 1, c.h / 2), 0u);
      EXPECT_EQ(pixelAt(shown, sw, c.w - 1, c.h / 2), 0u);
    }
    if (c.y > 0) {
      EXPECT_EQ(pixelAt(shown, sw, c.w / 2, 0), 0u);
      EXPECT_EQ(pixelAt(shown, sw, c.w / 2, c.y - 1), 0u);
      EXPECT_EQ(pixelAt(shown, sw, c.w / 2, c.h - 1), 0u);
    }

    // Shots read the logical picture, whatever the window.
    int bw = 0, bh = 0;
    render->fGetDevice().fBackBufferSize(bw, bh);
    EXPECT_EQ(bw, 1024);
    EXPECT_EQ(bh, 768);
    std::vector<uint8_t> logical;
    ASSERT_TRUE(render->fReadBackBuffer(0, 0, 1024, 768, logical));
    EXPECT_EQ(pixelAt(logical, 1024, 1000, 700), kQuadrant[3] & 0xFFFFFFu);

    // The picture's corners and centre, and a bar, as the mouse sees them.
    EXPECT_EQ(mouseAt(c.x, c.y), KOR::KS_POINT(0, 0));
    EXPECT_EQ(mouseAt(c.x + c.pw - 1, c.y + c.ph - 1), KOR::KS_POINT(c.lastX, c.lastY));
    EXPECT_EQ(mouseAt(c.x + c.pw / 2, c.y + c.ph / 2), KOR::KS_POINT(512, 384));
    if (c.x > 0) {
      EXPECT_LT(mouseAt(c.x - 1, c.h / 2).x, 0);
    }
    if (c.y > 0) {
      EXPECT_GE(mouseAt(c.w / 2, c.y + c.ph).y, 768);
    }
  }
}
