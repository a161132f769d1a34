#pragma once
// The hint frames around the board's hint pair and the tip text.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_HINT.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct HINT_FRAMES_DATA {
  KOR::KC_SPRITE* frame = nullptr;  // "board.png", owned; default null
  bool tipActive = false;  // the board's tip is shown; default false
};
