// The rank ladder of the save file: current rank, experience bar and the
// experience each pack asks for.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "progress/RankLadder.h"

namespace {

// Six ranks 40 xp apart. The packs are listed out of id order, ids 3 and 4 have no entry, and pack
// 5 names a rank the ladder lacks, so the pack table's edge cases are covered.
const char* const kTables = R"(<lastplayer lpname=""/>
<ranks>
  <rank xp="0" title="Candidate"/>
  <rank xp="40" title="Novice"/>
  <rank xp="80" title="Experienced"/>
  <rank xp="120" title="Expert"/>
  <rank xp="160" title="Master"/>
  <rank xp="200" title="Grand Master"/>
</ranks>
<packs>
  <pack id="2" name="Golden Shadoof" rank="Novice" price="7"/>
  <pack id="1" name="Flourishing Lotus" rank="Candidate" price="0"/>
  <pack id="6" name="Azure Dragon" rank="Grand Master" price="0"/>
  <pack id="5" name="Branch of Sakura" rank="Nobody" price="0"/>
</packs>)";

// The text may hold several top-level elements. EXPECT_TRUE is used rather than ASSERT_TRUE
// because gtest's ASSERT macros only work in functions returning void, and this one returns the
// ladder.
RankLadder fLadder(const char* text) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(text));
  RankLadder ladder;
  ladder.Read(doc);
  return ladder;
}

// Rows sit at and just below each threshold. For example, 39 xp is still Candidate with 40 next,
// and 119 xp is Experienced with 120 next. From the last threshold (200) upwards there is no next
// rank and NextXp gives 0.
TEST(RankLadder, CurrentAndNextRankAtThresholds) {
  const RankLadder ladder = fLadder(kTables);
  struct Row {
    int xp;
    const char* title;
    int next;
  };
  const Row rows[] = {{0, "Candidate", 40},       {39, "Candidate", 40},     {40, "Novice", 80},
                      {119, "Experienced", 120}, {200, "Grand Master", 0}, {500, "Grand Master", 0}};
  for (const Row& row : rows) {
    EXPECT_EQ(ladder.CurrentTitle(row.xp), row.title) << row.xp;
    EXPECT_EQ(ladder.NextXp(row.xp), row.next) << row.xp;
  }
}

// The share is the progress from the current rank's threshold towards the next one. For example,
// 60 xp lies between Novice 40 and Experienced 80, so (60 - 40) / 40 = 0.5. At the top rank, with
// no ranks at all, or with two thresholds both at 0, the span is missing or zero and the bar reads
// full. isfinite checks that no division by zero leaks out.
TEST(RankLadder, BarIsAShareOfTheRankAndFullWhereNoSpanIsLeft) {
  const RankLadder full = fLadder(kTables);
  const RankLadder none = fLadder("<lastplayer/>");
  const RankLadder flat = fLadder(R"(<ranks><a xp="0" title="A"/><b xp="0" title="B"/></ranks>)");
  struct Row {
    const RankLadder* ladder;
    int xp;
    float share;
  };
  const Row rows[] = {{&full, 0, 0.0f},    {&full, 5, 5.0f / 40.0f}, {&full, 60, 0.5f},
                      {&full, 200, 1.0f},  {&full, 400, 1.0f},       {&none, 0, 1.0f},
                      {&none, 12, 1.0f},   {&flat, 3, 1.0f}};
  for (const Row& row : rows) {
    const float share = row.ladder->BarShare(row.xp);
    EXPECT_TRUE(std::isfinite(share)) << row.xp;
    EXPECT_NEAR(share, row.share, 1e-6f) << row.xp;
  }
  // A ladder without ranks has no current rank: index -1 and an empty title.
  EXPECT_EQ(none.CurrentIndex(10), -1);
  EXPECT_EQ(none.CurrentTitle(10), "");
}

// packs is indexed by id minus one, whatever order the file lists them in. requiredXp is the
// threshold of the rank the pack names; for example, Golden Shadoof names Novice, so it gets 40.
TEST(RankLadder, PacksAreFoundByIdAndAskForTheirRanksExperience) {
  const RankLadder ladder = fLadder(kTables);
  EXPECT_EQ(ladder.packs[0].name, "Flourishing Lotus");
  EXPECT_EQ(ladder.packs[1].name, "Golden Shadoof");
  EXPECT_EQ(ladder.packs[1].requiredXp, 40);
  EXPECT_EQ(ladder.packs[1].price, 7);
  EXPECT_EQ(ladder.packs[5].requiredXp, 200);
  // A pack naming a rank the ladder lacks, and a pack with no entry.
  EXPECT_EQ(ladder.packs[4].requiredXp, 0);
  // Id 3 has no pack element, so its slot stays empty.
  EXPECT_EQ(ladder.packs[2].name, "");
  EXPECT_EQ(ladder.packs[2].requiredXp, 0);
}

}  // namespace

namespace {

// The ladder that old saves were given: thresholds 0, 15, 35, 55, 75 and 95.
const char* const kFirstDefault = R"(<ranks>
  <rank xp="0" title="Candidate"/>
  <rank xp="15" title="Novice"/>
  <rank xp="35" title="Experienced"/>
  <rank xp="55" title="Expert"/>
  <rank xp="75" title="Master"/>
  <rank xp="95" title="Grand Master"/>
</ranks>)";

// The current default ladder: thresholds 0 to 200 in steps of 40.
const char* const kRetuned = R"(<ranks>
  <rank xp="0" title="Candidate"/>
  <rank xp="40" title="Novice"/>
  <rank xp="80" title="Experienced"/>
  <rank xp="120" title="Expert"/>
  <rank xp="160" title="Master"/>
  <rank xp="200" title="Grand Master"/>
</ranks>)";

// Replaces the first occurrence only. If the pattern is absent, the EXPECT_NE reports it and the
// text comes back unchanged, so a mistyped row shows up as a failure.
std::string fReplace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Only the very ladder old saves were given is replaced; a ladder that
// differs in any way was made by someone and stays.
TEST(RankLadder, OnlyTheFirstDefaultLadderIsUpgraded) {
  // Every row but the first and last differs from the first ladder in exactly one detail. For
  // those rows the upgrade must refuse and leave the serialized document byte for byte as it was.
  const std::string first = kFirstDefault;
  struct Row {
    const char* what;
    std::string ranks;
    bool upgraded;
  };
  const Row rows[] = {
      {"the first default", first, true},
      {"one threshold edited", fReplace(first, "xp=\"35\"", "xp=\"36\""), false},
      {"a title edited", fReplace(first, "\"Master\"", "\"Sage\""), false},
      {"a seventh rank", fReplace(first, "</ranks>", "<rank xp=\"300\" title=\"Sage\"/></ranks>"), false},
      {"a rank missing", fReplace(first, "<rank xp=\"95\" title=\"Grand Master\"/>", ""), false},
      {"an attribute more", fReplace(first, "xp=\"0\"", "xp=\"0\" note=\"x\""), false},
      {"xp written otherwise", fReplace(first, "xp=\"15\"", "xp=\"15.0\""), false},
      {"no ladder", "", false},
  };
  pugi::xml_document defaults;
  ASSERT_TRUE(defaults.load_string(kRetuned));
  for (const Row& row : rows) {
    pugi::xml_document save;
    // Each save gets a player with 58 XP and rank 3, which is Expert in the first ladder (55 <= 58
    // < 75).
    ASSERT_TRUE(save.load_string((row.ranks + "<player name=\"A\" XP=\"58\" rank=\"3\"/>").c_str())) << row.what;
    std::ostringstream before;
    save.save(before);
    EXPECT_EQ(fUpgradeFirstDefaultLadder(save, defaults), row.upgraded) << row.what;
    std::ostringstream after;
    save.save(after);
    if (!row.upgraded) {
      EXPECT_EQ(after.str(), before.str()) << row.what;
    }
  }
  // Defaults that are themselves the first ladder change nothing.
  pugi::xml_document save, old;
  ASSERT_TRUE(save.load_string(kFirstDefault));
  ASSERT_TRUE(old.load_string(kFirstDefault));
  // A save whose ladder already equals the defaults has nothing to upgrade.
  EXPECT_FALSE(fUpgradeFirstDefaultLadder(save, old));
}

// The ranks element is replaced in its place, between lastplayer and packs. Each player's rank is
// then recomputed from the new thresholds. For example, A with 58 XP becomes Novice (40 <= 58 <
// 80), index 1. B had no rank attribute and gets 0. D's 39.9 stays below 40 and also gets 0. C
// with 200 reaches Grand Master, index 5.
TEST(RankLadder, UpgradedLadderKeepsItsPlaceAndRanksFollow) {
  pugi::xml_document defaults, save;
  ASSERT_TRUE(defaults.load_string(kRetuned));
  const std::string text = std::string("<lastplayer lpname=\"B\"/>") + kFirstDefault +
                           "<packs><pack id=\"1\"/></packs>"
                           "<player name=\"A\" XP=\"58\" rank=\"3\"/><player name=\"B\" XP=\"0\"/>"
                           "<player name=\"C\" XP=\"200\" rank=\"5\"/><player name=\"D\" XP=\"39.9\" rank=\"1\"/>";
  ASSERT_TRUE(save.load_string(text.c_str()));
  ASSERT_TRUE(fUpgradeFirstDefaultLadder(save, defaults));
  std::vector<std::string> order;
  for (pugi::xml_node node : save.children()) order.push_back(node.name());
  EXPECT_EQ(order, (std::vector<std::string>{"lastplayer", "ranks", "packs", "player", "player", "player", "player"}));
  EXPECT_EQ(save.child("ranks").find_child_by_attribute("title", "Novice").attribute("xp").as_int(), 40);
  const std::pair<const char*, int> ranks[] = {{"A", 1}, {"B", 0}, {"C", 5}, {"D", 0}};
  for (const auto& [name, rank] : ranks) {
    EXPECT_EQ(save.find_child_by_attribute("player", "name", name).attribute("rank").as_int(-1), rank) << name;
  }
  // After the upgrade the ladder no longer matches the first default, so the upgrade runs at most
  // once per save.
  EXPECT_FALSE(fUpgradeFirstDefaultLadder(save, defaults)) << "a second load finds nothing to do";
}

}  // namespace
