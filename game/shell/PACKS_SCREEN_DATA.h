#pragma once
// The pack selection screen: the six pack buttons.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_PACKS.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct PACKS_SCREEN_DATA {
  SLIDE_ROBOT pageSlide;  // the pack buttons' slide
  float firstX = 0.0f;    // the first pack button's present x; default 0
};
