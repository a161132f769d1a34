// Window-system events for the engine.
//   close signals ...... the handler, fInstallCloseSignals, fTakeCloseSignal
//   translation ........ fTranslateEvent
//   polling ............ fPushWindowEvent, fPollWindowEvent
#include "platform/PlatformEvents.h"

#include <SDL.h>
#include <signal.h>

#include <array>
#include <atomic>
#include <deque>

#include "platform/PlatformKeys.h"

namespace KOR::PLATFORM {

namespace {

std::atomic<bool> closeSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

std::deque<WindowEvent>& injected() {
  static std::deque<WindowEvent> queue;
  return queue;
}

std::atomic<bool> modalBoxOpen{false};

void onCloseSignal(int number) {
  if (modalBoxOpen.load()) {
    // Async-signal-safe: back to the default action, and take it.
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  closeSignal.store(true);
}

void armSignals() {
  struct sigaction action {};
  action.sa_handler = &onCloseSignal;
  sigemptyset(&action.sa_mask);
  // One-shot: while the game has not yet answered the close, a second
  // signal takes its default action and ends a program that hangs.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool signalsInstalled = false;
bool windowDamaged = false;

// Keys that type something teach the layout table what they print.
void learnLayout(int virtualKey, SDL_Keycode keyCode) {
  const bool typing = (virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9') ||
                      virtualKey == 32 || (virtualKey >= 186 && virtualKey <= 192) ||
                      (virtualKey >= 219 && virtualKey <= 222) || virtualKey == 226;
  if (typing && (keyCode & SDLK_SCANCODE_MASK) == 0) fSetLayoutCharacter(virtualKey, static_cast<char32_t>(keyCode));
}

// Keys whose press the game was given; only their release follows, so a key
// held into an Alt chord is still let go and a system key never half-arrives.
std::array<bool, 256>& keysDown() {
  static std::array<bool, 256> down{};
  return down;
}

// Alt, F10 and keys pressed with Alt held belong to the desktop (menus,
// window shortcuts). Ctrl+Alt is how some layouts type characters, so that
// chord is the game's.
bool systemKey(const SDL_Keysym& key, int virtualKey) {
  if (virtualKey == 18 || key.sym == SDLK_F10) return true;
  const Uint16 mod = key.mod;
  return (mod & KMOD_ALT) != 0 && (mod & KMOD_CTRL) == 0;
}

}  // namespace

void fInstallCloseSignals() {
  signalsInstalled = true;
  armSignals();
}

void fSetModalBoxOpen(bool open) { modalBoxOpen.store(open); }

bool fTakeCloseSignal() {
  if (!closeSignal.exchange(false)) return false;
  if (signalsInstalled) armSignals();
  return true;
}

bool fTranslateEvent(const SDL_Event& event, WindowEvent& out) {
  out = WindowEvent{};
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int vk = fVirtualKey(event.key.keysym.sym, event.key.keysym.scancode);
      if (vk <= 0 || vk >= 256) return false;
      bool& down = keysDown()[static_cast<size_t>(vk)];
      if (event.type == SDL_KEYDOWN) {
        if (systemKey(event.key.keysym, vk)) return false;
        down = true;
        learnLayout(vk, event.key.keysym.sym);
      } else {
        if (!down) return false;
        down = false;
      }
      out.kind = event.type == SDL_KEYDOWN ? WindowEventKind::KeyDown : WindowEventKind::KeyUp;
      out.key = vk;
      return true;
    }
    case SDL_MOUSEMOTION:
      out.kind = WindowEventKind::MouseMove;
      out.x = event.motion.x;
      out.y = event.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int vk = fVirtualButton(event.button.button);
      if (vk == 0) return false;
      out.kind = event.type == SDL_MOUSEBUTTONDOWN ? WindowEventKind::ButtonDown : WindowEventKind::ButtonUp;
      out.key = vk;
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = WindowEventKind::FocusGained; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = WindowEventKind::FocusLost; return true;
        case SDL_WINDOWEVENT_CLOSE: out.kind = WindowEventKind::Close; return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          windowDamaged = true;
          return false;
        default: return false;
      }
    case SDL_QUIT:
      out.kind = WindowEventKind::Close;
      return true;
    default:
      return false;
  }
}

bool fTakeWindowDamage() {
  const bool damaged = windowDamaged;
  windowDamaged = false;
  return damaged;
}

void fPushWindowEvent(const WindowEvent& event) { injected().push_back(event); }

bool fPollWindowEvent(WindowEvent& out) {
  if (fTakeCloseSignal()) {
    out = WindowEvent{};
    out.kind = WindowEventKind::Close;
    return true;
  }
  if (!injected().empty()) {
    out = injected().front();
    out.injected = true;
    injected().pop_front();
    return true;
  }
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (fTranslateEvent(event, out)) return true;
  }
  return false;
}

}  // namespace KOR::PLATFORM
