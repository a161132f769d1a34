// Save files nobody meant to write: names that are no UTF-8 or far too long,
// numbers out of every range, a named pipe, a link into another folder and a
// file of absurd size. None may load the wrong player, hang, or lose data.
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>

#include "ProgressFixture.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/Saturating.h"

namespace progress_test {
namespace {

using HostileSave = SaveFolder;

int playerElements(const std::string& file) {
  pugi::xml_document doc;
  if (!doc.load_file(file.c_str())) return -1;
  int count = 0;
  for (pugi::xml_node node : doc.children("player")) {
    (void)node;
    ++count;
  }
  return count;
}

// "José" written by a program that knew only Latin-1.
const std::string kJoseLatin1 = "Jos\xE9";

TEST_F(HostileSave, NamesThatAreNoUtf8AreMatchedByTheirBytes) {
  writeFile(path, "<lastplayer lpname=\"" + kJoseLatin1 + "\"/>\n<player name=\"Ann\" money=\"1\"/>\n<player name=\"" +
                      kJoseLatin1 + "\" money=\"2\"/>\n");
  PLAYER_PROFILE jose(path, u"");
  EXPECT_EQ(jose.money, 2) << "the last player, not the first one";
  EXPECT_EQ(jose.name, u"Jos\uFFFD") << "shown with a replacement character";
  EXPECT_EQ(jose.StoredName(), kJoseLatin1);

  jose.money = 7;
  ASSERT_TRUE(jose.SaveToXML(nullptr));
  EXPECT_EQ(playerElements(path), 2) << "saved over its own element, not beside it";
  const std::string text = readFile(path);
  EXPECT_NE(text.find("name=\"" + kJoseLatin1 + "\" totalscore"), std::string::npos) << "the stored bytes are kept";
  EXPECT_NE(text.find("lpname=\"" + kJoseLatin1 + "\""), std::string::npos);
  EXPECT_EQ(PLAYER_PROFILE(path, u"Ann").money, 1) << "Ann is untouched";
  EXPECT_EQ(PLAYER_PROFILE(path, u"").money, 7);
  EXPECT_EQ(PLAYER_PROFILE(path, u"Jos\uFFFD").money, 7) << "found by the name as shown too";
}

TEST_F(HostileSave, LongNamesAreShownCutAndStoredWhole) {
  const std::string longName(200000, 'n');
  writeFile(path, "<lastplayer lpname=\"" + longName + "\"/>\n<player name=\"" + longName + "\" money=\"3\"/>\n");
  PLAYER_PROFILE p(path, u"");
  EXPECT_EQ(p.money, 3);
  EXPECT_EQ(p.name, std::u16string(kPlayerNameCap, u'n'));
  ASSERT_TRUE(p.SaveToXML(nullptr));
  EXPECT_EQ(playerElements(path), 1);
  EXPECT_EQ(PLAYER_PROFILE(path, u"").StoredName(), longName) << "the file keeps what it holds";
  // A cut never splits a character of two units.
  EXPECT_EQ(ShownPlayerName(std::string(23, 'a') + "\xF0\x9F\x98\x80"), std::u16string(23, u'a'));
  EXPECT_EQ(ShownPlayerName("ab\xF0\x9F\x98\x80"), u"ab\U0001F600");
}

TEST_F(HostileSave, NumbersOutOfRangeTakeTheDefault) {
  writeFile(path,
            "<lastplayer lpname=\"P\"/>\n"
            "<player name=\"P\" totalscore=\"1e999\" money=\"9e99\" XP=\"inf\" rank=\"-3\" totaltilesremoved=\"nan\" "
            "ability_slots=\"1e9\" lastpack=\"99\" lastlevel=\"-1\" sound_volume=\"nan\" music_volume=\"7\" "
            "sessionscount=\"-inf\">\n"
            "  <bonuses slot1=\"2\" slot2=\"2147483647\"><bonus id=\"2\" recover=\"1e12\" impr=\"99\" set=\"1\"/></bonuses>\n"
            "  <levels lvl11=\"2147483647\" lvl12=\"2\" lvl13=\"-5\"/>\n"
            "</player>\n");
  PLAYER_PROFILE p(path, u"");
  EXPECT_EQ(p.totalScore, 0);
  EXPECT_EQ(p.money, 0);
  EXPECT_FLOAT_EQ(p.experience, 0.0f);
  EXPECT_EQ(p.rank, 0);
  EXPECT_EQ(p.tilesRemoved, 0);
  EXPECT_EQ(p.abilitySlots, 1);
  EXPECT_EQ(p.lastPack, 1);
  EXPECT_EQ(p.lastLevel, 1);
  EXPECT_FLOAT_EQ(p.soundVolume, 0.5f);
  EXPECT_FLOAT_EQ(p.musicVolume, 0.5f);
  EXPECT_EQ(p.sessionsCount, 0);
  EXPECT_EQ(p.bonusSlot[1], 0);
  ASSERT_FALSE(p.bonuses.empty());
  EXPECT_EQ(p.bonuses[0].recover, 0);
  EXPECT_EQ(p.bonuses[0].improvement, 0);
  EXPECT_EQ(p.GetLevel(1, 1), -1);
  EXPECT_EQ(p.GetLevel(1, 2), 2) << "values in range are kept";
  EXPECT_EQ(p.GetLevel(1, 3), -1);

  ASSERT_TRUE(p.SaveToXML(nullptr));
  const std::string text = readFile(path);
  for (const char* gone : {"inf", "nan", "e+", "2147483647"}) {
    EXPECT_EQ(text.find(gone), std::string::npos) << gone << " written back:\n" << text;
  }
}

TEST_F(HostileSave, SumsStopAtTheIntRange) {
  EXPECT_EQ(SaturatingAdd(INT_MAX - 5, 300), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN + 5, -300), INT_MIN);
  EXPECT_EQ(SaturatingAdd(40, 2), 42);
}

TEST_F(HostileSave, OnlyARegularFileIsReadAndWritten) {
  fs::create_directories(folder);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  pugi::xml_document doc;
  // Would wait for a writer for ever if the pipe were opened for reading.
  EXPECT_EQ(LoadPlayerDocument(path, doc).state, PLAYER_FILE_STATE::unusable);
  PLAYER_PROFILE p(path, u"");
  EXPECT_TRUE(p.name.empty());
  p.InitNewPlayer(u"New");
  EXPECT_FALSE(p.SaveToXML(path.c_str())) << "nothing is written over what is there";
  struct stat st{};
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(HostileSave, ASaveThroughALinkStaysInTheLinkedFolder) {
  const std::string synced = root + "/Synced/player.xml";
  writeFile(synced, "<lastplayer lpname=\"Ann\"/>\n<player name=\"Ann\" money=\"1\"/>\n");
  fs::create_directories(folder);
  ASSERT_EQ(symlink(synced.c_str(), path.c_str()), 0);
  PLAYER_PROFILE ann(path, u"");
  ASSERT_EQ(ann.money, 1);
  ann.money = 5;
  ASSERT_TRUE(ann.SaveToXML(nullptr));
  EXPECT_TRUE(fs::is_symlink(path)) << "the link is kept";
  EXPECT_EQ(PLAYER_PROFILE(synced, u"Ann").money, 5) << "the linked file has the update";
  EXPECT_EQ(folderItems(), std::vector<std::string>{"player.xml"});
}

TEST_F(HostileSave, AFileOfAbsurdSizeIsKeptUnread) {
  const std::string big =
      "<lastplayer lpname=\"A\"/>\n<player name=\"A\" money=\"1\"/>\n<!--" + std::string(kMaxPlayerFileBytes, '-') + "-->";
  writeFile(path, big);
  pugi::xml_document doc;
  const PLAYER_FILE_LOAD load = LoadPlayerDocument(path, doc);
  EXPECT_EQ(load.state, PLAYER_FILE_STATE::unusable);
  EXPECT_TRUE(load.tooLarge);
  PLAYER_PROFILE p(path, u"");
  EXPECT_TRUE(p.name.empty());
  p.InitNewPlayer(u"B");
  EXPECT_FALSE(p.SaveToXML(path.c_str()));
  EXPECT_EQ(fs::file_size(path), big.size()) << "the file is kept as it is";
}

// A load may reuse the document it read before, but only while the file is
// the same: a change in place, even of the same size and with its old
// modification time put back, is read again.
TEST_F(HostileSave, AFileChangedInPlaceIsReadAgain) {
  writeFile(path, "<lastplayer lpname=\"A\"/>\n<player name=\"A\" money=\"1\"/>\n");
  // An old file, as one is at start-up.
  const timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimes(path.c_str(), old), 0);
  EXPECT_EQ(PLAYER_PROFILE(path, u"").money, 1);
  EXPECT_EQ(PLAYER_PROFILE(path, u"").money, 1);
  // The document reused says it read fine, as the first read did.
  pugi::xml_document doc;
  EXPECT_EQ(LoadPlayerDocument(path, doc).result.status, pugi::status_ok);
  EXPECT_EQ(LoadPlayerDocument(path, doc).result.status, pugi::status_ok);
  writeFile(path, "<lastplayer lpname=\"A\"/>\n<player name=\"A\" money=\"9\"/>\n");
  ASSERT_EQ(utimes(path.c_str(), old), 0);
  EXPECT_EQ(PLAYER_PROFILE(path, u"").money, 9);
}

}  // namespace
}  // namespace progress_test
