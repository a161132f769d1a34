#pragma once
// The title screen: its picture, greeting and button panel (Play, Quit, Players).
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_TITLE.cpp.
#include <vector>

#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
}  // namespace KOR
class KC_PARTICLE_SYSTEM_EX;

struct TITLE_SCREEN_DATA {
  KOR::KC_SPRITE* background = nullptr;             // "title_screen.jpg" centred, owned; default null
  KOR::KC_SPRITE* buttonPanel = nullptr;            // "TitleScreenButtun_back.png", owned; default null
  KOR::KC_AUTOBUTTON5* play = nullptr;              // "PlayButton.png", owned; default null
  KOR::KC_AUTOBUTTON5* quit = nullptr;              // "QuitButtin.png", owned; default null
  KOR::KC_AUTOBUTTON5* playersButton = nullptr;     // "PlyersButton.png", owned; default null
  std::vector<KC_PARTICLE_SYSTEM_EX*> particles;    // drawn over the picture, owned; default empty
  std::vector<KOR::KS_TEXTURE*> images;             // subscriptions given back on rebuild; default empty
  SLIDE_ROBOT panelSlide;                            // the button panel's slide
  float panelY = 0.0f;                               // the button panel's present y; default 0
};
