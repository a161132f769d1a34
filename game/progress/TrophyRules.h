#pragma once
// Which trophy an event brings, and which card each place of the shelf
// shows. Trophies are numbered 1-26; the player's list holds the won ones.
#include <vector>

class PLAYER_PROFILE;

// The events the trophies are tested on.
enum TROPHY_EVENT {
  trophy_pair_removed = 100501,    // the board removed a pair
  trophy_bonus_used = 100502,      // the board used a bonus
  trophy_level_complete = 100503,  // the board finished the level
  trophy_counting_step = 47,       // a step of the counting of won experience
};

struct TROPHY_FACTS {
  int multiplier = 1;            // the running level's multiplier; default 1
  int experience = 0;            // the experience the check sees; default 0
  int packXp[6] = {};            // experience packs 1-6 ask for; default 0
  int pack = 1;                  // the level just played; default 1
  int level = 1;                 // default 1
};

// The first trophy of the event's rows (in their fixed order) that the
// player does not have yet and whose condition holds; 0 when none. Totals,
// stars and the won list come from the profile.
int fTrophyDue(int event, const PLAYER_PROFILE& player, const TROPHY_FACTS& facts);

// Whether the number is in the player's list.
bool fHasTrophy(const PLAYER_PROFILE& player, int number);

namespace TROPHY_SHELF {
constexpr int kPlaces = 12;
// The card a place (1-12) shows: the highest-numbered won trophy of its
// group, or minus the group's first trophy when none is won (its
// concealed card). 0 for a place outside 1-12.
int Card(int place, const std::vector<int>& won);
// The place (1-12) whose group holds the trophy, 0 outside 1-26.
int PlaceOf(int number);
// Where a card's picture stands (its bottom centre) for a window of that
// size; outside 1-26: (-1000, -1000).
void CardPos(int number, int windowWidth, int windowHeight, float* x, float* y);
}  // namespace TROPHY_SHELF
