// The trophy shelf, the trophy announcements and the rank check. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

#include "shell/STORE_MESSAGE_BOX.h"

void MAHJONG_GAME_MANAGER::LoadTrophies() {}

void MAHJONG_GAME_MANAGER::UpdateTrophiesScreen() { fNotBuilt("TROPHIES_SCREEN"); }

void MAHJONG_GAME_MANAGER::RenderTrophiesScreen() {
  RenderMenuBackground();
  RenderBlackMask();
  RenderLeftPanel();
}

void MAHJONG_GAME_MANAGER::CheckTrophies(int) {}

void MAHJONG_GAME_MANAGER::CheckRankAndXP(bool) {}

void MAHJONG_GAME_MANAGER::RenderTrophyBox() {
  if (trophyBox != nullptr) trophyBox->Render(regularFont);
}

void MAHJONG_GAME_MANAGER::OnTrophyOK() {
  if (trophyBox != nullptr) trophyBox->Hide();
}

void MAHJONG_GAME_MANAGER::SlideTrophyShelfIn() {}

void MAHJONG_GAME_MANAGER::ResetLevelCounters() {}
