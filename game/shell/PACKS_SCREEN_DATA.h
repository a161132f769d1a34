#pragma once
// The pack selection screen: the six pack buttons with their pictures,
// plates, stars, locks and the flashes of a pack that opens.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_PACKS.cpp.
#include <string>
#include <vector>

#include "board/FADE_IN_OUT_ROBOT.h"
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
}  // namespace KOR

struct PACK_BTN {
  KOR::KC_AUTOBUTTON5* button = nullptr;  // "Pack_button.png", owned; default null
  KOR::KC_SPRITE* background = nullptr;   // "<n>_back.png" under the button, owned; default null
  std::u16string name;                    // localized pack name; default empty
  std::u16string rankTitle;               // localized title of the rank it asks for; default empty
  std::string rankKey;                    // that rank's key; default empty
  int requiredXp = 0;                     // default 0
  int price = 0;                          // kept, never spent; default 0
  int averageStars = 0;                   // default 0
  bool openedNow = false;                 // the lock flash runs; default false
  bool flash = false;                     // the button flash runs; default false
};

struct PACKS_SCREEN_DATA {
  static constexpr int kPacks = 6;
  static constexpr float kHiddenX = 1650.0f;  // pack 1's x while the buttons are away
  static constexpr float kShownX = 450.0f;    // pack 1's x on screen

  SLIDE_ROBOT pageSlide;                   // the pack buttons' slide
  float firstX = kHiddenX;                 // the first pack button's present x; default off screen
  PACK_BTN packs[kPacks];                  // packs 1-6
  KOR::KC_SPRITE* glow = nullptr;          // "Pack_button_glow.png" on the last pack; default null
  FADE_IN_OUT_ROBOT glowFlicker;           // the glow's flicker
  bool glowFadingIn = false;               // direction of the next flicker; default false
  int glowPack = 1;                        // the pack the glow is on; default 1
  KOR::KC_SPRITE* lock = nullptr;          // "Lock.png"; default null
  KOR::KC_SPRITE* lockFlash = nullptr;     // "Lock_flash.png"; default null
  KOR::KC_SPRITE* buttonFlash = nullptr;   // "pcbtn_flash.png"; default null
  KOR::KC_SPRITE* rankBack = nullptr;      // "Exp_back.png", two frames; default null
  KOR::KC_SPRITE* nameBack = nullptr;      // "PackName_button.png", two frames; default null
  KOR::KC_SPRITE* moneyBack = nullptr;     // "Money_back.png"; default null
  KOR::KC_SPRITE* star = nullptr;          // "star_active_passive.png" (0 lit, 1 unlit), shared by the panels; default null
  float lockFlashTimer = 0.0f;             // s; default 0
  float buttonFlashTimer = 0.0f;           // s; default 0
  std::vector<KOR::KS_TEXTURE*> images;    // pictures this screen took; default empty
};
