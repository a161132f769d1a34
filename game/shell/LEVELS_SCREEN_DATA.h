#pragma once
// The level page of the current pack: twenty level buttons on two pages.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_LEVELS.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct LEVELS_SCREEN_DATA {
  int page = 1;  // 1 or 2; default 1
};
