#pragma once
// The left panel beside the menu screens: money, rank, experience and the Career, Trophies, Options, Help and Back buttons.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_LEFT_PANEL.cpp.
#include <string>

#include "board/SLIDE_ROBOT.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
}  // namespace KOR

struct LEFT_PANEL_DATA {
  static constexpr int kCareer = 0;
  static constexpr int kTrophies = 1;
  SLIDE_ROBOT slide;  // the column's slide in and out
  int selectedButton = kCareer;  // the button shown selected (Career or Trophies); default Career
  float x = -300.0f;  // the column's present x (its background's); off screen at the slide offset

  // Written by the rank check, drawn here.
  std::u16string rankTitle;                    // the player's rank title; default empty
  int nextRankXp = 0;                          // experience of the next rank, 0 at the highest; default 0
  bool rankFlash = false;                      // the rank title flashes; default false
  float rankFlashTimer = 0.0f;                 // s; default 0
};
