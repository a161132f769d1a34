// The engine settings file lives in the documents folder; without HOME there
// is none, and that is a log line, not an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "service/KC_GAME.h"
#include "support/TestFiles.h"

using namespace KOR;

namespace {

// Sets or clears one environment variable for the scope.
class EnvVar {
 public:
  EnvVar(const char* name, const std::optional<std::string>& value) : key(name) {
    if (const char* old = std::getenv(name)) before = old;
    if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
  }
  ~EnvVar() {
    if (before) setenv(key, before->c_str(), 1); else unsetenv(key);
  }

 private:
  const char* key;
  std::optional<std::string> before;
};

// A home of its own with the documents folder in its usual place, and the
// settings folder that games named by fName get in it.
struct SettingsHome {
  KOR_TEST::TempFolder root;
  EnvVar home{"HOME", root.path()};
  EnvVar documents{"XDG_DOCUMENTS_DIR", std::nullopt};
  EnvVar config{"XDG_CONFIG_HOME", std::nullopt};
  std::string File() { return root / "Documents/Maker/Tiles/config.xml"; }
};

void fName(KC_GAME& game) {
  game.fCompanyNameSet("Maker");
  game.fGameNameSet("Tiles");
}

TEST(EngineConfig, NoHomeMeansNoSettingsFileAndNoAbort) {
  EnvVar home("HOME", std::nullopt);
  KC_GAME game;
  EXPECT_EQ(game.fEngineConfigPath(), "");
  EXPECT_FALSE(game.fEngineConfigSave());
  EXPECT_FALSE(game.fEngineConfigLoad());
}

TEST(EngineConfig, SavedUnderTheDocumentsFolderAndReadBack) {
  SettingsHome settings;
  KC_GAME game;
  fName(game);
  ASSERT_TRUE(game.fEngineConfigLoad()) << "a missing file is written first";
  EXPECT_NE(KOR_TEST::fReadFile(settings.File()).find("company_name=\"Maker\""), std::string::npos);
}

}  // namespace

namespace {

TEST(EngineConfig, AWindowSizeFromTheFileIsTakenOnlyWithinBounds) {
  struct Case { const char* text; int w, h; } cases[] = {
      {"1600 900", 1600, 900},
      {"", 0, 0},                   // missing: the usual size
      {"big", 0, 0},                // not a size
      {"1600", 0, 0},               // one field
      {"0 0", 0, 0},                // none
      {"-800 600", 0, 0},           // negative
      {"100 50", 320, 240},         // too small to read anything: the smallest window
      {"99999999 70000", 16384, 16384},  // larger than any screen
      {"3000000000 900", 16384, 900},  // beyond an int
      {"nan 700", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KC_GAME::fReadWindowSize(c.text), KS_POINT(c.w, c.h)) << "'" << c.text << "'";
  }
}

TEST(EngineConfig, TheWindowSizeIsKeptBesideTheOtherSettings) {
  SettingsHome settings;
  KC_GAME game;
  fName(game);
  EXPECT_FALSE(game.fWindowSizeLoad()) << "no file: nothing taken";
  EXPECT_EQ(KOR_TEST::fReadFile(settings.File()), "") << "and none made";
  game.windowSize = KS_POINT(1280, 800);
  ASSERT_TRUE(game.fEngineConfigSave());

  KC_GAME again;
  fName(again);
  ASSERT_TRUE(again.fWindowSizeLoad());
  EXPECT_EQ(again.windowSize, KS_POINT(1280, 800));
  EXPECT_EQ(again.resolution, KS_POINT(1024, 768)) << "only the window's size is read";

  // A file that is no XML leaves the usual size and the file as it was.
  KOR_TEST::fWriteFile(settings.File(), "<solvara_settings window_size=");
  KC_GAME broken;
  fName(broken);
  EXPECT_FALSE(broken.fWindowSizeLoad());
  EXPECT_EQ(broken.windowSize, KS_POINT(0, 0));
  EXPECT_EQ(KOR_TEST::fReadFile(settings.File()), "<solvara_settings window_size=");
}

}  // namespace
