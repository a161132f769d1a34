/*
 * Reads a save or default document's rank ladder and pack table into a RankLadder and derives
 * rank, bar share and pack requirements from experience. Read must come before any query, and it
 * reads ranks before packs because each pack's requiredXp is looked up in the ladder just read.
 * fLadderOfSaveFile loads a save, fills missing tables from the defaults and reads the result.
 * fUpgradeFirstDefaultLadder swaps an untouched first ladder for the default one and then
 * recomputes every player's rank attribute through a fresh Read.
 */
#include "progress/RankLadder.h"

#include <pugixml.hpp>

#include <iterator>
#include <string>

#include "progress/PlayerSaveFile.h"

namespace {

// The ladder every save file got before the retune, lowest rank first.
const RANK_STEP kFirstDefaultLadder[] = {{0, "Candidate"}, {15, "Novice"}, {35, "Experienced"},
                                         {55, "Expert"},   {75, "Master"}, {95, "Grand Master"}};

// True only for an exact match with the table: same number of element children, in order, each
// with the same xp text, the same title and no third attribute. Too few steps fail at the final
// count, and any extra step fails on the first check in the loop.
bool isFirstDefaultLadder(const pugi::xml_node& ranks) {
  size_t at = 0;
  for (pugi::xml_node step : ranks.children()) {
    if (step.type() != pugi::node_element) continue;
    if (at == std::size(kFirstDefaultLadder)) return false;
    const RANK_STEP& old = kFirstDefaultLadder[at++];
    // Written by the game, the attributes are exactly these two.
    const pugi::xml_attribute xp = step.attribute("xp");
    // The text is compared, not the parsed number, so "15.0" or "015" counts as edited.
    if (!xp || std::string(xp.value()) != std::to_string(old.xp)) return false;
    if (old.title != step.attribute("title").as_string("")) return false;
    if (std::distance(step.attributes_begin(), step.attributes_end()) != 2) return false;
  }
  return at == std::size(kFirstDefaultLadder);
}

}  // namespace

void RankLadder::Read(const pugi::xml_node& document) {
  ranks.clear();
  for (pugi::xml_node step : document.child("ranks").children()) {
    if (step.type() != pugi::node_element) continue;
    ranks.push_back(RANK_STEP{step.attribute("xp").as_int(0), step.attribute("title").as_string("")});
  }
  // Cleared first so a pack id absent from this document does not keep an entry from an earlier
  // Read.
  for (int n = 0; n < kPacks; ++n) packs[n] = PACK_ENTRY{};
  for (pugi::xml_node pack : document.child("packs").children()) {
    if (pack.type() != pugi::node_element) continue;
    const int id = pack.attribute("id").as_int(0);
    // A missing or non-numeric id parses as 0 and is skipped, like ids above 6. With duplicate ids
    // the later element wins.
    if (id < 1 || id > kPacks) continue;
    PACK_ENTRY& entry = packs[id - 1];
    entry.name = pack.attribute("name").as_string("");
    entry.rank = pack.attribute("rank").as_string("");
    entry.price = pack.attribute("price").as_int(0);
  }
  // A pack naming no rank in the ladder gets requiredXp 0.
  for (PACK_ENTRY& entry : packs) entry.requiredXp = RequiredXp(entry.rank);
}

int RankLadder::CurrentIndex(int experience) const {
  if (ranks.empty()) return -1;
  size_t at = 0;
  while (at + 1 < ranks.size() && experience >= ranks[at + 1].xp) ++at;
  return static_cast<int>(at);
}

std::string RankLadder::CurrentTitle(int experience) const {
  const int at = CurrentIndex(experience);
  return at < 0 ? std::string() : ranks[static_cast<size_t>(at)].title;
}

int RankLadder::CurrentXp(int experience) const {
  const int at = CurrentIndex(experience);
  return at < 0 ? 0 : ranks[static_cast<size_t>(at)].xp;
}

int RankLadder::NextXp(int experience) const {
  const int at = CurrentIndex(experience);
  if (at < 0 || static_cast<size_t>(at) + 1 >= ranks.size()) return 0;
  return ranks[static_cast<size_t>(at) + 1].xp;
}

float RankLadder::BarShare(int experience) const {
  const int from = CurrentXp(experience);
  // Example: from 15, next 35, experience 20 gives a span of 20 and a share of 0.25. At the top
  // rank NextXp is 0, so the span is not positive and the bar is full.
  const int span = NextXp(experience) - from;
  if (span <= 0) return 1.0f;
  const float share = static_cast<float>(experience - from) / static_cast<float>(span);
  return share < 0.0f ? 0.0f : share > 1.0f ? 1.0f : share;
}

int RankLadder::RequiredXp(const std::string& rankTitle) const {
  for (const RANK_STEP& step : ranks) {
    // With duplicate titles the first, lowest step is used.
    if (step.title == rankTitle) return step.xp;
  }
  return 0;
}

RankLadder fLadderOfSaveFile(const std::string& path) {
  pugi::xml_document doc;
  // An empty path skips loading, and a failed load is ignored, so the ladder then comes only from
  // the default tables.
  if (!path.empty()) LoadPlayerDocument(path, doc);
  AddDefaultPlayerTables(doc);
  RankLadder ladder;
  ladder.Read(doc);
  return ladder;
}

bool fUpgradeFirstDefaultLadder(pugi::xml_node save, const pugi::xml_node& defaults) {
  const pugi::xml_node oldRanks = save.child("ranks");
  const pugi::xml_node newRanks = defaults.child("ranks");
  // The second ladder check stops the swap when the defaults are themselves the first ladder.
  // Without it, every start-up would report a change and write the file again.
  if (!oldRanks || !newRanks || !isFirstDefaultLadder(oldRanks) || isFirstDefaultLadder(newRanks)) return false;
  // The copy goes in before the old node is removed, so ranks keeps its place among the siblings.
  save.insert_copy_after(newRanks, oldRanks);
  save.remove_child(oldRanks);
  RankLadder ladder;
  ladder.Read(save);
  for (pugi::xml_node player : save.children("player")) {
    // XP is parsed as a float and truncated, so "37.9" becomes 37. A save with no ladder would
    // give -1, which is stored as 0.
    const int reached = ladder.CurrentIndex(static_cast<int>(player.attribute("XP").as_float(0.0f)));
    pugi::xml_attribute rank = player.attribute("rank");
    if (!rank) rank = player.append_attribute("rank");
    rank.set_value(reached < 0 ? 0 : reached);
  }
  return true;
}
