#pragma once
// The window side of the platform: the video system, the one OpenGL window,
// its frame and mode, the desktop size and the mouse cursor. A window is an
// opaque handle so that nothing outside the platform sees the window system;
// the renderer's backend may treat it as its native window.
// Every call accepts a null window and then does nothing (or answers false).

#include <cstddef>
#include <string>

namespace KOR::PLATFORM {

// Starts the video and event systems once; later calls only report whether
// that succeeded. The close signals are not installed here (fInstallCloseSignals).
bool fVideoStart();

// Size of the primary desktop in pixels; false (and 0, 0) when no display.
bool fDesktopSize(int& width, int& height);

// A hidden OpenGL window (3.3 core, double buffered, depth 24, stencil 8)
// whose client area is width x height, its client origin at (x, y). No GL
// context is made here. Null on failure, with the reason on standard error.
void* fCreateWindow(const std::string& titleUtf8, int x, int y, int width, int height);
void fDestroyWindow(void* window);
void fShowWindow(void* window);
// False while the window is minimized or hidden (nothing of it can be seen).
bool fWindowShowing(void* window);

// Decorations: a bordered window has a caption and frame; a resizable one a
// sizing frame.
void fSetWindowFrame(void* window, bool bordered, bool resizable);
// Thickness of the decorations around the client area as the window manager
// reports it; false (all 0) when it reports nothing, e.g. without a manager.
bool fWindowBorders(void* window, int& left, int& top, int& right, int& bottom);
// Full screen over the whole desktop without changing the display mode.
void fSetWindowFullScreen(void* window, bool on);
void fSetWindowClientSize(void* window, int width, int height);
// The smallest client area the player can size the window to.
void fSetWindowMinimumSize(void* window, int width, int height);
bool fWindowClientSize(void* window, int& width, int& height);
// Positions are those of the client area's top-left corner on the desktop.
void fSetWindowPosition(void* window, int x, int y);
bool fWindowPosition(void* window, int& x, int& y);
void fSetWindowTitle(void* window, const std::string& titleUtf8);
// Decodes a PNG held in memory and makes it the window's icon.
bool fSetWindowIcon(void* window, const void* pngBytes, size_t size);

// The system's arrow cursor, made current. Null without video.
void* fCreateArrowCursor();
void fDestroyCursor(void* cursor);

// The cursor display counter: every call moves it by one, the cursor shows
// while it is 0 or more. Returns the new value. Starts at 0.
int fShowCursor(bool show);
int fCursorCounter();

// Moves the mouse to a point of the window's client area.
void fWarpMouse(void* window, int x, int y);

}  // namespace KOR::PLATFORM
