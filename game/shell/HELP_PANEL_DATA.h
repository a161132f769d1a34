#pragma once
// The help panel: four pages of help over any screen.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_HELP.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct HELP_PANEL_DATA {
  SLIDE_ROBOT slide;  // the panel's slide
  float y = 0.0f;     // the panel's present y; default 0
};
