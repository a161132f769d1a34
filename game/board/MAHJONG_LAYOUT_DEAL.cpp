// The solvable deal: the level is played backwards by simulated removals of
// free pairs, and each simulated pair receives matching faces. Special tiles
// are uncovered first. Every random draw comes from the board's generator
// (kcRANDOM unless the board has its own) in a fixed order, so one
// generator state always gives one deal.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "board/BoardGlobals.h"
#include "board/BoardScreen.h"
#include "board/DEAL_REST_LIST.h"
#include "board/DEAL_SEARCH.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"


namespace {

using CHIPS = MAHJONG_LAYOUT::CHIPS;

bool fInGroupA(int type) { return type >= 34 && type <= 37; }
bool fInGroupB(int type) { return type >= 38 && type <= 41; }


}  // namespace

KOR::KC_RANDOM* MAHJONG_LAYOUT::Dealer() const { return dealRandom ? dealRandom : KOR::kcRANDOM; }

int* MAHJONG_LAYOUT::Counters() const { return dealCounters ? dealCounters : tilescounter; }

void MAHJONG_LAYOUT::DealLog(const std::string& text) const {
  if (!dealQuiet) KOR::fLog(text);
}

bool MAHJONG_LAYOUT::fScatterSpecials() {
  CHIPS candidates;
  for (MAHJONG_CHIP* chip : chips) {
    if (chip->special) candidates.push_back(chip);
  }
  if (candidates.empty()) return true;
  KOR::KC_RANDOM* const random = Dealer();
  if (!random) return false;
  specCandidates = candidates;
  const int keep = specsTotal != 0 ? specsTotal : static_cast<int>(candidates.size());
  if (static_cast<int>(candidates.size()) < keep) {
    DealLog("amount of special tiles exceeds amount of possible positions ");
    return false;
  }
  // Drawn candidates stay special; the upper bound of the draw is exclusive,
  // so the last one is kept only when it is the only one left.
  for (int k = 0; k < keep; ++k) {
    const int index = random->fRandomI(0, static_cast<int>(candidates.size()) - 1);
    candidates.erase(candidates.begin() + index);
  }
  for (MAHJONG_CHIP* chip : candidates) chip->special = false;
  return true;
}

int MAHJONG_LAYOUT::AssignTwoTiles(MAHJONG_CHIP* first, MAHJONG_CHIP* second) {
  KOR::KC_RANDOM* const random = Dealer();
  int* const counters = Counters();
  int t = 0;
  if (first->fixed || second->fixed) {
    if (first->fixed && second->fixed) {
      if (!first->IsPairFor(second)) return -1;
      t = first->type;
    } else {
      t = first->fixed ? first->type : second->type;
    }
  } else {
    if (!random) return -1;
    bool allSuits = true;
    bool anySuit = false;
    for (bool on : suits) {
      allSuits = allSuits && on;
      anySuit = anySuit || on;
    }
    // A level that enables no suit would leave no type to draw: deal it as
    // if all suits were on.
    const bool filter = !allSuits && anySuit;
    for (;;) {
      t = random->fRandomI(0, layout_chipset - 1);
      if (filter && !IsSuitEnabled(t)) continue;
      if (counters[t] > 1) {
        DealLog("OUT OF TILES TYPE " + std::to_string(t));
        int found = -1;
        for (int i = 0; i < layout_chipset; ++i) {
          if (counters[i] <= 1 && (!filter || IsSuitEnabled(i))) {
            found = i;
            break;
          }
        }
        if (found < 0) {
          std::fill(counters, counters + layout_chipset, 0);
          DealLog("memset!!!!!!!!");
          continue;
        }
        DealLog("FOUND TYPE " + std::to_string(found));
        t = found;
      }
      break;
    }
    ++counters[t];
  }
  // A group pair always shows two different pictures of its group.
  const int b = t;
  int a = t;
  if (fInGroupA(t)) {
    do a = random->fRandomI(34, 38);
    while (a == b);
  } else if (fInGroupB(t)) {
    do a = random->fRandomI(38, 42);
    while (a == b);
  }
  first->sprite = spriteFaces.get();
  second->sprite = spriteFaces.get();
  first->type = a;
  second->type = b;
  DealLog("done assign ");
  return 0;
}

void MAHJONG_LAYOUT::BuildPath(bool reshuffle) {
  DealLog("altern build path start ///////////////////");
  KOR::KC_RANDOM* const random = Dealer();
  if (!random) {
    DealLog("no random generator: board not dealt");
    return;
  }
  dealPairs.clear();
  dealUnresolved = 0;
  dealFallback = false;
  int countersBefore[layout_chipset];
  std::memcpy(countersBefore, Counters(), sizeof countersBefore);
  if (!reshuffle && !fScatterSpecials()) {
    DealLog(" fScatterSpecials()==false ");
    return;
  }

  // Tiles in flight and fixed tiles keep their faces (a group face may change
  // within its group) and count as already removed in the simulation.
  CHIPS undealt;
  CHIPS result;
  for (MAHJONG_CHIP* chip : chips) {
    if (chip->removing || chip->fixed) {
      if (fInGroupA(chip->type)) chip->type = random->fRandomI(34, 38);
      if (fInGroupB(chip->type)) chip->type = random->fRandomI(38, 42);
      result.push_back(chip);
    } else {
      undealt.push_back(chip);
    }
  }
  const size_t settled = result.size();
  fSortChips(-1, false, &undealt);
  DEAL_REST_LIST restList(undealt);
  restList.Refresh();
  const CHIPS& rest = restList.tiles;

  auto takePair = [&](MAHJONG_CHIP* first, MAHJONG_CHIP* second) {
    result.push_back(first);
    result.push_back(second);
    restList.Remove(first);
    restList.Remove(second);
    dealPairs.emplace_back(first, second);
    restList.Refresh();
  };

  // Specials first: uncover each by removing the pairs nearest to it.
  std::vector<int> pairsPerSpecial;
  for (int round = 0;;) {
    DealLog("do while specchip " + std::to_string(round));
    if (++round > 2500) break;
    MAHJONG_CHIP* special = nullptr;
    for (MAHJONG_CHIP* chip : rest) {
      if (chip->special && chip->bFree) {
        special = chip;
        break;
      }
    }
    if (!special) {
      for (MAHJONG_CHIP* chip : rest) {
        if (chip->special) {
          special = chip;
          break;
        }
      }
    }
    if (!special) break;

    int pairCount = 0;
    MAHJONG_CHIP* previous = nullptr;
    // Only a pair taken changes the board. Steps that take none alternate
    // between the same two nearest tiles, so after two of them in a row
    // (or one that finds no free tile at all) no later step can take one;
    // going on ran millions of steps on a level with the special boxed in.
    int idleSteps = 0;
    for (int step = 0; !special->bFree && step < 2501 && idleSteps < 2; ++step) {
      DealLog(" while specchip->bFreee!=true " + std::to_string(step));
      MAHJONG_CHIP* closest = nullptr;
      float best = 0.0f;
      for (MAHJONG_CHIP* chip : rest) {
        if (!chip->bFree || chip == previous) continue;
        const float dx = chip->pos.x - special->pos.x;
        const float dy = chip->pos.y - special->pos.y;
        const float dl = static_cast<float>(chip->level - special->level);
        const float d = std::sqrt(dx * dx + dy * dy + dl * dl);
        if (!closest || d < best) {
          closest = chip;
          best = d;
        }
      }
      bool tried = false;
      const int pairsBefore = pairCount;
      if (!closest) {
        DealLog(" no moves left but there's still " + std::to_string(rest.size()) + " tiles left");
        idleSteps = 2;
      } else {
        for (size_t i = 0; i < rest.size(); ++i) {
          MAHJONG_CHIP* partner = rest[i];
          if (!partner->bFree || partner == closest) continue;
          tried = true;
          const int res = AssignTwoTiles(partner, closest);
          if (res < 0) {
            DealLog("closest assign  res == " + std::to_string(res));
            continue;
          }
          takePair(partner, closest);
          DealLog("remove closest");
          ++pairCount;
          break;
        }
      }
      if (!tried) DealLog("NO PAIR FOR CLOSEST LEFT");
      if (closest) idleSteps = pairCount > pairsBefore ? 0 : idleSteps + 1;
      previous = closest;
    }

    for (size_t i = 0; i < rest.size(); ++i) {
      MAHJONG_CHIP* partner = rest[i];
      if (!partner->bFree || partner == special) continue;
      const int res = AssignTwoTiles(partner, special);
      if (res < 0) {
        DealLog("specchip assign  res == " + std::to_string(res));
        continue;
      }
      takePair(partner, special);
      ++pairCount;
      pairsPerSpecial.push_back(pairCount);
      break;
    }
    // A round that took no pair leaves the same board: the next one would
    // pick the same special and fail the same way.
    if (pairCount == 0) {
      DealLog("special tile cannot be uncovered");
      break;
    }
  }

  if (!reshuffle) {
    int total = 0;
    for (int n : pairsPerSpecial) total += n;
    movesForGold = total;
    DealLog(" TOTAL = " + std::to_string(total) + " MOVES !");
  }

  DealLog("assign what left " + std::to_string(rest.size()));
  restList.Refresh();

  // Then everything else, pairing free tiles in list order; when no free
  // pair is left, the remaining tiles are paired regardless of blocking.
  CHIPS dropped;
  for (int pass = 0; pass < 2501; ++pass) {
    DealLog(" do while tiles.empty() != true " + std::to_string(pass));
    int freeCount = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
      if (!rest[i]->bFree) continue;
      ++freeCount;
      for (size_t j = i; j < rest.size(); ++j) {
        if (!rest[j]->bFree || rest[j] == rest[i]) continue;
        ++freeCount;
        const int res = AssignTwoTiles(rest[i], rest[j]);
        if (res < 0) {
          DealLog("specchip assign  res == " + std::to_string(res));
          continue;
        }
        takePair(rest[i], rest[j]);
        break;
      }
    }
    if (freeCount < 2 && !rest.empty()) {
      DealLog("unresolved tiles left!");
      ++dealUnresolved;
      restList.ForceAllFree();
    }
    if (rest.size() == 1) {
      dropped.push_back(rest.front());
      restList.Remove(rest.front());
    }
    if (rest.empty()) break;
  }
  dropped.insert(dropped.end(), rest.begin(), rest.end());
  if (dealUnresolved > 0) DealClearingOrder(undealt, countersBefore, settled, result, dropped, reshuffle);

  chips = result;
  ForgetDropped(dropped);
  fSortChips(1, true, nullptr);
  DealLog("altern build path end ////////////// ");
}

bool MAHJONG_LAYOUT::DealClearingOrder(const CHIPS& undealt, const int* counters, size_t settled, CHIPS& result,
                                       CHIPS& dropped, bool reshuffle) {
  DealLog("searching for a clearing order of " + std::to_string(undealt.size()) + " tiles");
  DEAL_SEARCH search(undealt);
  if (!search.Find(dealSearchBudget)) {
    DealLog("no clearing order found in " + std::to_string(search.expanded) + " states");
    return false;
  }
  // Faces again from the counters as they were before the stuck deal, so
  // each type still goes to at most two pairs; the draws go on from the
  // generator where the stuck deal left it.
  std::memcpy(Counters(), counters, sizeof(int) * layout_chipset);
  result.resize(settled);
  dealPairs.clear();
  int goldLeft = 0;
  for (const MAHJONG_CHIP* chip : undealt) goldLeft += chip->special;
  int pairsToGold = 0;
  for (const auto& [first, second] : search.pairs) {
    AssignTwoTiles(first, second);  // neither is fixed: never refused
    result.push_back(first);
    result.push_back(second);
    dealPairs.emplace_back(first, second);
    if (goldLeft > 0) {
      ++pairsToGold;
      goldLeft -= first->special + second->special;
    }
  }
  dropped.clear();
  if (search.leftover) dropped.push_back(search.leftover);
  if (!reshuffle) movesForGold = pairsToGold;
  dealFallback = true;
  DealLog("clearing order found in " + std::to_string(search.expanded) + " states");
  return true;
}

void MAHJONG_LAYOUT::ForgetDropped(const CHIPS& dropped) {
  // Tiles the deal could not place leave the board for good.
  for (MAHJONG_CHIP* chip : dropped) {
    ForgetChip(chip);
    delete chip;
  }
}

void MAHJONG_LAYOUT::TossChips() {
  selected = nullptr;
  pendingShuffle = true;
  StartHideRobot();
}

void MAHJONG_LAYOUT::RedealAfterSlide() {
  DealLog("tosschips start ----------------");
  pendingShuffle = false;
  // The slide-in below lifts every tile above the screen itself, tile by
  // tile; lifting here as well would leave the board a screen too high.
  const size_t before = chips.size();
  DealLog("tosschips build path");
  BuildPath(true);
  DealLog("tosschips check lout");
  fCheckIsFreeForAll();
  CalcAvailableMoves();
  const size_t after = chips.size();
  DealLog("chips before SHUFFLE: " + std::to_string(before) + " CHIPS AFTER: " + std::to_string(after));
  StartShowLevel();
  if (before != after) {
    DealLog("WARNING :  there was " + std::to_string(before) + " chips but now there's " + std::to_string(after));
  }
}
