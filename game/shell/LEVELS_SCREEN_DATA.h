#pragma once
// The level page of the current pack: twenty level buttons on two pages.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_LEVELS.cpp.
#include <string>
#include <vector>

#include "board/FADE_IN_OUT_ROBOT.h"
#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
}  // namespace KOR

struct LEVELS_SCREEN_DATA {
  static constexpr int kLevels = 20;
  static constexpr float kHiddenX = 1590.0f;  // level 1's x while the buttons are away
  static constexpr float kShownX = 390.0f;    // level 1's x on page 1

  int page = 1;                                     // 1 or 2; default 1
  float firstX = kHiddenX;                          // level 1's present x; default off screen
  float slideLast = 0.0f;                           // the page slide's value at the last step; default 0
  KOR::KC_AUTOBUTTON5* buttons[kLevels] = {};       // "Levels_button.png", owned; default null
  KOR::KC_SPRITE* thumbs[kLevels] = {};             // level thumbnails, owned; default null
  KOR::KS_TEXTURE* thumbImages[kLevels] = {};       // their pictures, subscribed; default null
  KOR::KC_SPRITE* glow = nullptr;                   // "Levels_button_glow.png"; default null
  FADE_IN_OUT_ROBOT glowFlicker;                    // the glow's flicker
  bool glowFadingIn = false;                        // default false
  int glowLevel = 1;                                // the level the glow is on; default 1
  KOR::KC_SPRITE* unlockFlash = nullptr;            // "flash.png"; default null
  float unlockTimer = 0.0f;                         // s; default 0
  std::vector<int> justOpened;                      // levels whose successor just opened; default empty
  KOR::KC_AUTOBUTTON5* pageNext = nullptr;          // right arrow on page 1; default null
  KOR::KC_AUTOBUTTON5* pagePrevious = nullptr;      // left arrow on page 2; default null
  std::vector<KOR::KS_TEXTURE*> images;             // pictures this screen took; default empty
};
