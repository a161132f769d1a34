#include "app/KWndProccess.h"

#include "core/KorGlobals.h"

namespace KOR {

int KWndProccess(const PLATFORM::WindowEvent& event) {
  switch (event.kind) {
    case PLATFORM::WindowEventKind::FocusGained: fRun(_eFocusGain, 0); break;
    case PLATFORM::WindowEventKind::FocusLost: fRun(_eFocusLost, 0); break;
    // The window stays: the close handler ends the main loop, and the
    // renderer's context lives on the window until the process ends.
    case PLATFORM::WindowEventKind::Close: fRun(_eCloseGame, 0); break;
    default: break;
  }
  return 0;
}

}  // namespace KOR
