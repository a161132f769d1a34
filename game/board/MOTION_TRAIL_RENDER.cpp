// Drawing the trail.
#include "board/MOTION_TRAIL.h"
#include "render/KC_SPRITE.h"

using KOR::KC_SPRITE;

void MOTION_TRAIL::Render() {
  if (sprites.empty()) return;
  const float n = static_cast<float>(points.size());
  float k = 0.0f;
  // k counts from 1, so with 4 points alpha runs 191, 127, 63, 0 and scale 0.9, 0.8, 0.7, 0.6,
  // newest first.
  for (const KOR::KS_VECTOR2& at : points) {
    k += 1.0f;
    const auto alpha = static_cast<uint8_t>((1.0f - k / n) * 255.0f);
    const float scale = 1.0f - k / (2.5f * n);
    for (KC_SPRITE* sprite : sprites) {
      if (!sprite) continue;
      if (multiply) sprite->fSetBlendMultiply();
      sprite->fSetColor(KOR::KS_COLOR(alpha, 255, 255, 255));
      sprite->fRender(at.x, at.y, 0.0f, scale, scale);
      // Colour, scale and blend are put back after each copy so the sprite's next draw is
      // unchanged.
      sprite->fSetColor(KOR::KS_COLOR(0xFFFFFFFFu));
      sprite->fSetScale(1.0f, 1.0f, 1.0f);
      sprite->fSetBlendNormal();
    }
  }
}
