/*
 * Draws a slot at a given place, moving button and icon there first.
 */
#include "board/GAME_ITEM.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "render/KC_SPRITE.h"

void GAME_ITEM::fRender(float x, float y) {
  if (button) {
    button->fSetPos(x, y);
    button->fRender();
  }
  if (icon) {
    icon->fSetPos(x, y, 0.0f);
    icon->fRender();
  }
}
