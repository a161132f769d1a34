// Process entry: static initialisation has registered the game's entry
// function; running it runs the whole game. The entry function reads the
// command line from the engine's globals and leaves the exit status there.
#include "core/KorGlobals.h"

int main(int argc, char** argv) {
  KOR::_siArgCount = argc;
  KOR::_spArgValues = argv;
  const int result = KOR::fRun(KOR::_eStartGame, 0);
  return result != 0 ? result : KOR::_siExitStatus;
}
