/*
 * Bakes a bitmap font in several stages. FreeType first renders each requested character into an
 * Ink, an 8-bit coverage bitmap with its metrics. One box per glyph is then packed into rows of a
 * power-of-two texture, the ink is copied into a float coverage map, and Store turns that map into
 * premultiplied Cairo pixels. An optional second texture adds a soft dark outline. Bake fills
 * recipe, glyphs, base and the canvases, and Descriptor and the PNG getters only read what Bake
 * left. Entry 0 of glyphs is the code-1 alignment box, so entry i+1 belongs to ink i.
 */
#include "datagen/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// One rendered glyph: the advance rounded to whole pixels, the bitmap offset right of the pen
// (left) and above the baseline (top), and its coverage rows copied without FreeType's row pitch.
struct Ink {
  int code = 0;
  int advance = 0;
  int left = 0, top = 0;
  int w = 0, h = 0;
  std::vector<unsigned char> alpha;
};

// With no outline, each pixel is white at alpha f. With an outline, alpha is the larger of fill
// and outline, and the colour moves from white toward the dark tone where only the outline covers.
// Example: f=0 and o=1 give a=1 and r=0.08, an opaque dark edge; f=1 stays white whatever the
// outline.
void Store(const Canvas& canvas, const std::vector<float>& fill, const std::vector<float>* outline, int w, int h) {
  // Cairo keeps premultiplied ARGB words.
  cairo_surface_flush(canvas.Surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
  const int stride = cairo_image_surface_get_stride(canvas.Surface());
  const float dark[3] = {0.08f, 0.05f, 0.03f};
  for (int y = 0; y < h; ++y) {
    // Rows are stride bytes apart, which can be more than 4*w, so each row is addressed from its
    // own start.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const float f = fill[static_cast<std::size_t>(y) * w + x];
      float a = f, r = f, g = f, b = f;  // white ink, premultiplied
      if (outline) {
        const float o = std::max(f, (*outline)[static_cast<std::size_t>(y) * w + x]);
        a = o;
        r = f + dark[0] * (o - f);
        g = f + dark[1] * (o - f);
        b = f + dark[2] * (o - f);
      }
      auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
      row[x] = (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
    }
  }
  // Tells Cairo the pixels changed behind its back, after the flush above let the raw writes
  // begin.
  cairo_surface_mark_dirty(canvas.Surface());
}

}  // namespace

bool FontBaker::Bake(const FontRecipe& fontRecipe, const std::vector<int>& codes, Diagnostics& diag) {
  recipe = fontRecipe;
  glyphs.clear();
  FT_Library library;
  if (FT_Init_FreeType(&library)) {
    diag.Error("fonts", "FreeType does not start");
    return false;
  }
  FT_Face face;
  if (FT_New_Face(library, recipe.face.c_str(), 0, &face)) {
    diag.Error(recipe.face, "cannot open the font face (install fonts-dejavu-core)");
    FT_Done_FreeType(library);
    return false;
  }
  // A zero width makes FreeType use the height for both.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(recipe.size));
  // Size metrics are 26.6 fixed point; the shift by 6 drops the fraction, and the descender is
  // negated into a positive depth.
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int descender = static_cast<int>(-(face->size->metrics.descender >> 6));
  base = (recipe.line - (ascender + descender)) / 2 + ascender;

  std::vector<Ink> inks;
  std::string missing;
  for (int code : codes) {
    // Space skips the index check. Any other code the face lacks is listed in the note and gets no
    // box.
    if (code != 32 && FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0) {
      missing += " U+" + std::to_string(code);
      continue;
    }
    // A code that fails to load is dropped without a note and gets no box.
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) continue;
    const FT_GlyphSlot slot = face->glyph;
    Ink ink;
    ink.code = code;
    // Adding 32, half a pixel in 26.6, rounds the advance to the nearest whole pixel.
    ink.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    ink.left = slot->bitmap_left;
    ink.top = slot->bitmap_top;
    ink.w = static_cast<int>(slot->bitmap.width);
    ink.h = static_cast<int>(slot->bitmap.rows);
    ink.alpha.resize(static_cast<std::size_t>(ink.w) * ink.h);
    // The bitmap pitch is bytes per row and can exceed the width, so the copy indexes each row by
    // pitch.
    for (int y = 0; y < ink.h; ++y)
      for (int x = 0; x < ink.w; ++x)
        ink.alpha[static_cast<std::size_t>(y) * ink.w + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    inks.push_back(std::move(ink));
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!missing.empty()) diag.Note(recipe.name + " font: the face has no glyph for" + missing);

  // Pack the boxes in rows; the texture is a power of two on each side.
  const int gap = 2;
  // Lines taller than 40 pixels get a 1024-wide texture, all others 512.
  const int width = recipe.line > 40 ? 1024 : 512;
  int x = gap, y = gap;
  // The alignment box: code 1 at 0,0, zero width, height first.
  glyphs.push_back({1, 0, 0, 0, recipe.first});
  for (const Ink& ink : inks) {
    const int w = ink.advance + recipe.pad;
    // A box that would pass the right edge, keeping the gap, starts a new row recipe.line+gap
    // lower.
    if (x + w + gap > width) {
      x = gap;
      y += recipe.line + gap;
    }
    glyphs.push_back({ink.code, x, y, w, recipe.line});
    x += w + gap;
  }
  int height = 64;
  while (height < y + recipe.line + gap) height *= 2;

  std::vector<float> fill(static_cast<std::size_t>(width) * height, 0.0f);
  const int shift = recipe.outline;  // room for the outline on the left, in both textures
  for (std::size_t i = 0; i < inks.size(); ++i) {
    const Ink& ink = inks[i];
    const BakedGlyph& box = glyphs[i + 1];
    for (int iy = 0; iy < ink.h; ++iy)
      for (int ix = 0; ix < ink.w; ++ix) {
        // The ink goes right of the box corner by the outline room and the left bearing (a
        // negative bearing counts as 0), and its top sits base-top rows down. Pixels that fall
        // outside the box are dropped.
        const int tx = box.x + shift + std::max(0, ink.left) + ix;
        const int ty = box.y + base - ink.top + iy;
        if (tx < box.x || tx >= box.x + box.width || ty < box.y || ty >= box.y + box.height) continue;
        fill[static_cast<std::size_t>(ty) * width + tx] = ink.alpha[static_cast<std::size_t>(iy) * ink.w + ix] / 255.0f;
      }
  }
  texture = std::make_unique<Canvas>(width, height);
  Store(*texture, fill, nullptr, width, height);

  // The stroke texture is made only when it has a name and the radius is positive.
  if (!recipe.strokeTexture.empty() && recipe.outline > 0) {
    // The outline: the ink grown by the radius with a soft edge, kept inside each box.
    std::vector<float> outline(fill.size(), 0.0f);
    const int r = recipe.outline;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
      const BakedGlyph& box = glyphs[i];
      for (int ty = box.y; ty < box.y + box.height; ++ty)
        for (int tx = box.x; tx < box.x + box.width; ++tx) {
          float best = 0;
          for (int dy = -r - 1; dy <= r + 1; ++dy)
            for (int dx = -r - 1; dx <= r + 1; ++dx) {
              const int sx = tx + dx, sy = ty + dy;
              // Neighbours outside the box are ignored, so one glyph's outline never reaches into
              // the next box.
              if (sx < box.x || sx >= box.x + box.width || sy < box.y || sy >= box.y + box.height) continue;
              // Weight is 1 up to distance r-0.5 and 0 from r+0.5. With r=2, a neighbour at
              // distance 2 counts half.
              const float weight = std::clamp(r + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
              best = std::max(best, fill[static_cast<std::size_t>(sy) * width + sx] * weight);
            }
          outline[static_cast<std::size_t>(ty) * width + tx] = best;
        }
    }
    stroke = std::make_unique<Canvas>(width, height);
    Store(*stroke, fill, &outline, width, height);
  }
  return true;
}

std::string FontBaker::Descriptor() const {
  // Keeps the text after the last slash; a name without a slash stays whole, since npos+1 wraps to
  // 0.
  const std::string file = recipe.texture.substr(recipe.texture.find_last_of('/') + 1);
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
  x += "\t<info face=\"" + recipe.face.substr(recipe.face.find_last_of('/') + 1) + "\" size=\"" + std::to_string(recipe.size) +
       "\"/>\n";
  x += "\t<common lineHeight=\"" + std::to_string(recipe.line) + "\" base=\"" + std::to_string(base) + "\" scaleW=\"" +
       std::to_string(texture ? texture->Width() : 0) + "\" scaleH=\"" + std::to_string(texture ? texture->Height() : 0) +
       "\" pages=\"1\"/>\n";
  x += "\t<pages><page id=\"0\" file=\"" + file + "\"/></pages>\n";
  x += "\t<chars count=\"" + std::to_string(glyphs.size()) + "\">\n";
  for (const BakedGlyph& g : glyphs) {
    // xadvance is the box width minus pad, which is the rounded advance again, and 0 for the
    // alignment glyph.
    x += "\t\t<char id=\"" + std::to_string(g.code) + "\" x=\"" + std::to_string(g.x) + "\" y=\"" + std::to_string(g.y) +
         "\" width=\"" + std::to_string(g.width) + "\" height=\"" + std::to_string(g.height) +
         "\" xoffset=\"0\" yoffset=\"0\" xadvance=\"" + std::to_string(g.code == 1 ? 0 : g.width - recipe.pad) +
         "\" page=\"0\" chnl=\"15\"/>\n";
  }
  x += "\t</chars>\n</font>\n";
  return x;
}

}  // namespace datagen
