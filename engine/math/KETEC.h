#pragma once

// Enumerations shared across the engine and the game.
namespace KETEC {

// Texture filter of a draw set (4 bits in KS_DRAWSET::filter).
enum FILTER_TYPE : int {
  FILTER_NONE = 0,
  FILTER_POINT = 1,
  FILTER_LINEAR = 2,
  FILTER_ANISOTROPIC = 3,
};

// Which point of a quad its hot spot (anchor) is placed on.
enum HOT_SPOT : int {
  HOT_CENTER = 0,
  HOT_TOP_LEFT = 1,
  HOT_TOP_RIGHT = 2,
  HOT_BOTTOM_LEFT = 3,
  HOT_BOTTOM_RIGHT = 4,
  HOT_TOP_CENTER = 5,
  HOT_BOTTOM_CENTER = 6,
  HOT_LEFT_CENTER = 7,
  HOT_RIGHT_CENTER = 8,
};

}  // namespace KETEC
