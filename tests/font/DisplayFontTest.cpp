// A string drawn in a real window: its glyphs land where the layout puts
// them, tinted, with the texture's transparent parts left out, in one batch.
#include <pugixml.hpp>

#include <vector>

#include "FontFixture.h"
#include "font/KC_FONT.h"
#include "render/DisplayFixture.h"

namespace {

using KOR::TEST::fSameRgb;

class FontDisplay : public KOR::TEST::DisplayTest {};

TEST_F(FontDisplay, StringDrawsItsGlyphsInOneBatch) {
  // A 32 x 16 atlas: 'A' a solid 10 x 16 box, 'B' a 12 x 16 box with a
  // transparent stripe in its columns 4 to 7, the space transparent.
  constexpr int kWidth = 32;
  constexpr int kHeight = 16;
  std::vector<uint32_t> atlas(kWidth * kHeight, 0x00000000u);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < 22; ++x) {
      const bool stripe = x >= 14 && x < 18;
      if (!stripe) atlas[static_cast<size_t>(y * kWidth + x)] = 0xFFFFFFFFu;
    }
  }
  KOR::KS_TEXTURE* texture = fTexture(kWidth, kHeight, atlas);
  ASSERT_NE(texture, nullptr);
  pugi::xml_document description;
  ASSERT_TRUE(description.load_string(
      FONT_TEST::fDescription({{1, 0, 0, 0, 0, 0}, {'A', 0, 0, 10, 16, 0}, {'B', 10, 0, 12, 16, 0}, {' ', 22, 0, 6, 16, 0}})
          .c_str()));
  KOR::KC_FONT font(description.child("font"), texture, 64);
  font.letterSpacing = 2;
  font.fSetColor(0xFFFF0000u);

  m_render->fSetClearColor(KOR::KS_COLOR(0xFF000000u));
  ASSERT_EQ(m_render->fBeginScene(), 1);
  font.Render(100.0f, 50.0f, u"A?B");  // '?' is not in the font: no gap
  EXPECT_EQ(m_render->fGetDrawCount(), 2);
  EXPECT_EQ(m_render->fGetBatchCount(), 0);

  EXPECT_TRUE(fSameRgb(fScreenPixel(105, 58), 0xFF0000));  // inside A
  EXPECT_TRUE(fSameRgb(fScreenPixel(111, 58), 0x000000));  // the spacing after A
  EXPECT_TRUE(fSameRgb(fScreenPixel(113, 58), 0xFF0000));  // B starts at 112
  EXPECT_TRUE(fSameRgb(fScreenPixel(117, 58), 0x000000));  // B's transparent stripe
  EXPECT_TRUE(fSameRgb(fScreenPixel(122, 58), 0xFF0000));
  EXPECT_TRUE(fSameRgb(fScreenPixel(125, 58), 0x000000));  // past B
  EXPECT_TRUE(fSameRgb(fScreenPixel(105, 67), 0x000000));  // below the line
  EXPECT_EQ(m_render->fGetBatchCount(), 1);  // the whole string in one device draw
  EXPECT_EQ(m_render->fEndScene(), 0);
}

}  // namespace
