// The save file is never lost: a save that fails part-way leaves the old
// file as it was, a file that cannot be parsed is kept aside, and start-up
// makes the file from the default document when there is none.
#include <sys/resource.h>

#include <csignal>

#include <pugixml.hpp>

#include "ProgressFixture.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSaveFile.h"
#include "progress/PlayerSetup.h"

namespace progress_test {
namespace {

// A minimal default document: no player, two ranks and one pack. It has several top-level
// elements, like the save file itself.
const char* const kDefaultPlayer =
    "<lastplayer lpname=\"\"/>\n"
    "<ranks>\n\t<rank xp=\"0\" title=\"Candidate\"/>\n\t<rank xp=\"15\" title=\"Novice\"/>\n</ranks>\n"
    "<packs><pack id=\"1\" name=\"Flourishing Lotus\" rank=\"Candidate\" price=\"0\"/></packs>\n";

// Adds the parsed default document that start-up receives through CheckPlayer.
class SaveSafety : public SaveFolder {
 protected:
  void SetUp() override {
    SaveFolder::SetUp();
    // ASSERT here stops the test before any step runs against empty defaults.
    ASSERT_TRUE(defaults.load_string(kDefaultPlayer));
  }

  // Every file beside player.xml whose name starts with "player.xml.broken-".
  std::vector<std::string> setAside() const {
    std::vector<std::string> found;
    for (const std::string& name : folderItems()) {
      // rfind with position 0 only matches at the start, so this is a prefix test.
      if (name.rfind("player.xml.broken-", 0) == 0) found.push_back(folder + "/" + name);
    }
    return found;
  }

  pugi::xml_document defaults;
};

TEST_F(SaveSafety, SaveFolderIsUnderTheDocumentsFolder) {
  // The path follows XDG_DOCUMENTS_DIR. Once HOME is unset, though, no path is given even while
  // XDG_DOCUMENTS_DIR is still set.
  EXPECT_EQ(PlayerSavePath(), root + "/Docs/Quillbeam/Frostpeak Tiles/player.xml");
  unsetenv("HOME");
  EXPECT_EQ(PlayerSavePath(), "");
  PLAYER_PROFILE p;
  EXPECT_FALSE(p.SaveToXML(PlayerSavePath().c_str())) << "no documents folder: nothing is written, nothing breaks";
}

TEST_F(SaveSafety, ASaveThatFailsPartWayLeavesThePreviousFileIntact) {
  std::filesystem::create_directories(folder);
  PLAYER_PROFILE a;
  a.InitNewPlayer(u"A");
  a.money = 10;
  ASSERT_TRUE(a.SaveToXML(path.c_str()));
  const std::string before = readFile(path);
  // The first save is well over 512 bytes, so the limit below is sure to cut the new copy
  // part-way.
  ASSERT_GT(before.size(), 900u);

  // A file size limit makes the write stop part-way, as a full disk would.
  // It binds root too, unlike a read-only folder.
  rlimit normal{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
  // By POSIX, a write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process.
  // Ignoring the signal makes the write fail with an error instead, which SaveToXML must report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = normal;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  a.money = 20;
  const bool written = a.SaveToXML(path.c_str());
  // The limit and the handler are restored straight after the save, before any check, so gtest's
  // own output and later tests are not cut off.
  setrlimit(RLIMIT_FSIZE, &normal);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(readFile(path), before);
  // The partial copy must be removed, not just left unrenamed.
  EXPECT_EQ(folderItems(), std::vector<std::string>{"player.xml"}) << "no temporary file is left behind";
  EXPECT_EQ(PLAYER_PROFILE(path, u"A").money, 10);
}

TEST_F(SaveSafety, ASaveIntoAMissingFolderFailsCleanly) {
  PLAYER_PROFILE a;
  a.InitNewPlayer(u"A");
  // SaveToXML does not create missing folders, so the path's folder stays absent.
  EXPECT_FALSE(a.SaveToXML(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SaveSafety, AnUnparsableFileIsKeptAsideBeforeASave) {
  // The XML is truncated inside an open element, so it cannot be parsed.
  const std::string broken = "<lastplayer lpname=\"A\"/>\n<player name=\"A\" money=\"5\"><bonuses>";
  writeFile(path, broken);
  PLAYER_PROFILE b;
  b.InitNewPlayer(u"B");
  // Stdout is captured because the log line must name exactly the path the broken file was moved
  // to.
  testing::internal::CaptureStdout();
  ASSERT_TRUE(b.SaveToXML(path.c_str()));
  const std::string log = testing::internal::GetCapturedStdout();

  const std::vector<std::string> aside = setAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0]), broken);
  EXPECT_NE(log.find("moved aside to " + aside[0]), std::string::npos);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  EXPECT_STREQ(doc.child("player").attribute("name").as_string(), "B");
  // Only B's player element is written; nothing from the unparsable file is merged in.
  EXPECT_FALSE(doc.child("player").next_sibling("player"));
}

TEST_F(SaveSafety, LoadingAnUnparsableFileKeepsItAsideToo) {
  // Here the broken file is found while loading rather than while saving. The profile comes up
  // with no name, the file leaves its place, and the earlier remnant stays as it was, so two
  // set-aside files exist.
  writeFile(path, "<player name=\"A\"");
  writeFile(path + ".broken-taken", "");  // an older remnant is not touched
  const PLAYER_PROFILE p(path, u"");
  EXPECT_TRUE(p.name.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_EQ(setAside().size(), 2u);
  EXPECT_EQ(readFile(folder + "/player.xml.broken-taken"), "");
}

// With no save file, CheckPlayer writes one from the defaults and sets the current pack to 1. Its
// log starts with the CheckPlayer line and then reports both the created and the saved file. The
// new file is pugixml's formatted output: an XML declaration, " />" endings and tab-indented
// ranks.
TEST_F(SaveSafety, FirstStartCreatesTheFileFromTheDefaultDocument) {
  int currentPack = 0;
  testing::internal::CaptureStdout();
  PLAYER_PROFILE* player = CheckPlayer(path, &defaults, currentPack);
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(currentPack, 1);
  EXPECT_TRUE(player->name.empty()) << "the default document names no player: the title screen asks";
  EXPECT_EQ(log.find("\nMAHJONG_GAME_MANAGER::CheckPlayer()"), 0u);
  EXPECT_NE(log.find("\nFILESYS CREATED FILE AT PATH " + path), std::string::npos);
  EXPECT_NE(log.find("\nPUGII -- SAVED file at path " + path), std::string::npos);
  EXPECT_EQ(readFile(path).rfind("<?xml version=\"1.0\"?>\n<lastplayer lpname=\"\" />\n<ranks>\n\t<rank", 0), 0u);

  // The first new player joins the file and becomes the last player.
  ASSERT_TRUE(AddNewPlayer(*player, u"Eve", path));
  delete player;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(path.c_str()));
  EXPECT_STREQ(doc.child("lastplayer").attribute("lpname").as_string(), "Eve");
  EXPECT_TRUE(doc.child("ranks").child("rank").next_sibling("rank"));
  EXPECT_TRUE(doc.child("packs").child("pack"));
  EXPECT_EQ(PLAYER_PROFILE(path, u"").name, u"Eve");
}

// Loading an existing file resets the current pack from 3 to 1 but does not rewrite the file; the
// bytes must stay the same.
TEST_F(SaveSafety, StartUpWithASaveFileLoadsTheLastPlayer) {
  const std::string file = "<lastplayer lpname=\"Bob\"/><player name=\"Ann\"/><player name=\"Bob\" money=\"4\"/>";
  writeFile(path, file);
  int currentPack = 3;
  testing::internal::CaptureStdout();
  PLAYER_PROFILE* player = CheckPlayer(path, &defaults, currentPack);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(player->name, u"Bob");
  EXPECT_EQ(player->money, 4);
  EXPECT_EQ(currentPack, 1);
  EXPECT_NE(log.find("\nFile exists"), std::string::npos);
  EXPECT_EQ(readFile(path), file);
  delete player;
}

TEST_F(SaveSafety, StartUpWithoutPlayersKeepsTheFile) {
  writeFile(path, "<lastplayer lpname=\"\"/><ranks/>");
  int currentPack = 0;
  PLAYER_PROFILE* player = CheckPlayer(path, &defaults, currentPack);
  EXPECT_TRUE(player->name.empty());
  // A file with no players is kept byte for byte rather than replaced by the defaults.
  EXPECT_EQ(readFile(path), "<lastplayer lpname=\"\"/><ranks/>");
  delete player;
}

// An empty file is replaced without being kept aside, while a broken one is kept aside once. The
// folder is cleared at the start of each case so earlier set-aside files are not counted.
TEST_F(SaveSafety, StartUpReplacesOnlyWhatHoldsNothing) {
  struct Case {
    const char* what;
    std::string content;
    size_t keptAside;
  };
  const Case cases[] = {
      {"an empty file left by a first save cut short", "", 0},
      {"a broken file", "<lastplayer lpname=\"X\"/><player name=\"X\"", 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    writeFile(path, c.content);
    int currentPack = 0;
    PLAYER_PROFILE* player = CheckPlayer(path, &defaults, currentPack);
    delete player;
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << c.what;
    EXPECT_TRUE(doc.child("ranks")) << c.what;
    EXPECT_EQ(setAside().size(), c.keptAside) << c.what;
  }
}

// A save that found no file (removed, or broken and moved aside) once wrote
// only the player: no last player, ranks or packs, for good.
TEST_F(SaveSafety, ASaveWithNoFileToStartFromKeepsTheDefaultTables) {
  // After the player is added, the file is either removed or replaced by broken text, and then the
  // player saves again. The written file must still carry the last player, ranks and packs, which
  // can only come from the defaults given to CheckPlayer at start-up.
  for (const char* replaced : {"", "<lastplayer lpname=\"Eve\"/><player name=\"Eve\""}) {
    SCOPED_TRACE(*replaced == '\0' ? "removed" : "broken");
    std::filesystem::remove_all(folder);
    int currentPack = 0;
    PLAYER_PROFILE* player = CheckPlayer(path, &defaults, currentPack);
    ASSERT_TRUE(AddNewPlayer(*player, u"Eve", path));
    std::filesystem::remove(path);
    if (*replaced != '\0') writeFile(path, replaced);
    player->money = 70;
    ASSERT_TRUE(player->SaveToXML(path.c_str()));
    delete player;

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    EXPECT_STREQ(doc.child("lastplayer").attribute("lpname").as_string(), "Eve");
    EXPECT_TRUE(doc.child("ranks").child("rank").next_sibling("rank"));
    EXPECT_TRUE(doc.child("packs").child("pack"));
    const PLAYER_PROFILE restarted(path, u"");
    EXPECT_EQ(restarted.name, u"Eve");
    EXPECT_EQ(restarted.money, 70);
  }
}

// A file that exists but cannot be read (here a read that fails with an I/O
// error) is not broken: it stays where it is and nothing is written over it.
TEST_F(SaveSafety, AFileThatCannotBeReadIsNeitherMovedNorOverwritten) {
  std::filesystem::create_directories(folder);
  // The load must report the file as unusable, which is different from broken. A broken file would
  // be moved aside; this one must stay a symlink, with no set-aside copy, and the save must
  // refuse.
  std::filesystem::create_symlink("/proc/self/mem", path);
  pugi::xml_document doc;
  EXPECT_EQ(LoadPlayerDocument(path, doc).state, PLAYER_FILE_STATE::unusable);
  PLAYER_PROFILE p(path, u"");
  p.InitNewPlayer(u"Ann");
  EXPECT_FALSE(p.SaveToXML(path.c_str()));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_TRUE(setAside().empty());
}

// Without a default document the first save fails and is logged, but CheckPlayer still returns an
// unnamed player rather than null.
TEST_F(SaveSafety, StartUpWithoutTheDefaultDocumentStillGivesAPlayer) {
  int currentPack = 0;
  testing::internal::CaptureStdout();
  PLAYER_PROFILE* player = CheckPlayer(path, nullptr, currentPack);
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->name.empty());
  EXPECT_NE(log.find("\nPUGII -- FAILED to SAVE file at path " + path), std::string::npos);
  delete player;
}

}  // namespace
}  // namespace progress_test

namespace progress_test {
namespace {

// A save made with the first default ladder gets the current default's at
// start-up, written back at once with a log line, and the player comes up
// with the rank it gives; an edited ladder is left as it is.
TEST_F(SaveFolder, StartUpReplacesOnlyTheFirstDefaultLadder) {
  const std::string first =
      "<ranks><rank xp=\"0\" title=\"Candidate\"/><rank xp=\"15\" title=\"Novice\"/>"
      "<rank xp=\"35\" title=\"Experienced\"/><rank xp=\"55\" title=\"Expert\"/><rank xp=\"75\" title=\"Master\"/>"
      "<rank xp=\"95\" title=\"Grand Master\"/></ranks>";
  std::string edited = first;
  // Changing the top threshold from 95 to 99 is enough to make the ladder count as edited.
  edited.replace(edited.find("\"95\""), 4, "\"99\"");
  pugi::xml_document defaults;
  ASSERT_TRUE(defaults.load_string(
      "<lastplayer lpname=\"\"/><ranks><rank xp=\"0\" title=\"Candidate\"/><rank xp=\"40\" title=\"Novice\"/>"
      "<rank xp=\"80\" title=\"Experienced\"/><rank xp=\"120\" title=\"Expert\"/>"
      "<rank xp=\"160\" title=\"Master\"/><rank xp=\"200\" title=\"Grand Master\"/></ranks>"));
  // The first pass holds the first ladder: Ann's 58 XP becomes Novice under the new thresholds (40
  // <= 58 < 80), rank 1, and the file is rewritten. The second pass holds the edited ladder: rank
  // 3 and the file's bytes stay. In both passes the other player fields, such as totalscore,
  // survive.
  for (const bool upgraded : {true, false}) {
    const std::string file = "<?xml version=\"1.0\"?>\n<lastplayer lpname=\"Ann\"/>" + (upgraded ? first : edited) +
                             "<player name=\"Ann\" XP=\"58\" rank=\"3\" totalscore=\"1234\"/>";
    writeFile(path, file);
    int currentPack = 0;
    testing::internal::CaptureStdout();
    PLAYER_PROFILE* player = CheckPlayer(path, &defaults, currentPack);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, u"Ann");
    EXPECT_EQ(player->totalScore, 1234);
    EXPECT_EQ(player->rank, upgraded ? 1 : 3);
    delete player;
    // The log mentions the first default ladder only when the upgrade happened.
    EXPECT_EQ(log.find("first default rank ladder") != std::string::npos, upgraded) << log;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    EXPECT_EQ(doc.child("ranks").find_child_by_attribute("title", "Novice").attribute("xp").as_int(),
              upgraded ? 40 : 15);
    EXPECT_EQ(doc.child("player").attribute("rank").as_int(), upgraded ? 1 : 3);
    if (!upgraded) {
      EXPECT_EQ(readFile(path), file) << "an edited ladder's file is not even rewritten";
    }
  }
}

}  // namespace
}  // namespace progress_test
