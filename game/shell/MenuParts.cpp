/*
 * Helpers for the menu screens' sprites and buttons. Each picture goes through the shell's image
 * loader and is recorded in the caller's own list, so that fGiveBackImages can release all of a
 * screen's pictures in one pass. Strip sprites are sized to one cell and then switched between
 * cells by frame index. The move helpers shift by a delta from the present position. The input
 * helpers poll kcINPUT for a release during this step.
 */
#include "shell/MenuParts.h"

#include "core/KorGlobals.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KorGuiTypes.h"
#include "input/KC_INPUT.h"
#include "render/KC_SPRITE.h"
#include "shell/ShellImages.h"

using namespace KOR;

KS_TEXTURE* fTakeImage(std::vector<KS_TEXTURE*>& images, const std::string& name) {
  KS_TEXTURE* texture = fShellImage(name);
  // Only a texture that loaded is recorded, so the list gives back exactly what was taken.
  if (texture != nullptr) images.push_back(texture);
  return texture;
}

void fGiveBackImages(std::vector<KS_TEXTURE*>& images) {
  for (KS_TEXTURE* texture : images) fShellFreeImage(texture);
  images.clear();
}

KC_SPRITE* fStripSprite(std::vector<KS_TEXTURE*>& images, const std::string& name, int cells, int hotSpot) {
  auto* sprite = new KC_SPRITE(fTakeImage(images, name));
  // A cell count below 1 counts as 1, so the width division never divides by zero: a 300 px strip
  // with 3 cells gives 100 px cells, and with 0 cells the whole width.
  const int count = cells < 1 ? 1 : cells;
  sprite->fSetSize(static_cast<float>(sprite->fGetTextureWidth() / count),
                   static_cast<float>(sprite->fGetTextureHeight()));
  sprite->fCalculateHotSpot(hotSpot);
  // The frame grid is count cells across and one row, starting on cell 0.
  sprite->fSetFrame(count, 1, 0);
  return sprite;
}

void fShowCell(KC_SPRITE* sprite, int cells, int index) {
  if (sprite != nullptr) sprite->fSetFrame(cells < 1 ? 1 : cells, 1, index);
}

KC_AUTOBUTTON5* fMakeButton(std::vector<KS_TEXTURE*>& images, const std::string& name, bool circle) {
  return new KC_AUTOBUTTON5(fTakeImage(images, name), nullptr, circle ? UI_CIRCLE : UI_RECTANGLE, 0.0f, 0.0f);
}

void fMoveBy(KC_SPRITE* sprite, float dx, float dy) {
  if (sprite == nullptr) return;
  const KS_VECTOR2 at = sprite->fGetPos();
  sprite->fSetPos(at.x + dx, at.y + dy, 0.0f);
}

void fMoveBy(KC_AUTOBUTTON5* button, float dx, float dy) {
  if (button == nullptr) return;
  const KS_VECTOR2 at = button->fGetPos();
  button->fSetPos(at.x + dx, at.y + dy);
}

bool fReleasedOver(const KC_AUTOBUTTON5* button) {
  if (button == nullptr || button->m_area == nullptr || kcINPUT == nullptr) return false;
  // A release is checked before the hit test, so a press or a hover alone never counts.
  if (!kcINPUT->fKeyUp(KEY_MOUSE_LEFT)) return false;
  return button->m_area->fTestPoint(static_cast<float>(kcINPUT->mouse.current.x),
                                    static_cast<float>(kcINPUT->mouse.current.y));
}

bool fKeyReleased(int key) { return kcINPUT != nullptr && kcINPUT->fKeyUp(key); }

void fSetSpriteScale(KC_SPRITE* sprite, float scale) {
  if (sprite != nullptr) sprite->fSetScale(scale, scale, 1.0f);
}
