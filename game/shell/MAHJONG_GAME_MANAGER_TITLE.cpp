// The title screen. Not built yet: it shows the title picture; the title
// screen's own file replaces these bodies.
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"

void MAHJONG_GAME_MANAGER::LoadTitleScreen() {
  if (title.background != nullptr) return;
  title.background = fMakeSprite(std::string(res_bgnd) + "title_screen.jpg");
  const KOR::KS_POINT window = fShellWindowSize();
  title.background->fSetPos(window.x / 2.0f, window.y / 2.0f - 1.0f, 0.0f);
}

int MAHJONG_GAME_MANAGER::UpdateTitleScreen() {
  fNotBuilt("TITLE_SCREEN");
  return 0;
}

void MAHJONG_GAME_MANAGER::RenderTitleScreen() {
  if (title.background != nullptr) title.background->fRender();
  RenderBlackMask();
}
