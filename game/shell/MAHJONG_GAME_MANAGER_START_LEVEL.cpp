// The start-of-level panel over the board. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LoadStartLevelScreen() {}

void MAHJONG_GAME_MANAGER::UpdateStartLevelScreen() { fNotBuilt("START_LEVEL_SCREEN"); }

void MAHJONG_GAME_MANAGER::RenderStartLevelScreen() { RenderRoomBackground(); }

void MAHJONG_GAME_MANAGER::ResetStartPanel() {}
