#pragma once
// The start-of-level panel over the board: header, task lines and OK.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_START_LEVEL.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct START_PANEL_DATA {
  SLIDE_ROBOT slide;  // the panel's slide
  bool shown = false;  // the panel is up; default false
};
