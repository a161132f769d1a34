// The rank ladder of the save file: current rank, experience bar and the
// experience each pack asks for.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>

#include "progress/RankLadder.h"

namespace {

const char* const kTables = R"(<lastplayer lpname=""/>
<ranks>
  <rank xp="0" title="Candidate"/>
  <rank xp="15" title="Novice"/>
  <rank xp="35" title="Experienced"/>
  <rank xp="55" title="Expert"/>
  <rank xp="75" title="Master"/>
  <rank xp="95" title="Grand Master"/>
</ranks>
<packs>
  <pack id="2" name="Golden Shadoof" rank="Novice" price="7"/>
  <pack id="1" name="Flourishing Lotus" rank="Candidate" price="0"/>
  <pack id="6" name="Azure Dragon" rank="Grand Master" price="0"/>
  <pack id="5" name="Branch of Sakura" rank="Nobody" price="0"/>
</packs>)";

RankLadder fLadder(const char* text) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(text));
  RankLadder ladder;
  ladder.Read(doc);
  return ladder;
}

TEST(RankLadder, CurrentAndNextRankAtThresholds) {
  const RankLadder ladder = fLadder(kTables);
  struct Row {
    int xp;
    const char* title;
    int next;
  };
  const Row rows[] = {{0, "Candidate", 15},  {14, "Candidate", 15}, {15, "Novice", 35},
                      {54, "Experienced", 55}, {95, "Grand Master", 0}, {500, "Grand Master", 0}};
  for (const Row& row : rows) {
    EXPECT_EQ(ladder.CurrentTitle(row.xp), row.title) << row.xp;
    EXPECT_EQ(ladder.NextXp(row.xp), row.next) << row.xp;
  }
}

TEST(RankLadder, BarIsAShareOfTheRankAndFullWhereNoSpanIsLeft) {
  const RankLadder full = fLadder(kTables);
  const RankLadder none = fLadder("<lastplayer/>");
  const RankLadder flat = fLadder(R"(<ranks><a xp="0" title="A"/><b xp="0" title="B"/></ranks>)");
  struct Row {
    const RankLadder* ladder;
    int xp;
    float share;
  };
  const Row rows[] = {{&full, 0, 0.0f},    {&full, 5, 5.0f / 15.0f}, {&full, 25, 0.5f},
                      {&full, 95, 1.0f},   {&full, 400, 1.0f},       {&none, 0, 1.0f},
                      {&none, 12, 1.0f},   {&flat, 3, 1.0f}};
  for (const Row& row : rows) {
    const float share = row.ladder->BarShare(row.xp);
    EXPECT_TRUE(std::isfinite(share)) << row.xp;
    EXPECT_NEAR(share, row.share, 1e-6f) << row.xp;
  }
  EXPECT_EQ(none.CurrentIndex(10), -1);
  EXPECT_EQ(none.CurrentTitle(10), "");
}

TEST(RankLadder, PacksAreFoundByIdAndAskForTheirRanksExperience) {
  const RankLadder ladder = fLadder(kTables);
  EXPECT_EQ(ladder.packs[0].name, "Flourishing Lotus");
  EXPECT_EQ(ladder.packs[1].name, "Golden Shadoof");
  EXPECT_EQ(ladder.packs[1].requiredXp, 15);
  EXPECT_EQ(ladder.packs[1].price, 7);
  EXPECT_EQ(ladder.packs[5].requiredXp, 95);
  // A pack naming a rank the ladder lacks, and a pack with no entry.
  EXPECT_EQ(ladder.packs[4].requiredXp, 0);
  EXPECT_EQ(ladder.packs[2].name, "");
  EXPECT_EQ(ladder.packs[2].requiredXp, 0);
}

}  // namespace
