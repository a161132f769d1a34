#pragma once
// The trophy shelf, the trophy announcements and the rank the left panel
// shows.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_TROPHIES.cpp.
#include <string>
#include <vector>

#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_FONT;
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
}  // namespace KOR
class TROPHY;

struct TROPHY_SHELF_DATA {
  static constexpr int kPlaces = 12;

  int page = 1;                                 // 1 or 2; default 1
  KOR::KC_FONT* bigFont = nullptr;              // the header's font, owned; default null
  KOR::KC_SPRITE* shelf = nullptr;              // "shelf.png", 2200 x 48; default null
  KOR::KC_AUTOBUTTON5* pageNext = nullptr;      // right arrow on page 1; default null
  KOR::KC_AUTOBUTTON5* pagePrevious = nullptr;  // left arrow on page 2; default null
  TROPHY* cards[kPlaces] = {};                  // owned; default null
  TROPHY* announced = nullptr;                  // the card in the trophy box, owned; default null
  int announcedNumber = 0;                      // its trophy; default 0
  int levelPairs = 0;                           // per-level counters, reset when a level starts; default 0
  int levelBonuses = 0;                         // default 0
  std::vector<KOR::KS_TEXTURE*> images;         // pictures the shelf took; default empty

  std::string rankKey;          // the current rank's key (the rank check sets it); default empty
  int rankXp = 0;               // experience the current rank began at; default 0
  float barShare = 1.0f;        // share of the experience bar filled, 0..1; default full
  float slideLast = 0.0f;       // the page slide's value at the last step; default 0
};
