/*
 * Slot behaviour forwarded to the owned button and icon, each call skipping whichever is null; the
 * destructor deletes both.
 */
#include "board/GAME_ITEM.h"

#include "board/BoardScreen.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "render/KC_SPRITE.h"

GAME_ITEM::~GAME_ITEM() {
  delete icon;
  delete button;
}

void GAME_ITEM::fSetPos(float x, float y) {
  if (button) button->fSetPos(x, y);
  if (icon) icon->fSetPos(x, y, 0.0f);
}

int GAME_ITEM::fUpdate() {
  if (!button) return 0;
  return button->fUpdate();
}

bool GAME_ITEM::IsActive() const {
  if (!button) return false;
  // The x must equal the bonus place exactly, screen width minus 60, where
  // SetPositonsOfAbilititesAndBonuses puts the bonus slot; e.g. 964 at 1024 wide.
  const float bonusX = static_cast<float>(fBoardScreenSize().x - 60);
  return button->fGetPos().x == bonusX && button->fGetState() != KETEC::BTN_NOT_ACTIVE;
}

// Restarts the pulse from its first count and time.
void GAME_ITEM::fActivate() {
  pulseOn = true;
  pulseCount = 0;
  pulseTimer = 0.0f;
  if (button) button->fActivate();
}

void GAME_ITEM::fSetNotActive() {
  if (button) button->fSetNotActive();
}

float GAME_ITEM::fGetY() const { return button ? button->fGetPos().y : 0.0f; }
