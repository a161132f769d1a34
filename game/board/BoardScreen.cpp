/*
 * Reads the game service's resolution on every call, never caching it.
 */
#include "board/BoardScreen.h"

#include "core/KorGlobals.h"
#include "service/KC_GAME.h"

KOR::KS_POINT fBoardScreenSize() {
  if (KOR::kcGAME) return KOR::kcGAME->fGetCurrentResolution();
  return KOR::KS_POINT(1024, 768);
}
