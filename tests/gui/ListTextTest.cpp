// The list box's lines drawn with the bitmap font, read back as the quads a
// renderer without a device was given.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>

#include "../font/FontFixture.h"
#include "font/KC_FONT.h"
#include "gui/KC_GUI_LISTBOX.h"
#include "render/KC_RENDER.h"

namespace {

using namespace KOR;

TEST(ListText, VisibleLinesGoDownOneLineHeightApartAndTheSelectionIsIndented) {
  KC_RENDER render;  // no device: the batch is kept for reading
  KS_TEXTURE glyphs{7, 128, 64};
  pugi::xml_document description;
  ASSERT_TRUE(description.load_string(FONT_TEST::fDescription(FONT_TEST::fTestGlyphs()).c_str()));
  KC_FONT font(description.child("font"), &glyphs, 600);

  KS_TEXTURE back{0, 200, 100};
  KS_TEXTURE bar{0, 60, 20};
  KC_GUI_LISTBOX list(1, &back, &bar, 4);
  list.fSetPos(300.0f, 200.0f, 0.0f);
  list.fSetLeftMargin(10);
  list.fSetUpperMargin(5);
  list.fSetIndent(6);
  for (const char* item : {"A", "B", "AB", "C", "BA"}) list.fAddItem(item);

  list.OnRenderOver();
  EXPECT_TRUE(FONT_TEST::fQuads(render).empty()) << "no font, no text";

  list.fSetFont(&font);
  list.m_selected = 1;
  list.OnRenderOver();
  const std::vector<FONT_TEST::Quad> quads = FONT_TEST::fQuads(render);
  ASSERT_EQ(quads.size(), 5u) << "four visible lines: A, B, AB, C";
  // Lines 0 and 2 both start with 'A', so their glyphs sit alike in the line.
  EXPECT_FLOAT_EQ(quads[2].y - quads[0].y, 2.0f * static_cast<float>(list.fGetLineHeight()));
  EXPECT_FLOAT_EQ(quads[1].x - quads[0].x, 6.0f) << "the selected line is indented";
  EXPECT_FLOAT_EQ(quads[0].x, quads[2].x);
  EXPECT_FLOAT_EQ(quads[2].x, 210.0f) << "the panel's left edge (200) plus the margin";
}

}  // namespace
