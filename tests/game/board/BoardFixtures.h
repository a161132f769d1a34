#pragma once
// Shared fixtures of the board tests: a known tile-set geometry, tiles
// placed by hand, and level documents built from a short description.
#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"

// Sets the tile-set geometry for one test and puts the previous one back.
struct GEOMETRY {
  int saved[8];
  GEOMETRY(int w = 48, int h = 64, int ox = 5, int oy = 5, int rows = 10, int cols = 18) {
    int* g[8] = {&_layout_chip_width, &_layout_chip_height, &_chip_offset_x, &_chip_offset_y,
                 &_shadow_offset_x, &_shadow_offset_y, &_layout_rows, &_layout_cols};
    for (int i = 0; i < 8; ++i) saved[i] = *g[i];
    _layout_chip_width = w;
    _layout_chip_height = h;
    _chip_offset_x = ox;
    _chip_offset_y = oy;
    _shadow_offset_x = 4;
    _shadow_offset_y = -4;
    _layout_rows = rows;
    _layout_cols = cols;
  }
  ~GEOMETRY() {
    int* g[8] = {&_layout_chip_width, &_layout_chip_height, &_chip_offset_x, &_chip_offset_y,
                 &_shadow_offset_x, &_shadow_offset_y, &_layout_rows, &_layout_cols};
    for (int i = 0; i < 8; ++i) *g[i] = saved[i];
  }
};

inline MAHJONG_CHIP* fAddChip(MAHJONG_LAYOUT& board, float x, float y, int level, int type = 0,
                              bool special = false) {
  auto* chip = new MAHJONG_CHIP(nullptr, KOR::KS_VECTOR2(x, y), level, false, special);
  chip->type = type;
  board.chips.push_back(chip);
  return chip;
}

// One tile of a level description, in half tile sizes from the origin.
struct TILE_AT {
  float posx;
  float posy;
  int level;
  std::string extra;  // further attributes, written as they stand
};

// Levels stacked as centred rectangles, (columns, rows) from the bottom up.
// Each level is centred on the one below; a level with an odd difference in
// rows straddles two rows below it.
inline std::vector<TILE_AT> fPyramid(const std::vector<std::pair<int, int>>& levels) {
  std::vector<TILE_AT> tiles;
  if (levels.empty()) return tiles;
  const int c0 = levels.front().first;
  const int r0 = levels.front().second;
  for (size_t l = 0; l < levels.size(); ++l) {
    const auto [c, r] = levels[l];
    for (int j = 0; j < r; ++j) {
      for (int i = 0; i < c; ++i) {
        tiles.push_back({static_cast<float>(1 + 2 * i + (c0 - c)), static_cast<float>(1 + 2 * j + (r0 - r)),
                         static_cast<int>(l), ""});
      }
    }
  }
  return tiles;
}

// 144 tiles on five levels.
inline std::vector<TILE_AT> fPyramid144() { return fPyramid({{12, 6}, {10, 4}, {8, 2}, {6, 2}, {2, 2}}); }

inline std::string fLevelXml(const std::vector<TILE_AT>& tiles, const std::string& tilesAttributes = "",
                             const std::string& after = "") {
  std::string xml = "<tiles " + tilesAttributes + ">\n";
  for (const TILE_AT& t : tiles) {
    xml += "<tile posx=\"" + std::to_string(t.posx) + "\" posy=\"" + std::to_string(t.posy) + "\" level=\"" +
           std::to_string(t.level) + "\" " + (t.extra.find("type=") == std::string::npos ? "type=\"42\" " : "") +
           t.extra + "/>\n";
  }
  return xml + "</tiles>\n" + after;
}

inline void fLoadLevel(MAHJONG_LAYOUT& board, const std::string& xml, const std::string& name = "XML/levels/pk1lv1.xml") {
  pugi::xml_document doc;
  doc.load_string(xml.c_str());
  board.LoadFromXML(name, &doc);
}
