#pragma once
// The end-of-level panel over the board: stars, score and OK.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_END_LEVEL.cpp.
#include <vector>

#include "board/SLIDE_ROBOT.h"
#include "math/KS_TRANSFORM3.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
class KC_BOT_BLOB;
struct KS_TEXTURE;
}  // namespace KOR

struct END_PANEL_DATA {
  SLIDE_ROBOT slide;                       // the panel's slide
  KOR::KC_SPRITE* panel = nullptr;         // "FinishPanel_back.png", made once; default null
  KOR::KC_AUTOBUTTON5* next = nullptr;     // "nextbtn.png", made once; default null
  KOR::KS_TRANSFORM3 stars[3];             // where the three stars stand
  KOR::KC_BOT_BLOB* wobble = nullptr;      // on the star being shown, owned; default null
  int star = 1;                            // the star the wobble is on, 1-3; default 1
  bool task1Met = false;                   // default false
  bool task2Met = false;                   // default false
  bool hasTask1 = false;                   // the level has a first task; default false
  bool hasTask2 = false;                   // default false
  int specials = 0;                        // special tiles of the level; default 0
  bool maskIn = false;                     // the black mask is fading in before a screen change; default false
  std::vector<KOR::KS_TEXTURE*> images;    // pictures this screen took; default empty
};
