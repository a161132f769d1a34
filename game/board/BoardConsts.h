#pragma once
// The game constants the board plays with, and the board's effect globals.
//
// The board sits below the game shell, which reads the constants; the shell
// (or whoever starts the game) copies the values in after reading them. The
// defaults are the shipped values, so a board that nobody configured still
// plays sensibly (tools, tests).
#include <string>
#include <functional>

#include "math/KS_COLOR.h"

struct BOARD_CONSTS {
  float pause_fade_in_out = 0.3f;              // s, dimming behind the pause menu
  float remove_chip_bezier_durration = 0.6f;   // s, flight of a removed tile and life of its trail
  float chip_trail_frequency = 0.03f;          // s, trail sampling interval
  float chip_trail_length = 6.0f;              // trail points (truncated)
  bool blend_multiply = false;                 // trail drawn with the additive bit
  bool cheat_mode = false;                     // developer cheat keys live
  KOR::KS_COLOR money_color{0xFFFFE066u};      // HUD figures
  KOR::KS_COLOR golden_color{0xFFF2C96Bu};     // the reveal prompt
};

// The record the board reads; the game writes it once the constants are read.
extern BOARD_CONSTS board_consts;

// Slide-in time of one board level and slide-out time of the board, seconds
// (the game manager loads them from fx_params.xml).
extern float show_level_time;
extern float hide_level_time;
// Target strength (0-255) of the hover highlight; fx_params.xml sets it.
extern int additive_transparency;

// The board's sounds go through this player (the game's effect bank); with
// none set the board is silent. Tests set their own to hear what played.
void fSetBoardSoundPlayer(std::function<void(const std::string&)> player);
void fBoardPlaySound(const std::string& name);
