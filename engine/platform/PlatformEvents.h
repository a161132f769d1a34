#pragma once
// Window-system events, reduced to the few the engine reacts to and already
// translated to the engine's key numbers (see PlatformKeys.h).

#include <cstdint>

union SDL_Event;

namespace KOR::PLATFORM {

enum class WindowEventKind : uint8_t {
  None,
  KeyDown,      // key: virtual-key number; repeats arrive as further KeyDowns
  KeyUp,        // key: virtual-key number
  MouseMove,    // x, y: client coordinates
  ButtonDown,   // key: 1 left, 2 right, 4 middle
  ButtonUp,     // key: 1 left, 2 right, 4 middle
  FocusGained,
  FocusLost,
  Close,        // the window's close button, a quit request, SIGTERM or SIGINT
  Text,         // character: one typed character (replayed sessions type text this way)
};

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::None;  // default None
  int key = 0;                                   // virtual-key number; default 0
  int x = 0;                                     // client x of a move; default 0
  int y = 0;                                     // client y of a move; default 0
  char32_t character = 0;                        // the character of a Text event; default 0
  bool logical = false;                          // x, y are already logical coordinates; default false
  bool injected = false;                         // came from fPushWindowEvent, not the window system; default false
};

// Takes the next event the engine cares about without blocking; false when
// none is left. Order: a pending close signal, then events queued with
// fPushWindowEvent (marked injected), then the window system's queue (events
// of no interest are dropped on the way).
bool fPollWindowEvent(WindowEvent& out);

// True once after the window was exposed, shown, restored or resized (seen
// by the pump): what it showed may be gone and the next frame must be
// presented even when it equals the last one.
bool fTakeWindowDamage();

// Queues an already translated event ahead of the window system's events.
void fPushWindowEvent(const WindowEvent& event);

// Translates one window-system event; false when the engine ignores it.
bool fTranslateEvent(const SDL_Event& event, WindowEvent& out);

// SIGTERM and SIGINT only raise a flag; the next poll turns it into Close.
// While a close is pending a second signal gets the default action, so a
// hung program can still be interrupted.
void fInstallCloseSignals();
// True once per received close signal; re-arms the handlers.
bool fTakeCloseSignal();
// While a modal box waits for its button nothing reads the close flag: a
// close signal then ends the program at once, as it would without the
// engine's handler (the box is all there is to lose).
void fSetModalBoxOpen(bool open);

}  // namespace KOR::PLATFORM
