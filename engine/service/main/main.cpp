// Process entry: static initialisation has registered the game's entry
// function; running it runs the whole game.
#include "core/KorGlobals.h"

int main() { return KOR::fRun(KOR::_eStartGame, 0); }
