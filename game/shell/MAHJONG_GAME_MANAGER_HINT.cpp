// The hint frames around the board's hint pair and the tip. Not built yet: the
// screen's own work replaces these bodies.
#include "shell/MAHJONG_GAME_MANAGER.h"

void MAHJONG_GAME_MANAGER::UpdateTip() {}

void MAHJONG_GAME_MANAGER::RenderTip() {}
