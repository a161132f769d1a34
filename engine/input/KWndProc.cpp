/*
 * Drains the platform's window-event queue without blocking and routes each event: keys and
 * buttons, mouse moves and text go to the input, and each event that survives then goes to the
 * pump observer and to KWndProccess. The observer, its context, the ignore flag and the pumped
 * counter are file-level state shared by every pump. While live input is ignored, uninjected
 * events other than close are dropped before anything else happens.
 */
#include "input/KWndProc.h"

#include "app/KC_APP.h"
#include "app/KWndProccess.h"
#include "input/KC_INPUT.h"
#include "math/KS_POINT.h"
#include "platform/PlatformEvents.h"

namespace KOR {

namespace {
KF_PUMP_OBSERVER s_observer = nullptr;
void* s_observerContext = nullptr;
bool s_liveIgnored = false;
unsigned long long s_pumped = 0;
}  // namespace

unsigned long long fPumpedEventCount() { return s_pumped; }

void fSetPumpObserver(KF_PUMP_OBSERVER observer, void* context) {
  s_observer = observer;
  s_observerContext = context;
}

void fSetLiveInputIgnored(bool ignored) { s_liveIgnored = ignored; }
bool fIsLiveInputIgnored() { return s_liveIgnored; }

int KWndProc(KC_INPUT* input, KC_APP* app) {
  using PLATFORM::WindowEventKind;
  PLATFORM::WindowEvent event;
  bool closeSeen = false;
  while (PLATFORM::fPollWindowEvent(event)) {
    // Events skipped here are not counted and never reach the observer or KWndProccess.
    if (s_liveIgnored && !event.injected && event.kind != WindowEventKind::Close) continue;
    switch (event.kind) {
      case WindowEventKind::KeyDown:
      case WindowEventKind::ButtonDown:
        if (input) input->fEventKeyDown(event.key);
        break;
      case WindowEventKind::KeyUp:
      case WindowEventKind::ButtonUp:
        if (input) input->fEventKeyUp(event.key);
        break;
      case WindowEventKind::MouseMove: {
        // Moves arrive in client coordinates; only the scaling remains.
        if (!event.logical) {
          KS_POINT logical(event.x, event.y);
          // Without an app the client position stands unchanged but is still marked logical.
          if (app) app->fClientToLogical(KS_POINT(event.x, event.y), &logical);
          event.x = logical.x;
          event.y = logical.y;
          event.logical = true;
        }
        if (input) input->fEventMouseMove(event.x, event.y);
        break;
      }
      case WindowEventKind::Text:
        if (input) input->fEventCharacter(event.character);
        break;
      case WindowEventKind::Close:
        // One request per pump: the close button, a quit request and a
        // signal arriving together must not run the close handler twice.
        if (closeSeen) continue;
        closeSeen = true;
        break;
      default:
        break;
    }
    ++s_pumped;
    // The observer sees the event after the coordinate conversion and before the window handles
    // it.
    if (s_observer) s_observer(event, s_observerContext);
    KWndProccess(event);
  }
  return 0;
}

}  // namespace KOR
