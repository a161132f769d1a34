// The pack selection screen. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LoadPacks() {}

void MAHJONG_GAME_MANAGER::UpdatePacksScreen() { fNotBuilt("PACKS_SCREEN"); }

void MAHJONG_GAME_MANAGER::RenderPacksScreen() {
  RenderMenuBackground();
  RenderLeftPanel();
  RenderBlackMask();
}

void MAHJONG_GAME_MANAGER::fCheatOpenPacks() {}
