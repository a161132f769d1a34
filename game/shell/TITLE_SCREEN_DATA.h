#pragma once
// The title screen: its picture, greeting and button panel (Play, Quit, Players).
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_TITLE.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct TITLE_SCREEN_DATA {
  KOR::KC_SPRITE* background = nullptr;  // "title_screen.jpg" centred, owned; default null
  SLIDE_ROBOT panelSlide;                 // the button panel's slide
  float panelY = 0.0f;                    // the button panel's present y; default 0
};
