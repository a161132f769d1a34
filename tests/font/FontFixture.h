#pragma once
// A small bitmap font for the tests: its BMFont description, built in
// memory, and the quads a renderer without a device was given.
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "render/KC_RENDER.h"

namespace FONT_TEST {

struct Glyph {
  int id, x, y, width, height, yoffset;
};

// The test font on a 128 x 64 texture, line height 20: a dummy glyph 1 of
// no size (so the shared hot spot is 0, 0), 'A' 10 wide (yoffset 2), 'B' 12,
// 'C' 8 (yoffset 4), space 6, '%' 9 and the digits 0-9, 7 each.
std::vector<Glyph> fTestGlyphs();
// The description of the glyphs; count is what the chars element announces
// (-1: the number of glyphs).
std::string fDescription(const std::vector<Glyph>& glyphs, int lineHeight = 20, int count = -1);

// One drawn quad, in logical pixels.
struct Quad {
  float x, y, width, height;  // top-left corner and size
  float u0, v0, u1, v1;       // texture rectangle
  uint32_t colour;            // of its first corner
};
// The quads of the renderer's open batch, in drawing order.
std::vector<Quad> fQuads(const KOR::KC_RENDER& render);

}  // namespace FONT_TEST
