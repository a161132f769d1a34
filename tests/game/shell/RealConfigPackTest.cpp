// The game's own configuration, packed the way the data generator packs it:
// the passwords the build compiled in open the packs the generator writes,
// and the constants and texts come out of them as the sources say.
#include <pugixml.hpp>

#include <filesystem>

#include "datagen/Diagnostics.h"
#include "datagen/PackPasswords.h"
#include "datagen/PackWriter.h"
#include "datagen/StringTable.h"
#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "resources/ResourceFixtures.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/PackPasswords.h"
#include "text/KOR_TOOLS.h"

using namespace RESOURCES_TEST;

namespace {

const std::filesystem::path kData = KOR_SOURCE_DATA;

TEST(PackPasswords, TheBuildKnowsWhatTheGeneratorReads) {
  datagen::Diagnostics diag;
  diag.SetQuiet(true);
  datagen::PackPasswords generator;
  ASSERT_TRUE(generator.Load(kData / "packs.xml", diag));
  for (const auto& pack : datagen::PackPasswords::ExpectedPacks()) {
    SCOPED_TRACE(pack.name);
    EXPECT_EQ(std::string(fPackPassword(pack.name)).size(), pack.length);
    EXPECT_EQ(fPackPassword(pack.name), generator.Get(pack.name));
  }
  EXPECT_STREQ(fPackPassword("data"), "");
  EXPECT_STREQ(fPackPassword("xml/config"), "");
  EXPECT_STREQ(fPackPassword(nullptr), "");
}

class RealConfigPack : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    datagen::Diagnostics diag;
    diag.SetQuiet(true);
    datagen::PackWriter pack("XML/config");
    for (const auto& item : std::filesystem::directory_iterator(kData / "config")) {
      if (item.path().extension() != ".xml") continue;
      pack.Add("XML/config/" + item.path().filename().string(), fReadFile(item.path().string()));
    }
    ASSERT_TRUE(texts.Load(kData / "text" / "strings.txt", diag));
    pack.Add("XML/config/strings.xml", texts.ToSpreadsheet());
    ASSERT_TRUE(pack.Write(at("XML/config"), fPackPassword("XML/config"), diag));
    ASSERT_EQ(diag.Errors(), 0);
  }
  // An attribute of a source file, read directly.
  static std::string source(const char* file, const char* element, const char* attribute) {
    pugi::xml_document document;
    document.load_file((kData / "config" / file).c_str());
    return document.child(element).attribute(attribute).value();
  }
  datagen::StringTable texts;
};

TEST_F(RealConfigPack, ConstantsComeFromThePack) {
  const MAHJONG_CONSTS c(loader.get(), resources->path());
  EXPECT_FALSE(c.window_header.empty());
  EXPECT_EQ(c.window_header, source("consts.xml", "mahjong_consts", "window_header"));
  EXPECT_EQ(c.FPS_LIMIT, std::stoi(source("consts.xml", "mahjong_consts", "FPS_LIMIT")));
  EXPECT_EQ(c.UPS_LIMIT, std::stoi(source("consts.xml", "mahjong_consts", "UPS_LIMIT")));
  EXPECT_EQ(c.SOUND, source("consts.xml", "mahjong_consts", "SOUND") == "true");
  EXPECT_EQ(c.lang, std::stoi(source("consts.xml", "mahjong_consts", "lang")));
  EXPECT_EQ(uint32_t(c.golden_color),
            KOR::TOOLS::STRINGS::fStringToHex(source("consts.xml", "mahjong_consts", "golden_color")));
  // Text must be visible: both colours carry alpha.
  EXPECT_NE(uint32_t(c.golden_color) >> 24, 0u);
  EXPECT_NE(uint32_t(c.money_color) >> 24, 0u);
  EXPECT_GT(c.remove_chip_bezier_durration, 0.0f);
  EXPECT_GT(c.chip_trail_frequency, 0.0f);
  EXPECT_GT(c.chip_trail_length, 0.0f);
}

TEST_F(RealConfigPack, TextsComeFromThePackInTheConfiguredLanguage) {
  const MAHJONG_CONSTS c(loader.get(), resources->path());
  ASSERT_GE(c.lang, 2);
  const pugi::xml_document* document = loader->fSubscribeXmlDocument("XML/config/strings.xml");
  ASSERT_NE(document, nullptr);
  KOR::KC_LOCALIZATION_MANAGER table;
  // One header row and one row per text.
  EXPECT_EQ(table.fInit(document, 1, c.lang), static_cast<int>(texts.Rows().size()) + 1);
  const size_t language = static_cast<size_t>(c.lang - 2);
  std::set<std::string> seen;
  for (const auto& row : texts.Rows()) {
    if (!seen.insert(row.key).second) continue;  // the first row of a key wins
    SCOPED_TRACE(row.key);
    ASSERT_LT(language, row.values.size());
    // Whitespace-only texts come back empty from the parser.
    const bool blank = row.values[language].find_first_not_of(" \t\n") == std::string::npos;
    EXPECT_EQ(table.fGetValue(row.key), blank ? std::string() : row.values[language]);
  }
}

}  // namespace
