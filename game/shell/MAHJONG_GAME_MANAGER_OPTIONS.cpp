// The options panel and the player's settings. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LoadOptionsPanel() {}

void MAHJONG_GAME_MANAGER::UpdateOptionsPanel() {
  fNotBuilt("options panel");
  optionsOpen = false;
}

void MAHJONG_GAME_MANAGER::RenderOptionsPanel() {}

void MAHJONG_GAME_MANAGER::SetUpSettings() {}
