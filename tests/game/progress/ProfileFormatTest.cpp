// Writing player.xml: the exact text, a full round trip, and what a save
// does to the other players and the rest of the file.
#include <pugixml.hpp>

#include "ProgressFixture.h"
#include "progress/PLAYER_PROFILE.h"

namespace progress_test {
namespace {

// The smallest file a save builds on: an empty last-player name and a one-rank ladder, both kept
// by the save.
const char* const kDefaultPlayer =
    "<lastplayer lpname=\"\"/>\n"
    "<ranks><rank xp=\"0\" title=\"Candidate\"/></ranks>\n";

using ProfileFormat = SaveFolder;

TEST_F(ProfileFormat, NewPlayerIsWrittenWithTheExactAttributeOrderAndTabs) {
  writeFile(path, kDefaultPlayer);
  PLAYER_PROFILE player;
  player.InitNewPlayer(u"Ann");
  // Trophies are written in list order, 7 before 3; packs[0] set writes id1; a level attribute
  // joins pack and level digits, so pack 1 level 12 becomes lvl112, and a level at 0 stars is
  // still written.
  player.trophies = {7, 3};
  player.packs[0] = 1;
  player.SetLevel(1, 12, 2);
  player.SetLevel(6, 20, 0);
  ASSERT_TRUE(player.SaveToXML(path.c_str()));

  // The save adds the XML declaration, sets lpname to the saved player, indents with tabs and puts
  // a space before each "/>"; the ranks element from the file is kept.
  const std::string expected =
      "<?xml version=\"1.0\"?>\n"
      "<lastplayer lpname=\"Ann\" />\n"
      "<ranks>\n"
      "\t<rank xp=\"0\" title=\"Candidate\" />\n"
      "</ranks>\n"
      "<player name=\"Ann\" totalscore=\"0\" tileset=\"2\" money=\"0\" XP=\"0\" rank=\"0\" ability_slots=\"1\" "
      "bonus_slots=\"1\" totaltilesremoved=\"0\" totalbonusused=\"0\" custom_cursor=\"true\" full_screen=\"true\" "
      "sound_volume=\"0.5\" music_volume=\"0.5\" seen_start_comics=\"false\" DoTilesShadowing=\"false\" "
      "seen_end_comics=\"false\" tutorial_show=\"true\" lastlevel=\"1\" lastpack=\"1\" sessionscount=\"0\">\n"
      "\t<bonuses slot1=\"0\" slot2=\"0\" slot3=\"0\">\n"
      "\t\t<bonus name=\"allclickable\" id=\"1\" recover=\"0\" impr=\"0\" set=\"0\" />\n"
      "\t\t<bonus name=\"tosschips\" id=\"2\" recover=\"0\" impr=\"1\" set=\"0\" />\n"
      "\t\t<bonus name=\"deleteany\" id=\"3\" recover=\"0\" impr=\"0\" set=\"0\" />\n"
      "\t\t<bonus name=\"showspec\" id=\"4\" recover=\"0\" impr=\"0\" set=\"0\" />\n"
      "\t</bonuses>\n"
      "\t<abilities slot1=\"0\" slot2=\"0\" slot3=\"0\">\n"
      "\t\t<ability name=\"startmult\" id=\"1\" impr=\"0\" set=\"0\" />\n"
      "\t\t<ability name=\"xpmult\" id=\"2\" impr=\"0\" set=\"0\" />\n"
      "\t\t<ability name=\"fadeunable\" id=\"3\" impr=\"1\" set=\"0\" />\n"
      "\t\t<ability name=\"tip\" id=\"4\" impr=\"0\" set=\"0\" />\n"
      "\t</abilities>\n"
      "\t<trophies id7=\"\" id3=\"\" />\n"
      "\t<packs id1=\"\" />\n"
      "\t<levels lvl112=\"2\" lvl620=\"0\" />\n"
      "</player>\n";
  EXPECT_EQ(readFile(path), expected);
}

// A name with non-ASCII characters checks that it is stored and found again on load.
TEST_F(ProfileFormat, EveryFieldSurvivesASaveAndALoad) {
  PLAYER_PROFILE out;
  out.InitNewPlayer(u"Zoë 日本");
  out.totalScore = 123456;
  out.money = 7890;
  out.experience = 42.5f;
  out.rank = 3;
  out.tilesRemoved = 4321;
  out.bonusesUsed = 55;
  out.abilitySlots = 2;
  out.bonusSlots = 3;
  out.lastPack = 4;
  out.lastLevel = 17;
  out.soundVolume = 0.25f;
  out.musicVolume = 0.75f;
  out.customCursor = false;
  out.fullScreen = false;
  out.seenStartComics = true;
  out.seenEndComics = true;
  out.tutorialShow = false;
  out.tilesShadowing = true;
  out.tileSet = "1";
  // Charges differ from recover here because a load sets each charge to its recover.
  out.bonuses = {{1, 15, 0, 0, 0}, {2, 6, 1, 3, 1}, {3, 4, 0, 2, 0}, {4, 2, 0, 4, 1}};
  out.abilities = {{1, 2, 1}, {2, 0, 0}, {3, 4, 1}, {4, 1, 0}};
  out.bonusSlot[0] = 2, out.bonusSlot[1] = 4, out.bonusSlot[2] = 1;
  out.abilitySlot[0] = 3, out.abilitySlot[1] = 1, out.abilitySlot[2] = 4;
  for (int p = 0; p < 6; ++p) out.packs[p] = p % 2;
  out.trophies = {1, 9, 26};
  for (int p = 1; p <= 6; ++p) {
    // (p * 7 + l) % 5 - 1 runs over -1..3, so each pack mixes locked levels with 0 to 3 stars;
    // pack 1 level 3 gives 10 % 5 - 1 = -1, level 4 gives 0.
    for (int l = 1; l <= 20; ++l) out.SetLevel(p, l, (p * 7 + l) % 5 - 1);
  }
  out.sessionsCount = 12;
  // Only the folder is made, so this save creates player.xml where no file exists.
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(out.SaveToXML(path.c_str()));

  const PLAYER_PROFILE in(path, u"Zoë 日本");
  EXPECT_EQ(in.name, out.name);
  // Loading records the path read, which a later save with nullptr uses.
  EXPECT_EQ(in.filePath, path);
  EXPECT_EQ(in.totalScore, out.totalScore);
  EXPECT_EQ(in.money, out.money);
  EXPECT_FLOAT_EQ(in.experience, out.experience);
  EXPECT_EQ(in.rank, out.rank);
  EXPECT_EQ(in.tilesRemoved, out.tilesRemoved);
  EXPECT_EQ(in.bonusesUsed, out.bonusesUsed);
  EXPECT_EQ(in.abilitySlots, out.abilitySlots);
  EXPECT_EQ(in.bonusSlots, out.bonusSlots);
  EXPECT_EQ(in.lastPack, out.lastPack);
  EXPECT_EQ(in.lastLevel, out.lastLevel);
  EXPECT_FLOAT_EQ(in.soundVolume, out.soundVolume);
  EXPECT_FLOAT_EQ(in.musicVolume, out.musicVolume);
  EXPECT_EQ(in.customCursor, out.customCursor);
  EXPECT_EQ(in.fullScreen, out.fullScreen);
  EXPECT_EQ(in.seenStartComics, out.seenStartComics);
  EXPECT_EQ(in.seenEndComics, out.seenEndComics);
  EXPECT_EQ(in.tutorialShow, out.tutorialShow);
  EXPECT_EQ(in.tilesShadowing, out.tilesShadowing);
  EXPECT_EQ(in.tileSet, out.tileSet);
  ASSERT_EQ(in.bonuses.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(in.bonuses[i].id, out.bonuses[i].id);
    EXPECT_EQ(in.bonuses[i].recover, out.bonuses[i].recover);
    // Charge is compared with the saved recover, not the saved charge.
    EXPECT_EQ(in.bonuses[i].charge, out.bonuses[i].recover) << "a loaded bonus is ready";
    EXPECT_EQ(in.bonuses[i].improvement, out.bonuses[i].improvement);
    EXPECT_EQ(in.bonuses[i].set, out.bonuses[i].set);
  }
  ASSERT_EQ(in.abilities.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(in.abilities[i].id, out.abilities[i].id);
    EXPECT_EQ(in.abilities[i].improvement, out.abilities[i].improvement);
    EXPECT_EQ(in.abilities[i].set, out.abilities[i].set);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(in.bonusSlot[i], out.bonusSlot[i]);
    EXPECT_EQ(in.abilitySlot[i], out.abilitySlot[i]);
  }
  for (int p = 0; p < 6; ++p) EXPECT_EQ(in.packs[p], out.packs[p]);
  EXPECT_EQ(in.trophies, out.trophies);
  for (int p = 1; p <= 6; ++p) {
    for (int l = 1; l <= 20; ++l) EXPECT_EQ(in.GetLevel(p, l), out.GetLevel(p, l)) << p << "/" << l;
  }
  EXPECT_EQ(in.sessionsCount, out.sessionsCount);
}

// Experience is written with six significant digits: 9876543 becomes "9.87654e+06", which reads
// back as 9876540.
TEST_F(ProfileFormat, LargeExperienceKeepsSixSignificantDigits) {
  std::filesystem::create_directories(folder);
  PLAYER_PROFILE out;
  out.InitNewPlayer(u"Max");
  out.experience = 9876543.0f;
  ASSERT_TRUE(out.SaveToXML(path.c_str()));
  EXPECT_NE(readFile(path).find("XP=\"9.87654e+06\""), std::string::npos);
  EXPECT_FLOAT_EQ(PLAYER_PROFILE(path, u"Max").experience, 9876540.0f);
}

// A saves, then B, then A again: A's element is taken out and appended after B's, and lpname
// follows the last save.
TEST_F(ProfileFormat, SavingMovesThePlayerToTheEndAndMakesItTheLastPlayer) {
  writeFile(path, kDefaultPlayer);
  PLAYER_PROFILE a;
  a.InitNewPlayer(u"A");
  PLAYER_PROFILE b;
  b.InitNewPlayer(u"B");
  ASSERT_TRUE(a.SaveToXML(path.c_str()));
  ASSERT_TRUE(b.SaveToXML(path.c_str()));
  a.money = 99;
  ASSERT_TRUE(a.SaveToXML(nullptr)) << "the path given first is kept by the profile";

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  std::vector<std::string> order;
  // Each top-level node as name:nameAttribute, empty after the colon where there is none.
  for (pugi::xml_node node : doc.children()) order.push_back(node.name() + std::string(":") + node.attribute("name").as_string());
  EXPECT_EQ(order, (std::vector<std::string>{"lastplayer:", "ranks:", "player:B", "player:A"}));
  EXPECT_STREQ(doc.child("lastplayer").attribute("lpname").as_string(), "A");
  EXPECT_EQ(PLAYER_PROFILE(path, u"").money, 99) << "the last player is the one loaded by default";
}

// With lastplayer lacking lpname, the save adds no such attribute but still writes the player.
TEST_F(ProfileFormat, LastPlayerIsOnlyUpdatedWhenItsAttributeExists) {
  writeFile(path, "<lastplayer/>\n");
  PLAYER_PROFILE a;
  a.InitNewPlayer(u"A");
  ASSERT_TRUE(a.SaveToXML(path.c_str()));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  EXPECT_FALSE(doc.child("lastplayer").attribute("lpname"));
  EXPECT_TRUE(doc.child("player"));
}

// With no bonus records, bonus elements are still written, carrying only name and id.
TEST_F(ProfileFormat, EmptyListsWriteOnlyNameAndId) {
  std::filesystem::create_directories(folder);
  PLAYER_PROFILE a;
  a.InitNewPlayer(u"A");
  a.bonuses.clear();
  a.abilities = {{3, 2, 1}};  // ids without a record borrow the first record
  ASSERT_TRUE(a.SaveToXML(path.c_str()));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  const pugi::xml_node bonus = doc.child("player").child("bonuses").child("bonus");
  EXPECT_STREQ(bonus.attribute("name").as_string(), "allclickable");
  EXPECT_EQ(bonus.attribute("id").as_int(), 1);
  EXPECT_FALSE(bonus.attribute("recover"));
  EXPECT_FALSE(bonus.attribute("impr"));
  // Every ability element, whatever its id, gets impr 2 from the single record.
  for (pugi::xml_node ability : doc.child("player").child("abilities").children("ability")) {
    EXPECT_EQ(ability.attribute("impr").as_int(), 2) << ability.attribute("name").as_string();
  }
}

// The screens work the rank out from experience; the file says the same, so
// a reader of the file sees the rank the player sees. Without a ladder to
// read it from, the rank is kept as it was.
TEST_F(ProfileFormat, TheSavedRankFollowsTheExperience) {
  // Thresholds 0, 40, 80, 120, 160 and 200: the saved rank is the last one reached, so 130 passes
  // 120 and gives 3, 39.9 stays at 0, 40 gives 1 and 400 stops at the top, 5.
  const char* const ladder =
      "<lastplayer lpname=\"\"/>\n<ranks><rank xp=\"0\" title=\"Candidate\"/><rank xp=\"40\" title=\"Novice\"/>"
      "<rank xp=\"80\" title=\"Experienced\"/><rank xp=\"120\" title=\"Expert\"/><rank xp=\"160\" title=\"Master\"/>"
      "<rank xp=\"200\" title=\"Grand Master\"/></ranks>\n";
  struct CASE {
    const char* file;
    float experience;
    int rankBefore;
    int rankSaved;
  };
  // The last case has no ranks element, so a rank of 2 at 58 experience is saved as 2.
  const CASE cases[] = {
      {ladder, 0.0f, 4, 0},   {ladder, 39.9f, 0, 0},  {ladder, 40.0f, 0, 1},
      {ladder, 130.0f, 0, 3}, {ladder, 200.0f, 2, 5}, {ladder, 400.0f, 0, 5},
      {"<lastplayer lpname=\"\"/>\n", 58.0f, 2, 2},
  };
  for (const CASE& c : cases) {
    writeFile(path, c.file);
    PLAYER_PROFILE player;
    player.InitNewPlayer(u"Ann");
    player.experience = c.experience;
    player.rank = c.rankBefore;
    ASSERT_TRUE(player.SaveToXML(path.c_str()));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    EXPECT_EQ(doc.child("player").attribute("rank").as_int(-1), c.rankSaved) << "XP " << c.experience;
    // The profile's own rank is updated as well as the file's.
    EXPECT_EQ(player.rank, c.rankSaved) << "XP " << c.experience;
  }
}

}  // namespace
}  // namespace progress_test
