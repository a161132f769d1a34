// Text layout as numbers: the quads a string becomes on a renderer without a
// device.
//   loading ........... glyphs, rectangles, counts, the shared hot spot
//   placing ........... pens, spacing, alignment, lines, size, missing glyphs
//   measuring ......... line lengths and counts
//   formatting ........ formatted drawing, capacity, text in a transform
//   batching .......... a string is one run of quads
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <climits>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "font/KC_FONT.h"
#include "render/KC_SPRITE.h"

using FONT_TEST::Quad;
using KOR::KC_FONT;

namespace {

class FontLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(document.load_string(FONT_TEST::fDescription(FONT_TEST::fTestGlyphs()).c_str()));
    font = std::make_unique<KC_FONT>(document.child("font"), &texture, 600);
    font->letterSpacing = 2;
  }
  std::vector<Quad> quads() const { return FONT_TEST::fQuads(render); }
  std::vector<float> xs() const {
    std::vector<float> out;
    for (const Quad& q : quads()) out.push_back(q.x);
    return out;
  }

  KOR::KC_RENDER render;  // no device: the batch is kept for reading
  KOR::KS_TEXTURE texture{7, 128, 64};
  pugi::xml_document document;
  std::unique_ptr<KC_FONT> font;
};

// --- loading -------------------------------------------------------------------------

TEST_F(FontLayout, LoadReadsEveryGlyphAndItsRectangle) {
  EXPECT_EQ(font->fGetLetterCount(), 16);
  EXPECT_EQ(font->fGetLineHeight(), 20);
  EXPECT_EQ(font->fGetCharWidth(), 20);
  EXPECT_EQ(font->fGetHotSpot(), KETEC::HOT_TOP_LEFT);
  EXPECT_EQ(font->fGetCapacity(), 600);
  const KOR::KS_LETTER* b = font->fGetLetter('B');
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->left, 10.0f / 128.0f);
  EXPECT_FLOAT_EQ(b->right, 22.0f / 128.0f);
  EXPECT_FLOAT_EQ(b->top, 0.0f);
  EXPECT_FLOAT_EQ(b->bottom, 16.0f / 64.0f);
  EXPECT_EQ(font->fGetLetter('5')->top, 20.0f / 64.0f);
  EXPECT_EQ(font->fGetLetter('A')->xoffset, 1);  // kept, not applied
  EXPECT_EQ(font->fGetFirstLetter()->id, 1);
  EXPECT_EQ(font->fGetLetter('z'), nullptr);
  EXPECT_EQ(font->fGetLetterWidth('z'), 0);
  EXPECT_EQ(font->fGetSprite()->fGetTexture(), &texture);

  font->letterSpacing = -8;
  EXPECT_EQ(font->Load(document.child("font"), &texture), 1);
  EXPECT_EQ(font->letterSpacing, 0);  // Load starts spacing afresh
}

TEST_F(FontLayout, SharedHotSpotIsHalfTheFirstGlyphInWholePixels) {
  // The first glyph (code 32 here) is 7 x 15: every glyph is drawn 3, 7 up and left.
  const std::string xml =
      FONT_TEST::fDescription({{'A', 0, 0, 10, 16, 0}, {' ', 20, 0, 7, 15, 0}, {'B', 30, 0, 12, 16, 0}});
  pugi::xml_document other;
  ASSERT_TRUE(other.load_string(xml.c_str()));
  KC_FONT hot(other.child("font"), &texture, 64);
  hot.Render(100.0f, 50.0f, u"AB");
  ASSERT_EQ(quads().size(), 2u);
  EXPECT_FLOAT_EQ(quads()[0].x, 97.0f);
  EXPECT_FLOAT_EQ(quads()[0].y, 43.0f);
  EXPECT_FLOAT_EQ(quads()[1].x, 107.0f);
}

TEST_F(FontLayout, CountsThatDisagreeAreLoggedAndARepeatedCodeReplaces) {
  std::vector<FONT_TEST::Glyph> glyphs = FONT_TEST::fTestGlyphs();
  glyphs.push_back({'A', 50, 0, 11, 16, 0});
  pugi::xml_document other;
  ASSERT_TRUE(other.load_string(FONT_TEST::fDescription(glyphs, 20, 16).c_str()));
  testing::internal::CaptureStdout();
  KC_FONT repeated(other.child("font"), &texture, 64);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "\n Count chars 17 not concide with chars count");
  EXPECT_EQ(repeated.fGetLetterWidth('A'), 11);
}

TEST_F(FontLayout, DescriptionWithoutGlyphsDrawsNothing) {
  pugi::xml_document empty;
  ASSERT_TRUE(empty.load_string(FONT_TEST::fDescription({}).c_str()));
  testing::internal::CaptureStdout();
  KC_FONT none(empty.child("font"), &texture, 64);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "\nerror loading font");
  EXPECT_EQ(none.Load(empty.child("font"), &texture), -1);
  none.Render(10.0f, 10.0f, u"AB");
  none.fRender(10.0f, 10.0f, "%d", 12);
  EXPECT_EQ(render.fGetDrawCount(), 0);
  EXPECT_EQ(none.fGetFirstLetter(), nullptr);
  EXPECT_EQ(none.GetLineLen(u"AB"), 0);
}

TEST_F(FontLayout, FileNameEntryPointsAreRefused) {
  testing::internal::CaptureStderr();
  KC_FONT byName("fonts/regular.fnt", 64);
  const std::string box = testing::internal::GetCapturedStderr();
  EXPECT_NE(box.find("Bad way creation font"), std::string::npos);
  EXPECT_NE(box.find("framework/PRIMITIVES/KC_FONT"), std::string::npos);
  byName.Render(0.0f, 0.0f, u"AB");
  EXPECT_EQ(render.fGetDrawCount(), 0);
  // The program stops (its log line goes to standard output, which the
  // death check does not see).
  EXPECT_DEATH(byName.Load("fonts/regular.fnt"), "");
}

// A description may come with any numbers: each is kept to a range, and
// what is worked out from them stays in range too (the sanitizer build
// catches an overflow here).
TEST_F(FontLayout, HostileNumbersAreKeptToRangesAndSumsDoNotOverflow) {
  const std::string text =
      "<font><common lineHeight=\"2147483647\"/><chars count=\"2\">"
      "<char id=\"65\" x=\"2147483647\" y=\"-2147483648\" width=\"2147483647\" height=\"2147483647\" "
      "xoffset=\"-2147483648\" yoffset=\"2147483647\"/>"
      "<char id=\"66\" x=\"5\" y=\"6\" width=\"7\" height=\"8\"/></chars></font>";
  pugi::xml_document hostile;
  ASSERT_TRUE(hostile.load_string(text.c_str()));
  KC_FONT big(hostile.child("font"), &texture, 600);
  const KOR::KS_LETTER* a = big.fGetLetter('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width, 8192);
  EXPECT_EQ(a->height, 8192);
  EXPECT_EQ(a->xoffset, -8192);
  EXPECT_FLOAT_EQ(a->left, 65535.0f / 128.0f);
  EXPECT_FLOAT_EQ(a->top, 0.0f);
  EXPECT_EQ(big.fGetLineHeight(), 8192);
  const KOR::KS_LETTER* b = big.fGetLetter('B');
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->right, 12.0f / 128.0f) << "ordinary values are as they were";

  big.letterSpacing = 1 << 20;
  const std::string narrow(300000, 'A');
  const std::u16string wide(300000, u'A');
  const std::u16string lines(300000, u'\n');
  EXPECT_EQ(big.GetLineLen(narrow.c_str()), INT_MAX);
  EXPECT_EQ(big.GetLineLen(wide.c_str()), INT_MAX);
  EXPECT_EQ(big.fGetLineLenPix(wide.c_str()), INT_MAX);
  big.fSetHotSpot(KETEC::HOT_TOP_CENTER);
  EXPECT_GT(big.GetSpeshalOffsetY(lines.c_str()), 0.0f);
  big.Render(0.0f, 0.0f, wide.substr(0, 1000).c_str());
}

// --- placing -----------------------------------------------------------------------------

TEST_F(FontLayout, PenAdvancesByGlyphWidthPlusSpacing) {
  font->Render(100.0f, 50.0f, u"AB");
  const std::vector<Quad> q = quads();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[0].x, 100.0f);
  EXPECT_FLOAT_EQ(q[1].x, 112.0f);
  EXPECT_FLOAT_EQ(q[0].y, 52.0f);  // yoffset 2 applies
  EXPECT_FLOAT_EQ(q[1].y, 50.0f);
  EXPECT_FLOAT_EQ(q[0].width, 10.0f);
  EXPECT_FLOAT_EQ(q[1].width, 12.0f);
  EXPECT_FLOAT_EQ(q[1].height, 16.0f);
  EXPECT_FLOAT_EQ(q[1].u0, 10.0f / 128.0f);
  EXPECT_FLOAT_EQ(q[1].u1, 22.0f / 128.0f);
}

TEST_F(FontLayout, AlignmentByHotSpotKind) {
  // "AB" is 26 pixels wide with the spacing; one line is 20 high.
  struct Case {
    KETEC::HOT_SPOT kind;
    float wideX, narrowX, y;  // first glyph (B's y: no yoffset)
  };
  const Case cases[] = {
      {KETEC::HOT_TOP_LEFT, 100, 100, 50},      {KETEC::HOT_CENTER, 87, 87, 45},
      {KETEC::HOT_TOP_CENTER, 87, 87, 60},      {KETEC::HOT_BOTTOM_CENTER, 87, 87, 50},
      {KETEC::HOT_TOP_RIGHT, 74, 100, 50},      {KETEC::HOT_BOTTOM_RIGHT, 74, 100, 50},
      {KETEC::HOT_RIGHT_CENTER, 74, 74, 45},    {KETEC::HOT_LEFT_CENTER, 100, 100, 45},
      {KETEC::HOT_BOTTOM_LEFT, 100, 100, 50},
  };
  for (const Case& c : cases) {
    font->fSetHotSpot(c.kind);
    font->Render(100.0f, 50.0f, u"AB");
    font->Render(100.0f, 50.0f, "AB");
    const std::vector<Quad> q = quads();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_FLOAT_EQ(q[0].x, c.wideX) << c.kind;
    EXPECT_FLOAT_EQ(q[1].y, c.y) << c.kind;
    EXPECT_FLOAT_EQ(q[2].x, c.narrowX) << c.kind;
    EXPECT_FLOAT_EQ(q[3].y, c.y) << c.kind;
    render.Render();
  }
}

TEST_F(FontLayout, VerticalDivisorAndLineBreaks) {
  font->fSetHotSpot(KETEC::HOT_CENTER);
  font->Render(100.0f, 50.0f, u"AB\nC");
  // Two lines move the block up by 2 x 40 / 4; each line is centred on its own.
  std::vector<Quad> q = quads();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_FLOAT_EQ(q[1].y, 30.0f);
  EXPECT_FLOAT_EQ(q[2].x, 100.0f - 5.0f);  // "C": 8 + 2 wide
  EXPECT_FLOAT_EQ(q[2].y, 50.0f + 4.0f);   // the next line, yoffset 4
  render.Render();

  font->verticalDivisor = 3.0f;
  font->Render(100.0f, 50.0f, u"B");
  font->Render(100.0f, 50.0f, u"B\nB");
  font->Render(100.0f, 50.0f, "B\nB");
  q = quads();
  EXPECT_NEAR(q[0].y, 50.0f - 20.0f / 3.0f, 1e-4);  // one line is not truncated
  EXPECT_FLOAT_EQ(q[1].y, 50.0f - 26.0f);            // trunc(2 x 40 / 3)
  EXPECT_FLOAT_EQ(q[3].y, 50.0f - 13.0f);            // narrow: trunc(40 / 3) for any count
}

TEST_F(FontLayout, MissingGlyphLeavesNoGapInWideTextAndTheSpacingInNarrow) {
  font->Render(100.0f, 50.0f, u"AxB");
  font->Render(100.0f, 50.0f, "AxB");
  EXPECT_EQ(xs(), (std::vector<float>{100, 112, 100, 114}));
}

TEST_F(FontLayout, SizeScalesAdvanceOffsetsAndHotSpot) {
  font->fSetSize(2.0f);
  EXPECT_FLOAT_EQ(font->fGetSize(), 2.0f);
  font->Render(100.0f, 50.0f, u"AB");
  const std::vector<Quad> q = quads();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[1].x, 124.0f);
  EXPECT_FLOAT_EQ(q[0].y, 54.0f);
  EXPECT_FLOAT_EQ(q[0].width, 20.0f);
  EXPECT_EQ(font->fGetLineLenPix(u"AB"), 52);
  font->fSetHotSpot(KETEC::HOT_TOP_RIGHT);
  EXPECT_EQ(font->GetSpeshalOffsetX(u"AB"), -52);
  EXPECT_EQ(font->GetSpeshalOffsetX("AB"), 0);
}

TEST_F(FontLayout, ColourTintsEveryCorner) {
  font->fSetColor(0xFF112233u);
  EXPECT_EQ(font->fGetColor(), 0xFF112233u);
  font->Render(0.0f, 0.0f, u"ABC");
  for (int i = 0; i < render.fGetBatchVertexCount(); ++i)
    EXPECT_EQ(static_cast<uint32_t>(render.fGetBatchVertices()[i].color), 0xFF112233u);
}

// --- measuring ------------------------------------------------------------------------------

TEST_F(FontLayout, LineLengthsAndCounts) {
  EXPECT_EQ(font->fGetLineLenPix(u"AB\nCCC"), 26);
  EXPECT_EQ(font->fGetLineLenPix(u"AxB"), 26);
  EXPECT_EQ(font->GetLineLen(u"AB\nC"), 4 * 22);  // rough: every character, line breaks too
  EXPECT_EQ(font->GetLineLen("AB\nCCC"), 26);
  EXPECT_EQ(font->GetLineLen("AxB"), 26);
  EXPECT_EQ(font->GetStringLen("AB\nCCC"), 2);
  EXPECT_EQ(font->GetStringLen("ABC"), 3);
  EXPECT_EQ(font->GetLinesCount(u"A\nB\n"), 3);
  EXPECT_EQ(font->GetLinesCount("AB"), 1);
  font->fSetHotSpot(KETEC::HOT_CENTER);
  EXPECT_EQ(font->GetSpeshalOffsetX(u"ABC"), -18);
  EXPECT_FLOAT_EQ(font->GetSpeshalOffsetY(u"A"), -5.0f);
  EXPECT_FLOAT_EQ(font->GetSpeshalOffsetY("A\nB"), -10.0f);

  // At size 1.5 the width is counted in whole pixels after every glyph:
  // 19.5 -> 19, then 19 + 22.5 -> 41 (not 42).
  font->letterSpacing = 3;
  font->fSetSize(1.5f);
  EXPECT_EQ(font->fGetLineLenPix(u"AB"), 41);
}

// --- formatting -----------------------------------------------------------------------------

TEST_F(FontLayout, FormattedDrawingAndItsCapacity) {
  font->fRender(0.0f, 0.0f, u"%d%%", 42);
  EXPECT_EQ(render.fGetDrawCount(), 3);
  font->fRender(0.0f, 0.0f, "%d%%", 42);
  EXPECT_EQ(render.fGetDrawCount(), 6);

  pugi::xml_document same;
  ASSERT_TRUE(same.load_string(FONT_TEST::fDescription(FONT_TEST::fTestGlyphs()).c_str()));
  KC_FONT small(same.child("font"), &texture, 8);
  render.Render();
  const int before = render.fGetDrawCount();
  small.fRender(0.0f, 0.0f, u"%d", 1234567890);  // 7 characters and the end
  EXPECT_EQ(render.fGetDrawCount() - before, 7);
  small.fRender(0.0f, 0.0f, "%d", 1234567890);  // size - 4 characters
  EXPECT_EQ(render.fGetDrawCount() - before, 7 + 4);
}

TEST_F(FontLayout, TextInATransformIsPlacedByItAndFormatted) {
  KOR::KS_TRANSFORM3 parent;
  parent.fSetPos(300.0f, 200.0f, 0.0f);
  font->fRenderInTransform(&parent, KETEC::HOT_TOP_CENTER, u"50%%");
  // "50%" is 7 + 2 + 7 + 2 + 9 + 2 = 29 wide: centred, from 300 - 14.
  EXPECT_EQ(xs(), (std::vector<float>{286, 295, 304}));
  EXPECT_FLOAT_EQ(quads()[0].y, 200.0f + 10.0f);
  EXPECT_EQ(font->fGetHotSpot(), KETEC::HOT_TOP_LEFT);  // put back
  EXPECT_EQ(font->fGetSprite()->fGetTransform()->parent, nullptr);

  // No arguments are read for a stray conversion: it shows as written.
  render.Render();
  font->fRenderInTransform(&parent, KETEC::HOT_TOP_LEFT, u"5%s");
  EXPECT_EQ(render.fGetDrawCount(), 3 + 2);  // '5' and '%'; no 's' in this font
}

// --- batching --------------------------------------------------------------------------------

TEST_F(FontLayout, AStringIsOneRunOfQuadsAndOneBatch) {
  std::u16string text;
  for (int i = 0; i < 200; ++i) text += u"ABC 0123456789%"[i % 15];
  font->Render(10.0f, 10.0f, text.c_str());
  EXPECT_EQ(render.fGetDrawCount(), 200);
  EXPECT_EQ(render.fGetBatchVertexCount(), 800);
  EXPECT_EQ(render.fGetBatchCount(), 0);
  render.Render();
  EXPECT_EQ(render.fGetBatchCount(), 1);
  EXPECT_EQ(render.fGetStateChangeCount(), 1);
}

}  // namespace
