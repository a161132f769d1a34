// The game's entry module: the entry function that the engine runs at start,
// and the six callbacks through which the engine drives the game.
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "service/KC_GAME.h"
#include "service/SET_ENTRY_POINT.h"
#include "shell/MAHJONG_CONSTS.h"
#include "sound/MAHJONG_MUSIC.h"
#include "sound/MAHJONG_SOUNDS.h"

using namespace KOR;

namespace {

MAHJONG_SOUNDS* _sounds = nullptr;  // the effect bank
MAHJONG_MUSIC* _music = nullptr;    // the playlist; null when music is switched off
bool _loaded = false;               // true once loading has finished

KU_EVENT_ARG Init(KU_EVENT_ARG) {
  fLog("cd: " + kcFILESYS->fGetCurrentDirectory());
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  kcGAME->fSetWindowTitle(consts.window_header.c_str());
  kcGAME->upsLimit = consts.UPS_LIMIT;
  kcGAME->fpsLimit = consts.FPS_LIMIT;
  kcGAME->fResOpen("data");
  kcGAME->fResOpen("data/fonts");
  kcGAME->fResOpen("data/surfaces");
  _sounds = new MAHJONG_SOUNDS(consts.SOUND);
  if (consts.MUSIC) _music = new MAHJONG_MUSIC("music.xml");
  kcGAME->fClearColorSet(KS_COLOR(255, 0, 0, 0));
  return 0;
}

KU_EVENT_ARG Update(KU_EVENT_ARG) {
  if (!_loaded) return 0;
  if (MAHJONG_CONSTS::GetInstance().MUSIC && _music) _music->Update();
  return 0;
}

KU_EVENT_ARG Render(KU_EVENT_ARG) { return 0; }

// Focus changes before loading has finished leave the volumes alone. On
// gain the current player's volumes come back once the game manager holds a
// player; on loss the game falls silent.
KU_EVENT_ARG FocusGet(KU_EVENT_ARG) {
  if (!_loaded) return 0;
  return 0;
}

KU_EVENT_ARG FocusLost(KU_EVENT_ARG) {
  if (!_loaded) return 0;
  if (_music && MAHJONG_CONSTS::GetInstance().MUSIC) _music->SetVolume(0.0f);
  if (_sounds) _sounds->SetVolume(0.0f);
  return 0;
}

KU_EVENT_ARG CloseMahjongWindow(KU_EVENT_ARG) {
  kcGAME->fExit();
  return 0;
}

KU_EVENT_ARG EntryPointer(KU_EVENT_ARG) {
  _sounds = nullptr;
  _music = nullptr;
  kcGAME = KC_GAME::fGetGame();
  _eUpdate = fCreateEvent(&Update, nullptr, 0);
  _eRender = fCreateEvent(&Render, nullptr, 0);
  _eInitit = fCreateEvent(&Init, nullptr, 0);
  _eFocusGain = fCreateEvent(&FocusGet, nullptr, 0);
  _eFocusLost = fCreateEvent(&FocusLost, nullptr, 0);
  _eCloseGame = fCreateEvent(&CloseMahjongWindow, nullptr, 0);
  kcGAME->fInitialise("Ivory Garden Tiles");
  kcGAME->fRun();
  return static_cast<KU_EVENT_ARG>(-100500);
}

SET_ENTRY_POINT _ep(&EntryPointer);

}  // namespace
