// The other games' layouts: both formats read from fixtures of our own, each
// tile compared with where it must land, and broken files refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include <pugixml.hpp>

#include "editor/LAYOUT_IMPORT.h"

namespace {

using PLACES = std::set<std::tuple<int, int, int>>;  // (x, y, level) of tile centres

// Each tile becomes (x - dx, y - dy, level), so passing the centring shift gives back file
// coordinates and the set ignores tile order; two tiles on one spot would merge, which the size
// checks after each comparison catch.
PLACES fPlaces(const EDITOR_LEVEL& level, int dx = 0, int dy = 0) {
  PLACES p;
  for (const EDITOR_TILE& t : level.tiles) p.insert({t.x - dx, t.y - dy, t.level});
  return p;
}

}  // namespace

TEST(LayoutImport, KdeLayoutLandsTileForTileAndCentred) {
  std::vector<IMPORTED_LAYOUT> out;
  std::string error;
  // The 18 and 10 are the centre the layout is moved onto, half of the 36 x 20 named below; the
  // fixture is read from the folder EDITOR_FIXTURES names.
  ASSERT_TRUE(fImportLayoutFile(std::string(EDITOR_FIXTURES) + "/steps.layout", 18, 10, out, error)) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].name, "Fixture steps");
  // Corners of the quarters "1" plus one, in half tiles, on a layout spanning
  // centres 1..7 by 1..5: moved by 14 and 7 to sit in the middle of 36 x 20.
  const PLACES expected = {{1, 1, 0}, {3, 1, 0}, {5, 1, 0}, {7, 1, 0}, {3, 3, 0},
                           {5, 5, 0}, {7, 5, 0}, {3, 2, 1}, {5, 2, 1}};
  EXPECT_EQ(fPlaces(out[0].level, 14, 7), expected);
  // Equal sizes prove no tile was doubled, which the set comparison alone would hide.
  EXPECT_EQ(out[0].level.tiles.size(), expected.size());
  // Gold candidates: the bottom tiles under the second layer.
  std::vector<std::pair<int, int>> gold;
  for (const EDITOR_TILE& t : out[0].level.tiles) {
    // The special flag marks a gold candidate; the same 14 and 7 are taken off so places read as
    // in the file.
    if (t.special) gold.emplace_back(t.x - 14, t.y - 7);
  }
  // Sorted so the comparison does not depend on the order of the importer's tile list.
  std::sort(gold.begin(), gold.end());
  EXPECT_EQ(gold, (std::vector<std::pair<int, int>>{{3, 1}, {3, 3}, {5, 1}}));
  EXPECT_EQ(out[0].level.specsTotal, 3);
}

// Worked example: the quarters "12" over "43" at columns 29-30 of rows 14-15 on layer 0 give the
// centre (29 + 1, 14 + 1) = (30, 15), and the same block at the top left of layer 1 gives (1, 1);
// the first block also shows the whole 32-column row is read.
TEST(LayoutImport, KdeVersionOneHasAFixedGridAndNeedsWholeQuarters) {
  // v1.0: 32 x 16 cells per layer, no size lines.
  std::string text = "kmahjongg-layout-v1.0\n# comment\n";
  for (int z = 0; z < 2; ++z) {
    for (int y = 0; y < 16; ++y) {
      std::string row(32, '.');
      if (z == 0 && y == 14) row.replace(29, 2, "12");
      if (z == 0 && y == 15) row.replace(29, 2, "43");
      if (z == 1 && y == 0) row.replace(0, 2, "12");
      if (z == 1 && y == 1) row.replace(0, 2, "43");
      // Rows end in CRLF and the header is followed by a # line, so both must be accepted.
      text += row + "\r\n";
    }
  }
  IMPORTED_LAYOUT one;
  std::string error;
  ASSERT_TRUE(fImportKdeLayout(text, one, error)) << error;
  EXPECT_EQ(fPlaces(one.level), (PLACES{{30, 15, 0}, {1, 1, 1}}));

  struct BROKEN {
    std::string text;
    std::string says;
  };
  // Each entry pairs a file with a fragment its error must contain: a "1" with no "2" beside it,
  // one row where h2 asks for two, two layers where d1 allows one, an unknown header, a grid of
  // only dots, and a width too large.
  const BROKEN broken[] = {
      {"kmahjongg-layout-v1.1\nw4\nh2\nd1\n1.12\n4343\n", "broken tile at layer 0, line 1, column 1"},
      {"kmahjongg-layout-v1.1\nw4\nh2\nd1\n1212\n", "not whole layers"},
      {"kmahjongg-layout-v1.1\nw4\nh2\nd1\n1212\n4343\n1212\n4343\n", "layers where the file allows 1"},
      {"kmahjongg-layout-v2\n", "not a KDE layout file"},
      {"kmahjongg-layout-v1.1\nw4\nh2\nd1\n....\n....\n", "no tiles"},
      {"kmahjongg-layout-v1.1\nw99999999\n", "out of range"},
  };
  for (const BROKEN& b : broken) {
    std::string why;
    // One layout is reused across failures; only the result and message are checked, not what it
    // holds afterwards.
    EXPECT_FALSE(fImportKdeLayout(b.text, one, why)) << b.text;
    EXPECT_NE(why.find(b.says), std::string::npos) << why;
  }
}

TEST(LayoutImport, GnomeMapsLandTileForTile) {
  std::vector<IMPORTED_LAYOUT> out;
  std::string error;
  ASSERT_TRUE(fImportLayoutFile(std::string(EDITOR_FIXTURES) + "/maps.xml", 18, 10, out, error)) << error;
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].name, "Fixture pyramid");
  EXPECT_EQ(out[1].name, "Second");
  // Centres 1..8 by 1..5 (sum 9 and 6): moved by 18 - 4 = 14 and 10 - 3 = 7.
  const PLACES expected = {{1, 1, 0}, {3, 1, 0}, {5, 1, 0}, {7, 1, 0}, {1, 3, 0}, {1, 5, 0}, {3, 3, 0},
                           {5, 3, 0}, {3, 5, 0}, {5, 5, 0}, {8, 4, 0}, {4, 4, 1}, {4, 4, 2}};
  EXPECT_EQ(fPlaces(out[0].level, 14, 7), expected);
  EXPECT_EQ(out[0].level.tiles.size(), expected.size());
  // Second map: centres 1..3 by 1..1, so (1 + 3) / 2 = 2 and (1 + 1) / 2 = 1 give shifts of 18 - 2
  // = 16 and 10 - 1 = 9.
  EXPECT_EQ(fPlaces(out[1].level, 16, 9), (PLACES{{1, 1, 0}, {3, 1, 0}}));
  // Nothing covered on the second map: every tile is a gold candidate.
  for (const EDITOR_TILE& t : out[1].level.tiles) EXPECT_TRUE(t.special);
  EXPECT_EQ(out[1].level.specsTotal, 2);

  struct BROKEN {
    std::string text;
    std::string says;
  };
  const BROKEN broken[] = {
      {"<mahjongg><map name=\"a\"><tile x=\"1.5\" y=\"0\"/></map></mahjongg>", "not on the half-tile grid"},
      {"<mahjongg><map name=\"a\"><row left=\"0\" y=\"0\"/></map></mahjongg>", "without right"},
      {"<mahjongg/>", "no <map> element"},
      {"<mahjongg><map name=\"a\"></map></mahjongg>", "no tiles"},
      {"<mahjongg", "not XML"},
  };
  for (const BROKEN& b : broken) {
    // A fresh list for each case, so the emptiness check below shows a failed read appends no
    // partial map.
    std::vector<IMPORTED_LAYOUT> none;
    std::string why;
    EXPECT_FALSE(fImportGnomeMaps(b.text, none, why)) << b.text;
    EXPECT_TRUE(none.empty());
    EXPECT_NE(why.find(b.says), std::string::npos) << why;
  }
}

// The imported level is written with fEditorLevelXml, parsed by pugixml and read back with
// fReadEditorLevel, and must compare equal to what was imported.
TEST(LayoutImport, ImportedLevelSurvivesTheLevelFile) {
  std::vector<IMPORTED_LAYOUT> out;
  std::string error;
  ASSERT_TRUE(fImportLayoutFile(std::string(EDITOR_FIXTURES) + "/maps.xml", 18, 10, out, error)) << error;
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(out[0].level);
  ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size()));
  EDITOR_LEVEL back;
  ASSERT_TRUE(fReadEditorLevel(doc, back, error)) << error;
  EXPECT_TRUE(back == out[0].level);
}
