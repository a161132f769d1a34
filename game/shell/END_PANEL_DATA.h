#pragma once
// The end-of-level panel over the board: stars, score and OK.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_END_LEVEL.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct END_PANEL_DATA {
  SLIDE_ROBOT slide;  // the panel's slide
};
