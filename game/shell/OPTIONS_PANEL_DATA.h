#pragma once
// The options panel: volumes, full screen, custom cursor, tile set, credits.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_OPTIONS.cpp.
#include <string>
#include <vector>

#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
class KC_AUTOCHECKBOX5;
struct KS_TEXTURE;
}  // namespace KOR
class SLIDER;

struct OPTIONS_PANEL_DATA {
  SLIDE_ROBOT slide;                                  // the panel's slide (and the credits sheet's)
  float y = 0.0f;                                     // the panel's present y; default 0
  bool tileSetChanged = false;                        // the board must reload its tile set; default false
  KOR::KC_SPRITE* panel = nullptr;                    // "OptionsPanel_back.png", owned; default null
  KOR::KC_AUTOBUTTON5* ok = nullptr;                  // "Ok_middle.png", circular, owned; default null
  KOR::KC_AUTOBUTTON5* creditsButton = nullptr;       // "Credits_button.png", owned; default null
  KOR::KC_AUTOCHECKBOX5* fullScreenBox = nullptr;     // "Options_button.png", owned; default null
  KOR::KC_AUTOCHECKBOX5* cursorBox = nullptr;         // "Options_button.png", owned; default null
  SLIDER* soundSlider = nullptr;                      // owned; default null
  SLIDER* musicSlider = nullptr;                      // owned; default null
  std::vector<KOR::KC_SPRITE*> previews;              // one per tile set of tiles.xml, owned; default empty
  std::vector<std::string> setNames;                  // the names of tiles.xml's sets; default empty
  KOR::KC_AUTOBUTTON5* leftArrow = nullptr;           // "LeftPoint_smoll.png", owned; default null
  KOR::KC_AUTOBUTTON5* rightArrow = nullptr;          // "RightPoint_smoll.png", owned; default null
  int current = 0;                                    // index of the current preview; default 0
  bool creditsShowing = false;                        // the credits sheet is up; default false
  KOR::KC_SPRITE* creditsSheet = nullptr;             // "Credits_back.png", owned, made when first used
  KOR::KC_AUTOBUTTON5* creditsOk = nullptr;           // "Ok_middle.png", owned, made when first used
  std::vector<KOR::KS_TEXTURE*> images;               // subscriptions given back at the end; default empty
};
