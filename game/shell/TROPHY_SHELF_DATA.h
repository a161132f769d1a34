#pragma once
// The trophy shelf and the trophy announcements.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_TROPHIES.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct TROPHY_SHELF_DATA {
  int page = 1;  // 1 or 2; default 1
};
