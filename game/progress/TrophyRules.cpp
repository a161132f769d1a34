/*
 * Decides which trophy, if any, an event earns and where each trophy card sits on the shelf.
 * fTrophyDue walks the event's rows from fRows in order and returns the first unwon trophy whose
 * condition holds in fConditionHolds. That test reads totals and stars from the profile and the
 * pack, level, multiplier and experience from TROPHY_FACTS. kGroups splits trophies 1-26 into 12
 * shelf places, and Card, PlaceOf and CardPos all derive from it.
 */
#include "progress/TrophyRules.h"

#include <algorithm>

#include "progress/PLAYER_PROFILE.h"

namespace {

// Scans every pack and level of the profile and counts the levels holding exactly 3 stars.
int fThreeStarLevels(const PLAYER_PROFILE& player) {
  int count = 0;
  for (int pack = 1; pack <= PLAYER_PROFILE::kPacks; ++pack) {
    for (int level = 1; level <= PLAYER_PROFILE::kLevels; ++level) {
      if (player.GetLevel(pack, level) == 3) ++count;
    }
  }
  return count;
}

bool fConditionHolds(int number, const PLAYER_PROFILE& player, const TROPHY_FACTS& facts) {
  switch (number) {
    case 1: return player.totalScore > 99999;
    case 2: return player.totalScore > 499999;
    case 3: return player.totalScore > 999999;
    case 4:
    case 5:
    case 6:
    case 7:
    // Trophies 4-8 use packXp[1] to packXp[5], the experience asked by packs 2-6, so trophy 4
    // means reaching pack 2's rank.
    case 8: return facts.experience >= facts.packXp[number - 3];
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    // Trophy 9 checks pack 1 and trophy 14 pack 6. Any star on the pack's last level counts.
    case 14: return player.GetLevel(number - 8, PLAYER_PROFILE::kLevels) >= 1;
    case 15: return player.tilesRemoved > 999;
    case 16: return player.tilesRemoved > 4999;
    case 17: return player.tilesRemoved > 9999;
    case 18: return player.bonusesUsed > 49;
    case 19: return player.bonusesUsed > 99;
    case 20: return player.bonusesUsed > 249;
    case 21: return facts.multiplier == 5;
    case 22: return facts.multiplier == 10;
    case 23: return facts.multiplier == 15;
    case 24:
    case 25:
    case 26: {
      // The three-star trophies are only tested when the level just played has 3 stars.
      if (player.GetLevel(facts.pack, facts.level) != 3) return false;
      const int count = fThreeStarLevels(player);
      if (number == 24) return count > 29;
      if (number == 25) return count > 59;
      return count == PLAYER_PROFILE::kPacks * PLAYER_PROFILE::kLevels;
    }
    default: return false;
  }
}

// The rows of each event, in the order they are tested.
const std::vector<int>& fRows(int event) {
  // Lower thresholds come first, so one event brings at most the lowest missing trophy. A score
  // jumping past 500000 with neither 1 nor 2 won gives 1 now and 2 on a later pair.
  static const std::vector<int> kPair = {1, 2, 3, 15, 16, 17, 21, 22, 23};
  static const std::vector<int> kBonus = {18, 19, 20};
  static const std::vector<int> kComplete = {9, 10, 11, 12, 13, 14, 24, 25, 26};
  static const std::vector<int> kCounting = {4, 5, 6, 7, 8};
  // Unknown events get this empty list, so fTrophyDue returns 0 for them.
  static const std::vector<int> kNone;
  switch (event) {
    case trophy_pair_removed: return kPair;
    case trophy_bonus_used: return kBonus;
    case trophy_level_complete: return kComplete;
    case trophy_counting_step: return kCounting;
    default: return kNone;
  }
}

// First and last trophy of each shelf place.
constexpr int kGroups[TROPHY_SHELF::kPlaces][2] = {{1, 3},   {4, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12},
                                                   {13, 13}, {14, 14}, {15, 17}, {18, 20}, {21, 23}, {24, 26}};

}  // namespace

bool fHasTrophy(const PLAYER_PROFILE& player, int number) {
  return std::find(player.trophies.begin(), player.trophies.end(), number) != player.trophies.end();
}

int fTrophyDue(int event, const PLAYER_PROFILE& player, const TROPHY_FACTS& facts) {
  for (int number : fRows(event)) {
    if (!fHasTrophy(player, number) && fConditionHolds(number, player, facts)) return number;
  }
  return 0;
}

namespace TROPHY_SHELF {

// Searches the group from its highest number down. Place 1 with {1, 2} won shows 2, and with none
// won it shows -1. Place 2 with none won shows -4.
int Card(int place, const std::vector<int>& won) {
  if (place < 1 || place > kPlaces) return 0;
  const int first = kGroups[place - 1][0];
  for (int number = kGroups[place - 1][1]; number >= first; --number) {
    if (std::find(won.begin(), won.end(), number) != won.end()) return number;
  }
  return -first;
}

// Linear search through the groups. Trophy 16 lies in 15-17, so it is place 9.
int PlaceOf(int number) {
  for (int place = 0; place < kPlaces; ++place) {
    if (kGroups[place][0] <= number && number <= kGroups[place][1]) return place + 1;
  }
  return 0;
}

void CardPos(int number, int windowWidth, int windowHeight, float* x, float* y) {
  const int place = PlaceOf(number);
  if (place == 0) {
    *x = -1000.0f;
    *y = -1000.0f;
    return;
  }
  const int index = place - 1;
  // Each page holds six places in two columns and three rows. Place 8 is index 7: page 1, column
  // 1, row 0. In a 1024x768 window that gives x = 741 + 1425 = 2166 and y = 768 - 516 = 252.
  const int page = index / 6;
  const int column = index % 2;
  const int row = (index % 6) / 2;
  // The right column's offset is 229.6, truncated together with the half width.
  const float left = static_cast<float>(windowWidth / 2 - 97);
  const float right = static_cast<float>(static_cast<int>(windowWidth / 2.0f + 229.6f));
  const float rows[3] = {static_cast<float>(windowHeight - 516), static_cast<float>(windowHeight - 316),
                         static_cast<float>(windowHeight - 116)};
  *x = (column == 0 ? left : right) + (page == 1 ? 1425.0f : 0.0f);
  *y = rows[row];
}

}  // namespace TROPHY_SHELF
