// The developer cheat keys of the game manager (live only when the cheat
// file exists). Each acts on the step in which its key is released.
#include <algorithm>
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/Saturating.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "sound/MAHJONG_MUSIC.h"

using namespace KOR;

namespace {

bool fReleased(int key) { return kcINPUT != nullptr && kcINPUT->fKeyUp(key); }

// Screens of the game proper, where money and experience cheats apply.
bool fOffTitle(GAME_STATE screen) {
  return screen != TITLE_SCREEN && screen != SELECT_PLAYER_SCREEN && screen != START_COMICS && screen != END_COMICS;
}

}  // namespace

void MAHJONG_GAME_MANAGER::CheckCheats() {
  MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  if (!consts.cheat_mode) return;
  if (fReleased('J') && consts.MUSIC && music != nullptr) music->Stop();
  if (fReleased('P')) {
    consts.show_fps = !consts.show_fps;
    fLog("P - toggle fps & ups ");
  }
  if (fReleased('K') && consts.MUSIC && music != nullptr) music->Start();
  if (fReleased('M')) {
    if (!fOffTitle(currentScreen)) return;
    if (player != nullptr) {
      player->totalScore = SaturatingAdd(player->totalScore, 100000);
      SavePlayer();
      fLog("totalscore + 100.000 " + std::to_string(player->totalScore));
    }
  }
  if (fReleased('H') && generalBox != nullptr && generalBox->IsShowing()) generalBox->Hide();
  if (fReleased('L') && currentScreen == GAME_SCREEN) {
    fCheatLevelScore(100);
    fLog("score + 100  == ");
  }
  if (fReleased('O')) {
    if (currentScreen == GAME_SCREEN || !fOffTitle(currentScreen)) return;
    // Stars only ever go up: a cheat must not undo a 2- or 3-star record.
    if (player != nullptr) {
      const auto raise = [this](int pack, int level, int value) {
        player->SetLevel(pack, level, std::max(player->GetLevel(pack, level), value));
      };
      if (currentScreen == PACK_SCREEN) {
        for (int level = 1; level <= 19; ++level) raise(currentPack, level, 1);
        raise(currentPack, 20, 0);
      } else {
        for (int pack = 1; pack <= PLAYER_PROFILE::kPacks; ++pack) {
          player->packs[pack - 1] = 1;
          for (int level = 1; level <= PLAYER_PROFILE::kLevels; ++level) raise(pack, level, 1);
        }
        fCheatOpenPacks();
      }
    }
  }
  if (fReleased('X')) {
    if (!fOffTitle(currentScreen)) return;
    if (player != nullptr) {
      player->experience += 5.0f;
      CheckRankAndXP(true);
      SavePlayer();
      fLog("XP + 5 xp==" + std::to_string(static_cast<int>(player->experience)));
    }
  }
  if (fReleased('R')) SetUpEffects();
  if (fReleased('H')) showGameMenu = !showGameMenu;
}
