// The window side of the platform on SDL2.
//   video start and desktop ... fVideoStart, fDesktopSize
//   the window ................ create, destroy, show, frame, mode, size, position, title, icon
//   cursor .................... arrow cursor, display counter, warp
#include "platform/PlatformWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace KOR::PLATFORM {

namespace {

SDL_Window* asWindow(void* window) { return static_cast<SDL_Window*>(window); }

int cursorCounter = 0;

}  // namespace

bool fVideoStart() {
  static int state = -1;  // -1 not tried, 0 failed, 1 running
  if (state >= 0) return state == 1;
  // The engine owns SIGINT/SIGTERM (see fInstallCloseSignals), and a closing
  // window is a request the game answers, not a quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A casual game has no reason to keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    std::fflush(stderr);
    state = 0;
    return false;
  }
  // Without a display the library falls back to drivers that show nothing;
  // a game nobody can see would run until killed. Only an environment that
  // names such a driver (tests, tools) gets one.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((asked == nullptr || *asked == '\0') && driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::fprintf(stderr,
                 "no display: none could be opened (is DISPLAY or WAYLAND_DISPLAY set to a running server?)\n");
    std::fflush(stderr);
    state = 0;
    return false;
  }
  // Characters come from the key events; an input method would swallow them.
  SDL_StopTextInput();
  // The counter may have moved before there was a cursor to show or hide.
  SDL_ShowCursor(cursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
  state = 1;
  return true;
}

bool fDesktopSize(int& width, int& height) {
  width = height = 0;
  if (!fVideoStart()) return false;
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  width = mode.w;
  height = mode.h;
  return true;
}

void* fCreateWindow(const std::string& titleUtf8, int x, int y, int width, int height) {
  if (!fVideoStart()) return nullptr;
  // The renderer makes its context on this window, so the window's pixel
  // format must already suit a 3.3 core context with depth and stencil.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* w = SDL_CreateWindow(titleUtf8.c_str(), x, y, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!w) std::fprintf(stderr, "window: %s\n", SDL_GetError());
  return w;
}

void fDestroyWindow(void* window) {
  if (window) SDL_DestroyWindow(asWindow(window));
}

bool fWindowShowing(void* window) {
  if (window == nullptr) return false;
  const Uint32 flags = SDL_GetWindowFlags(static_cast<SDL_Window*>(window));
  return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void fShowWindow(void* window) {
  if (window) SDL_ShowWindow(asWindow(window));
}

void fSetWindowFrame(void* window, bool bordered, bool resizable) {
  if (!window) return;
  SDL_SetWindowBordered(asWindow(window), bordered ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(asWindow(window), resizable ? SDL_TRUE : SDL_FALSE);
}

bool fWindowBorders(void* window, int& left, int& top, int& right, int& bottom) {
  left = top = right = bottom = 0;
  if (!window) return false;
  if (SDL_GetWindowBordersSize(asWindow(window), &top, &left, &bottom, &right) != 0) {
    left = top = right = bottom = 0;
    return false;
  }
  return true;
}

void fSetWindowFullScreen(void* window, bool on) {
  if (!window) return;
  if (on) {
    // Without a window manager nobody acts on the full-screen request, and
    // the GL back buffer keeps the window's old size: the window is first
    // made as large as its display itself.
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(asWindow(window));
    if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
      SDL_SetWindowPosition(asWindow(window), bounds.x, bounds.y);
      SDL_SetWindowSize(asWindow(window), bounds.w, bounds.h);
    }
  }
  SDL_SetWindowFullscreen(asWindow(window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void fSetWindowClientSize(void* window, int width, int height) {
  if (window && width > 0 && height > 0) SDL_SetWindowSize(asWindow(window), width, height);
}

void fSetWindowMinimumSize(void* window, int width, int height) {
  if (window && width > 0 && height > 0) SDL_SetWindowMinimumSize(asWindow(window), width, height);
}

bool fWindowClientSize(void* window, int& width, int& height) {
  width = height = 0;
  if (!window) return false;
  SDL_GetWindowSize(asWindow(window), &width, &height);
  return true;
}

void fSetWindowPosition(void* window, int x, int y) {
  if (window) SDL_SetWindowPosition(asWindow(window), x, y);
}

bool fWindowPosition(void* window, int& x, int& y) {
  x = y = 0;
  if (!window) return false;
  SDL_GetWindowPosition(asWindow(window), &x, &y);
  return true;
}

void fSetWindowTitle(void* window, const std::string& titleUtf8) {
  if (window) SDL_SetWindowTitle(asWindow(window), titleUtf8.c_str());
}

bool fSetWindowIcon(void* window, const void* pngBytes, size_t size) {
  if (!window || !pngBytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(pngBytes, static_cast<int>(size));
  if (!rw) return false;
  SDL_Surface* icon = IMG_LoadTyped_RW(rw, 1, "PNG");
  if (!icon) return false;
  SDL_SetWindowIcon(asWindow(window), icon);
  SDL_FreeSurface(icon);
  return true;
}

void* fCreateArrowCursor() {
  if (!fVideoStart()) return nullptr;
  SDL_Cursor* cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (cursor) SDL_SetCursor(cursor);
  return cursor;
}

void fDestroyCursor(void* cursor) {
  if (cursor) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
}

int fShowCursor(bool show) {
  cursorCounter += show ? 1 : -1;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(cursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return cursorCounter;
}

int fCursorCounter() { return cursorCounter; }

void fWarpMouse(void* window, int x, int y) {
  if (window) SDL_WarpMouseInWindow(asWindow(window), x, y);
}

}  // namespace KOR::PLATFORM
