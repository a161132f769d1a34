/*
 * A single-line text field made of fixed-width cells. The constructor and each setter call
 * fRecalculate, which derives the length limit from width, indent and cell size, then cuts the
 * text and caret to fit. OnUpdate blinks the caret and takes focus on a left press inside the
 * area, placing the caret at the clicked cell. While the field has focus, OnUpdate also applies
 * the arrow, backspace and delete keys and inserts the typed character at the caret. OnRender
 * draws the background, then the letters from the left margin, then a caret glyph at the caret's
 * pen position.
 */
#include "gui/KC_GUI_TEXTBOX.h"

#include <algorithm>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KorGuiInput.h"
#include "gui/KorTypedText.h"
#include "render/KS_TEXTURE.h"
#include "text/KorUtf.h"

namespace KOR {

namespace {
constexpr int kBackspace = 8;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kDelete = 46;
constexpr int kCaretGlyph = 124;  // '|'
}  // namespace

KC_GUI_TEXTBOX::KC_GUI_TEXTBOX(uint32_t id, KC_FONT* font, KS_TEXTURE* background)
    : KC_GUI_OBJECT(id), m_font(font), m_background(new KC_SPRITE(background, m_transform)) {
  // Only pointers to the mouse point are kept, so OnUpdate reads the current position on every
  // frame.
  const KS_POINT* mouse = GUI::fMousePoint();
  m_mouseX = &mouse->x;
  m_mouseY = &mouse->y;
  // Without a font the box stays unsized and m_maxLen stays 0, so fAddElement refuses every unit.
  if (font == nullptr) {
    fLog("KC_GUI_TEXTBOX constructor ERROR");
    return;
  }
  m_width = background != nullptr ? background->fGetWidth() : 0;
  m_height = background != nullptr ? background->fGetHeight() : 0;
  // The cell width is the font's line height, not a measured glyph width.
  m_cellWidth = font->fGetLineHeight();
  m_background->fSetSize(static_cast<float>(m_width), static_cast<float>(m_height));
  m_background->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_area.fInit(UI_RECTANGLE, m_transform, static_cast<float>(m_width), static_cast<float>(m_height), 0.0f);
  fRecalculate();
}

KC_GUI_TEXTBOX::~KC_GUI_TEXTBOX() { delete m_background; }

void KC_GUI_TEXTBOX::fRecalculate() {
  // An indent of 0 or less leaves no margin; a cell of no width holds nothing.
  const int margin = m_indent > 0 ? m_width / m_indent : 0;
  const int cell = fCell();
  // For example, width 200, margin 10 and cell 16 + 2 give (200 - 20) / 18 = 10 units, which is
  // then clamped to GUI::kTextCap.
  m_maxLen = cell > 0 ? std::clamp((m_width - 2 * margin) / cell, 0, GUI::kTextCap) : 0;
  // Text past the new limit is cut from the end, and the caret is pulled back onto it.
  if (static_cast<int>(m_text.size()) > m_maxLen) m_text.resize(static_cast<size_t>(m_maxLen));
  m_caret = std::min(m_caret, static_cast<int>(m_text.size()));
}

void KC_GUI_TEXTBOX::fSetSize(float width, float height) {
  // A value of 0 or less keeps the current size.
  if (width > 0.0f) m_width = static_cast<int>(width);
  if (height > 0.0f) m_height = static_cast<int>(height);
  m_background->fSetSize(static_cast<float>(m_width), static_cast<float>(m_height));
  m_background->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_area.fSetWidth(static_cast<float>(m_width));
  m_area.fSetHeight(static_cast<float>(m_height));
  fRecalculate();
}

void KC_GUI_TEXTBOX::fSetIndent(int indent) {
  m_indent = indent;
  fRecalculate();
}

void KC_GUI_TEXTBOX::fSetLetterOffset(int offset) {
  m_letterOffset = offset;
  fRecalculate();
}

void KC_GUI_TEXTBOX::fSetFont(KC_FONT* font) {
  m_font = font;
  m_cellWidth = font != nullptr ? font->fGetLineHeight() : 0;
  fRecalculate();
}

void KC_GUI_TEXTBOX::fSetFontSize(float size) {
  // m_cellWidth and the length limit are not refreshed here; they change only through fSetFont.
  if (m_font != nullptr) m_font->fSetSize(size);
}

void KC_GUI_TEXTBOX::fSetText(const char* text) {
  m_text.clear();
  m_caret = 0;
  // fAddElementBack does not move the caret, so the caret stays at 0 after the new text is set.
  for (; text != nullptr && *text != 0; ++text) fAddElementBack(static_cast<unsigned char>(*text));
}

const char* KC_GUI_TEXTBOX::fGetTextC() {
  if (m_text.empty()) return nullptr;
  // The text is converted again on each call and overwrites the buffer, so an earlier returned
  // pointer sees the new contents.
  m_narrow = TOOLS::STRINGS::fUtf16ToUtf8(m_text);
  return m_narrow.c_str();
}

const std::u16string* KC_GUI_TEXTBOX::fGetTextS() {
  if (m_text.empty()) return nullptr;
  m_copy = m_text;
  return &m_copy;
}

void KC_GUI_TEXTBOX::fTrimEndSpaces() {
  while (!m_text.empty() && m_text.back() == u' ') m_text.pop_back();
  // The caret is pulled back if it sat among the removed spaces.
  m_caret = std::min(m_caret, static_cast<int>(m_text.size()));
}

int KC_GUI_TEXTBOX::fAddElement(char16_t c, int position) {
  // A unit is refused when the text is full or GUI::fIsTypeable rejects it for this font. An
  // out-of-range position is clamped to either end. The caret is left for the caller to move.
  if (static_cast<int>(m_text.size()) >= m_maxLen || !GUI::fIsTypeable(c, m_font)) return 1;
  const int at = std::clamp(position, 0, static_cast<int>(m_text.size()));
  m_text.insert(static_cast<size_t>(at), 1, c);
  return 0;
}

int KC_GUI_TEXTBOX::fAddElementBack(char16_t c) { return fAddElement(c, static_cast<int>(m_text.size())); }

int KC_GUI_TEXTBOX::fDelElement(bool backward) {
  if (backward) {
    // Backward deletion removes the unit before the caret and steps the caret back onto its place.
    if (m_caret <= 0) return 1;
    --m_caret;
    m_text.erase(static_cast<size_t>(m_caret), 1);
    return 0;
  }
  // Forward deletion at the end of the text removes nothing but still answers 0.
  if (m_caret < static_cast<int>(m_text.size())) m_text.erase(static_cast<size_t>(m_caret), 1);
  return 0;
}

void KC_GUI_TEXTBOX::fDelAllElement() {
  m_text.clear();
  m_caret = 0;
}

KS_GUI_EVENT* KC_GUI_TEXTBOX::OnUpdate() {
  // The event is cleared on every frame, so a press or click is reported only on the frame it
  // happens.
  m_event.event = 0;
  m_caretTimer += sfDt;
  // The caret shows for the first 0.5 s and hides until 1.0 s. The frame that resets the timer
  // keeps it hidden.
  if (m_caretTimer < 0.5f) {
    m_caretVisible = true;
  } else if (m_caretTimer < 1.0f) {
    m_caretVisible = false;
  } else {
    m_caretTimer = 0.0f;
  }

  const bool inside = m_area.fTestPoint(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY));
  if (inside) {
    if (GUI::fKeyDown(KEY_MOUSE_LEFT)) {
      m_focus = true;
      const int cell = fCell();
      // The mouse x is measured from the box's left edge, since the transform sits at the box's
      // centre. For example, centre 300, width 200 and mouse 250 give 150; with an 18-pixel cell
      // that is cell 8, clamped to the text length.
      const float local = static_cast<float>(*m_mouseX) + static_cast<float>(m_width) / 2.0f -
                          m_transform->fGetAbsoluteTransform().pos.x;
      const int index = cell > 0 ? static_cast<int>(local) / cell : 0;
      m_caret = std::clamp(index, 0, static_cast<int>(m_text.size()));
      // The press returns at once, so no key is handled on that frame.
      return fRaise(GUI_EVENT_PRESS);
    }
    if (GUI::fKeyUp(KEY_MOUSE_LEFT) && m_focus) return fRaise(GUI_EVENT_CLICK);
  } else if (GUI::fKeyDown(KEY_MOUSE_LEFT)) {
    // A left press anywhere outside the area drops focus.
    m_focus = false;
  }
  if (!m_focus) return nullptr;

  const int length = static_cast<int>(m_text.size());
  // The caret may step right only up to the text length and the length limit.
  if (GUI::fKeyDown(kRight) && m_caret < length && m_caret < m_maxLen) ++m_caret;
  if (GUI::fKeyDown(kLeft) && m_caret > 0) --m_caret;
  if (GUI::fKeyDown(kBackspace)) fDelElement(true);
  if (GUI::fKeyDown(kDelete)) fDelElement(false);

  const int key = GUI::fLastKey();
  // A typed unit is taken only when there is room, a non-system key is reported and neither mouse
  // button's state is 1. The caret then advances only if the insertion was accepted.
  if (static_cast<int>(m_text.size()) < m_maxLen && key != 0 && !GUI::fIsSystemKey(key) &&
      GUI::fKey(KEY_MOUSE_LEFT) != 1 && GUI::fKey(KEY_MOUSE_RIGHT) != 1) {
    if (fAddElement(GUI::fTypedChar(), m_caret) == 0) ++m_caret;
  }
  return nullptr;
}

void KC_GUI_TEXTBOX::OnRender() {
  m_background->fRenderInAbsolutePos();
  if (m_font == nullptr) return;
  // The font's hot spot is saved and restored around drawing because the font is not owned and may
  // be drawn elsewhere.
  const KETEC::HOT_SPOT previous = m_font->fGetHotSpot();
  m_font->fSetHotSpot(KETEC::HOT_TOP_LEFT);
  const KS_VECTOR3 at = m_transform->fGetAbsoluteTransform().pos;
  const int margin = m_indent > 0 ? m_width / m_indent : 0;
  // The pen starts at the left edge plus the margin; for example, centre 300, width 200 and margin
  // 10 give 210.
  float pen = at.x - static_cast<float>(m_width / 2 - margin);
  float caretX = pen;
  for (size_t i = 0; i < m_text.size(); ++i) {
    // The caret's x is the pen position before the caret's letter. Each letter advances the pen by
    // the width fRenderLetter returns plus m_letterOffset.
    if (static_cast<int>(i) == m_caret) caretX = pen;
    pen += static_cast<float>(m_font->fRenderLetter(m_text[i], pen, at.y) + m_letterOffset);
  }
  // A caret at the end of the text sits after the last letter.
  if (m_caret >= static_cast<int>(m_text.size())) caretX = pen;
  // The caret glyph is drawn 5 pixels left of the pen so the bar falls between two letters.
  if (m_focus && m_caretVisible) m_font->fRenderLetter(kCaretGlyph, caretX - 5.0f, at.y);
  m_font->fSetHotSpot(previous);
}

}  // namespace KOR
