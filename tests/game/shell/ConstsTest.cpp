// The game constants: how each consts.xml attribute is read, the three
// fx_params.xml values, the cheat file, and reading through the loader.
#include <pugixml.hpp>

#include "resources/ResourceFixtures.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/PackPasswords.h"

using namespace RESOURCES_TEST;

namespace {

// The attribute text goes in unchanged, so callers supply their own quotes; an empty string gives
// a root with no attributes at all.
std::string fConsts(const std::string& attributes) {
  return "<?xml version=\"1.0\"?>\n<mahjong_consts " + attributes + "/>\n";
}

// show_fps and panel_slide_offset are absent on purpose, so the first test sees their defaults
// (false and -300). The unknown attribute must be skipped without disturbing the others.
const char* const kFullConsts =
    "window_header=\"Ivory Garden Tiles\" blend_multiply=\"true\" MUSIC=\"true\" SOUND=\"true\" lang=\"3\" "
    "FPS_LIMIT=\"60\" UPS_LIMIT=\"50\" trophies_store_header_text_space=\"0.3\" ability_tip_lvl3=\"20\" "
    "pack_level_highlight=\"0.8\" tutorial_flickering=\"0.5\" storebtn_flickering=\"0.45\" "
    "comics_fadein_speed=\"1.25\" pause_fade_in_out=\"0.3\" ability_show_tip_flickering=\"0.55\" "
    "money_color=\"FFFFE066\" golden_color=\"80F2C96B\" unknown=\"ignored\"";

// Two values are val attributes of their own elements, while the trail's two are attributes of
// tilestrail.
const char* const kEffects =
    "<effects><fade_in_out_time val=\"0.5\"/><remove_chip_bezier_durration val=\"0.6\"/>"
    "<tilestrail chip_trail_frequency=\"0.03\" chip_trail_length=\"6\"/></effects>";

// A record read from documents alone, without loader or cheat file.
class Consts : public ResourceTest {
 protected:
  // Each call replaces the record, so a reference returned by one call stays valid only until the
  // next call. Neither parse result is checked: empty or malformed text gives an empty document,
  // which both readers must treat as having no values. Tests that pass only consts get the effects
  // defaults.
  MAHJONG_CONSTS& read(const std::string& consts, const std::string& effects = "") {
    record = std::make_unique<MAHJONG_CONSTS>(nullptr, resources->path());
    pugi::xml_document c, e;
    c.load_string(consts.c_str());
    e.load_string(effects.c_str());
    record->fReadConsts(&c);
    record->fReadEffects(&e);
    return *record;
  }
  // Held by the fixture so that the record behind the reference returned by read outlives that
  // call.
  std::unique_ptr<MAHJONG_CONSTS> record;
};

TEST_F(Consts, EveryAttributeIsReadAsItsType) {
  const MAHJONG_CONSTS& c = read(fConsts(kFullConsts), kEffects);
  EXPECT_EQ(c.window_header, "Ivory Garden Tiles");
  EXPECT_TRUE(c.blend_multiply);
  EXPECT_TRUE(c.MUSIC);
  EXPECT_TRUE(c.SOUND);
  EXPECT_FALSE(c.show_fps);
  EXPECT_EQ(c.lang, 3);
  EXPECT_EQ(c.FPS_LIMIT, 60);
  EXPECT_EQ(c.UPS_LIMIT, 50);
  EXPECT_FLOAT_EQ(c.trophies_store_header_text_space, 0.3f);
  EXPECT_FLOAT_EQ(c.ability_tip_lvl3, 20.0f);
  EXPECT_FLOAT_EQ(c.pack_level_highlight, 0.8f);
  EXPECT_FLOAT_EQ(c.tutorial_flickering, 0.5f);
  EXPECT_FLOAT_EQ(c.storebtn_flickering, 0.45f);
  EXPECT_FLOAT_EQ(c.comics_fadein_speed, 1.25f);
  EXPECT_FLOAT_EQ(c.pause_fade_in_out, 0.3f);
  EXPECT_FLOAT_EQ(c.ability_show_tip_flickering, 0.55f);
  EXPECT_EQ(uint32_t(c.money_color), 0xFFFFE066u);
  EXPECT_EQ(uint32_t(c.golden_color), 0x80F2C96Bu);
  EXPECT_FLOAT_EQ(c.remove_chip_bezier_durration, 0.6f);
  EXPECT_FLOAT_EQ(c.chip_trail_frequency, 0.03f);
  EXPECT_FLOAT_EQ(c.chip_trail_length, 6.0f);
  EXPECT_EQ(c.panel_slide_offset, -300);
}

TEST_F(Consts, SwitchesAreOnOnlyForTheExactLowerCaseTrue) {
  struct Case {
    const char* text;
    bool on;
  };
  // Only the exact lower-case word counts: a space on either side, another case, "1", "yes" or an
  // empty value all read as off.
  const Case cases[] = {{"true", true}, {"True", false}, {"TRUE", false}, {"1", false},
                        {"yes", false}, {" true", false}, {"true ", false}, {"", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const std::string value = std::string("\"") + k.text + "\"";
    // All three switches get the same text, so each one's reader is held to the same rule.
    const MAHJONG_CONSTS& c = read(fConsts("SOUND=" + value + " MUSIC=" + value + " blend_multiply=" + value));
    EXPECT_EQ(c.SOUND, k.on);
    EXPECT_EQ(c.MUSIC, k.on);
    EXPECT_EQ(c.blend_multiply, k.on);
  }
}

TEST_F(Consts, ColoursAreHexadecimalWithAlphaOnTop) {
  struct Case {
    const char* text;
    uint32_t colour;
  };
  // Alpha is the top byte, so six digits leave it at zero. Digits match in either case, and
  // non-hex or empty text gives 0. An overlong value is clamped: plain 32-bit truncation would
  // have turned 0x1FFFFD7000 into 0xFFFD7000.
  const Case cases[] = {
      {"FFFFD700", 0xFFFFD700u},  // opaque gold
      {"FFD700", 0x00FFD700u},    // the same gold, invisible
      {"ffffd700", 0xFFFFD700u},
      {"0", 0u},
      {"", 0u},
      {"gold", 0u},
      {"1FFFFD7000", 0xFFFFFFFFu},  // more than eight digits do not wrap round
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const MAHJONG_CONSTS& c = read(fConsts(std::string("money_color=\"") + k.text + "\""));
    EXPECT_EQ(uint32_t(c.money_color), k.colour);
  }
}

TEST_F(Consts, AbsentOrUnreadableValuesKeepTheirDefaults) {
  // The inputs are an empty text, a root with the wrong element name, and the right root holding
  // unreadable numbers. The second case shows that values are taken only from a mahjong_consts
  // root.
  for (const std::string& consts : {std::string(""), std::string("<consts FPS_LIMIT=\"60\"/>"),
                                    fConsts("FPS_LIMIT=\"sixty\" lang=\"\" pause_fade_in_out=\"slow\"")}) {
    SCOPED_TRACE(consts);
    // A tilestrail with no attributes and no fade elements keeps all the effect defaults at zero.
    const MAHJONG_CONSTS& c = read(consts, "<effects><tilestrail/></effects>");
    EXPECT_EQ(c.window_header, "");
    EXPECT_FALSE(c.SOUND);
    EXPECT_FALSE(c.MUSIC);
    EXPECT_EQ(c.lang, 0);
    EXPECT_EQ(c.FPS_LIMIT, 0);
    EXPECT_EQ(c.UPS_LIMIT, 0);
    EXPECT_EQ(c.pause_fade_in_out, 0.0f);
    EXPECT_EQ(uint32_t(c.golden_color), 0u);
    EXPECT_EQ(c.chip_trail_length, 0.0f);
    EXPECT_EQ(c.remove_chip_bezier_durration, 0.0f);
    EXPECT_EQ(c.panel_slide_offset, -300);
  }
  // Numbers are read up to the first character that does not belong.
  const MAHJONG_CONSTS& c = read(fConsts("FPS_LIMIT=\"30fps\" lang=\"2.9\" ability_tip_lvl3=\"7.5s\""));
  EXPECT_EQ(c.FPS_LIMIT, 30);
  // The integer reader stops at the point, so 2.9 gives 2, while the float reader stops at the
  // trailing s and gives 7.5.
  EXPECT_EQ(c.lang, 2);
  EXPECT_FLOAT_EQ(c.ability_tip_lvl3, 7.5f);
}

TEST_F(Consts, ReadThroughTheLoaderFromThePasswordPack) {
  const std::string password = fPackPassword("XML/config");
  // The pack is built with this password, so the table must have an entry for the folder.
  ASSERT_FALSE(password.empty());
  zip("XML/config", password,
      {{"XML/config/consts.xml", fConsts(kFullConsts)}, {"XML/config/fx_params.xml", kEffects}});
  // With a loader, both files are read out of the pack. The resources path holds no cheat file, so
  // cheat_mode stays off.
  MAHJONG_CONSTS c(loader.get(), resources->path());
  EXPECT_EQ(c.window_header, "Ivory Garden Tiles");
  EXPECT_EQ(c.UPS_LIMIT, 50);
  EXPECT_FLOAT_EQ(c.chip_trail_frequency, 0.03f);
  EXPECT_FALSE(c.cheat_mode);
  // The pack stays open for the game manager, whose own opening is refused.
  const Captured log = fCapture([&] { EXPECT_EQ(loader->fOpenRepository("XML/config", password.c_str()), 146); });
  // The refused second open must also log that the pack already exists.
  EXPECT_NE(log.out.find("\nPack exist"), std::string::npos);
  EXPECT_EQ(loader->fGetResource("XML/config/consts.xml")->subscriptions, 1);
}

TEST_F(Consts, WithoutPackOrLoaderEverythingIsDefault) {
  const Captured log = fCapture([&] {
    MAHJONG_CONSTS none(nullptr, resources->path());
    EXPECT_EQ(none.window_header, "");
    EXPECT_EQ(none.FPS_LIMIT, 0);
    // A loader without the pack logs the missing consts.xml, and the fx_params values keep their
    // defaults too.
    MAHJONG_CONSTS missing(loader.get(), resources->path());
    EXPECT_FALSE(missing.MUSIC);
    EXPECT_EQ(missing.panel_slide_offset, -300);
    EXPECT_EQ(missing.remove_chip_bezier_durration, 0.0f);
  });
  EXPECT_NE(log.out.find("Resource not found XML/config/consts.xml"), std::string::npos) << log.out;
}

TEST_F(Consts, CheatModeNeedsAFileNotAFolder) {
  EXPECT_FALSE(MAHJONG_CONSTS(nullptr, resources->path()).cheat_mode);
  // A folder named like the cheat file does not switch cheat mode on.
  fMakeFolder(at("cheating.txt"));
  EXPECT_FALSE(MAHJONG_CONSTS(nullptr, resources->path()).cheat_mode);
  file("dev/cheating.txt", "");
  // An empty file is enough. It is looked for under the path given to the constructor, here the
  // dev folder, not in a fixed place.
  EXPECT_TRUE(MAHJONG_CONSTS(nullptr, at("dev")).cheat_mode);
}

}  // namespace
