// The real window under an X server: size, placement, the GL pixel format
// the renderer relies on, and window-system events arriving through the
// message pump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/KC_APP.h"
#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"
#include "input/KWndProc.h"
#include "platform/PlatformWindow.h"

namespace {

// Counts calls to onClose; it is a global because the event takes a plain function.
int closes = 0;
KOR::KU_EVENT_ARG onClose(KOR::KU_EVENT_ARG) {
  ++closes;
  return 0;
}

class RealWindow : public ::testing::Test {
 protected:
  // One KC_APP and one window serve the whole suite, and the tests change its mode in turn, so
  // each test puts back what it changes.
  static void SetUpTestSuite() {
    app = new KOR::KC_APP();
    testing::internal::CaptureStdout();
    initResult = app->fInit("Ivory Garden Tiles \xE2\x80\x94 test");
    // The log is kept so that a test skipped for lack of a display can report why.
    initLog = testing::internal::GetCapturedStdout();
  }
  static void TearDownTestSuite() {
    delete app;
    app = nullptr;
  }
  void SetUp() override {
    // When fInit made no window, every test in the suite skips instead of failing.
    if (!app->fGetWindow()) GTEST_SKIP() << "no display: " << initLog;
  }
  // Lets the X server answer what was asked of it.
  static void settle() {
    // Pumping events lets the window system's answers arrive before positions and sizes are read.
    SDL_PumpEvents();
    SDL_Delay(0);
  }
  static SDL_Window* sdlWindow() { return static_cast<SDL_Window*>(app->fGetWindow()); }

  static KOR::KC_APP* app;
  static int initResult;
  static std::string initLog;
};
KOR::KC_APP* RealWindow::app = nullptr;
int RealWindow::initResult = 0;
std::string RealWindow::initLog;

}  // namespace

TEST_F(RealWindow, ClientAreaIsTheLogicalSizeAndCentred) {
  EXPECT_EQ(initResult, 1);
  // fInit frames its log with the separator lines checked here.
  EXPECT_NE(initLog.find("\n===========================\nWindowInit"), std::string::npos) << initLog;
  EXPECT_NE(initLog.find("\nWindow created\n==========================="), std::string::npos) << initLog;
  int w = 0, h = 0;
  ASSERT_TRUE(KOR::PLATFORM::fWindowClientSize(app->fGetWindow(), w, h));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  const Uint32 flags = SDL_GetWindowFlags(sdlWindow());
  EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
  EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
  EXPECT_EQ(app->windowClass, "SOLVARA");

  const KOR::KS_POINT desktop = KOR::KC_APP::fGetSystemResolution();
  ASSERT_GT(desktop.x, 0);
  int left = 0, top = 0, right = 0, bottom = 0;
  KOR::PLATFORM::fWindowBorders(app->fGetWindow(), left, top, right, bottom);
  int x = 0, y = 0;
  KOR::PLATFORM::fWindowPosition(app->fGetWindow(), x, y);
  // The outer frame is centred on the desktop, and the client origin is one left border inside it.
  // For example, at 1920x1080 with borders of 1, 30, 1 and 1: x = 960 - 1026/2 + 1 = 448 and y =
  // 540 - 799/2 + 30 = 171, using integer division.
  EXPECT_EQ(x, desktop.x / 2 - (1024 + left + right) / 2 + left);
  EXPECT_EQ(y, desktop.y / 2 - (768 + top + bottom) / 2 + top);
}

TEST_F(RealWindow, ARendererCanMakeItsCoreContextOnTheWindow) {
  SDL_GLContext context = SDL_GL_CreateContext(sdlWindow());
  ASSERT_NE(context, nullptr) << SDL_GetError();
  int major = 0, minor = 0, profile = 0, depth = 0, stencil = 0, doubleBuffer = 0;
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffer);
  // major * 10 + minor turns 3.3 into 33 and 4.1 into 41, so any version from 3.3 up passes.
  EXPECT_GE(major * 10 + minor, 33);
  EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
  EXPECT_GE(depth, 24);
  EXPECT_GE(stencil, 8);
  // The offscreen driver draws into a single-buffered surface.
  if (std::string(SDL_GetCurrentVideoDriver()) != "offscreen") {
    EXPECT_EQ(doubleBuffer, 1);
  }
  // The context is deleted so that later tests start without one.
  SDL_GL_DeleteContext(context);
}

TEST_F(RealWindow, TitleIsUtf8) {
  // The title set as UTF-8 bytes must come back from SDL byte for byte.
  app->fSetWindowName("Ivory Garden Tiles \xC3\xA9");
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow()), "Ivory Garden Tiles \xC3\xA9");
}

TEST_F(RealWindow, EventsArriveThroughThePump) {
  KOR::KC_INPUT input;
  // The close event is set to a handler that counts calls; it is deleted at the end so the global
  // never points at a freed event.
  KOR::_eCloseGame = KOR::fCreateEvent(&onClose, nullptr, 0);
  closes = 0;
  // This first pump drains whatever was queued at start-up, so only the four events pushed below
  // are measured.
  KOR::KWndProc(&input, app);  // whatever the server queued at start-up
  input.fUpdate();

  // Every event pushed below carries this window's id.
  const Uint32 id = SDL_GetWindowID(sdlWindow());
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = id;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_a;
  e.key.keysym.scancode = SDL_SCANCODE_A;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = id;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.state = SDL_PRESSED;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  e = SDL_Event{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = id;
  e.motion.x = 100;
  e.motion.y = 200;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  e = SDL_Event{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = id;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  ASSERT_EQ(SDL_PushEvent(&e), 1);

  KOR::KWndProc(&input, app);
  // The A key reads as down and types a small 'a', the right button counts as key 2 and as the
  // last key, motion updates both the input and the global mouse position, and the close request
  // calls the handler exactly once.
  EXPECT_EQ(input.fKey('A'), 1);
  EXPECT_EQ(input.typedChar[0], u'a');
  EXPECT_EQ(input.fKey(2), 1);
  EXPECT_EQ(input.lastKey, 2);
  EXPECT_EQ(input.mouse.current, KOR::KS_POINT(100, 200));
  EXPECT_EQ(*KOR::_ptMousePos, KOR::KS_POINT(100, 200));
  EXPECT_EQ(closes, 1);
  EXPECT_NE(app->fGetWindow(), nullptr) << "a close request leaves the window to the game";

  delete KOR::_eCloseGame;
  KOR::_eCloseGame = nullptr;
}

TEST_F(RealWindow, CursorWarpsToAScreenPoint) {
  int x = 0, y = 0;
  KOR::PLATFORM::fWindowPosition(app->fGetWindow(), x, y);
  // A screen point at the window position plus (300, 400) should read as (300, 400) in the
  // window's own coordinates.
  app->fSetCursorPos(x + 300, y + 400);
  settle();
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  EXPECT_EQ(mx, 300);
  EXPECT_EQ(my, 400);
}

TEST_F(RealWindow, SmallDesktopPlacesTheWindowAtNegativeCoordinates) {
  const int dw = app->desktopWidth, dh = app->desktopHeight;
  // An 800x600 desktop is smaller than the 1024x768 window, so centring gives 400 - (1024 +
  // borders) / 2 < 0; the real sizes are restored afterwards.
  app->desktopWidth = 800;
  app->desktopHeight = 600;
  testing::internal::CaptureStdout();
  app->fResizeWindow(1024, 768, false, false);
  testing::internal::GetCapturedStdout();
  settle();
  int x = 0, y = 0;
  KOR::PLATFORM::fWindowPosition(app->fGetWindow(), x, y);
  EXPECT_LT(x, 0);
  EXPECT_LT(y, 0);
  app->desktopWidth = dw;
  app->desktopHeight = dh;
}

TEST_F(RealWindow, FullScreenScalesAndBackToAWindow) {
  testing::internal::CaptureStdout();
  app->fResizeWindow(1024, 768, true, true);
  testing::internal::GetCapturedStdout();
  settle();
  EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  int fw = 0, fh = 0;
  KOR::PLATFORM::fWindowClientSize(app->fGetWindow(), fw, fh);
  EXPECT_EQ(fw, app->desktopWidth) << "the window covers the desktop";
  EXPECT_EQ(fh, app->desktopHeight);
  // The same fit as in the mapping tests: on 1920x1080 this gives 1.40625 with offsets of 240 and
  // 0.
  const float expected = std::min(app->desktopWidth / 1024.0f, app->desktopHeight / 768.0f);
  EXPECT_FLOAT_EQ(app->scale, expected);
  EXPECT_FLOAT_EQ(app->offset.x, (app->desktopWidth - 1024 * expected) / 2);
  EXPECT_FLOAT_EQ(app->offset.y, (app->desktopHeight - 768 * expected) / 2);

  testing::internal::CaptureStdout();
  // The test returns to a 1024x768 window so that the suite's shared window ends as it began.
  app->fResizeWindow(1024, 768, false, true);
  testing::internal::GetCapturedStdout();
  settle();
  EXPECT_FALSE(SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  int w = 0, h = 0;
  KOR::PLATFORM::fWindowClientSize(app->fGetWindow(), w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
}
