#pragma once
// The left panel beside the menu screens: money, rank, experience and the Career, Trophies, Options, Help and Back buttons.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_LEFT_PANEL.cpp.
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
};
