// The left panel beside the menu screens and the counting of won money and experience. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LoadLeftPanel() {}

int MAHJONG_GAME_MANAGER::UpdateLeftPanel() {
  fNotBuilt("left panel");
  return 0;
}

void MAHJONG_GAME_MANAGER::RenderLeftPanel() {}
