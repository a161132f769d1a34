#pragma once
// Bakes one bitmap font: rasterises the characters with FreeType into a
// texture of white glyphs and writes the BMFont XML descriptor the game
// reads. The game draws every glyph box and then moves the pen by the box
// width plus a negative letter spacing, ignoring advances and x offsets, so
// each box is the advance plus that spacing (pad), every box spans the whole
// line height (y offset 0), and the ink sits inside its box at its left
// bearing. The glyph with the lowest code, a zero-width box of the height
// "first", sets the hot spot shared by all glyphs.
#include <memory>
#include <string>
#include <vector>

#include "datagen/Canvas.h"
#include "datagen/Diagnostics.h"

namespace datagen {

struct FontRecipe {
  std::string name;          // "regular", "bold", "big"; default empty
  std::string face;          // TrueType file; default empty
  int size = 18;             // pixel size; default 18
  int line = 28;             // line height; default 28
  int pad = 8;               // added to each box width; default 8
  int first = 0;             // height of the alignment glyph (code 1); default 0
  int outline = 0;           // outline radius of the stroke texture, 0 = none; default 0
  std::string texture;       // resource name of the texture; default empty
  std::string strokeTexture; // resource name of the outlined texture, empty = none; default empty
  std::string descriptor;    // resource name of the descriptor; default empty
};

struct BakedGlyph {
  int code = 0;             // UTF-16 code unit; default 0
  int x = 0, y = 0;         // box corner in the texture; default 0
  int width = 0, height = 0;  // box size; default 0
};

class FontBaker {
 public:
  // Bakes codes (missing characters are skipped with a note). Answers false
  // on a missing face.
  bool Bake(const FontRecipe& recipe, const std::vector<int>& codes, Diagnostics& diag);

  std::string Descriptor() const;
  std::string TexturePng() const { return texture ? texture->Png() : std::string(); }
  std::string StrokePng() const { return stroke ? stroke->Png() : std::string(); }
  const Canvas* Texture() const { return texture.get(); }
  const Canvas* Stroke() const { return stroke.get(); }
  const std::vector<BakedGlyph>& Glyphs() const { return glyphs; }
  const FontRecipe& Recipe() const { return recipe; }
  int Base() const { return base; }

 private:
  FontRecipe recipe;                      // what was baked; default empty
  std::vector<BakedGlyph> glyphs;     // by code, code 1 first; default empty
  std::unique_ptr<Canvas> texture;    // white glyphs; default none
  std::unique_ptr<Canvas> stroke;     // white glyphs with a dark outline; default none
  int base = 0;                       // baseline from the top of a box; default 0
};

}  // namespace datagen
