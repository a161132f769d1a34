// Reading player.xml: the rules for each kind of attribute, and which player
// a profile becomes when the file does not hold the one asked for.
#include "ProgressFixture.h"
#include "progress/PLAYER_PROFILE.h"

namespace progress_test {
namespace {

using ProfileReading = SaveFolder;

TEST_F(ProfileReading, AttributesFollowTheirReadingRules) {
  writeFile(path,
            "<lastplayer lpname=\"P\"/>\n"
            "<player name=\"P\" totalscore=\"123.9\" money=\"-5.7\" XP=\"1.5\" custom_cursor=\"True\" "
            "full_screen=\"True\" seen_start_comics=\"1\" seen_end_comics=\"true\" tutorial_show=\"yes\" "
            "DoTilesShadowing=\"true\">\n"
            "  <bonuses slot1=\"4\" slot2=\"3\"><b id=\"2\" recover=\"6\" impr=\"3\" set=\"1\"/><x id=\"9\"/></bonuses>\n"
            "  <abilities slot1=\"1\"><whatever id=\"3\" impr=\"2\" set=\"1\"/></abilities>\n"
            "  <trophies id12=\"\" id3=\"x\" id100=\"\"/>\n"
            "  <packs id2=\"0\"/>\n"
            "  <levels lvl39=\"2\" lvl111=\"3\" lvl72=\"1\"/>\n"
            "</player>\n");
  // An empty name loads the player lpname names, here P.
  const PLAYER_PROFILE p(path, u"");
  EXPECT_EQ(p.totalScore, 123) << "decimals are cut to an int";
  EXPECT_EQ(p.money, -5);
  EXPECT_FLOAT_EQ(p.experience, 1.5f);
  // custom_cursor rejects "True", seen_start_comics rejects "1" and tutorial_show rejects "yes",
  // while full_screen takes "True" through pugixml's as_bool, which looks only at the first
  // character.
  EXPECT_FALSE(p.customCursor) << "only the exact text true";
  EXPECT_TRUE(p.fullScreen) << "the parser's boolean reading";
  EXPECT_FALSE(p.seenStartComics);
  EXPECT_TRUE(p.seenEndComics);
  EXPECT_FALSE(p.tutorialShow);
  EXPECT_TRUE(p.tilesShadowing);
  // Missing attributes.
  EXPECT_EQ(p.rank, 0);
  // Missing numbers read as 0, not as new-player values such as one slot or volume 0.5, while the
  // tile set still falls back to "2".
  EXPECT_EQ(p.abilitySlots, 0);
  EXPECT_EQ(p.bonusSlots, 0);
  EXPECT_EQ(p.lastPack, 0);
  EXPECT_EQ(p.lastLevel, 0);
  EXPECT_EQ(p.sessionsCount, 0);
  EXPECT_FLOAT_EQ(p.soundVolume, 0.0f);
  EXPECT_EQ(p.tileSet, "2");
  // Any child element is an item; the loaded bonus is ready.
  ASSERT_EQ(p.bonuses.size(), 2u);
  // <x id="9"/> becomes the second bonus, so the element name plays no part.
  EXPECT_EQ(p.bonuses[0].id, 2);
  EXPECT_EQ(p.bonuses[0].recover, 6);
  EXPECT_EQ(p.bonuses[0].charge, 6);
  EXPECT_EQ(p.bonuses[0].improvement, 3);
  EXPECT_EQ(p.bonuses[0].set, 1);
  EXPECT_EQ(p.bonuses[1].id, 9);
  ASSERT_EQ(p.abilities.size(), 1u);
  EXPECT_EQ(p.abilities[0].id, 3);
  EXPECT_EQ(p.abilities[0].improvement, 2);
  // Forced first slots; the others as written.
  EXPECT_EQ(p.bonusSlot[0], 2);
  EXPECT_EQ(p.bonusSlot[1], 3);
  EXPECT_EQ(p.bonusSlot[2], 0);
  EXPECT_EQ(p.abilitySlot[0], 3);
  // Trophies sorted, only 1..99.
  EXPECT_EQ(p.trophies, (std::vector<int>{3, 12}));
  // Presence opens a pack, whatever the value.
  EXPECT_EQ(p.packs[1], 1);
  // id2="0" opens packs[1]: the index is the id minus one.
  for (int i : {0, 2, 3, 4, 5}) EXPECT_EQ(p.packs[i], 0);
  // The first digit is the pack and the rest the level, so lvl39 is pack 3 level 9 and lvl111 pack
  // 1 level 11; lvl72 would be pack 7 and is dropped.
  EXPECT_EQ(p.GetLevel(3, 9), 2);
  EXPECT_EQ(p.GetLevel(1, 11), 3);
  EXPECT_EQ(p.GetLevel(7, 2), -1) << "pack 7 does not exist";
  EXPECT_EQ(p.GetLevel(1, 1), -1) << "absent means locked";
}

// A profile preloaded with open packs and a bonus shows a load clears rather than keeps them; the
// first slots are set even with no bonuses element.
TEST_F(ProfileReading, NoPacksElementClosesEveryPack) {
  writeFile(path, "<player name=\"P\"/>\n");
  PLAYER_PROFILE p;
  for (int& pack : p.packs) pack = 1;
  p.bonuses.push_back({});
  p.LoadFromXML(u"P", path);
  for (int pack : p.packs) EXPECT_EQ(pack, 0);
  EXPECT_TRUE(p.bonuses.empty()) << "the lists are refilled, not appended to";
  EXPECT_TRUE(p.trophies.empty());
  EXPECT_EQ(p.bonusSlot[0], 2);
  EXPECT_EQ(p.abilitySlot[0], 3);
}

TEST_F(ProfileReading, ChoosesWhichPlayerToBecome) {
  writeFile(path,
            "<lastplayer lpname=\"Bob\"/>\n"
            "<player name=\"Ann\" money=\"1\"/>\n"
            "<player name=\"Bob\" money=\"2\"/>\n"
            "<player name=\"Кира\" money=\"3\"/>\n");
  EXPECT_EQ(PLAYER_PROFILE(path, u"").money, 2) << "the last player";
  EXPECT_EQ(PLAYER_PROFILE(path, u"Кира").money, 3) << "a name in UTF-8";
  EXPECT_EQ(PLAYER_PROFILE(path, u"bob").money, 1) << "names are case-sensitive; unknown falls back to the first";
  EXPECT_EQ(PLAYER_PROFILE(path, u"Bob").name, u"Bob");
}

// With no player element the profile is reset to a nameless new player (money 50 goes to 0), the
// miss and path are printed, and the file stays byte for byte.
TEST_F(ProfileReading, FileWithoutPlayersGivesANewNamelessPlayer) {
  writeFile(path, "<lastplayer lpname=\"Gone\"/>\n<ranks/>\n");
  PLAYER_PROFILE p;
  p.money = 50;
  testing::internal::CaptureStdout();
  p.LoadFromXML(u"Gone", path);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(p.name.empty());
  EXPECT_EQ(p.money, 0);
  EXPECT_EQ(p.tileSet, "2");
  EXPECT_NE(log.find("\nplayer Gone not found"), std::string::npos);
  EXPECT_NE(log.find("\nfilepath - " + path), std::string::npos);
  EXPECT_EQ(readFile(path), "<lastplayer lpname=\"Gone\"/>\n<ranks/>\n") << "loading never writes";
}

// A file of only whitespace prints a message and leaves the fields, except that filePath is set to
// the file read; a missing file leaves the constructed profile with no name, locked levels and
// four bonuses.
TEST_F(ProfileReading, EmptyOrMissingFileLeavesTheFieldsAlone) {
  writeFile(path, "  \n");
  PLAYER_PROFILE p;
  p.InitNewPlayer(u"Keep");
  p.money = 77;
  testing::internal::CaptureStdout();
  p.LoadFromXML(u"Keep", path);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("\n PLAYER XML DOC IS EMPTY "), std::string::npos);
  EXPECT_EQ(p.money, 77);
  EXPECT_EQ(p.name, u"Keep");
  EXPECT_EQ(p.filePath, path);

  const PLAYER_PROFILE missing(root + "/nowhere/player.xml", u"");
  EXPECT_TRUE(missing.name.empty());
  EXPECT_EQ(missing.GetLevel(1, 1), -1);
  EXPECT_EQ(missing.bonuses.size(), 4u);
}

// Experience is used as a whole number; converting infinity or a value past
// the int range to one is undefined, so such a value reads as 0.
TEST_F(ProfileReading, ExperienceWithoutAWholeNumberReadsAsZero) {
  // Values with no int form: infinite, not a number, or past either end of the int range, as -3e9
  // and 2147483648 (one more than INT_MAX) are.
  for (const char* xp : {"inf", "-inf", "nan", "1e99", "-3e9", "2147483648"}) {
    SCOPED_TRACE(xp);
    writeFile(path, std::string("<player name=\"P\" XP=\"") + xp + "\"/>\n");
    EXPECT_EQ(PLAYER_PROFILE(path, u"P").experience, 0.0f);
  }
  // An in-range value keeps its fraction; only the int check rejects values.
  writeFile(path, "<player name=\"P\" XP=\"12.5\"/>\n");
  EXPECT_EQ(PLAYER_PROFILE(path, u"P").experience, 12.5f);
}

}  // namespace
}  // namespace progress_test
