#pragma once
// The tutorial of the first level: ten steps with a pointer and tile frames.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_TUTORIAL.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct TUTORIAL_DATA {
  bool running = false;  // the tutorial shows its steps; default false
  int step = 0;  // current step; default 0
};
