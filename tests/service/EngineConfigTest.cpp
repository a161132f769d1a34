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

TEST(EngineConfig, NoHomeMeansNoSettingsFileAndNoAbort) {
  EnvVar home("HOME", std::nullopt);
  KC_GAME game;
  EXPECT_EQ(game.fEngineConfigPath(), "");
  EXPECT_FALSE(game.fEngineConfigSave());
  EXPECT_FALSE(game.fEngineConfigLoad());
}

TEST(EngineConfig, SavedUnderTheDocumentsFolderAndReadBack) {
  KOR_TEST::TempFolder root;
  EnvVar home("HOME", root.path());
  EnvVar documents("XDG_DOCUMENTS_DIR", std::nullopt);
  EnvVar config("XDG_CONFIG_HOME", std::nullopt);
  KC_GAME game;
  game.fCompanyNameSet("Maker");
  game.fGameNameSet("Tiles");
  ASSERT_TRUE(game.fEngineConfigLoad()) << "a missing file is written first";
  const std::string file = root / "Documents/Maker/Tiles/config.xml";
  EXPECT_NE(KOR_TEST::fReadFile(file).find("company_name=\"Maker\""), std::string::npos);
}

}  // namespace
