// ivory-levels check on the game's packs: a Resources folder and a zip pack
// path are read through the game's resource loader with the game's pack
// passwords, levels come in pack and level order, and faulty or unreadable
// levels in a pack make the check fail.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/board/BoardFixtures.h"
#include "game/board/BoardPacks.h"
#include "shell/PackPasswords.h"

namespace fs = std::filesystem;

namespace {

struct RUN {
  int status = -1;   // exit status; default -1
  std::string out;   // standard output and error together; default empty
};

RUN fRun(const std::string& arguments) {
  RUN run;
  const std::string command = std::string("\"") + IVORY_LEVELS + "\" " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const char* kTilesXml =
    R"(<tiles sizeX="48" sizeY="64" layer_offsetX="5" layer_offsetY="5" shadow_offsetX="4" shadow_offsetY="-4">
<set name="2" pic="data/tiles/tileset2.png"/></tiles><layout rows="10" columns="18"/>)";

std::string fCleanLevel(int width) {
  std::vector<TILE_AT> tiles = fPyramid({{width, 2}, {2, 2}});
  tiles.front().extra = "isspecial=\"true\"";
  return fLevelXml(tiles);
}

class LevelToolPacks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(packs.fZipAndOpen("XML/config", fPackPassword("XML/config"), {{"XML/config/tiles.xml", kTilesXml}}), 1);
  }
  void Levels(const BOARD_PACKS::ENTRIES& entries, const std::string& password = fPackPassword("XML/levels")) {
    ASSERT_TRUE(packs.fZip("XML/levels", password, entries));
  }
  std::string Quoted(const std::string& relative = "") const {
    return "\"" + (relative.empty() ? packs.root : packs.root + "/" + relative) + "\"";
  }
  BOARD_PACKS packs;
};

}  // namespace

TEST_F(LevelToolPacks, ReadsTheResourcesFolderAndThePackInLevelOrder) {
  Levels({{"XML/levels/pk2lv1.xml", fCleanLevel(6)},
          {"XML/levels/pk1lv10.xml", fCleanLevel(4)},
          {"XML/levels/pk1lv2.xml", fCleanLevel(8)},
          {"XML/levels/readme.txt", "not a level"}});
  for (const std::string& path : {Quoted(), Quoted("XML/levels")}) {
    SCOPED_TRACE(path);
    const RUN run = fRun("check --seeds 5 " + path);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("3 levels, 3 clean, 0 not clean (5 deals each)"), std::string::npos) << run.out;
    const size_t first = run.out.find("pk1lv2.xml"), second = run.out.find("pk1lv10.xml"),
                 third = run.out.find("pk2lv1.xml");
    ASSERT_NE(third, std::string::npos) << run.out;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    const std::string line = run.out.substr(first, run.out.find('\n', first) - first);
    EXPECT_NE(line.find("tiles   20"), std::string::npos) << line;
  }
  // The file system settles outside the build tree and the tool's folder.
  EXPECT_FALSE(fs::exists(fs::path(IVORY_LEVELS).parent_path() / "Resources"));
}

TEST_F(LevelToolPacks, FaultyLevelsInAPackFailTheCheck) {
  std::vector<TILE_AT> odd = fPyramid({{3, 1}});
  odd.front().extra = "isspecial=\"true\"";
  Levels({{"XML/levels/pk1lv1.xml", fCleanLevel(4)},
          {"XML/levels/pk1lv2.xml", fLevelXml(odd)},
          {"XML/levels/pk1lv3.xml", fLevelXml(fPyramid({{4, 2}}), R"(specsTotal="1")")}});
  const RUN run = fRun("check --seeds 3 " + Quoted("XML/levels"));
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("3 levels, 1 clean, 2 not clean"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("odd number of tiles"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("exceeds the 0 special tiles"), std::string::npos) << run.out;
}

TEST_F(LevelToolPacks, APackThatDoesNotReadFailsTheCheck) {
  struct CASE {
    const char* what;
    std::string password;   // the levels pack is written with it
    std::string path;       // given to the tool
    const char* expected;
  } cases[] = {
      {"wrong password", "not-the-game's-password", Quoted("XML/levels"), "cannot read from the pack"},
      {"no pack of that name", fPackPassword("XML/levels"), Quoted("levels.zip"), "cannot read"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    Levels({{"XML/levels/pk1lv1.xml", fCleanLevel(4)}}, c.password);
    std::error_code ignored;
    fs::copy_file(packs.root + "/XML/levels", packs.root + "/levels.zip", fs::copy_options::overwrite_existing,
                  ignored);
    const RUN run = fRun("check --seeds 2 " + c.path);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
  }
  // A Resources folder without a level pack is a folder without levels.
  fs::remove(packs.root + "/XML/levels");
  fs::remove(packs.root + "/levels.zip");
  const RUN none = fRun("check " + Quoted());
  EXPECT_EQ(none.status, 2) << none.out;
  EXPECT_NE(none.out.find("no level files"), std::string::npos) << none.out;
}

// `difficulty` on a pack: one table line per level, the pack's summary, the
// chart as a PNG; a curve the levels miss fails both it and the check.
TEST_F(LevelToolPacks, DifficultyTableChartAndCurve) {
  Levels({{"XML/levels/pk1lv1.xml", fCleanLevel(4)}, {"XML/levels/pk1lv2.xml", fCleanLevel(8)}});
  const std::string chart = packs.root + "/chart.png";
  const RUN run = fRun("difficulty --seeds 4 --chart \"" + chart + "\" " + Quoted());
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* expected : {"\npk1lv1 ", "\npk1lv2 ", "2 levels, 4 deals each", "\n1          2  1.00 [1.00-1.00]"}) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
  }
  std::string head(8, '\0');
  FILE* png = std::fopen(chart.c_str(), "rb");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(std::fread(head.data(), 1, head.size(), png), head.size());
  std::fclose(png);
  EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");

  // Two open rows are won by every player: a band below that misses them.
  const std::string curve = packs.root + "/curve.txt";
  FILE* file = std::fopen(curve.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("deals 4\npack 1 mean 0.3 tolerance 0.1 low 0.1 high 0.5\n", file);
  std::fclose(file);
  for (const char* command : {"difficulty --seeds 4", "check --seeds 4"}) {
    SCOPED_TRACE(command);
    const RUN outside = fRun(std::string(command) + " --curve \"" + curve + "\" " + Quoted());
    EXPECT_EQ(outside.status, 1) << outside.out;
    EXPECT_NE(outside.out.find("outside the curve: pk1lv2: random player wins 1.00"), std::string::npos) << outside.out;
    EXPECT_NE(outside.out.find("curve: 3 problems"), std::string::npos) << outside.out;
  }
}
