// The left panel beside the menu screens and the counting of won money and
// experience. Not built yet apart from the counting: the panel's own work
// replaces the rest.
#include "core/KorGlobals.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/STORE_MESSAGE_BOX.h"

void MAHJONG_GAME_MANAGER::LoadLeftPanel() {}

int MAHJONG_GAME_MANAGER::UpdateLeftPanel() {
  fNotBuilt("left panel");
  // The column, the counting and the rank flash wait while a box shows.
  if (generalBox != nullptr && generalBox->IsShowing()) return 0;
  bool moneyMoved = false;
  if (counting.Advance(KOR::sfDt, &moneyMoved)) {
    if (moneyMoved) PlaySound("money.ogg");
    CheckRankAndXP(true);
    CheckTrophies(47);
  }
  return 0;
}

void MAHJONG_GAME_MANAGER::RenderLeftPanel() {}

void MAHJONG_GAME_MANAGER::fSetExperienceBar(float) {}
