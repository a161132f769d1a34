#pragma once
// How a player's stars open levels and packs: the levels a level page
// offers, what finishing a level changes, the packs' average stars and the
// one pack a rank check may open.
#include <vector>

class PLAYER_PROFILE;

// The first level from 2 on that is locked while the level before it is
// open (0 or more): the level the page offers next. 0 when there is none.
int fNextOpenLevel(const PLAYER_PROFILE& player, int pack);

// Whether the level page shows the level's button active: open in the
// profile, level 1, or the next offered level.
bool fLevelButtonActive(const PLAYER_PROFILE& player, int pack, int level);

// A level was finished (its stars are already in the profile). When the
// level after it is still locked, the level goes into the just-opened list
// (its successor flashes) and the player's last level and pack move on to
// that successor. Level 20 has no successor in its pack: it changes
// nothing. Answers whether the profile changed (the caller saves it).
bool fNoteLevelFinished(PLAYER_PROFILE& player, int pack, int level, std::vector<int>& justOpened);

// The pack's average stars: the open levels' (0 or more) stars summed and
// divided (integer division) by their count. 0 for a locked pack.
int fAverageStars(const PLAYER_PROFILE& player, int pack, bool locked);

// The pack (2-6) a rank check opens, or 0: the first one that is locked,
// not already opening, asks for no more than the experience, and whose
// previous pack has a star on its last level.
int fPackToOpen(const PLAYER_PROFILE& player, const int requiredXp[6], const bool locked[6], const bool opening[6],
                int experience);
