// The opening and closing comics. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LoadStartComics() {}

void MAHJONG_GAME_MANAGER::UpdateComics() { fNotBuilt(fGameStateName(currentScreen)); }

void MAHJONG_GAME_MANAGER::RenderComics() {
  RenderMenuBackground();
  RenderBlackMask();
}

void MAHJONG_GAME_MANAGER::LoadEndComics() {
  fNotBuilt("END_COMICS");
  requestedScreen = END_COMICS;
}
