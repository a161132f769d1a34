// The configuration files carry what their readers need, and every
// resource name they hold names an entry of a pack.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "DataSet.h"

using datagen_test::DataSet;

namespace {

// A missing or unparsable file records a failure but returns an empty document. Its child lookups
// then give null nodes, whose attributes read as empty text or zero, so later checks fail instead
// of crashing.
pugi::xml_document Load(const std::string& name) {
  pugi::xml_document doc;
  const std::string* bytes = DataSet::Get().Find(name);
  EXPECT_NE(bytes, nullptr) << name;
  if (bytes) {
    EXPECT_TRUE(doc.load_buffer(bytes->data(), bytes->size())) << name;
  }
  return doc;
}

// True only for exactly eight hex digits in either case: "FF336699" passes, a seven-digit value
// does not.
bool Hex8(const char* s) {
  const std::string v = s;
  return v.size() == 8 && v.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

TEST(DatagenConfig, Consts) {
  pugi::xml_document doc = Load("XML/config/consts.xml");
  pugi::xml_node c = doc.child("mahjong_consts");
  ASSERT_TRUE(c);
  EXPECT_STREQ(c.attribute("window_header").value(), "Ivory Garden Tiles");
  EXPECT_STREQ(c.attribute("MUSIC").value(), "true");
  EXPECT_STREQ(c.attribute("SOUND").value(), "true");
  EXPECT_STREQ(c.attribute("blend_multiply").value(), "true");
  // A missing attribute reads as 0 here, so these checks also prove the attribute is present.
  EXPECT_EQ(c.attribute("FPS_LIMIT").as_int(), 60);
  EXPECT_EQ(c.attribute("UPS_LIMIT").as_int(), 60);
  EXPECT_GE(c.attribute("lang").as_int(), 2);
  EXPECT_TRUE(Hex8(c.attribute("money_color").value()));
  EXPECT_TRUE(Hex8(c.attribute("golden_color").value()));
  // Fades at or below one update step never run.
  for (const char* fade : {"pack_level_highlight", "tutorial_flickering", "comics_fadein_speed", "pause_fade_in_out",
                           "ability_show_tip_flickering"})
    EXPECT_GT(c.attribute(fade).as_double(), 0.05) << fade;
  // The header spacing only needs to be positive.
  EXPECT_GT(c.attribute("trophies_store_header_text_space").as_double(), 0);
}

TEST(DatagenConfig, EffectTimings) {
  pugi::xml_document doc = Load("XML/config/fx_params.xml");
  pugi::xml_node fx = doc.child("effects");
  ASSERT_TRUE(fx);
  const std::pair<const char*, const char*> durations[] = {
      {"fade_in_out_time", "val"}, {"show_level_time", "val"}, {"hide_level_time", "val"},
      {"remove_chip_bezier_durration", "val"}, {"increment_money_and_xp", "incr_delay"},
      {"lvlbtn_unblock", "incr_time"}, {"lvlbtn_unblock", "fade_time"}, {"flash_pack_lock", "incr_time"},
      {"flash_pack_lock", "fade_time"}, {"flash_pack_btn", "incr_time"}, {"flash_pack_btn", "fade_time"},
      {"browse_screens_speed", "trophy"}, {"browse_screens_speed", "levels"}, {"flashrank", "duration"},
      {"stars_blob", "duration"}, {"showspecial", "hide_speed"}, {"showspecial", "show_speed"},
      {"highligh_tile_duration", "val"}, {"darken_tiles_duration", "val"}, {"border_alpha_duration", "val"},
      {"pts_fade_time", "val"}, {"fade_time", "val"}, {"scale_dur", "val"}, {"fade_durr", "val"}};
  // Each pair is an element and one of its attributes. A missing element or attribute reads as 0.0
  // and fails the same 0.05 floor used for the fades in consts.xml.
  for (const auto& [element, attribute] : durations)
    EXPECT_GT(fx.child(element).attribute(attribute).as_double(), 0.05) << element << "/" << attribute;
  EXPECT_GT(fx.child("tilestrail").attribute("chip_trail_frequency").as_double(), 0);
  EXPECT_GT(fx.child("tilestrail").attribute("chip_trail_length").as_double(), 0);
  EXPECT_TRUE(Hex8(fx.child("increment_money_and_xp").attribute("color").value()));
  EXPECT_GT(fx.child("increment_money_and_xp").attribute("increment").as_int(), 0);
  for (const char* point : {"remove_chip_bezier_end", "remove_chip_bezier_mid"})
    EXPECT_TRUE(fx.child(point).attribute("val_x") && fx.child(point).attribute("val_y")) << point;
  EXPECT_GT(fx.child("alpha_additive").attribute("transparency").as_int(), 0);
  EXPECT_GT(fx.child("cicles_count").attribute("val").as_int(), 0);
  EXPECT_GT(fx.child("flash_count").attribute("val").as_int(), 0);
}

TEST(DatagenConfig, BalanceHasEveryPack) {
  pugi::xml_document doc = Load("XML/config/balance.xml");
  pugi::xml_node m = doc.child("multiplier");
  // Every multiplier must be a positive integer.
  for (const char* a : {"multi_bonus", "multi_pair", "multi_incr_ap", "multi_time_decr"})
    EXPECT_GT(m.attribute(a).as_int(), 0) << a;
  for (int id = 1; id <= 6; ++id) {
    // find_child_by_attribute compares text, so ids must be written exactly as "1" to "6".
    pugi::xml_node p = doc.child("packs").find_child_by_attribute("id", std::to_string(id).c_str());
    ASSERT_TRUE(p) << id;
    for (const char* a : {"score_one", "score_pair", "score_one_spec", "score_pair_spec", "score_end_level"})
      EXPECT_GT(p.attribute(a).as_int(), 0) << id << " " << a;
  }
}

TEST(DatagenConfig, TileSetsResolveAndHaveTheSheetGeometry) {
  pugi::xml_document doc = Load("XML/config/tiles.xml");
  pugi::xml_node t = doc.child("tiles");
  // The sheet geometry below is built from the tile size and the layer offsets.
  const int w = t.attribute("sizeX").as_int(), h = t.attribute("sizeY").as_int();
  const int ox = t.attribute("layer_offsetX").as_int(), oy = t.attribute("layer_offsetY").as_int();
  EXPECT_EQ(w, 48);
  EXPECT_EQ(h, 64);
  EXPECT_GT(doc.child("layout").attribute("rows").as_int(), 0);
  EXPECT_GT(doc.child("layout").attribute("columns").as_int(), 0);
  int sets = 0;
  bool two = false;
  // Sets must be named "1", "2", … in document order, and each one's sheet and options icon must
  // be pack entries.
  for (pugi::xml_node set : t.children("set")) {
    ++sets;
    EXPECT_EQ(std::string(set.attribute("name").value()), std::to_string(sets));
    two |= std::string(set.attribute("name").value()) == "2";
    const std::string* sheet = DataSet::Get().Find(set.attribute("pic").value());
    const std::string* icon = DataSet::Get().Find(set.attribute("options_btn").value());
    ASSERT_TRUE(sheet && icon) << set.attribute("name").value();
    int sw = 0, sh = 0, iw = 0, ih = 0;
    ASSERT_TRUE(datagen_test::PngSize(*sheet, sw, sh));
    // A sheet is 9 cells across and 6 down, each cell being a tile plus its offset on both sides.
    // For instance, offsets of 4 would require 9*(48+8) = 504 by 6*(64+8) = 432.
    EXPECT_EQ(sw, 9 * (w + 2 * ox));
    EXPECT_EQ(sh, 6 * (h + 2 * oy));
    ASSERT_TRUE(datagen_test::PngSize(*icon, iw, ih));
    // Option icons must be narrower than 66 pixels.
    EXPECT_LT(iw, 66);
  }
  EXPECT_GE(sets, 3);
  EXPECT_TRUE(two);
  int fw = 0, fh = 0;
  const std::string* frame = DataSet::Get().Find("data/tiles/Board.png");
  ASSERT_TRUE(frame && datagen_test::PngSize(*frame, fw, fh));
  // The board frame is one cell wide including offsets, but only one tile tall.
  EXPECT_EQ(fw, w + 2 * ox);
  EXPECT_EQ(fh, h);
}

TEST(DatagenConfig, ParticlesResolve) {
  pugi::xml_document doc = Load("XML/config/particles.xml");
  for (const char* list : {"TITLE_PARTICLES", "END_COMICS_PARTICLES"}) {
    // first_child() is the root element, whatever its name.
    pugi::xml_node l = doc.first_child().child(list);
    ASSERT_TRUE(l.first_child()) << list;
    for (pugi::xml_node sys : l.children()) {
      // Each system names its own description file, which must load and name a texture that is a
      // pack entry.
      pugi::xml_document desc = Load(sys.attribute("file").value());
      pugi::xml_node p = desc.child("particles");
      ASSERT_TRUE(p) << sys.attribute("file").value();
      EXPECT_NE(DataSet::Get().Find(p.attribute("texture").value()), nullptr);
      for (const char* colour : {"startColor", "averColor", "endColor"}) EXPECT_TRUE(Hex8(p.child_value(colour))) << colour;
      // Start and end sizes must not exceed 64.
      EXPECT_LE(p.child("startSize").text().as_double(), 64);
      EXPECT_LE(p.child("endSize").text().as_double(), 64);
    }
  }
}

TEST(DatagenConfig, TrophiesAndPlayerTemplate) {
  pugi::xml_document trophies = Load("XML/config/trophies.xml");
  int count = 0;
  // Trophy ids must count from 1 in document order, with 26 in all.
  for (pugi::xml_node t : trophies.children("trophy")) {
    ++count;
    EXPECT_EQ(t.attribute("id").as_int(), count);
    EXPECT_FALSE(std::string(t.attribute("pic").value()).empty());
    EXPECT_FALSE(std::string(t.attribute("title").value()).empty());
  }
  EXPECT_EQ(count, 26);

  pugi::xml_document player = Load("XML/config/default_player.xml");
  // The template needs a last-player name but must not contain a player element.
  EXPECT_TRUE(player.child("lastplayer").attribute("lpname"));
  EXPECT_FALSE(player.child("player"));
  std::vector<int> xp;
  for (pugi::xml_node r : player.child("ranks").children()) xp.push_back(r.attribute("xp").as_int());
  // There must be six ranks, and the first must need 0 xp.
  ASSERT_EQ(xp.size(), 6u);
  EXPECT_EQ(xp[0], 0);
  for (int id = 1; id <= 6; ++id) {
    pugi::xml_node p = player.child("packs").find_child_by_attribute("id", std::to_string(id).c_str());
    ASSERT_TRUE(p) << id;
    // A pack's rank attribute must match the title of one of the ranks.
    pugi::xml_node rank = player.child("ranks").find_child_by_attribute("title", p.attribute("rank").value());
    ASSERT_TRUE(rank) << id;
    // Ranks pace the packs: two stars a level over the packs before are
    // enough, one and a half are not (for every pack after the first).
    const int needs = rank.attribute("xp").as_int();
    EXPECT_LE(needs, 40 * (id - 1)) << id;
    if (id > 1) {
      EXPECT_GT(needs, 30 * (id - 1)) << id;
    }
  }
}

TEST(DatagenConfig, PlaylistResolves) {
  pugi::xml_document doc = Load("music.xml");
  int tracks = 0;
  // The walk starts at first_track and takes every sibling after it, whatever its name, so each
  // one needs a file that is a pack entry.
  for (pugi::xml_node n = doc.child("MUSIC").child("first_track"); n; n = n.next_sibling()) {
    ++tracks;
    EXPECT_NE(DataSet::Get().Find(n.attribute("file").value()), nullptr) << n.attribute("file").value();
  }
  EXPECT_GE(tracks, 4);
}
