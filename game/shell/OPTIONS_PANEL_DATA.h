#pragma once
// The options panel: volumes, full screen, custom cursor, tile set, credits.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_OPTIONS.cpp.
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct OPTIONS_PANEL_DATA {
  SLIDE_ROBOT slide;  // the panel's slide
  float y = 0.0f;     // the panel's present y; default 0
  bool tileSetChanged = false;  // the board must reload its tile set; default false
};
