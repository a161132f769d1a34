#pragma once
// The help panel: four pages of help over any screen.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_HELP.cpp.
#include <string>
#include <vector>

#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
}  // namespace KOR
class MAHJONG_CHIP;

struct HELP_PANEL_DATA {
  static constexpr int kPages = 4;
  static constexpr int kPictures = 13;
  SLIDE_ROBOT slide;                              // the sheet's slide
  float y = 0.0f;                                 // the sheet's present y; default 0
  KOR::KC_SPRITE* sheet = nullptr;                // "Credits_back.png", owned; default null
  KOR::KC_AUTOBUTTON5* next = nullptr;            // "RightPoint_smoll.png", owned; default null
  KOR::KC_AUTOBUTTON5* previous = nullptr;        // "LeftPoint_smoll.png", owned; default null
  KOR::KC_AUTOBUTTON5* ok = nullptr;              // "Ok_middle.png", owned; default null
  int page = 1;                                   // 1-4, kept between openings; default 1
  std::u16string header;                          // the page's header; default empty
  std::vector<std::u16string> texts;              // the page's texts; default empty
  std::vector<KOR::KC_SPRITE*> pictures;          // the 13 help pictures, owned, built once; default empty
  std::vector<MAHJONG_CHIP*> tiles;               // 12 demonstration tiles of page 1, owned; default empty
  std::vector<KOR::KS_TEXTURE*> images;           // subscriptions given back at the end; default empty
};
