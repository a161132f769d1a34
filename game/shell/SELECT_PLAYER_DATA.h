#pragma once
// The player list over the title: choose, add and delete players.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_PLAYERS.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct SELECT_PLAYER_DATA {
  SLIDE_ROBOT listSlide;  // the list panel's slide
};
