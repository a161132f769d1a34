#pragma once
// The opening and closing comics.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_COMICS.cpp.
#include <vector>

#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
struct KS_RENDER_TARGET;
}  // namespace KOR
class KC_PARTICLE_SYSTEM_EX;

struct COMICS_DATA {
  int picture = 0;                                   // picture shown; default 0
  int stage = 0;                                     // 1 opening comics run, 2 finished; default 0
  KOR::KC_SPRITE* pictures[3] = {};                  // the three opening pictures (closing: one picture), owned
  KOR::KS_TEXTURE* pictureImages[3] = {};            // their subscriptions; default null
  KOR::KC_AUTOBUTTON5* next = nullptr;               // "nextbtn.png", made once, owned; default null
  KOR::KS_RENDER_TARGET* captionTarget = nullptr;    // the caption drawn once, owned; default null
  KOR::KS_TEXTURE* captionTexture = nullptr;         // record over the target's texture, owned; default null
  KOR::KC_SPRITE* caption = nullptr;                 // shows the caption, owned, may be null
  std::vector<KC_PARTICLE_SYSTEM_EX*> particles;     // the closing comics' systems, owned; default empty
  std::vector<KOR::KS_TEXTURE*> images;              // other subscriptions (Next); default empty
};
