#pragma once
// The message pump: drains the window system's queue once per update step
// without blocking, feeds keys, buttons and mouse moves into the input and
// hands every event to the window (focus and close events, app/KWndProccess).

namespace KOR {

class KC_INPUT;
class KC_APP;

// Either pointer may be null: the queue is drained all the same. Returns 0.
int KWndProc(KC_INPUT* input, KC_APP* app);

}  // namespace KOR
