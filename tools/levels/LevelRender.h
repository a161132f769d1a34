#pragma once
// `ivory-levels render`: deals a level and draws the board with the game's
// renderer into a 1024 x 768 PNG, offscreen.
#include <cstdint>
#include <cstdio>
#include <string>

struct LEVEL_RENDER_OPTIONS {
  std::string level;            // level file; default empty
  std::string tileSet = "2";    // set name in tiles.xml; default "2"
  uint32_t seed = 0;            // generator state of the deal; default 0
  std::string out;              // PNG file to write; default empty
  std::string resources = ".";  // folder holding XML/config/tiles.xml and the sheets; default "."
};

// 0 when the picture was written, 1 otherwise.
int fRenderLevel(const LEVEL_RENDER_OPTIONS& options, FILE* out);
