// The level page of the current pack. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::SetUpLevelPage() {}

void MAHJONG_GAME_MANAGER::UpdatePackScreen() { fNotBuilt("PACK_SCREEN"); }

void MAHJONG_GAME_MANAGER::RenderPackScreen() {
  RenderRoomBackground();
  RenderBlackMask();
  RenderLeftPanel();
}
