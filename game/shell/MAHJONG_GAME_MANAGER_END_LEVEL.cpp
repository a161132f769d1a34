// The end-of-level panel over the board. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::LevelComplete() { fNotBuilt("LevelComplete"); }

void MAHJONG_GAME_MANAGER::UpdateEndLevelScreen() { fNotBuilt("END_LEVEL_SCREEN"); }

void MAHJONG_GAME_MANAGER::RenderEndLevelScreen() { RenderRoomBackground(); }
