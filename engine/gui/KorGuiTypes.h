#pragma once
// Shared values of the GUI toolkit: button states, hit-area kinds, the
// codes of the events widgets raise, and the (id, event) pair they answer.
#include <cstdint>

namespace KETEC {

// A button's state, which is also the frame of its five-frame strip shown.
enum BTNSTATE : int {
  BTN_NORMAL = 0,
  BTN_OVER = 1,
  BTN_PRESSED = 2,
  BTN_SELECTED = 3,  // a check box: checked
  BTN_NOT_ACTIVE = 4,
};

}  // namespace KETEC

namespace KOR {

enum UI_TYPE : int {
  UI_NONE = 0,  // never hit
  UI_CIRCLE = 1,
  UI_RECTANGLE = 2,
};

// Codes of the events widgets raise.
inline constexpr uint32_t GUI_EVENT_FOCUS = 2;       // focus-taking activity of other widgets
inline constexpr uint32_t GUI_EVENT_ENTER = 3;       // mouse entered
inline constexpr uint32_t GUI_EVENT_LEAVE = 4;       // mouse left
inline constexpr uint32_t GUI_EVENT_PRESS = 7;       // button pressed on the widget
inline constexpr uint32_t GUI_EVENT_CLICK = 8;       // button released on the widget
inline constexpr uint32_t GUI_EVENT_PANEL_MOVE = 9;  // mouse moved over a dragged panel
inline constexpr uint32_t GUI_EVENT_CHANGE = 10;     // value or text changed
inline constexpr uint32_t GUI_EVENT_LINEBOX = 11;    // line box mouse activity

// Answered by sprite buttons when a click completes in this poll.
inline constexpr int GUI_CLICKED = -102;

// Mouse buttons as input keys.
inline constexpr int KEY_MOUSE_LEFT = 1;
inline constexpr int KEY_MOUSE_RIGHT = 2;

// A widget's identity and the event code of its last pass.
struct KS_GUI_EVENT {
  uint32_t id = 0;     // given at construction; default 0
  uint32_t event = 0;  // 0 when none; default 0
};

}  // namespace KOR
