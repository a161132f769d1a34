// Level play: the level start, the per-step update with its result codes,
// taking pairs, score and multiplier, the clock and the automatic hint, the
// shuffle bonus, and the level end with its stars.
#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

#include "board/BoardConsts.h"
#include "board/BoardGlobals.h"
#include "board/BoardResults.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "gui/KorGuiTypes.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/Saturating.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/ResourceFolders.h"

using KOR::fLog;

namespace {

// In fUpdate, fKey returning -1 for this key counts as a click.
constexpr int kMouseLeft = 1;

// 5 gives "05" and 42 gives "42"; values of 100 and up keep all their digits.
std::string fTwoDigits(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The multiplier's values are kept in tenths; a value whose tenths leave the
// int range (only a damaged balance.xml holds one) stops at its end.
int fTenths(const pugi::xml_attribute& attribute) {
  // The value is widened before the multiply: 3 gives 30, and 300000000 gives 3000000000, which
  // stops at 2147483647.
  const long long tenths = static_cast<long long>(attribute.as_int()) * 10;
  return static_cast<int>(std::clamp<long long>(tenths, INT_MIN, INT_MAX));
}

}  // namespace

// Fractions are dropped and negatives show as 0: 125.7 gives "02:05" and 6000 gives "100:00".
std::string MAHJONG_LAYOUT::fTimeText(float seconds) {
  const long whole = seconds > 0.0f ? static_cast<long>(seconds) : 0L;
  return fTwoDigits(whole / 60) + ":" + fTwoDigits(whole % 60);
}

void MAHJONG_LAYOUT::RestartGame(const std::string& name) {
  // LoadFromXML sets packNumber from the file name, so the restart uses that pack with the current
  // levelNumber.
  LoadFromXML(name);
  StartGame(packNumber, levelNumber);
}

void MAHJONG_LAYOUT::StartGame(int pack, int level) {
  // A pack of 0 keeps the one read from the file name, and a level of 0 becomes 1.
  if (pack != 0) packNumber = pack;
  levelNumber = level == 0 ? 1 : level;
  ++gamesStarted;
  revealRunning = false;
  revealFadeTimer = 0.0f;
  editor = false;

  fLog("build path ... ");
  tip1 = tip2 = nullptr;
  multiplierProgress = 0;
  timeSinceLastMatch = 0.0f;
  darkening = false;
  // Only a darkening fade is stopped; a pause dimming fade on overlayFade keeps running.
  if (overlayFade.sprite == spriteOverlay.get()) overlayFade.Stop();
  if (spriteOverlay) spriteOverlay->fSetColor(KOR::KS_COLOR(0x00FFFFFFu));
  // Bots of the last level would move tiles that are gone.
  ClearBots(nullptr);

  BuildPath(false);
  fCheckIsFreeForAll();

  menu->ScoreSet(0);
  menu->MultiplierSet(1);
  if (player) player->RechargeBonus();
  menu->Reactivate();
  menu->SetPositonsOfAbilititesAndBonuses();

  // A moves task with no value in the level file takes movesForGold.
  if (task1Kind == task_moves && task1Value == 0) {
    task1Value = movesForGold;
    fLog("task_1_val= " + std::to_string(task1Value));
  }
  if (task2Kind == task_moves && task2Value == 0) {
    task2Value = movesForGold;
    fLog("task_2_val= " + std::to_string(task2Value));
  }

  StartShowLevel();
  if (player) {
    player->CalculateRecoveryRates();
    // Each bonus starts full, and PlayerBonus acts only on a charge equal to recover.
    for (Bonus& bonus : player->bonuses) bonus.charge = bonus.recover;
  }

  fLog("start game ...  || total chips == " + std::to_string(chips.size()));
  hovered = selected = blockedUnderMouse = nullptr;
  pairsRemoved = 0;
  levelTime = 0.0f;
  timeText = fTimeText(0.0f);
  hintTimer = 0.0f;
  bonusReady = false;
  availableMoves = 0;
  starsWon = experienceWon = 0;

  CalcAvailableMoves();
  CalcAvailableBonuses();
  CalcSpecsLeft();
  // CalcSpecsLeft must run first, because LevelComplete tells a level dealt without specials by
  // this count being 0.
  specialsAtStart = specsLeft;
  // Balance is read once packNumber is final, since the pack's entry is picked by it, and before
  // MultiplierPercent divides by its step size.
  ReadBalanceSetups();
  menu->SetMultiplierPercent(MultiplierPercent());
  fLog("       ? ! ? ! ? ! ? MOVES FOR GOLD !" + std::to_string(movesForGold));
}

void MAHJONG_LAYOUT::ReadBalanceSetups() {
  const std::string name = std::string(res_config) + "balance.xml";
  pugi::xml_document* doc = KOR::kcRESOUCES ? KOR::kcRESOUCES->fSubscribeXmlDocument(name) : nullptr;
  ReadBalanceSetups(doc);
  if (doc) KOR::kcRESOUCES->fUnscribeXmlDocument(doc);
}

void MAHJONG_LAYOUT::ReadBalanceSetups(const pugi::xml_document* doc) {
  static const pugi::xml_document empty;
  const pugi::xml_document& d = doc ? *doc : empty;
  const pugi::xml_node multi = d.child("multiplier");
  balance.multiBonus = fTenths(multi.attribute("multi_bonus"));
  balance.multiPair = fTenths(multi.attribute("multi_pair"));
  balance.multiIncrAp = fTenths(multi.attribute("multi_incr_ap"));
  balance.multiTimeDecr = multi.attribute("multi_time_decr").as_int();
  pugi::xml_node entry;
  const std::string id = std::to_string(packNumber);
  // The entry is found by comparing its id text with packNumber in decimal, so "012" does not
  // match 12. With no match, every score and xp value reads 0.
  for (pugi::xml_node child : d.child("packs").children()) {
    if (id == child.attribute("id").as_string()) {
      entry = child;
      break;
    }
  }
  balance.scoreOne = entry.attribute("score_one").as_int();
  balance.scorePair = entry.attribute("score_pair").as_int();
  balance.scoreOneSpec = entry.attribute("score_one_spec").as_int();
  balance.scorePairSpec = entry.attribute("score_pair_spec").as_int();
  balance.scoreAllClickable = entry.attribute("score_all_clickable").as_int();
  balance.scoreEndLevel = entry.attribute("score_end_level").as_int();
  balance.xp1 = entry.attribute("xp1").as_int();
  balance.xp2 = entry.attribute("xp2").as_int();
  balance.xp3 = entry.attribute("xp3").as_int();
}

// The bar shows progress within the current step. With a step of 50 tenths, multiplier 2 and
// progress 70, it gives (70 - 50) / 50 x 100 = 40.
float MAHJONG_LAYOUT::MultiplierPercent() const {
  // Without a step size there is no next step to fill towards.
  if (balance.multiIncrAp <= 0) return 0.0f;
  const int m = menu->MultiplierGet();
  const float band = static_cast<float>(balance.multiIncrAp);
  return (static_cast<float>(multiplierProgress) + static_cast<float>(1 - m) * band) / band * 100.0f;
}

// The shuffle bonus is the entry with id 2, the id the bonus slot spends; null without a player or
// such an entry.
Bonus* MAHJONG_LAYOUT::ShuffleBonus() const {
  if (!player) return nullptr;
  for (Bonus& bonus : player->bonuses) {
    if (bonus.id == 2) return &bonus;
  }
  return nullptr;
}

void MAHJONG_LAYOUT::CalcAvailableBonuses() { bonusReady = menu->bonusSlot.IsActive(); }

// Spending empties the entry's charge whether or not it was full. Only a full charge counts as
// used, and only id 2 does anything here. With recover 5 and charge 3, the charge drops to 0 and
// false is returned.
bool MAHJONG_LAYOUT::PlayerBonus(int id) {
  Bonus* entry = nullptr;
  if (player) {
    for (Bonus& bonus : player->bonuses) {
      if (bonus.id == id) {
        entry = &bonus;
        break;
      }
    }
  }
  if (!entry) {
    CalcAvailableBonuses();
    return false;
  }
  const Bonus copy = *entry;
  entry->charge = 0;
  // The slot of a spent bonus no longer offers it, whoever spent it.
  if (id == menu->bonusSlot.id) menu->bonusSlot.fSetNotActive();
  bool used = false;
  if (copy.charge == copy.recover) {
    fLog("do bonus " + std::to_string(id));
    ++player->bonusesUsed;
    if (id == 2) {
      TossChips();
      fBoardPlaySound("use_bonus_shuffle.ogg");
    }
    used = true;
  }
  CalcAvailableBonuses();
  return used;
}

void MAHJONG_LAYOUT::RemovePair(MAHJONG_CHIP* first, MAHJONG_CHIP* second) {
  const int m = menu->MultiplierGet();
  const int base = first->special && second->special ? balance.scorePairSpec : balance.scorePair;
  // Points scale with the multiplier and scoreFactor: a pair worth 10 at multiplier 3 and factor 2
  // gives 60.
  const int points = base * m * scoreFactor;
  menu->ScoreSet(menu->ScoreGet() + points);

  // A step size or a pair share of 0 or less leaves the multiplier alone.
  if (balance.multiPair > 0) {
    const int old = multiplierProgress;
    multiplierProgress = old + balance.multiPair;
    // Progress keeps adding up, and the multiplier rises once it reaches the step times the
    // current multiplier. With a pair share of 10 and a step of 50, the fifth pair lifts 1 to 2
    // and the tenth lifts 2 to 3.
    if (balance.multiIncrAp > 0 && old + balance.multiPair >= balance.multiIncrAp * m) {
      menu->MultiplierSet(m + 1);
      menu->StartMultiplierBlur();
      if (m + 1 > highestMultiplier) {
        highestMultiplier = m + 1;
        fBoardPlaySound("inc_multiplier.ogg");
      }
    }
  }
  timeSinceLastMatch = 0.0f;

  // A bonus tile recharges the enabled bonuses and the shuffle bonus of the
  // menu's slot, which every player carries whatever its record's set value
  // (a new player's records are all unset, so bonus tiles did nothing).
  if ((first->bonus || second->bonus) && player) {
    player->RechargeBonus();
    if (Bonus* shuffle = ShuffleBonus()) shuffle->charge = shuffle->recover;
  }

  second->StartKillTile();
  first->StartKillTile();
  Action();
  fCheckIsFreeForAll();
  second->PlayRemoveTilesSound();
  // The pair's points show on the second tile; pointsTime starts the timer that UpdateRemoving
  // uses to clear them.
  second->points = points;
  second->pointsTime = 0.0f;
  hovered = selected = nullptr;
  ++pairsRemoved;

  // A bonus tile fills the charge at once; the slot is offered again as soon
  // as the charge is full, however it was filled (else a bonus tile left the
  // charge full and the slot shut for the rest of the level).
  if (!menu->bonusSlot.IsActive()) {
    if (Bonus* shuffle = ShuffleBonus()) {
      // While the slot is shut, each pair adds one charge up to recover, and the pair that fills
      // it reopens the slot. With recover 3 and charge 0, the third pair does this.
      if (shuffle->charge < shuffle->recover) ++shuffle->charge;
      if (shuffle->charge >= shuffle->recover) {
        menu->bonusSlot.fActivate();
        CalcAvailableBonuses();
        fBoardPlaySound("bonus_ready.ogg");
      }
    }
  }
  if (player) player->tilesRemoved = SaturatingAdd(player->tilesRemoved, 1);
}

void MAHJONG_LAYOUT::RemoveSingle(MAHJONG_CHIP* chip) {
  // A single tile scores its flat value without the multiplier. Its multi_bonus share goes into
  // progress, which the next pair's check counts.
  menu->ScoreSet(menu->ScoreGet() + (chip->special ? balance.scoreOneSpec : balance.scoreOne));
  chip->StartKillTile();
  Action();
  chip->points = balance.multiBonus;
  chip->pointsTime = 0.0f;
  fCheckIsFreeForAll();
  chip->PlayRemoveTilesSound();
  hovered = nullptr;
  singleRemoval = false;
  if (balance.multiBonus > 0) multiplierProgress += balance.multiBonus;
  timeSinceLastMatch = 0.0f;
}

void MAHJONG_LAYOUT::UpdateTimers() {
  const float dt = KOR::sfDt;
  levelTime += dt;
  timeText = fTimeText(levelTime);

  // An interval of 0 or less turns the automatic hint off; otherwise a hint is sought each time
  // the timer reaches the interval.
  if (hintInterval > 0.0f) {
    hintTimer += dt;
    if (!(hintInterval > hintTimer)) {
      hintTimer = 0.0f;
      FindTipChips();
    }
  }

  // A decay time of 0 or less switches the decay off.
  if (balance.multiTimeDecr <= 0) return;
  timeSinceLastMatch += dt;
  // The decay time is in tenths of a second, so 30 means 3 s without a match. Each period takes
  // one unit of progress until it reaches the floor of the current step, then lowers the
  // multiplier by one, never below 1. With a step of 50, multiplier 2 and progress 51, this gives
  // 50 and then multiplier 1.
  if (timeSinceLastMatch >= static_cast<float>(balance.multiTimeDecr) / 10.0f) {
    const int m = menu->MultiplierGet();
    if (multiplierProgress > balance.multiIncrAp * (m - 1)) {
      --multiplierProgress;
    } else if (m > 1) {
      menu->MultiplierSet(m - 1);
    }
    timeSinceLastMatch = 0.0f;
  }
}

bool MAHJONG_LAYOUT::LevelComplete() {
  // With no specials, any tile still in flight keeps the level going; with specials, the level
  // ends once CalcSpecsLeft finds none left.
  if (chips.empty()) return true;
  CalcSpecsLeft();
  // A level dealt without any special tile is won only by clearing it.
  if (specialsAtStart == 0) {
    for (const MAHJONG_CHIP* chip : chips) {
      if (!chip->removing) return false;
    }
    return true;
  }
  return specsLeft == 0;
}

void MAHJONG_LAYOUT::OnLevelCompleteEvent() {
  int left = 0;
  for (const MAHJONG_CHIP* chip : chips) {
    if (!chip->removing) ++left;
  }
  // Each tile not in flight adds the end-level score.
  int score = menu->ScoreGet() + balance.scoreEndLevel * left;
  menu->ScoreSet(score);
  // Time is rounded before the tasks are checked: 149.6 s becomes 150, which meets a 150 s task.
  levelTime = std::round(levelTime);
  timeText = fTimeText(levelTime);

  int stars = 1;
  const int kinds[2] = {task1Kind, task2Kind};
  const int values[2] = {task1Value, task2Value};
  // One star for finishing, plus one for each met task with a non-zero value: time within the
  // limit, pairs no more than the moves value, or a score with the end bonus at least the money
  // value. Stars run from 1 to 3 and index sounds.
  for (int t = 0; t < 2; ++t) {
    if (values[t] == 0) continue;
    const bool met = (kinds[t] == task_time && static_cast<float>(values[t]) >= levelTime) ||
                     (kinds[t] == task_moves && values[t] >= pairsRemoved) ||
                     (kinds[t] == task_money && score >= values[t]);
    if (met) ++stars;
  }
  starsWon = stars;
  experienceWon = 0;

  static const char* const sounds[4] = {"", "level_normal.ogg", "level_good.ogg", "level_excellent.ogg"};
  fBoardPlaySound(sounds[stars]);
  if (!player) return;
  player->money = SaturatingAdd(player->money, score);
  player->totalScore = SaturatingAdd(player->totalScore, score);
  const int before = player->GetLevel(packNumber, levelNumber);
  // Experience counts only the gain over the stored stars: 1 before and 3 now gives 2. A negative
  // stored value counts as 0.
  if (before < stars) {
    experienceWon = stars - (before < 0 ? 0 : before);
    player->experience += static_cast<float>(experienceWon);
    player->SetLevel(packNumber, levelNumber, stars);
  }
  fLog("You gain " + std::to_string(stars) + " star(s)! " + std::to_string(static_cast<int>(player->experience)));
  player->SaveToXML(nullptr);
}

// --- the per-step update ---------------------------------------------------------

void MAHJONG_LAYOUT::UpdateRemoving(float dt, bool& erased, bool& complete) {
  // Tiles in flight show their points until the hold plus two fades, and follow the flight path.
  // Once that clears removing, they are forgotten, erased and deleted, with i kept in place. The
  // flags are only ever set to true, so callers start them false.
  for (size_t i = 0; i < chips.size();) {
    MAHJONG_CHIP* chip = chips[i];
    chip->Update(dt);
    if (chip->removing) {
      if (chip->points != 0) {
        chip->pointsTime += dt;
        if (chip->pointsTime >= pointsHoldTime + 2.0f * pointsFadeTime) chip->points = 0;
      }
      chip->pos = flight.Update(chip->removeStart, &chip->removeTime, &chip->removing, dt);
      if (!chip->removing) {
        ForgetChip(chip);
        chips.erase(chips.begin() + static_cast<long>(i));
        delete chip;
        erased = true;
        // Tiles that land in the same step leave together, so the end bonus
        // never counts a tile in flight.
        if (!complete && LevelComplete()) complete = true;
        continue;
      }
    }
    ++i;
  }
}

// Advances flights and drops landed tiles without acting on a finished level; both flags are
// ignored.
void MAHJONG_LAYOUT::UpdateLeavingTiles(float dt) {
  bool erased = false;
  bool complete = false;
  UpdateRemoving(dt, erased, complete);
}

void MAHJONG_LAYOUT::UpdateHover(float mouseX, float mouseY, bool inFrame) {
  // Worked out afresh every step from the tiles that are still in play, so
  // nothing remembers a tile that has been taken.
  MAHJONG_CHIP* top = nullptr;
  if (inFrame) {
    // The walk starts from the back of the list, so the last tile in list order that holds the
    // point and is not in flight wins.
    for (size_t i = chips.size(); i-- > 0;) {
      MAHJONG_CHIP* chip = chips[i];
      if (!chip->removing && chip->IsPointOnChip(mouseX, mouseY)) {
        top = chip;
        break;
      }
    }
  }
  // A blocked tile under the mouse is kept for the twitch on click and never becomes hovered.
  blockedUnderMouse = top && !top->IsFree() ? top : nullptr;
  // A hover change fades the old tile's highlight to 0 and the new one's to alpha_additive, each
  // over highlightTime.
  if (top && top != hovered && top->IsFree()) {
    if (hovered) hovered->StartHighLightRobot(0, highlightTime);
    hovered = top;
    hovered->StartHighLightRobot(additive_transparency, highlightTime);
  } else if (hovered && hovered != top) {
    hovered->StartHighLightRobot(0, highlightTime);
    hovered = nullptr;
  }
}

// Returns one board code per step, in this order: bots, then the pause menu, which takes the whole
// step while shown. Then come the bonus and ability slots, the pause button, cheats, timers and
// flights. Only after those come the end and no-move checks and the click on the board.
int MAHJONG_LAYOUT::fUpdate() {
  const float dt = KOR::sfDt;
  KOR::KC_INPUT* input = KOR::kcINPUT;
  const bool click = input && input->fKey(kMouseLeft) == -1;

  fUpdateBots();

  if (menu->menuShown) {
    int code = board_nothing;
    switch (menu->UpdateMenuButtons()) {
      case GAME_MENU::entry_replay: code = board_menu_replay; break;
      case GAME_MENU::entry_main_menu: code = board_menu_main; break;
      case GAME_MENU::entry_options: code = board_menu_options; break;
      case GAME_MENU::entry_tutorials: code = board_menu_tutorials; break;
      default: break;
    }
    if (code != board_nothing) {
      fBoardPlaySound("button_click.ogg");
      fStartPauseFade(false);
      return code;
    }
    // With the menu open, a click that picks no entry closes it.
    if (click) fStartPauseFade(false);
    return board_nothing;
  }

  if (menu->bonusSlot.fUpdate() == KOR::GUI_CLICKED) {
    Action();
    menu->bonusSlot.fSetNotActive();
    if (PlayerBonus(2)) return board_shuffle_used;
  }
  if (menu->abilitySlot.fUpdate() == KOR::GUI_CLICKED) {
    bool on = true;
    // Without a player, the darkening is always turned on.
    if (player) {
      player->tilesShadowing = !player->tilesShadowing;
      on = player->tilesShadowing;
    }
    DarkenTiles(on);
    return board_shadowing_toggled;
  }
  if (menu->Update(dt)) fStartPauseFade(true);

  const int cheat = UpdateCheats();
  if (cheat != 0) return cheat;

  UpdateTimers();

  bool erased = false;
  bool complete = false;
  UpdateRemoving(dt, erased, complete);
  if (complete) {
    OnLevelCompleteEvent();
    return board_level_complete;
  }
  // Moves are recounted only on a step where a tile left and an even number remain.
  if (erased && chips.size() % 2 == 0) CalcAvailableMoves();
  // With tiles left and no moves, the step stops, and bonusReady picks between the two codes.
  if (!chips.empty() && availableMoves == 0) return bonusReady ? board_no_moves_bonus_ready : board_no_moves;

  float mx = 0.0f;
  float my = 0.0f;
  if (input) {
    mx = static_cast<float>(input->mouse.current.x);
    my = static_cast<float>(input->mouse.current.y);
  }
  const float frameW = static_cast<float>(_layout_chip_width * _layout_cols);
  const float frameH = static_cast<float>(_layout_chip_height * _layout_rows);
  // The frame spans columns by rows of tile sizes from origin, edges included: 20 columns of 60
  // give a width of 1200.
  const bool inFrame = input && origin.x <= mx && mx <= origin.x + frameW && origin.y <= my && my <= origin.y + frameH;
  UpdateHover(mx, my, inFrame);

  if (click) {
    // A click while the reveal waits after hiding starts its showing phase.
    if (revealShowing && !revealRunning) {
      revealRunning = true;
      revealFadeTimer = revealHoldTimer = 0.0f;
    }
    MAHJONG_CHIP* h = hovered;
    if (!h) {
      if (blockedUnderMouse) fTwitchUnfreeTile(blockedUnderMouse);
    } else if (!singleRemoval) {
      // A free tile matching the selection takes the pair. Otherwise a free tile becomes the
      // selection and the selection fade restarts.
      if (selected && selected->IsPairFor(h) && h->IsFree()) {
        RemovePair(selected, h);
        menu->SetMultiplierPercent(MultiplierPercent());
        return board_pair_removed;
      }
      if (h->IsFree()) {
        selected = h;
        fBoardPlaySound("tile_select.ogg");
        if (spriteBoard) selectionFade.Start(spriteBoard.get(), selectionFadeTime, true);
      }
    } else if (h->IsFree()) {
      RemoveSingle(h);
    }
  }

  // The bar is refreshed every step, so decay shows at once.
  menu->SetMultiplierPercent(MultiplierPercent());
  return board_nothing;
}
