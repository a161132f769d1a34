/*
 * Reads a profile's star table through GetLevel to decide which level a page offers, which buttons
 * are active, each pack's average stars and which pack a rank check opens; only fNoteLevelFinished
 * changes the profile, and saving is left to the caller.
 */
#include "progress/PackProgress.h"

#include "progress/Saturating.h"

#include "progress/PLAYER_PROFILE.h"

int fNextOpenLevel(const PLAYER_PROFILE& player, int pack) {
  for (int level = 2; level <= PLAYER_PROFILE::kLevels; ++level) {
    if (player.GetLevel(pack, level) == -1 && player.GetLevel(pack, level - 1) >= 0) return level;
  }
  return 0;
}

bool fLevelButtonActive(const PLAYER_PROFILE& player, int pack, int level) {
  return level == 1 || player.GetLevel(pack, level) != -1 || fNextOpenLevel(player, pack) == level;
}

bool fNoteLevelFinished(PLAYER_PROFILE& player, int pack, int level, std::vector<int>& justOpened) {
  // Level 20 is rejected first: GetLevel(pack, 21) reads -1 outside the table, which would count
  // as a locked successor.
  if (level < 1 || level >= PLAYER_PROFILE::kLevels) return false;
  if (player.GetLevel(pack, level + 1) != -1) return false;
  justOpened.push_back(level);
  player.lastLevel = level + 1;
  player.lastPack = pack;
  return true;
}

int fAverageStars(const PLAYER_PROFILE& player, int pack, bool locked) {
  if (locked) return 0;
  int sum = 0;
  int count = 0;
  for (int level = 1; level <= PLAYER_PROFILE::kLevels; ++level) {
    const int stars = player.GetLevel(pack, level);
    if (stars < 0) continue;
    sum = SaturatingAdd(sum, stars);
    ++count;
  }
  // Stars 3, 2, 2 give 7 / 3 = 2; with no open level the divisor is 1 and the sum 0.
  return sum / (count == 0 ? 1 : count);
}

int fPackToOpen(const PLAYER_PROFILE& player, const int requiredXp[6], const bool locked[6], const bool opening[6],
                int experience) {
  for (int pack = 2; pack <= PLAYER_PROFILE::kPacks; ++pack) {
    if (!locked[pack - 1] || opening[pack - 1]) continue;
    if (requiredXp[pack - 1] > experience) continue;
    if (player.GetLevel(pack - 1, PLAYER_PROFILE::kLevels) < 1) continue;
    return pack;
  }
  return 0;
}
