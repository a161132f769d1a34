#pragma once
// Drives KC_INPUT through the real message pump with events queued on the
// engine side of the platform, in the order the main loop uses: the game's
// update reads the counters, then the step ends (fUpdate), then the pump.
#include <gtest/gtest.h>

#include <initializer_list>

#include "input/KC_INPUT.h"
#include "input/KWndProc.h"
#include "platform/PlatformEvents.h"

namespace kortest {

using KOR::PLATFORM::WindowEvent;
using KOR::PLATFORM::WindowEventKind;

inline WindowEvent down(int key) { return {WindowEventKind::KeyDown, key, 0, 0}; }
inline WindowEvent up(int key) { return {WindowEventKind::KeyUp, key, 0, 0}; }
inline WindowEvent buttonDown(int b) { return {WindowEventKind::ButtonDown, b, 0, 0}; }
inline WindowEvent buttonUp(int b) { return {WindowEventKind::ButtonUp, b, 0, 0}; }
inline WindowEvent move(int x, int y) { return {WindowEventKind::MouseMove, 0, x, y}; }
inline WindowEvent of(WindowEventKind kind) { return {kind, 0, 0, 0}; }

class InputStep : public ::testing::Test {
 protected:
  // One pump over exactly these events.
  void pump(std::initializer_list<WindowEvent> events, KOR::KC_APP* app = nullptr) {
    for (const WindowEvent& e : events) KOR::PLATFORM::fPushWindowEvent(e);
    KOR::KWndProc(&input, app);
  }
  // The end of one update step: fUpdate, then the pump.
  void step(std::initializer_list<WindowEvent> events = {}) {
    input.fUpdate();
    pump(events);
  }

  KOR::KC_INPUT input;
};

}  // namespace kortest
