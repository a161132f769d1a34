#pragma once
// The tutorial of the first level: ten steps with a pointer and tile frames.
// Members of this screen inside MAHJONG_GAME_MANAGER; its operations are in
// MAHJONG_GAME_MANAGER_TUTORIAL.cpp.
#include <string>
#include <vector>

#include "board/FADE_IN_OUT_ROBOT.h"
#include "board/PTR_ROBOT.h"
#include "math/KS_VECTOR2.h"

namespace KOR {
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR

struct TUTORIAL_DATA {
  bool running = false;                       // the tutorial shows its steps; default false
  int step = 0;                               // 0 before the first message, 1-10 shown; default 0
  std::vector<std::u16string> messages;       // "tut1" ... "tut10"; default empty
  float bandX = 0.0f;                         // w/2; default 0
  float bandY = 0.0f;                         // h + 300 hidden, 0.95 h shown; default 0
  PTR_ROBOT<float> bandSlide;                 // tweens bandY
  KOR::KC_SPRITE* band = nullptr;             // "black_mask.png", half-transparent white tint, owned
  KOR::KC_SPRITE* arrow = nullptr;            // "arrow_tutorial.png", top-left hot spot, owned
  FADE_IN_OUT_ROBOT flicker;                  // the tile frames' flicker (the hint frames' too)
  std::vector<KOR::KS_VECTOR2> arrowTargets;  // default empty
  std::vector<KOR::KS_VECTOR2> framePositions;  // default empty
  float arrowAngle = 0.0f;                    // the present step's arrow angle; default 0
  std::vector<KOR::KS_TEXTURE*> images;       // subscriptions given back at the end; default empty
};
