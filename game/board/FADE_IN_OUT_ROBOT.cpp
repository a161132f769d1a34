#include "board/FADE_IN_OUT_ROBOT.h"

#include "render/KC_SPRITE.h"

namespace {

void fSetAlpha(KOR::KC_SPRITE* sprite, int alpha) {
  if (!sprite) return;
  const uint32_t colour = sprite->fGetColor(0);
  sprite->fSetColor(KOR::KS_COLOR((colour & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24)));
}

}  // namespace

void FADE_IN_OUT_ROBOT::Start(KOR::KC_SPRITE* target, float time, bool in) {
  sprite = target;
  duration = time;
  fadeIn = in;
  elapsed = 0.0f;
  active = true;
  fSetAlpha(sprite, in ? 0 : 255);
}

void FADE_IN_OUT_ROBOT::Update(float dt) {
  if (!active) return;
  // A fade of no length ends at once; waiting for a step shorter than
  // nothing would leave the sprite at its start alpha for good.
  if (!(duration > 0.0f)) {
    elapsed = duration;
    active = false;
    fSetAlpha(sprite, fadeIn ? 255 : 0);
    return;
  }
  if (dt >= duration) return;
  elapsed += dt;
  if (elapsed >= duration) {
    elapsed = duration;
    active = false;
  }
  const float share = elapsed / duration;
  fSetAlpha(sprite, static_cast<int>((fadeIn ? share : 1.0f - share) * 255.0f));
}
