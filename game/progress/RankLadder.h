#pragma once
// The rank ladder and the pack table that every save file carries (they
// come from the default player file and each save keeps them), and what
// the game derives from them: the current rank, the experience bar and the
// experience each pack asks for.
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

struct RANK_STEP {
  int xp = 0;          // experience at which the rank begins; default 0
  std::string title;   // rank key ("Candidate" ... "Grand Master"); default empty
};

struct PACK_ENTRY {
  std::string name;    // pack-name key; default empty
  std::string rank;    // rank key the pack asks for; default empty
  int price = 0;       // kept with the pack, never spent; default 0
  int requiredXp = 0;  // the xp of the rank named by rank, 0 when none; default 0
};

class RankLadder {
 public:
  static constexpr int kPacks = 6;

  // Reads the top-level ranks (children in document order, any name) and
  // packs (children found by id "1" ... "6") of a document. Anything
  // missing stays empty or 0.
  void Read(const pugi::xml_node& document);

  // Index into ranks of the rank reached with this experience: from the
  // first step, move on while the next step exists and the experience is
  // not below its xp. -1 without a ladder.
  int CurrentIndex(int experience) const;
  // The rank's key, empty without a ladder.
  std::string CurrentTitle(int experience) const;
  // The xp of the current rank, 0 without a ladder.
  int CurrentXp(int experience) const;
  // The xp of the next rank, 0 at the highest rank or without a ladder.
  int NextXp(int experience) const;
  // Share of the experience bar to fill, 0..1. With no span left (the
  // highest rank, or no ladder at all) the bar is full.
  float BarShare(int experience) const;
  // Experience a rank key asks for (0 when the ladder has no such rank).
  int RequiredXp(const std::string& rankTitle) const;

  std::vector<RANK_STEP> ranks;  // lowest first; default empty
  PACK_ENTRY packs[kPacks];      // packs 1-6; default empty entries
};

// The ladder and pack table of the save file at path; where the file is
// missing, unreadable or lacks the tables, those of the default player file
// (when start-up handed them over).
RankLadder fLadderOfSaveFile(const std::string& path);

// Save files made before the ladder was retuned carry the first default
// ladder (0, 15, 35, 55, 75, 95), under which the ranks ran packs ahead of
// the levels. A save whose ladder is exactly that one takes the ranks of
// defaults (the default player file) instead, and every player's rank
// attribute follows their experience on it. Any other ladder was made or
// edited by someone and stays. Answers whether save changed.
bool fUpgradeFirstDefaultLadder(pugi::xml_node save, const pugi::xml_node& defaults);
