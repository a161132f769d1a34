// The player list over the title. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LoadSelectPlayerScreeen() {}

void MAHJONG_GAME_MANAGER::UpdateSelectPlayerScreen() { fNotBuilt("SELECT_PLAYER_SCREEN"); }

void MAHJONG_GAME_MANAGER::RenderSelectPlayerScreen() {}
