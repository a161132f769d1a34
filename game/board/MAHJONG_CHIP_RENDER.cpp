// The tile's operations that touch sprites or input.
#include "board/MAHJONG_CHIP.h"
#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"
#include "render/KC_SPRITE.h"

using KOR::KC_SPRITE;
using KOR::KS_COLOR;

namespace {

// Places the sprite at the point with z 0, then draws it.
void fDrawAt(KC_SPRITE* sprite, const KOR::KS_VECTOR2& at) {
  sprite->fSetPos(at.x, at.y, 0.0f);
  sprite->fRender();
}

}  // namespace

// A tile without a face sprite reports colour 0.
uint32_t MAHJONG_CHIP::GetSpriteColor() const { return sprite ? sprite->fGetColor(0) : 0u; }

void MAHJONG_CHIP::SetSpriteColor(uint32_t argb) {
  if (sprite) sprite->fSetColor(KS_COLOR(argb));
}

// Without an input system no tile counts as under the mouse; otherwise the mouse is tested against
// the tile's hit frame.
bool MAHJONG_CHIP::IsMouseOnChip() const {
  if (!KOR::kcINPUT) return false;
  float x, y, w, h;
  GetHitFrame(x, y, w, h);
  return KOR::kcINPUT->fIsMouseInFrame(x, y, w, h);
}

// Draws back to front: the trail, the body, the face (only for a type of 0 or more), a highlight
// pass, then the overlay. The first non-null body is kept in bodySprite.
void MAHJONG_CHIP::fRender(KC_SPRITE* body, bool highlighted, KC_SPRITE* overlay) {
  if (!bodySprite) bodySprite = body;
  if (sprite && !trail.points.empty()) {
    sprite->fSetFrame(9, 6, type);
    trail.Render();
  }
  if (body) fDrawAt(body, GetBodyPos());
  if (sprite && type >= 0) {
    sprite->fSetFrame(9, 6, type);
    fDrawAt(sprite, GetFacePos());
  }
  // The body is shared, so its blend mode and colour go back to normal and white after the
  // highlight pass; later draws would be tinted otherwise.
  if (body && (highlighted || highlightRobot.running)) {
    body->fSetBlendMultiply();
    body->fSetColor(KS_COLOR(static_cast<uint8_t>(highlight), 255, 255, 255));
    fDrawAt(body, GetBodyPos());
    body->fSetBlendNormal();
    body->fSetColor(KS_COLOR(0xFFFFFFFFu));
  }
  if (overlay) fDrawAt(overlay, GetBodyPos());
}

void MAHJONG_CHIP::fRenderShadow(KC_SPRITE* shadow) {
  if (shadow) fDrawAt(shadow, GetShadowPos());
}
