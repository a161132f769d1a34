// The bitmap fonts: descriptors the font loader reads (first child a char,
// a count that matches, the alignment glyph first), boxes inside their
// textures, a visible space, and every character the game draws.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>

#include "DataSet.h"

using datagen_test::DataSet;

namespace {

// A glyph's rectangle in texture pixels, taken from the char element's x, y, width and height
// attributes.
struct Box {
  int x, y, w, h;
};

// Looks up the descriptor and the texture with DataSet::Find, which searches every pack, and
// returns an empty map if either is missing. Otherwise it sets line to the lineHeight of common
// and records each char's box by id. It also checks that the texture is at most 2048 on each side,
// that every box lies inside it, and that the char count matches the count attribute.
std::map<int, Box> ReadFont(const std::string& fnt, const std::string& png, int& line) {
  std::map<int, Box> glyphs;
  const std::string* desc = DataSet::Get().Find(fnt);
  const std::string* tex = DataSet::Get().Find(png);
  EXPECT_TRUE(desc && tex) << fnt;
  if (!desc || !tex) return glyphs;
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_buffer(desc->data(), desc->size()));
  pugi::xml_node font = doc.child("font");
  line = font.child("common").attribute("lineHeight").as_int();
  pugi::xml_node chars = font.child("chars");
  EXPECT_STREQ(chars.first_child().name(), "char");
  int count = 0, tw = 0, th = 0;
  EXPECT_TRUE(datagen_test::PngSize(*tex, tw, th));
  EXPECT_LE(tw, 2048);
  EXPECT_LE(th, 2048);
  // The loop starts at the first child whatever its name and then steps only over char siblings,
  // so the name check above is what makes the first one counted a char.
  for (pugi::xml_node c = chars.first_child(); c; c = c.next_sibling("char")) {
    ++count;
    Box b{c.attribute("x").as_int(), c.attribute("y").as_int(), c.attribute("width").as_int(),
          c.attribute("height").as_int()};
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= tw && b.y + b.h <= th) << fnt << " char " << c.attribute("id").value();
    EXPECT_EQ(c.attribute("yoffset").as_int(), 0);
    // If an id appears twice, the later box replaces the earlier one, but both were counted, so
    // the map can hold fewer glyphs than count.
    glyphs[c.attribute("id").as_int()] = b;
  }
  EXPECT_EQ(count, chars.attribute("count").as_int()) << fnt;
  return glyphs;
}

}  // namespace

// pad is the width each drawn glyph must exceed; for regular, 8 means a width of 9 or more. Bold
// and bold_wide are each tried with their plain and stroke textures against one shared descriptor.
TEST(DatagenFonts, DescriptorsTexturesAndGlyphSets) {
  struct Font {
    const char* fnt;
    const char* png;
    int pad;
  };
  const Font fonts[] = {{"data/fonts/regular.fnt", "data/fonts/regular.png", 8},
                        {"data/fonts/bold.fnt", "data/fonts/bold.png", 3},
                        {"data/fonts/bold.fnt", "data/fonts/bold_stroke.png", 3},
                        {"data/fonts/bold_wide.fnt", "data/fonts/bold_wide.png", 6},
                        {"data/fonts/bold_wide.fnt", "data/fonts/bold_wide_stroke.png", 6},
                        {"data/fonts/big.fnt", "data/fonts/big.png", 3}};
  for (const Font& f : fonts) {
    SCOPED_TRACE(f.png);
    int line = 0;
    const auto glyphs = ReadFont(f.fnt, f.png, line);
    // An ASSERT here ends the whole test, not just this font.
    ASSERT_FALSE(glyphs.empty());
    // The alignment glyph: lowest code, no width, so it never moves the pen.
    EXPECT_EQ(glyphs.begin()->first, 1);
    EXPECT_EQ(glyphs.begin()->second.w, 0);
    EXPECT_GT(line, 0);
    // A space must advance the pen.
    ASSERT_TRUE(glyphs.count(32));
    EXPECT_GT(glyphs.at(32).w, f.pad);
    for (int c = 33; c <= 126; ++c) {
      ASSERT_TRUE(glyphs.count(c)) << c;
      EXPECT_GT(glyphs.at(c).w, f.pad) << c;
      // Since ReadFont requires yoffset 0, every printable ASCII glyph must fill the full line
      // height.
      EXPECT_EQ(glyphs.at(c).h, line) << c;
    }
    // The Cyrillic capitals and small letters А to я, with Ё and ё checked next.
    for (int c = 0x410; c <= 0x44F; ++c) EXPECT_TRUE(glyphs.count(c)) << c;
    EXPECT_TRUE(glyphs.count(0x401) && glyphs.count(0x451));
    // Players type their names in German, French and Spanish too.
    for (int c : {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF, 0xC0, 0xC2, 0xC7, 0xC9, 0xC8, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4,
                  0xD9, 0xDB, 0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF9, 0xFB, 0xFF, 0x152, 0x153,
                  0x178, 0xC1, 0xCD, 0xD1, 0xD3, 0xDA, 0xE1, 0xED, 0xF1, 0xF3, 0xFA, 0xA1, 0xBF}) {
      EXPECT_TRUE(glyphs.count(c)) << c;
      if (glyphs.count(c)) {
        EXPECT_GT(glyphs.at(c).w, f.pad) << c;
      }
    }
  }
}

// Outlined text is drawn with the bold descriptor, so each stroke texture must match its plain
// texture's size while being a different image.
TEST(DatagenFonts, BoldAndOutlinedTexturesShareOneLayout) {
  for (const char* name : {"bold", "bold_wide"}) {
    SCOPED_TRACE(name);
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const std::string* bold = DataSet::Get().Find(std::string("data/fonts/") + name + ".png");
    const std::string* stroke = DataSet::Get().Find(std::string("data/fonts/") + name + "_stroke.png");
    ASSERT_TRUE(bold && stroke);
    ASSERT_TRUE(datagen_test::PngSize(*bold, w1, h1));
    ASSERT_TRUE(datagen_test::PngSize(*stroke, w2, h2));
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(h1, h2);
    EXPECT_NE(*bold, *stroke);
  }
}
