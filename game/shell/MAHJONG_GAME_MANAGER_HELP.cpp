// The help panel. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LoadHelpPanel() {}

void MAHJONG_GAME_MANAGER::UpdateHelpPanel() {
  fNotBuilt("help panel");
  helpOpen = false;
}

void MAHJONG_GAME_MANAGER::RenderHelpPanel() {}
