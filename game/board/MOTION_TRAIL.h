#pragma once
// Fading copies of sprites left behind a moving tile. The trail samples the
// first sprite's position at a fixed interval; each sample is drawn with
// every sprite, older samples fainter and smaller.
#include <list>
#include <vector>

#include "math/KS_VECTOR2.h"

namespace KOR {
class KC_SPRITE;
}

class MOTION_TRAIL {
 public:
  void Start(float lifeTime, float sampleInterval, int maximumPoints);
  // Per step: samples the first sprite's present position.
  void Update(float dt);
  // The sampling rule itself, with the position the sprite has now.
  void UpdatePoints(float dt, const KOR::KS_VECTOR2& present);
  void Render();

  // The game constants' blend_multiply switch; copied by every Start.
  static bool blend_multiply;

  float life = 0.0f;         // seconds the trail keeps sampling; default 0
  float elapsed = 0.0f;      // seconds sampled so far; default 0
  float sampleTimer = 0.0f;  // seconds since the last sample; default 0
  float interval = 0.0f;     // seconds between samples; default 0
  int maxPoints = 0;         // the list is trimmed below this; default 0
  bool multiply = false;     // draw with the additive bit; default false
  std::list<KOR::KS_VECTOR2> points;      // newest first; default empty
  std::vector<KOR::KC_SPRITE*> sprites;   // not owned; default empty
};
