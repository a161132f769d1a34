/*
 * Holds the shell's fade time, text table and language, and reports the window size.
 */
#include "shell/ShellGlobals.h"

#include "core/KorGlobals.h"
#include "service/KC_GAME.h"

float fade_in_out_time = 0.5f;
KOR::KC_LOCALIZATION_MANAGER* game_loc_manager = nullptr;
std::string game_language;

KOR::KS_POINT fShellWindowSize() {
  if (KOR::kcGAME != nullptr) return KOR::kcGAME->fGetCurrentResolution();
  return KOR::KS_POINT(1024, 768);
}
