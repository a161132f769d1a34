#pragma once
// `ivory-levels render` and `ivory-levels sheet`: dealt boards drawn with the
// game's renderer and board drawing, offscreen, the tile set taken from the
// game's packs.
#include <cstdint>
#include <cstdio>
#include <string>

struct LEVEL_RENDER_OPTIONS {
  std::string level;            // a level file, or a level of the packs ("pk2lv7"); default empty
  std::string tileSet = "2";    // set name in tiles.xml; default "2"
  uint32_t seed = 0;            // generator state of the deal; default 0
  std::string out;              // PNG file to write; default empty
  std::string resources;        // the game's Resources folder; default empty = beside the tools
};

// 0 when the 1024 x 768 picture was written, 1 otherwise.
int fRenderLevel(const LEVEL_RENDER_OPTIONS& options, FILE* out);

struct LEVEL_SHEET_OPTIONS {
  std::string tileSet = "2";    // set name in tiles.xml; default "2"
  uint32_t seed = 0;            // generator state of every deal; default 0
  int pack = 0;                 // the one pack to draw, 0 for all; default 0
  std::string outFolder;        // where "dealt_pk<P>.png" go; default empty
  std::string resources;        // the game's Resources folder; default empty = beside the tools
};

// One contact sheet per pack of the level pack: its levels in order, dealt
// and drawn at half size, four across, each marked "pack-level". 0 when
// every page was written, 1 otherwise.
int fRenderSheets(const LEVEL_SHEET_OPTIONS& options, FILE* out);

struct LEVEL_THUMBS_OPTIONS {
  std::string tileSet = "2";    // set name in tiles.xml; default "2"
  uint32_t seed = 1;            // generator state of every deal; default 1
  std::string outFolder;        // gets "<pack>/<level>.png"; default empty
  std::string resources;        // the game's Resources folder; default empty = beside the tools
  int width = 128;              // thumbnail size in pixels; default 128 x 96 (the level buttons' window)
  int height = 96;
  uint32_t felt = 0xFF1B4A3Au;  // background colour 0xAARRGGBB; default the screens' lacquer green
};

// A miniature of every level of the level pack: dealt, drawn by the board
// with every tile lit, cropped to the board with a margin (never closer than
// the middle half of the screen, so small boards still look small) and
// scaled down by area averaging. 0 when every level was written.
int fRenderThumbnails(const LEVEL_THUMBS_OPTIONS& options, FILE* out);
