// The application window.
//   construction ............ KC_APP(), ~KC_APP
//   creation and styles ..... fInit, ApplyStyle, getRealWindowSize, style setters
//   mode and scaling ........ fResizeWindow, updateStretch
//   coordinates and cursor .. fGetLogicalPos, fClientToLogical, fSetCursorPos, fMouseShowEX
//   system services ......... desktop size, clock, sleep, memory, key text, URL
#include "app/KC_APP.h"

#include <algorithm>
#include <limits>

#include "core/KorLog.h"
#include "math/KS_LETTERBOX.h"
#include "platform/Platform.h"
#include "platform/PlatformEvents.h"
#include "platform/PlatformKeys.h"
#include "platform/PlatformWindow.h"

namespace KOR {

KC_APP::KC_APP() { fGetSystemResolution(&desktopWidth, &desktopHeight); }

KC_APP::~KC_APP() {
  PLATFORM::fDestroyWindow(window);
  PLATFORM::fDestroyCursor(cursor);
}

int KC_APP::fInit(const char* title) {
  fLog("===========================\nWindowInit");
  // Ending the program from the terminal or the session asks the game to
  // close like the window's close button does.
  PLATFORM::fInstallCloseSignals();
  if (!PLATFORM::fVideoStart()) {
    fLog("Не удалось зарегистрировать класс окна");
    return 0;
  }
  windowClass = "SOLVARA";
  cursor = PLATFORM::fCreateArrowCursor();

  style = STYLE_OVERLAPPEDWINDOW;
  int outerWidth = 0, outerHeight = 0;
  getRealWindowSize(width, height, &outerWidth, &outerHeight);
  // The window system sizes windows by their client area, so the client size
  // is what is asked for; the outer size only matters for centring.
  window = PLATFORM::fCreateWindow(title ? title : "", 0, 0, width, height);
  fLog(window ? "Window created\n===========================" : " Window create error ");
  // Nothing could be shown: the caller stops instead of running unseen.
  if (window == nullptr) return 0;
  PLATFORM::fSetWindowMinimumSize(window, kMinClientWidth, kMinClientHeight);

  ApplyStyle();
  fResizeWindow(width, height, fullScreen, desktopResolution);
  PLATFORM::fShowWindow(window);
  return 1;
}

void KC_APP::ApplyStyle() {
  if (fullScreen) return;
  style = STYLE_VISIBLE | STYLE_OVERLAPPEDWINDOW;
  exStyle = 0;
  fLog(std::string("border= ") + (border ? "1" : "0"));
  fLog(std::string("minimize= ") + (minimize ? "1" : "0"));
  fLog(std::string("maximize= ") + (maximize ? "1" : "0"));
  fLog(std::string("resize= ") + (resize ? "1" : "0"));
  if (!border) {
    style &= ~(STYLE_CAPTION | STYLE_THICKFRAME);
  } else {
    if (!minimize) style &= ~STYLE_MINIMIZEBOX;
    if (!maximize) style &= ~STYLE_MAXIMIZEBOX;
    if (!resize) style &= ~STYLE_THICKFRAME;
  }
  // The window system offers decorations and a sizing frame; the minimize
  // and maximize boxes live in the style bits only.
  PLATFORM::fSetWindowFrame(window, (style & STYLE_CAPTION) != 0, (style & STYLE_THICKFRAME) != 0);
}

void KC_APP::getRealWindowSize(int clientWidth, int clientHeight, int* outWidth, int* outHeight) {
  int left = 0, top = 0, right = 0, bottom = 0;
  if (style & (STYLE_CAPTION | STYLE_THICKFRAME)) PLATFORM::fWindowBorders(window, left, top, right, bottom);
  if (outWidth) *outWidth = clientWidth + left + right;
  if (outHeight) *outHeight = clientHeight + top + bottom;
}

void KC_APP::fStyleBorder(bool on) {
  if (fullScreen) return;
  border = on;
  ApplyStyle();
  fResizeWindow(width, height, fullScreen, desktopResolution);
}

void KC_APP::fStyleResize(bool on) {
  if (fullScreen) return;
  resize = on;
  ApplyStyle();
  fResizeWindow(width, height, fullScreen, desktopResolution);
}

void KC_APP::fStyleMaximize(bool on) {
  if (fullScreen) return;
  maximize = on;
  ApplyStyle();
  fResizeWindow(width, height, fullScreen, desktopResolution);
}

void KC_APP::fStyleMinimize(bool on) {
  if (fullScreen) return;
  minimize = on;
  ApplyStyle();
  fResizeWindow(width, height, fullScreen, desktopResolution);
}

void KC_APP::fResizeWindow(int newWidth, int newHeight, bool fullScreenOn, bool desktopResolutionOn) {
  // Leaving the window for full screen: the size the player gave it comes
  // back with the window.
  int leftWidth = 0, leftHeight = 0;
  if (!fullScreen && fullScreenOn && window != nullptr && PLATFORM::fWindowClientSize(window, leftWidth, leftHeight) &&
      leftWidth > 0 && leftHeight > 0) {
    windowedWidth = leftWidth;
    windowedHeight = leftHeight;
  }
  width = newWidth;
  height = newHeight;
  fullScreen = fullScreenOn;
  desktopResolution = desktopResolutionOn;
  if (fullScreen) {
    style = STYLE_POPUP;
    exStyle = EXSTYLE_TOPMOST;
    PLATFORM::fSetWindowFullScreen(window, true);
    PLATFORM::fShowWindow(window);
  } else {
    ApplyStyle();
    PLATFORM::fSetWindowFullScreen(window, false);
    int clientWidth = 0, clientHeight = 0;
    fWindowedSize(clientWidth, clientHeight);
    PLATFORM::fSetWindowClientSize(window, clientWidth, clientHeight);
    // Shown before measuring: the window manager reports the frame only
    // for a mapped window.
    PLATFORM::fShowWindow(window);
    int outerWidth = 0, outerHeight = 0;
    getRealWindowSize(clientWidth, clientHeight, &outerWidth, &outerHeight);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (style & (STYLE_CAPTION | STYLE_THICKFRAME)) PLATFORM::fWindowBorders(window, left, top, right, bottom);
    // The outer window is centred; the platform places the client area.
    PLATFORM::fSetWindowPosition(window, desktopWidth / 2 - outerWidth / 2 + left,
                                 desktopHeight / 2 - outerHeight / 2 + top);
  }
  updateStretch();
}

void KC_APP::updateStretch() {
  if (!fullScreen) return;
  // Without a known desktop (no display) there is nothing to fit into; the
  // identity mapping keeps the mouse arithmetic away from a zero scale.
  if (width <= 0 || height <= 0 || desktopWidth <= 0 || desktopHeight <= 0 ||
      (width == desktopWidth && height == desktopHeight)) {
    scale = 1.0f;
    offset = KS_VECTOR2(0.0f, 0.0f);
    return;
  }
  const float dw = static_cast<float>(desktopWidth);
  const float dh = static_cast<float>(desktopHeight);
  scale = std::min(dw / static_cast<float>(width), dh / static_cast<float>(height));
  offset = KS_VECTOR2((dw - static_cast<float>(width) * scale) / 2.0f,
                      (dh - static_cast<float>(height) * scale) / 2.0f);
}

void KC_APP::fWindowedSize(int& outWidth, int& outHeight) const {
  outWidth = width;
  outHeight = height;
  if (windowedWidth <= 0 || windowedHeight <= 0) return;
  outWidth = std::clamp(windowedWidth, kMinClientWidth, kMaxClientSide);
  outHeight = std::clamp(windowedHeight, kMinClientHeight, kMaxClientSide);
  // Remembered on a larger screen than this one: the window still fits.
  if (desktopWidth > 0 && desktopHeight > 0) {
    outWidth = std::min(outWidth, std::max(desktopWidth, kMinClientWidth));
    outHeight = std::min(outHeight, std::max(desktopHeight, kMinClientHeight));
  }
}

void KC_APP::fSetWindowName(const char* title) { PLATFORM::fSetWindowTitle(window, title ? title : ""); }

bool KC_APP::fSetIcon(const void* pngBytes, size_t size) { return PLATFORM::fSetWindowIcon(window, pngBytes, size); }

namespace {
KS_POINT unscaled(const KS_POINT& client, float scale, const KS_VECTOR2& offset) {
  return KS_POINT(static_cast<int>((static_cast<float>(client.x) - offset.x) / scale),
                  static_cast<int>((static_cast<float>(client.y) - offset.y) / scale));
}
}  // namespace

KS_POINT* KC_APP::fClientToLogical(const KS_POINT& client, KS_POINT* out) const {
  if (!out) return nullptr;
  if (fullScreen) {
    *out = (desktopResolution && scale > 0.0f) ? unscaled(client, scale, offset) : client;
    return out;
  }
  int clientWidth = 0, clientHeight = 0;
  if (!PLATFORM::fWindowClientSize(window, clientWidth, clientHeight)) {
    *out = client;
    return out;
  }
  *out = KS_LETTERBOX::fFit(width, height, clientWidth, clientHeight).fToPicture(client);
  return out;
}

KS_POINT* KC_APP::fGetLogicalPos(const KS_POINT& screen, KS_POINT* out) {
  KS_POINT client = screen;
  int x = 0, y = 0;
  if (PLATFORM::fWindowPosition(window, x, y)) {
    client = screen - KS_POINT(x, y);
  } else {
    fLog("ERROR ScreenToClient");
  }
  return fClientToLogical(client, out);
}

KS_POINT KC_APP::fGetLogicalPos(const KS_POINT& screen) {
  KS_POINT client = screen;
  int x = 0, y = 0;
  if (PLATFORM::fWindowPosition(window, x, y)) {
    client = screen - KS_POINT(x, y);
  } else {
    fLog("ERROR ScreenToClient");
  }
  return (fullScreen && scale > 0.0f) ? unscaled(client, scale, offset) : client;
}

void KC_APP::fSetCursorPos(int x, int y) {
  int wx = 0, wy = 0;
  if (!PLATFORM::fWindowPosition(window, wx, wy)) return;
  PLATFORM::fWarpMouse(window, x - wx, y - wy);
}

void KC_APP::fMouseShowEX(bool show) {
  if (show) {
    while (PLATFORM::fShowCursor(true) < 0) {
    }
  } else {
    while (PLATFORM::fShowCursor(false) >= 0) {
    }
  }
}

void KC_APP::fGetSystemResolution(KS_POINT& out) { PLATFORM::fDesktopSize(out.x, out.y); }

KS_POINT KC_APP::fGetSystemResolution() {
  KS_POINT size;
  PLATFORM::fDesktopSize(size.x, size.y);
  return size;
}

void KC_APP::fGetSystemResolution(int* outWidth, int* outHeight) {
  int w = 0, h = 0;
  PLATFORM::fDesktopSize(w, h);
  if (outWidth) *outWidth = w;
  if (outHeight) *outHeight = h;
}

uint32_t KC_APP::fGetSystemTime() { return PLATFORM::fSystemTime(); }

uint32_t KC_APP::fGetSystemTime(uint32_t* out) {
  const uint32_t now = PLATFORM::fSystemTime();
  if (out) *out = now;
  return now;
}

void KC_APP::fSleep(uint32_t milliseconds) { PLATFORM::fSleep(milliseconds); }

uint32_t KC_APP::fGetMemoryUsing() {
  memoryCounters = PLATFORM::fProcessMemory();
  // A 32-bit answer saturates rather than wrapping to a small number.
  return static_cast<uint32_t>(std::min<size_t>(memoryCounters, std::numeric_limits<uint32_t>::max()));
}

int KC_APP::fGetKeyUnicode(unsigned virtualKey, const int8_t* keyState, char16_t* buffer, int length) {
  if (virtualKey > 255 || !keyState || !buffer) return -1;
  // The key state is read as the bytes it is made of.
  const int written = PLATFORM::fKeyToUnicode(static_cast<int>(virtualKey),
                                              reinterpret_cast<const uint8_t*>(keyState), buffer, length);
  return written > 0 ? 1 : -1;
}

bool KC_APP::fIsShowing() const { return PLATFORM::fWindowShowing(window); }

bool KC_APP::fOpenURL(const char* target) { return target != nullptr && PLATFORM::fOpenWithDesktop(target); }

}  // namespace KOR
