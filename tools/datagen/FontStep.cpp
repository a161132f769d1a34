/*
 * Reads the font recipes from fonts/fonts.txt under the data folder and gathers the characters to
 * bake. Each of the four named fonts is baked, and its descriptor and textures are added to the
 * data/fonts pack. When a review output is set, Review then draws one sheet per baked font,
 * showing its textures and sample lines. The character set is printable ASCII, the Russian letters
 * А–я with Ё and ё, the recipe's extra text, and every character in the string table's values that
 * fits one UTF-16 unit.
 */
#include "datagen/FontStep.h"

#include <set>

#include "datagen/KeyValues.h"

namespace datagen {

namespace {

// Decodes UTF-8 into code points (invalid bytes are skipped).
std::vector<int> Decode(const std::string& s) {
  std::vector<int> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte sets the length: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx 3 and 11110xxx 4. Other
    // bytes, and a sequence cut off by the end, are skipped one byte at a time.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      ++i;
      continue;
    }
    // 0x7F >> len keeps the lead byte's payload bits. Example: 0xC3 & 0x1F = 3, then a following
    // 0xA9 gives 3<<6 | 0x29 = 0xE9.
    int cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

// Draws text the way the game does: each glyph's box at the pen, then the
// pen moves by the box width plus the letter spacing (-pad).
void Sample(const Canvas& page, const FontBaker& font, const Canvas& texture, const std::string& text, double x,
            double y) {
  cairo_t* cr = page.Cr();
  double pen = 0;
  for (int code : Decode(text)) {
    for (const BakedGlyph& g : font.Glyphs()) {
      // Characters without a baked glyph, and the zero-width alignment glyph, draw nothing and
      // leave the pen where it is.
      if (g.code != code || g.width == 0) continue;
      cairo_save(cr);
      cairo_rectangle(cr, x + pen, y, g.width, g.height);
      cairo_clip(cr);
      // The texture is shifted by the box corner, so the clipped rectangle shows exactly that
      // glyph's box.
      cairo_set_source_surface(cr, texture.Surface(), x + pen - g.x, y - g.y);
      cairo_paint(cr);
      cairo_restore(cr);
      pen += g.width - font.Recipe().pad;
      break;
    }
  }
}

}  // namespace

std::vector<int> FontStep::Characters(const std::string& extra) const {
  std::set<int> codes;
  for (int c = 32; c <= 126; ++c) codes.insert(c);
  for (int c = 0x410; c <= 0x44F; ++c) codes.insert(c);
  codes.insert(0x401);
  codes.insert(0x451);
  for (int c : Decode(extra)) codes.insert(c);
  for (const auto& row : gen.Strings().Rows())
    for (const std::string& v : row.values)
      for (int c : Decode(v))
        if (c >= 32 && c < 0x10000) codes.insert(c);
  // The set leaves the codes unique and in ascending order.
  return {codes.begin(), codes.end()};
}

void FontStep::Build() {
  Diagnostics& diag = gen.Diag();
  KeyValues kv;
  // If the recipe file does not load, the step bakes nothing.
  if (!kv.Load(gen.Options().data / "fonts" / "fonts.txt", diag)) return;
  const std::vector<int> codes = Characters(kv.Text("extra"));
  std::vector<std::unique_ptr<FontBaker>> baked;
  for (const char* name : {"regular", "bold", "bold_wide", "big"}) {
    const std::string p = std::string(name) + ".";
    FontRecipe recipe;
    recipe.name = name;
    recipe.face = kv.Text(p + "face");
    recipe.size = static_cast<int>(kv.Number(p + "size", 18));
    recipe.line = static_cast<int>(kv.Number(p + "line", 28));
    // pad defaults to 3 here, not the 8 that FontRecipe starts with.
    recipe.pad = static_cast<int>(kv.Number(p + "pad", 3));
    recipe.first = static_cast<int>(kv.Number(p + "first", 0));
    recipe.outline = static_cast<int>(kv.Number(p + "outline", 0));
    recipe.texture = kv.Text(p + "texture");
    recipe.strokeTexture = kv.Text(p + "stroke_texture");
    recipe.descriptor = kv.Text(p + "descriptor");
    // A font missing any of the three names is reported and skipped, and the other fonts still
    // bake.
    if (recipe.face.empty() || recipe.texture.empty() || recipe.descriptor.empty()) {
      diag.Error(kv.Where(), std::string("font ") + name + " needs face, texture and descriptor");
      continue;
    }
    auto baker = std::make_unique<FontBaker>();
    // Bake has already reported its failure through diag, and a failed font adds nothing to the
    // pack.
    if (!baker->Bake(recipe, codes, diag)) continue;
    PackWriter& pack = gen.Pack("data/fonts");
    pack.Add(recipe.descriptor, baker->Descriptor());
    pack.Add(recipe.texture, baker->TexturePng());
    if (!recipe.strokeTexture.empty()) pack.Add(recipe.strokeTexture, baker->StrokePng());
    // The bakers are kept alive until Review, which reads their canvases.
    baked.push_back(std::move(baker));
  }
  std::vector<const FontBaker*> fonts;
  for (const auto& b : baked) fonts.push_back(b.get());
  Review(fonts);
}

void FontStep::Review(const std::vector<const FontBaker*>& fonts) const {
  if (gen.Options().review.empty()) return;
  for (const FontBaker* font : fonts) {
    // Only fonts that baked are listed, and a successful Bake always sets the texture.
    const Canvas& tex = *font->Texture();
    const bool outlined = font->Stroke() != nullptr;
    const int lines = 6;
    // Wide enough for the texture, with the stroke texture beside it when there is one, and never
    // narrower than 1100.
    const int w = std::max(1100, tex.Width() * (outlined ? 2 : 1) + 60);
    // Header, texture, gap, then six sample lines of line+8 pixels per texture, and a bottom
    // margin.
    const int h = 40 + tex.Height() + 40 + lines * (font->Recipe().line + 8) * (outlined ? 2 : 1) + 40;
    Canvas page(w, h);
    page.Fill({0.16, 0.12, 0.10, 1});
    page.Text(font->Recipe().name + " font: texture (white glyphs) and sample lines laid out box by box",
              "DejaVu Sans Bold 15px", 20, 10, 0, 0, {1, 1, 1, 1});
    page.Paint(tex, 20, 40);
    if (outlined) page.Paint(*font->Stroke(), 40 + tex.Width(), 40);
    const char* samples[lines] = {"Welcome, Player! Level complete! 0123456789 %:/?|x",
                                  "The quick brown fox jumps over the lazy dog.",
                                  "Съешь же ещё этих мягких французских булок.",
                                  "Remove all 4 gold tiles — Finish within 05:30",
                                  "ÉTÉ «Grand Master» FPS: 60 UPS:60 100%",
                                  "Exit  Players  Options  Help  Trophies"};
    double y = 60 + tex.Height();
    // The samples are drawn first with the plain texture, then again with the stroke texture if
    // there is one.
    for (const Canvas* texture : {font->Texture(), font->Stroke()}) {
      if (!texture) continue;
      for (const char* s : samples) {
        // A golden band behind the outlined sample shows the outline.
        if (texture == font->Stroke()) {
          cairo_rectangle(page.Cr(), 10, y, w - 20, font->Recipe().line);
          cairo_set_source_rgb(page.Cr(), 0.75, 0.62, 0.35);
          cairo_fill(page.Cr());
        }
        Sample(page, *font, *texture, s, 20, y);
        y += font->Recipe().line + 8;
      }
    }
    gen.WriteReview("font_" + font->Recipe().name + ".png", page.Png());
  }
}

}  // namespace datagen
