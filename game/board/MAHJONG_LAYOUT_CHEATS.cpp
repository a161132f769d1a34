// The developer cheat keys (live only while the game constants' cheat mode
// is on). Each acts on the release of its key.
#include "board/BoardConsts.h"
#include "board/BoardResults.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"

using KOR::fLog;

namespace {
constexpr int kEnd = 35;
constexpr int kHome = 36;
}  // namespace

// Answers board_level_complete only when 'U' ends the level, else 0; with cheat mode off or no
// input system, no key acts.
int MAHJONG_LAYOUT::UpdateCheats() {
  if (!board_consts.cheat_mode || !KOR::kcINPUT) return 0;
  const KOR::KC_INPUT& in = *KOR::kcINPUT;
  // A key counts as released when fKey answers -1.
  auto released = [&in](int key) { return in.fKey(key) == -1; };

  if (released('U')) {
    fLog("win right now");
    // Walks backwards so erasing does not skip a tile; ForgetChip drops the hover, selection,
    // hint, bot and deal pointers before the tile is deleted.
    for (size_t i = chips.size(); i-- > 0;) {
      MAHJONG_CHIP* chip = chips[i];
      if (!chip->special) continue;
      ForgetChip(chip);
      chips.erase(chips.begin() + static_cast<long>(i));
      delete chip;
    }
    // Taking the specials away can uncover tiles, so free status and the move count are worked out
    // again before the level-end test.
    fCheckIsFreeForAll();
    CalcAvailableMoves();
    if (LevelComplete()) {
      OnLevelCompleteEvent();
      return board_level_complete;
    }
  }
  if (released('R')) {
    fLog("R - set up effects ");
    SetUpEffects();
  }
  if (released('D')) {
    fLog("D - delete any chip");
    singleRemoval = true;
  }
  if (released('T')) {
    fLog("T -  plus 1 minute ");
    levelTime += 60.0f;
  }
  if (released('S')) {
    fLog("S - show special chips ");
    ShowSpecial();
  }
  // Nothing stops the End key below from taking pairsRemoved under 0.
  if (released(kHome)) {
    fLog("F1 - moves made ++ ");
    ++pairsRemoved;
  }
  if (released(kEnd)) {
    fLog("F2 - moves made -- ");
    --pairsRemoved;
  }
  if (released('B')) {
    if (player) player->RechargeBonus();
    menu->Reactivate();
  }
  if (released('Q')) {
    darkening = !darkening;
    DarkenTiles(darkening);
  }
  if (released('E')) {
    fBoardPlaySound("inc_multiplier.ogg");
    menu->StartMultiplierBlur();
  }
  // Each player bonus is filled by setting its charge to its recover value.
  if (released('F')) {
    fBoardPlaySound("bonus_ready.ogg");
    if (player) {
      for (Bonus& bonus : player->bonuses) bonus.charge = bonus.recover;
    }
    menu->bonusSlot.fActivate();
    CalcAvailableBonuses();
  }
  return 0;
}
