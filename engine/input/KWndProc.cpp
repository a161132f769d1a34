#include "input/KWndProc.h"

#include "app/KC_APP.h"
#include "app/KWndProccess.h"
#include "input/KC_INPUT.h"
#include "math/KS_POINT.h"
#include "platform/PlatformEvents.h"

namespace KOR {

int KWndProc(KC_INPUT* input, KC_APP* app) {
  using PLATFORM::WindowEventKind;
  PLATFORM::WindowEvent event;
  bool closeSeen = false;
  while (PLATFORM::fPollWindowEvent(event)) {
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
        KS_POINT logical(event.x, event.y);
        if (app) app->fClientToLogical(KS_POINT(event.x, event.y), &logical);
        if (input) input->fEventMouseMove(logical.x, logical.y);
        break;
      }
      case WindowEventKind::Close:
        // One request per pump: the close button, a quit request and a
        // signal arriving together must not run the close handler twice.
        if (closeSeen) continue;
        closeSeen = true;
        break;
      default:
        break;
    }
    KWndProccess(event);
  }
  return 0;
}

}  // namespace KOR
