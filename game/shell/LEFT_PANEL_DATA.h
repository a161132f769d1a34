#pragma once
// The left panel beside the menu screens: money, rank, experience and the Career, Trophies, Options, Help and Back buttons.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_LEFT_PANEL.cpp.
#include <string>
#include <vector>

#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
struct KS_TEXTURE;
}  // namespace KOR

struct LEFT_PANEL_DATA {
  static constexpr int kCareer = 0;
  static constexpr int kTrophies = 1;
  static constexpr int kOptions = 2;
  static constexpr int kHelp = 3;
  SLIDE_ROBOT slide;  // the column's slide in and out
  int selectedButton = kCareer;  // the button shown selected (Career or Trophies); default Career
  float x = -300.0f;  // the column's present x (its background's); off screen at the slide offset

  KOR::KC_SPRITE* background = nullptr;        // "MainMenu_back.png", left centre, owned; default null
  KOR::KC_SPRITE* buttonBack = nullptr;        // "MainMenu_ButtonBack.png", owned; default null
  KOR::KC_SPRITE* upLayer = nullptr;           // "MainMenu_UpLayer.png", owned; default null
  KOR::KC_SPRITE* experienceBack = nullptr;    // "Experience_back.png", owned; default null
  KOR::KC_SPRITE* experienceBar = nullptr;     // "Experience_color.png", owned; its width is the rank check's
  KOR::KC_SPRITE* moneyBack = nullptr;         // "Money_back.png", owned; default null
  KOR::KC_SPRITE* glow = nullptr;              // "Glow.png" on the selected button, owned; default null
  KOR::KC_AUTOBUTTON5* buttons[4] = {};        // Career, Trophies, Options, Help, owned; default null
  KOR::KC_AUTOBUTTON5* back = nullptr;         // "Back_button.png", circular, owned; default null
  std::vector<KOR::KS_TEXTURE*> images;        // subscriptions given back at the end; default empty

  // Written by the rank check, drawn here.
  std::u16string rankTitle;                    // the player's rank title; default empty
  int nextRankXp = 0;                          // experience of the next rank, 0 at the highest; default 0
  bool rankFlash = false;                      // the rank title flashes; default false
  float rankFlashTimer = 0.0f;                 // s; default 0
};
