#pragma once
// The start-of-level panel over the board: header, task lines and OK.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_START_LEVEL.cpp.
#include <string>
#include <vector>

#include "board/SLIDE_ROBOT.h"
#include "progress/LevelTasks.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
}  // namespace KOR

struct START_PANEL_DATA {
  SLIDE_ROBOT slide;                       // the panel's slide
  bool shown = false;                      // the panel is up; default false
  bool leaving = false;                    // the menu and board are sliding away before a screen change; default false
  KOR::KC_SPRITE* panel = nullptr;         // "FinishPanel_back.png"; default null
  KOR::KC_AUTOBUTTON5* ok = nullptr;       // "Ok_middle.png", also the end panel's; default null
  KOR::KC_AUTOBUTTON5* second = nullptr;   // "Delete_middle.png", placed, never used; default null
  KOR::KC_SPRITE* timeIcon = nullptr;      // "Time_icon.png"; default null
  KOR::KC_SPRITE* stepIcon = nullptr;      // "Step_icon.png"; default null
  KOR::KC_SPRITE* specialIcon = nullptr;   // "Special_icon.png"; default null
  KOR::KC_SPRITE* moneyIcon = nullptr;     // "Money_icon.png"; default null
  std::vector<LEVEL_TASK> tasks;           // ordered by value text, then kind; default empty
  int markers[4] = {-1, -1, -1, -1};       // task markers, reset on entry; default -1
  int specials = 0;                        // special tiles of the level; default 0
  std::vector<KOR::KS_TEXTURE*> images;    // pictures this screen took; default empty
};
