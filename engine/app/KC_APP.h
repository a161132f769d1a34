#pragma once
// The game's one top-level window and a few operating-system services.
// Logical coordinates are the requested width x height; in a window they are
// the client coordinates, in full screen over the desktop the logical area is
// scaled uniformly by `scale` and placed at `offset` (the renderer reads both
// and draws with the same mapping).
#include <cstddef>
#include <cstdint>
#include <string>

#include "math/KS_POINT.h"
#include "math/KS_VECTOR2.h"

namespace KOR {

class KC_APP {
 public:
  // Window style bits. Windowed mode starts from visible | overlapped
  // window; full screen is a popup kept on top.
  static constexpr uint32_t STYLE_VISIBLE = 1u << 0;
  static constexpr uint32_t STYLE_CAPTION = 1u << 1;
  static constexpr uint32_t STYLE_SYSMENU = 1u << 2;
  static constexpr uint32_t STYLE_THICKFRAME = 1u << 3;
  static constexpr uint32_t STYLE_MINIMIZEBOX = 1u << 4;
  static constexpr uint32_t STYLE_MAXIMIZEBOX = 1u << 5;
  static constexpr uint32_t STYLE_POPUP = 1u << 6;
  static constexpr uint32_t STYLE_OVERLAPPEDWINDOW =
      STYLE_CAPTION | STYLE_SYSMENU | STYLE_THICKFRAME | STYLE_MINIMIZEBOX | STYLE_MAXIMIZEBOX;
  static constexpr uint32_t EXSTYLE_TOPMOST = 1u << 0;
  // Bounds of a window the player sizes: smaller shows nothing readable,
  // larger is no screen.
  static constexpr int kMinClientWidth = 320;
  static constexpr int kMinClientHeight = 240;
  static constexpr int kMaxClientSide = 16384;

  KC_APP();
  ~KC_APP();
  KC_APP(const KC_APP&) = delete;
  KC_APP& operator=(const KC_APP&) = delete;

  int fInit(const char* title);
  void* fGetWindow() const { return window; }
  // False while the window is minimized or hidden.
  bool fIsShowing() const;

  void fResizeWindow(int newWidth, int newHeight, bool fullScreenOn, bool desktopResolutionOn);
  void fStyleBorder(bool on);
  void fStyleResize(bool on);
  void fStyleMaximize(bool on);
  void fStyleMinimize(bool on);
  void ApplyStyle();
  void getRealWindowSize(int clientWidth, int clientHeight, int* outWidth, int* outHeight);
  void updateStretch();
  void fSetWindowName(const char* title);
  // Makes a PNG held in memory the window's icon; false when it cannot.
  bool fSetIcon(const void* pngBytes, size_t size);

  // Screen (desktop) point to logical point; scales only when full screen
  // and desktop resolution are both on.
  KS_POINT* fGetLogicalPos(const KS_POINT& screen, KS_POINT* out);
  // Same, but scales whenever full screen is on.
  KS_POINT fGetLogicalPos(const KS_POINT& screen);
  // The scaling half of the mapping, for points already in client coordinates.
  // A window whose client area is not the logical size shows the logical
  // picture scaled to fit with bars (KS_LETTERBOX, as the renderer copies it).
  KS_POINT* fClientToLogical(const KS_POINT& client, KS_POINT* out) const;
  // The client size a window gets in windowed mode: the one it had when it
  // left windowed mode or the one remembered from the last run, clamped to
  // the bounds above and the desktop; the logical size when none is known.
  void fWindowedSize(int& outWidth, int& outHeight) const;
  // Moves the system cursor to a screen (desktop) point.
  void fSetCursorPos(int x, int y);

  void fMouseShow(bool on) { mouseShown = on; }
  bool fGetMouseState() const { return mouseShown; }
  void fMouseShowEX(bool show);

  static void fGetSystemResolution(KS_POINT& out);
  static KS_POINT fGetSystemResolution();
  static void fGetSystemResolution(int* outWidth, int* outHeight);
  static uint32_t fGetSystemTime();
  static uint32_t fGetSystemTime(uint32_t* out);
  static void fSleep(uint32_t milliseconds);
  uint32_t fGetMemoryUsing();
  uint32_t fGetMemoryUsingMB() { return fGetMemoryUsing() / 1048576u; }
  static int fGetKeyUnicode(unsigned virtualKey, const int8_t* keyState, char16_t* buffer, int length);
  static bool fOpenURL(const char* target);

  void* window = nullptr;              // the window (opaque platform handle); default none
  void* cursor = nullptr;              // the arrow cursor made by fInit; default none
  int width = 1024;                    // requested client size = logical size; default 1024
  int height = 768;                    // default 768
  bool fullScreen = false;             // current mode; default false
  int desktopWidth = 0;                // desktop size read at construction; 0 without a display
  int desktopHeight = 0;               // as desktopWidth
  std::string windowClass;             // "SOLVARA" once fInit has run; default empty
  uint32_t style = 0;                  // current STYLE_ bits; default 0
  uint32_t exStyle = 0;                // current EXSTYLE_ bits; default 0
  size_t memoryCounters = 0;           // resident bytes at the last fGetMemoryUsing; default 0
  bool border = true;                  // windowed decorations; default true
  bool resize = false;                 // default false
  bool minimize = true;                // default true
  bool maximize = false;               // default false
  bool mouseShown = true;              // fMouseShow's flag, read by nothing else; default true
  float scale = 1.0f;                  // full screen: logical to screen pixels; default 1
  KS_VECTOR2 offset;                   // full screen: screen position of the logical origin; default (0, 0)
  bool desktopResolution = false;      // second flag of fResizeWindow; default false
  int windowedWidth = 0;               // client size the player gave the window; 0: the logical size
  int windowedHeight = 0;              // as windowedWidth
};

}  // namespace KOR
