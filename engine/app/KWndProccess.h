#pragma once
// The window's own reaction to window-system events: activation, focus and
// close requests become the engine's focus and close events. The message
// pump (input/KWndProc) hands it every event after feeding the input.
#include "platform/PlatformEvents.h"

namespace KOR {

// Runs _eFocusGain, _eFocusLost or _eCloseGame (argument 0) for the matching
// event; any other event runs nothing. Returns 0.
int KWndProccess(const PLATFORM::WindowEvent& event);

}  // namespace KOR
