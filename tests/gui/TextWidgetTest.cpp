// The text widgets: what typing lets into a line box, its length and width
// limits, focus, the fixed-cell text box's limit, and label texts that look
// like formats.
#include <gtest/gtest.h>

#include <SDL.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "../font/FontFixture.h"
#include "GuiFixture.h"
#include "font/KC_FONT.h"
#include "gui/KC_GUI_LABEL.h"
#include "gui/KC_GUI_LINEBOX.h"
#include "gui/KC_GUI_TEXTBOX.h"
#include "gui/KC_GUI_WLABEL.h"
#include "gui/KorTypedText.h"
#include "input/KWndProc.h"
#include "render/KC_RENDER.h"

namespace {

using namespace KOR;
using gui_test::LEFT;

class TextWidgets : public gui_test::GuiStep {
 protected:
  void SetUp() override {
    GuiStep::SetUp();
    ASSERT_TRUE(description.load_string(FONT_TEST::fDescription(FONT_TEST::fTestGlyphs()).c_str()));
    font = std::make_unique<KC_FONT>(description.child("font"), &glyphs, 600);
  }
  // A line box centred at (200, 100) whose input area is `areaWidth` wide.
  std::unique_ptr<KC_GUI_LINEBOX> lineBox(int areaWidth) {
    back = KS_TEXTURE{0, areaWidth + 8, 40};
    auto box = std::make_unique<KC_GUI_LINEBOX>(1, &back, font.get());
    box->fSetPos(200.0f, 100.0f, 0.0f);
    return box;
  }
  void focus(KC_GUI_LINEBOX& box) {
    mouse(200, 100);
    press(LEFT);
    box.fKeyDown();
    endStep();
  }
  // One key-down with the unit it typed; the box's answer.
  KS_GUI_EVENT* type(KC_GUI_LINEBOX& box, int key, char16_t unit) {
    input.lastKey = key;
    input.typedChar[0] = unit;
    input.keys[key] = 1;
    KS_GUI_EVENT* answer = box.fKeyDown();
    endStep();
    return answer;
  }

  KS_TEXTURE glyphs{7, 128, 64};
  KS_TEXTURE back{0, 108, 40};
  pugi::xml_document description;
  std::unique_ptr<KC_FONT> font;
};

TEST_F(TextWidgets, TypedUnitsThatAreControlsSurrogateHalvesOrMissingFromTheFontAreRefused) {
  struct Case {
    int key;
    char16_t unit;
    bool accepted;
    const char* what;
  };
  const Case cases[] = {
      {65, u'A', true, "a letter of the font"},
      {53, u'%', true, "a percent sign of the font"},
      {65, 1, false, "Ctrl+A (the font even has a glyph 1)"},
      {90, 26, false, "Ctrl+Z"},
      {9, 9, false, "Tab"},
      {13, u'A', false, "a system key"},
      {65, 0x7F, false, "DEL"},
      {65, 0x85, false, "a C1 control"},
      {65, 0xD83D, false, "a lone high surrogate"},
      {65, 0xDE00, false, "a lone low surrogate"},
      {90, u'Z', false, "a letter the font lacks"},
      {65, 0, false, "no unit"},
  };
  for (const Case& c : cases) {
    auto box = lineBox(400);
    focus(*box);
    KS_GUI_EVENT* answer = type(*box, c.key, c.unit);
    EXPECT_EQ(answer != nullptr, c.accepted) << c.what;
    EXPECT_EQ(box->fGetText().size(), c.accepted ? 1u : 0u) << c.what;
    if (c.accepted) {
      EXPECT_EQ(answer->event, GUI_EVENT_CHANGE) << c.what;
    }
  }
}

TEST_F(TextWidgets, TextStaysTwoGlyphsClearOfTheEdgeWithinItsLimitAndTheCap) {
  auto box = lineBox(100);
  focus(*box);
  // 'A' is 10 wide: the text may grow while its width + 20 stays below 100.
  for (int i = 0; i < 12; ++i) type(*box, 65, u'A');
  EXPECT_EQ(box->fGetText(), u"AAAAAAAA");

  auto limited = lineBox(400);
  limited->fSetMaxLen(3);
  focus(*limited);
  for (int i = 0; i < 5; ++i) type(*limited, 66, u'B');
  EXPECT_EQ(limited->fGetText(), u"BBB");

  // Unlimited still stops at the cap, however wide the area.
  auto wide = lineBox(100000);
  focus(*wide);
  for (int i = 0; i < GUI::kTextCap + 10; ++i) type(*wide, 49, u'1');
  EXPECT_EQ(wide->fGetText().size(), static_cast<size_t>(GUI::kTextCap));
  EXPECT_FALSE(wide->fSetText(std::u16string(GUI::kTextCap + 1, u'1')));
  EXPECT_FALSE(wide->fSetText(u"A\x01" u"B")) << "a control character never gets in";
}

TEST_F(TextWidgets, ForbiddenUnitsEditingKeysFocusAndSetText) {
  auto box = lineBox(100);
  box->fSetForbiddenSymbols(u" ");
  focus(*box);
  EXPECT_EQ(type(*box, 32, u' '), nullptr) << "a forbidden space raises nothing";
  EXPECT_TRUE(box->fIsEmpty());

  type(*box, 65, u'A');
  type(*box, 66, u'B');
  type(*box, 37, 0);  // Left
  type(*box, 67, u'C');
  EXPECT_EQ(box->fGetText(), u"ACB");
  type(*box, 8, 0);  // Backspace
  type(*box, 46, 0);  // Delete
  EXPECT_EQ(box->fGetText(), u"A");

  EXPECT_FALSE(box->fSetText(u"BBBBBBBBBB")) << "120 pixels do not fit 100";
  EXPECT_EQ(box->fGetText(), u"A");
  EXPECT_TRUE(box->fSetText(u"BB"));
  EXPECT_EQ(box->fGetCarryPosition(), 0);

  // Focused, the caret blinks; a click outside the area takes focus away
  // and the caret goes out.
  sfDt = 0.1f;
  box->fSetCarryBlinkTime(0.5f);
  box->fUpdate();
  EXPECT_TRUE(box->fGetCarryVisible());
  mouse(600, 600);
  press(LEFT);
  EXPECT_EQ(box->fKeyDown(), nullptr);
  EXPECT_FALSE(box->fGetFocus());
  box->fUpdate();
  EXPECT_FALSE(box->fGetCarryVisible());
  sfDt = 0.0f;
}

// Keys as the window system sends them, through the real pump, in the main
// loop's order: the field's key-down pass (the game's update), the step's
// end, then the pump. However the keys fall into steps, every character
// reaches the field in order.
TEST_F(TextWidgets, EveryKeyOfAStepReachesTheLineBoxThroughTheWindowsEvents) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  struct Key {
    bool down;
    SDL_Keycode sym;
    SDL_Scancode scan;
  };
  auto press = [](SDL_Keycode sym, SDL_Scancode scan) { return Key{true, sym, scan}; };
  auto release = [](SDL_Keycode sym, SDL_Scancode scan) { return Key{false, sym, scan}; };
  const Key shiftDown = press(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), shiftUp = release(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
  const Key aDown = press(SDLK_a, SDL_SCANCODE_A), aUp = release(SDLK_a, SDL_SCANCODE_A);
  const Key bDown = press(SDLK_b, SDL_SCANCODE_B), bUp = release(SDLK_b, SDL_SCANCODE_B);
  const Key cDown = press(SDLK_c, SDL_SCANCODE_C), cUp = release(SDLK_c, SDL_SCANCODE_C);
  const Key spaceDown = press(SDLK_SPACE, SDL_SCANCODE_SPACE), spaceUp = release(SDLK_SPACE, SDL_SCANCODE_SPACE);
  const Key oneDown = press(SDLK_1, SDL_SCANCODE_1), oneUp = release(SDLK_1, SDL_SCANCODE_1);
  const Key twoDown = press(SDLK_2, SDL_SCANCODE_2), twoUp = release(SDLK_2, SDL_SCANCODE_2);
  const Key backDown = press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE),
            backUp = release(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  // The test font has capitals, the space and digits only. "AB C12" with a
  // mistake taken back: C is released after Shift, and 1 follows Shift's
  // release at once (a symbol would not be in the font).
  const std::vector<Key> keys = {shiftDown, aDown, aUp,    bDown,    bUp,  shiftUp, spaceDown, spaceUp, shiftDown,
                                 bDown,     bUp,   backDown, backUp, cDown, shiftUp, cUp,      oneDown, twoDown,
                                 oneUp,     twoUp};
  auto pushKey = [](const Key& k) {
    SDL_Event e{};
    e.type = k.down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = k.down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k.sym;
    e.key.keysym.scancode = k.scan;
    e.key.keysym.mod = KMOD_NONE;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  // Keys per step: one at a time (a slow typist), bursts of two, three and
  // seven, and everything in one slow frame.
  for (size_t perStep : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, keys.size()}) {
    SCOPED_TRACE(perStep);
    auto box = lineBox(400);
    focus(*box);
    for (size_t i = 0; i < keys.size(); i += perStep) {
      box->fKeyDown();
      endStep();
      for (size_t k = i; k < std::min(keys.size(), i + perStep); ++k) pushKey(keys[k]);
      KWndProc(&input, nullptr);
    }
    box->fKeyDown();
    endStep();
    EXPECT_EQ(box->fGetText(), u"AB C12");
    EXPECT_EQ(box->fGetCarryPosition(), 6);
  }
  SDL_Quit();
}

TEST_F(TextWidgets, TextBoxLengthFollowsWidthIndentAndCellAndNeverDividesByZero) {
  // The test font's line height, 20, is the cell width.
  KS_TEXTURE box200{0, 200, 40};
  KC_GUI_TEXTBOX box(2, font.get(), &box200);
  EXPECT_EQ(box.fGetMaxLen(), 9) << "(200 - 2 * 10) / 20";
  EXPECT_EQ(box.fGetTextC(), nullptr);
  EXPECT_EQ(box.fGetTextS(), nullptr);

  box.fSetIndent(0);
  EXPECT_EQ(box.fGetMaxLen(), 10) << "no indent, no margin";
  box.fSetLetterOffset(-20);
  EXPECT_EQ(box.fGetMaxLen(), 0) << "a cell of no width holds nothing";
  box.fSetLetterOffset(-40);
  EXPECT_EQ(box.fGetMaxLen(), 0);
  EXPECT_EQ(box.fAddElementBack(u'A'), 1);
  // The caret lookup divides by the cell too.
  mouse(0, 0);
  press(LEFT);
  box.fUpdate();
  endStep();

  box.fSetLetterOffset(0);
  box.fSetIndent(20);
  box.fSetText("AB\x01" "C%");
  ASSERT_NE(box.fGetTextC(), nullptr);
  EXPECT_STREQ(box.fGetTextC(), "ABC%") << "the control byte is left out";

  KC_GUI_TEXTBOX none(3, nullptr, &box200);
  EXPECT_EQ(none.fGetMaxLen(), 0);
  EXPECT_EQ(none.fAddElementBack(u'A'), 1);
}

TEST_F(TextWidgets, LabelTextsThatLookLikeFormatsAreDrawnAsText) {
  KC_RENDER render;  // no device: the quads stay readable
  // Run as a format, %n would write through a missing argument and %s read
  // one; drawn as text, only the percent signs have glyphs.
  KC_GUI_LABEL label(4, font.get(), "%n%s%s%n");
  label.fSetPos(10.0f, 10.0f, 0.0f);
  label.fRender();
  EXPECT_EQ(FONT_TEST::fQuads(render).size(), 4u);

  KC_RENDER render2;
  KC_GUI_WLABEL wide(5, font.get(), u"%n%%%s");
  wide.fRender();
  EXPECT_EQ(FONT_TEST::fQuads(render2).size(), 4u);
  EXPECT_FLOAT_EQ(wide.fGetWidth(), 36.0f);
  EXPECT_FLOAT_EQ(wide.fGetHeight(), 20.0f);

  KC_GUI_LABEL blank(6, nullptr, "%n");
  blank.fRender();
}

}  // namespace
