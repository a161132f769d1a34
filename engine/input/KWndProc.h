#pragma once
// The message pump: drains the window system's queue once per update step
// without blocking, feeds keys, buttons and mouse moves into the input and
// hands every event to the window (focus and close events, app/KWndProccess).
//
// A replayed session feeds its events through this same pump: they are
// queued with PLATFORM::fPushWindowEvent (mouse positions already logical),
// and while live input is ignored, the window system's keys, buttons, moves
// and focus changes are dropped here. A close request from the window or a
// signal always goes through, so a replay can still be stopped.

namespace KOR {

namespace PLATFORM {
struct WindowEvent;
}

class KC_INPUT;
class KC_APP;

// Either pointer may be null: the queue is drained all the same. Returns 0.
int KWndProc(KC_INPUT* input, KC_APP* app);

// Sees every event the pump hands on, in order, with mouse positions in
// logical coordinates; the session recorder is the one observer. Null stops it.
typedef void (*KF_PUMP_OBSERVER)(const PLATFORM::WindowEvent& event, void* context);
void fSetPumpObserver(KF_PUMP_OBSERVER observer, void* context);

// How many events the pump has handed on since the program started: the
// main loop tells from it whether anything arrived between two frames.
unsigned long long fPumpedEventCount();

// While set, only injected events (and close requests) reach the input.
void fSetLiveInputIgnored(bool ignored);
bool fIsLiveInputIgnored();

}  // namespace KOR
