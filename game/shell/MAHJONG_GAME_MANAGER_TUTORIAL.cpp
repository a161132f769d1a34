// The tutorial of the first level. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::UpdateTutorial(bool) {}

void MAHJONG_GAME_MANAGER::RenderTutorial() {}

void MAHJONG_GAME_MANAGER::NextTutMessage() {}
