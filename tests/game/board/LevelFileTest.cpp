// tiles.xml geometry and level files.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixtures.h"
#include "BoardPacks.h"
#include "files/KS_RESOURCE.h"

namespace {

// One document holds the tiles element and, beside it, the layout element; fLoadChipGeometry takes
// the tile size and the layer and shadow offsets from the first, and the rows and columns from the
// second, as the checks below show.
const char* kTilesXml = R"(<tiles sizeX="48" sizeY="64" layer_offsetX="5" layer_offsetY="6" shadow_offsetX="4" shadow_offsetY="-4">
	<set name="1" pic="data/tiles/tileset1.png" options_btn="data/tiles/tileset1_icon.png"/>
	<set name="2" pic="data/tiles/tileset2.png" options_btn="data/tiles/tileset2_icon.png"/>
</tiles>
<layout rows="10" columns="18"/>)";

}  // namespace

TEST(TileSetFile, GeometryOriginAndSheet) {
  // Every value set here is replaced by the load, so the checks after it see only what the
  // document gives.
  GEOMETRY keep(1, 1, 1, 1, 1, 1);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kTilesXml));
  // Asking for set "2" returns the pic of the matching set element, and the same call fills the
  // layout globals checked below.
  EXPECT_EQ(MAHJONG_LAYOUT::fLoadChipGeometry(&doc, "2"), "data/tiles/tileset2.png");
  EXPECT_EQ(_layout_chip_width, 48);
  EXPECT_EQ(_layout_chip_height, 64);
  EXPECT_EQ(_chip_offset_x, 5);
  EXPECT_EQ(_chip_offset_y, 6);
  EXPECT_EQ(_shadow_offset_x, 4);
  EXPECT_EQ(_shadow_offset_y, -4);
  EXPECT_EQ(_layout_rows, 10);
  EXPECT_EQ(_layout_cols, 18);
  // The origin is computed from the geometry just loaded: 48×64 tiles on a 10-row, 18-column
  // layout put it at 78,83, the same origin the level test below adds tile offsets to.
  const KOR::KS_VECTOR2 origin = MAHJONG_LAYOUT::fCalcOrigin();
  EXPECT_EQ(origin.x, 78.0f);
  EXPECT_EQ(origin.y, 83.0f);
  EXPECT_EQ(MAHJONG_LAYOUT::fLoadChipGeometry(&doc, "7"), "") << "an unknown set has no sheet";
  EXPECT_EQ(_layout_chip_width, 48) << "the geometry is read all the same";
}

TEST(TileSetFile, MissingFileKeepsTheGeometry) {
  GEOMETRY keep(60, 70, 3, 4, 8, 16);
  // With no document the call returns an empty path and leaves the geometry set before it, here a
  // width of 60, untouched.
  EXPECT_EQ(MAHJONG_LAYOUT::fLoadChipGeometry(nullptr, "2"), "");
  EXPECT_EQ(_layout_chip_width, 60);
  GEOMETRY none(0, 0, 0, 0, 0, 0);
  const KOR::KS_VECTOR2 origin = MAHJONG_LAYOUT::fCalcOrigin();  // must not divide by zero
  // Even with no tile size the origin comes out as ordinary numbers, not a NaN or an infinity.
  EXPECT_EQ(origin.x, 6.0f);
  EXPECT_EQ(origin.y, -13.0f);
}

// Each child of tiles becomes a chip whatever its element name; topLevel is the highest level met,
// and specsTotal is copied from the root's attribute.
TEST(LevelFile, TilesPositionsFlagsAndOrder) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  fLoadLevel(board, R"(<tiles specsTotal="1" targetmoves="9" background="3">
      <tile posx="3" posy="2" level="0" type="42"/>
      <tile posx="0.5" posy="1" level="0" type="42" isspecial="true"/>
      <tile posx="5" posy="2" level="0" type="7" fixed="true" isbonus="false"/>
      <other posx="3" posy="2" level="2" type="42"/>
    </tiles>)");
  ASSERT_EQ(board.chips.size(), 4u) << "every child element of tiles is a tile";
  EXPECT_EQ(board.topLevel, 2);
  EXPECT_EQ(board.specsTotal, 1);
  EXPECT_EQ(board.chips.back()->level, 2) << "sorted by level";
  int bonus = 0, special = 0, fixed = 0;
  // Counting the flags across all chips checks that each attribute lands on exactly one tile; the
  // fixed tile also keeps its type 7 from the file.
  for (MAHJONG_CHIP* c : board.chips) {
    bonus += c->bonus;
    special += c->special;
    fixed += c->fixed;
    if (c->fixed) {
      EXPECT_EQ(c->type, 7);
    }
    if (c->special) {
      // posx counts half tile widths and posy half tile heights: 0.5 × 48/2 = 12 and 1 × 64/2 =
      // 32, each added to the 78,83 origin.
      EXPECT_EQ(c->pos.x, 78.0f + 12.0f) << "posx 0.5 is a quarter tile";
      EXPECT_EQ(c->pos.y, 83.0f + 32.0f);
    }
  }
  EXPECT_EQ(bonus, 1) << "isbonus=\"false\" still marks a bonus tile";
  EXPECT_EQ(special, 1);
  EXPECT_EQ(fixed, 1);
  // No file name is passed to fLoadLevel here, and the pack number comes out as 1.
  EXPECT_EQ(board.packNumber, 1);
}

// Drawing and the opening slide pass through every layer up to the top one:
// a layer value from a hostile file is kept to the layers a layout can have.
TEST(LevelFile, LayersOutOfRangeAreKeptToTheTopLayer) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  fLoadLevel(board, R"(<tiles specsTotal="0">
      <tile posx="1" posy="1" level="2147483647" type="42"/>
      <tile posx="3" posy="1" level="-2147483648" type="42"/>
      <tile posx="5" posy="1" level="5" type="42"/>
    </tiles>)");
  ASSERT_EQ(board.chips.size(), 3u);
  // 2147483647 is held to 63 and -2147483648 to 0, so layers run from 0 to 63 and topLevel takes
  // the held 63 rather than the raw value.
  EXPECT_EQ(board.topLevel, 63);
  // After sorting by level, the tile held to 0 comes first and the one held to 63 last, with the
  // in-range 5 between them.
  EXPECT_EQ(board.chips.front()->level, 0);
  EXPECT_EQ(board.chips[1]->level, 5) << "a layer in range is kept";
  EXPECT_EQ(board.chips.back()->level, 63);
}

TEST(LevelFile, PositionIsOriginPlusHalfWidthsAtW60) {
  // With W = 60 the origin x is 36 and a half width 30; 36/30 is not exact in
  // binary, so (W/2) x (posx + origin/(W/2)) leaves some neighbours 59.99998
  // apart. origin + posx x W/2 keeps them exactly 60 apart.
  GEOMETRY geometry(60, 64, 5, 5, 10, 16);
  MAHJONG_LAYOUT board;
  ASSERT_EQ(board.origin.x, 36.0f);
  std::vector<TILE_AT> row;
  // Sixteen tiles at posx 1, 3, …, 31 on one row and level sit two half widths apart, so each
  // touches its neighbours; that is why only the two ends are free.
  for (int i = 0; i < 16; ++i) row.push_back({static_cast<float>(1 + 2 * i), 2, 0, ""});
  fLoadLevel(board, fLevelXml(row));
  ASSERT_EQ(board.chips.size(), 16u);
  int freeTiles = 0;
  for (MAHJONG_CHIP* c : board.chips) freeTiles += c->bFree;
  EXPECT_EQ(freeTiles, 2) << "only the two ends of a row are free";
  // Loading again replaces the row with a single tile at posx 3: 36 + 3 × 30 = 126.
  fLoadLevel(board, fLevelXml({{3, 2, 0, ""}}));
  EXPECT_EQ(board.chips.front()->pos.x, 36.0f + 90.0f) << "posx 3 is 90 pixels right of the origin";

  // The fixture really exercises the rounding: the division form fails here.
  int unequal = 0;
  const float half = 30.0f;
  for (int i = 0; i < 15; ++i) {
    // a and b recompute neighbouring positions in the division form; at least one of the 15 gaps
    // must differ from 60 for the fixture to prove anything.
    const float a = half * (static_cast<float>(1 + 2 * i) + 36.0f / half);
    const float b = half * (static_cast<float>(3 + 2 * i) + 36.0f / half);
    unequal += (b - a) != 60.0f;
  }
  EXPECT_GT(unequal, 0);
}

// An absent suits element leaves all seven suits on, while an empty one turns every suit off, so
// once the element exists only its attributes set to "true" switch suits on.
TEST(LevelFile, Suits) {
  GEOMETRY geometry;
  struct CASE {
    const char* xml;
    bool on[suit_count];
  } cases[] = {
      {"", {true, true, true, true, true, true, true}},
      {"<suits/>", {false, false, false, false, false, false, false}},
      {R"(<suits winds="true" seasons="false"/>)", {false, false, false, false, true, false, true}},
      {R"(<suits digits="true" dots="true" bamboo="true" dragons="true" winds="true" flowers="true" seasons="true"/>)",
       {true, true, true, true, true, true, true}},
  };
  for (const CASE& c : cases) {
    MAHJONG_LAYOUT board;
    // Each case loads a one-tile level whose third fLevelXml argument carries the suits element.
    fLoadLevel(board, fLevelXml({{1, 1, 0, ""}}, "", c.xml));
    for (int s = 0; s < suit_count; ++s) EXPECT_EQ(board.suits[s], c.on[s]) << c.xml << " suit " << s;
  }
}

// The time values fit val read as minutes before the point and two digits of seconds after it, cut
// rather than rounded: 1.5 gives 60 + 50 = 110 and 3 gives 180, while 2.30, whose float lies just
// below, gives 149 and 2.301 gives 150. Moves keep the whole part of 20.9. A non-numeric money
// value reads 0 with its kind still set, and an unknown or empty type leaves the task at
// task_none.
TEST(LevelFile, Tasks) {
  GEOMETRY geometry;
  struct CASE {
    const char* xml;
    int kind1, value1, kind2, value2;
  } cases[] = {
      {R"(<extratask1 type="time" val="2.30"/>)", task_time, 149, task_none, 0},
      {R"(<extratask1 type="time" val="2.301"/>)", task_time, 150, task_none, 0},
      {R"(<extratask1 type="time" val="3"/>)", task_time, 180, task_none, 0},
      {R"(<extratask1 type="time" val="1.5"/>)", task_time, 110, task_none, 0},
      {R"(<extratask2 type="moves" val="20.9"/>)", task_none, 0, task_moves, 20},
      {R"(<extratask2 type="money" val="15000"/><extratask1 type="moves" val="0"/>)", task_moves, 0, task_money, 15000},
      {R"(<extratask1 type="speed" val="5"/><extratask2 type="" val="5"/>)", task_none, 0, task_none, 0},
      {R"(<extratask1 type="money" val="lots"/>)", task_money, 0, task_none, 0},
  };
  for (const CASE& c : cases) {
    MAHJONG_LAYOUT board;
    fLoadLevel(board, fLevelXml({{1, 1, 0, ""}}, "", c.xml));
    EXPECT_EQ(board.task1Kind, c.kind1) << c.xml;
    EXPECT_EQ(board.task1Value, c.value1) << c.xml;
    EXPECT_EQ(board.task2Kind, c.kind2) << c.xml;
    EXPECT_EQ(board.task2Value, c.value2) << c.xml;
  }
}

// The pack is the number right after "pk", so folders in front do not change it; "pk" with no
// digits, or with a letter after it, gives 0.
TEST(LevelFile, PackNumberFromTheName) {
  GEOMETRY geometry;
  const std::pair<const char*, int> cases[] = {
      {"pk12lv3.xml", 12}, {"XML/levels/pk2lv7.xml", 2}, {"a/b/pk6lv20.xml", 6}, {"pk", 0}, {"pkxlv1.xml", 0}};
  for (const auto& [name, pack] : cases) {
    MAHJONG_LAYOUT board;
    fLoadLevel(board, fLevelXml({{1, 1, 0, ""}}), name);
    EXPECT_EQ(board.packNumber, pack) << name;
  }
}

// A level missing from the loader keeps the chips of the last load but resets the level settings:
// specsTotal to 0, the first task to none and every suit on. The pack number still comes from the
// requested name.
TEST(LevelFile, MissingFileKeepsTheTilesAndResetsTheSettings) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  fLoadLevel(board, fLevelXml({{1, 1, 0, ""}, {3, 1, 0, ""}}, R"(specsTotal="2")",
                              R"(<suits winds="true"/><extratask1 type="money" val="5"/>)"));
  ASSERT_EQ(board.chips.size(), 2u);
  BOARD_PACKS packs;  // a loader over an empty resource directory
  // The loader reports the missing file on stdout, so the output is captured to check for the
  // message.
  testing::internal::CaptureStdout();
  board.LoadFromXML("XML/levels/pk3lv9.xml");
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Resource not found XML/levels/pk3lv9.xml"), std::string::npos) << log;
  EXPECT_EQ(board.chips.size(), 2u);
  EXPECT_EQ(board.specsTotal, 0);
  EXPECT_EQ(board.task1Kind, task_none);
  for (bool on : board.suits) EXPECT_TRUE(on);
  EXPECT_EQ(board.packNumber, 3);
}

TEST(LevelFile, ReadFromAPasswordPackThroughTheLoader) {
  GEOMETRY geometry;
  BOARD_PACKS packs;
  const std::string level = fLevelXml({{1, 1, 0, ""}, {3, 1, 0, "isspecial=\"true\""}, {2, 1, 1, ""}},
                                      R"(specsTotal="1")", R"(<extratask1 type="time" val="3"/>)");
  // The level is zipped into a pack under XML/levels with a password and opened through the
  // loader; fZipAndOpen returning 1 is the precondition for the rest.
  ASSERT_EQ(packs.fZipAndOpen("XML/levels", "level-pack-password", {{"XML/levels/pk2lv7.xml", level}}), 1);

  MAHJONG_LAYOUT board;
  board.LoadFromXML("XML/levels/pk2lv7.xml");
  ASSERT_EQ(board.chips.size(), 3u);
  // The third tile sits on level 1, so topLevel is 1; a time val of 3 gives 180, as in the Tasks
  // cases.
  EXPECT_EQ(board.topLevel, 1);
  EXPECT_EQ(board.specsTotal, 1);
  EXPECT_EQ(board.task1Kind, task_time);
  EXPECT_EQ(board.task1Value, 180);
  EXPECT_EQ(board.packNumber, 2);
  // The board copies what it needs, so the document is left to the loader's
  // next clearing, which drops it; a second load reads it again.
  const KOR::KS_RESOURCE* resource = packs.loader->fGetResource("XML/levels/pk2lv7.xml");
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(resource->subscriptions, 0);
  // Clearing drops the one resource with no subscriptions, so the next LoadFromXML has to read it
  // from the pack again to rebuild the three chips.
  EXPECT_EQ(packs.loader->fClear(), 1);
  board.LoadFromXML("XML/levels/pk2lv7.xml");
  EXPECT_EQ(board.chips.size(), 3u);
}

TEST(LevelFile, WithoutALoaderTheLevelReadsAsMissing) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  // No BOARD_PACKS exists here, so LoadFromXML finds no file and the two chips from the direct
  // load stay, as in the missing-file case.
  fLoadLevel(board, fLevelXml({{1, 1, 0, ""}, {3, 1, 0, ""}}));
  board.LoadFromXML("XML/levels/pk1lv1.xml");
  EXPECT_EQ(board.chips.size(), 2u);
}

TEST(LevelFile, ReloadReplacesTilesAndTopLevel) {
  GEOMETRY geometry;
  MAHJONG_LAYOUT board;
  fLoadLevel(board, fLevelXml(fPyramid({{6, 3}, {4, 2}, {2, 1}})));
  // The three-level pyramid sets topLevel to 2; the flat level loaded next must bring it back to 0
  // rather than keep the higher value.
  EXPECT_EQ(board.topLevel, 2);
  fLoadLevel(board, fLevelXml({{1, 1, 0, ""}, {3, 1, 0, ""}}));
  EXPECT_EQ(board.chips.size(), 2u);
  EXPECT_EQ(board.topLevel, 0);
}
