/*
 * A single-line text field. A background sprite, an input area inset by margins, and a text origin
 * set by the alignment are chained as transforms: widget, then area, then text. The key-down pass
 * takes focus from a left click inside the area and sends each typed key through fEditKey, which
 * moves the caret, deletes, or hands the key to fType for its length and width checks. The caret
 * blinks while the field is focused. Rendering borrows the font's glyph sprite and restores it
 * afterwards.
 */
#include "gui/KC_GUI_LINEBOX.h"

#include <algorithm>

#include "core/KorGlobals.h"
#include "font/KC_FONT.h"
#include "gui/KorGuiInput.h"
#include "gui/KorTypedText.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

namespace {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kDelete = 46;
constexpr int kCaretGlyph = 124;  // '|'
}  // namespace

KC_GUI_LINEBOX::KC_GUI_LINEBOX(uint32_t id, KS_TEXTURE* background, KC_FONT* font)
    : KC_GUI_OBJECT(id),
      m_areaTransform(new KS_TRANSFORM3()),
      m_font(font),
      m_background(new KC_SPRITE(background, m_transform)),
      m_textTransform(new KS_TRANSFORM3()) {
  const float width = background != nullptr ? static_cast<float>(background->fGetWidth()) : 0.0f;
  const float height = background != nullptr ? static_cast<float>(background->fGetHeight()) : 0.0f;
  m_background->fSetSize(width, height);
  m_background->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_areaTransform->fSetParent(m_transform);
  m_textTransform->fSetParent(m_areaTransform);
  const KS_POINT* mouse = GUI::fMousePoint();
  m_mouseX = &mouse->x;
  m_mouseY = &mouse->y;
  fSetInputArea(m_left, m_top, m_right, m_bottom);
}

KC_GUI_LINEBOX::~KC_GUI_LINEBOX() {
  delete m_background;
  delete m_textTransform;
  delete m_areaTransform;
}

void KC_GUI_LINEBOX::fSetInputArea(float left, float top, float right, float bottom) {
  m_left = left;
  m_top = top;
  m_right = right;
  m_bottom = bottom;
  // Margins larger than the background give a zero-sized area rather than a negative one.
  const float width = std::max(0.0f, m_background->fGetWidth() - left - right);
  const float height = std::max(0.0f, m_background->fGetHeight() - top - bottom);
  m_area.fInit(UI_RECTANGLE, m_areaTransform, width, height, 0.0f);
  m_areaTransform->fSetHot(width / 2.0f, height / 2.0f, 0.0f);
  // Centres the area between the margins: a background 200 wide with left 10 and right 30 gives an
  // area 160 wide at x -10.
  m_areaTransform->fSetPos((left - right) / 2.0f, (top - bottom) / 2.0f, 0.0f);
  fSetAlignment(m_alignment);
}

void KC_GUI_LINEBOX::fSetAlignment(int kind) {
  // Kinds outside 0 to 8 leave the alignment unchanged; kinds in neither list centre the text.
  if (kind < 0 || kind > 8) return;
  const float areaWidth = m_area.fGetWidth();
  const int half = m_font != nullptr ? m_font->fGetCharWidth() / 2 : 0;
  switch (kind) {
    case 1: case 3: case 7:
      m_alignment = KETEC::HOT_LEFT_CENTER;
      m_textTransform->fSetPos(-areaWidth / 2.0f + static_cast<float>(half), 0.0f, 0.0f);
      break;
    case 2: case 4: case 8:
      m_alignment = KETEC::HOT_RIGHT_CENTER;
      m_textTransform->fSetPos(areaWidth / 2.0f + static_cast<float>(half), 0.0f, 0.0f);
      break;
    default:
      m_alignment = KETEC::HOT_CENTER;
      m_textTransform->fSetPos(0.0f, 0.0f, 0.0f);
      break;
  }
}

void KC_GUI_LINEBOX::fSetFont(KC_FONT* font) {
  m_font = font;
  fSetAlignment(m_alignment);
}

bool KC_GUI_LINEBOX::fSetText(const std::u16string& text) {
  // A text that is too long, not acceptable, or wider than the area is refused whole, and the
  // field keeps its old text.
  if (static_cast<int64_t>(text.size()) > m_maxLen || !GUI::fIsAcceptableText(text)) return false;
  const int pixels = m_font != nullptr ? m_font->fGetLineLenPix(text.c_str()) : 0;
  if (static_cast<float>(pixels) > m_area.fGetWidth()) return false;
  m_text = text;
  m_caret = 0;
  return true;
}

void KC_GUI_LINEBOX::fClear() {
  m_text.clear();
  m_caret = 0;
}

void KC_GUI_LINEBOX::fSetCarryBlinkTime(float seconds) {
  m_blinkTime = std::max(0.0f, seconds);
  m_caretTimer = m_blinkTime;
  m_caretVisible = true;
}

void KC_GUI_LINEBOX::fSetCarryPosition(int n) { m_caret = std::clamp(n, 0, static_cast<int>(m_text.size())); }

float KC_GUI_LINEBOX::fLetterAdvance(char16_t c) const {
  const int width = m_font->fGetLetterWidth(c);
  // A glyph of width 0 advances nothing. With width 10, letter spacing 2 and size 0.5, the pen
  // moves 6.
  return width != 0 ? m_font->fGetSize() * static_cast<float>(width + m_font->letterSpacing) : 0.0f;
}

bool KC_GUI_LINEBOX::fType(int key, char16_t c) {
  if (c == 0 || c == kTab) return false;
  const int limit = std::min(m_maxLen, GUI::kTextCap);
  if (static_cast<int>(m_text.size()) >= limit) return false;
  if (GUI::fIsSystemKey(key)) return false;
  if (!GUI::fIsTypeable(c, m_font) || !fIsAcceptableSymbol(c)) return false;
  // Two glyphs' room stays free, so the caret and the next letter never
  // cross the area's edge.
  const float pixels = static_cast<float>(m_font->fGetLineLenPix(m_text.c_str()));
  // With an area 160 wide, a 140-pixel text and an advance of 6, 140 + 12 = 152 still fits; at 149
  // pixels the letter is refused.
  if (pixels + 2.0f * fLetterAdvance(c) >= m_area.fGetWidth()) return false;
  m_text.insert(static_cast<size_t>(m_caret), 1, c);
  ++m_caret;
  return true;
}

bool KC_GUI_LINEBOX::fEditKey(int key, char16_t unit) {
  if (key != 0) {
    m_caretVisible = true;
    m_caretTimer = m_blinkTime;
  }
  switch (key) {
    case kBackspace:
      if (m_caret > 0) {
        --m_caret;
        m_text.erase(static_cast<size_t>(m_caret), 1);
      }
      // Deletions and caret moves answer false, so they never raise the change event.
      return false;
    case kLeft:
      if (m_caret > 0) --m_caret;
      return false;
    case kRight:
      if (m_caret < static_cast<int>(m_text.size())) ++m_caret;
      return false;
    case kDelete:
      if (m_caret < static_cast<int>(m_text.size())) m_text.erase(static_cast<size_t>(m_caret), 1);
      return false;
    default:
      return fType(key, unit);
  }
}

KS_GUI_EVENT* KC_GUI_LINEBOX::OnKeyDown() {
  m_event.event = 0;
  if (GUI::fKeyDown(KEY_MOUSE_LEFT)) {
    // Any left click sets focus from whether it hit the area, so a click outside the area drops
    // focus.
    m_focus = m_area.fTestPoint(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY));
    if (m_focus) m_event.event = GUI_EVENT_PRESS;
  }
  // Every key of the step counts, in the order typed: a fast typist or a
  // slow frame brings several into one step. A click into the field in the
  // same step keeps them too.
  if (m_focus) {
    bool typed = false;
    // fEditKey comes before the ||, so every key is applied even after an earlier one has already
    // typed.
    for (const KC_INPUT::KS_TYPED_KEY& k : GUI::fTypedKeys()) typed = fEditKey(k.key, k.text[0]) || typed;
    // A press in the same step keeps its code over the change code.
    if (typed && m_event.event == 0) m_event.event = GUI_EVENT_CHANGE;
  }
  return m_event.event != 0 ? &m_event : nullptr;
}

KS_GUI_EVENT* KC_GUI_LINEBOX::OnMouseMove() {
  m_event.event = 0;
  // Only a field with permanent focus acts here, and it regains focus on every mouse pass.
  if (!m_permanentFocus) return nullptr;
  m_focus = true;
  return fRaise(GUI_EVENT_LINEBOX);
}

KS_GUI_EVENT* KC_GUI_LINEBOX::OnUpdate() {
  if (m_focus) {
    m_caretTimer -= sfDt;
    // When the timer reaches 0 it restarts at the blink time and the caret flips, so a blink time
    // of 0 flips the caret on every update.
    if (m_caretTimer <= 0.0f) {
      m_caretTimer = m_blinkTime;
      m_caretVisible = !m_caretVisible;
    }
  } else {
    m_caretVisible = false;
  }
  // This pass leaves m_event untouched and returns it while it still holds a code.
  return m_event.event != 0 ? &m_event : nullptr;
}

void KC_GUI_LINEBOX::OnRender() {
  m_background->fRenderInAbsolutePos();
  if (m_font == nullptr || m_font->fGetSprite() == nullptr) return;
  KS_TRANSFORM3* glyphs = m_font->fGetSprite()->fGetTransform();
  m_absText = m_textTransform->fGetAbsoluteTransform();
  m_absText.parent = nullptr;  // already absolute: its parents must not count twice
  KS_TRANSFORM3* previousParent = glyphs->fSetParent(&m_absText);
  // The glyph sprite keeps wherever the font last drew; inside the field it
  // must sit on the text transform alone.
  const KS_VECTOR3 previousPos = glyphs->pos;
  glyphs->pos = KS_VECTOR3(0.0f, 0.0f, 0.0f);
  const KETEC::HOT_SPOT previousKind = m_font->fGetHotSpot();
  m_font->fSetHotSpot(m_alignment);

  const float startX = static_cast<float>(m_font->GetSpeshalOffsetX(m_text.c_str()));
  const float y = m_font->GetSpeshalOffsetY(m_text.c_str());
  float pen = startX;
  float caretX = startX;
  for (size_t i = 0; i < m_text.size(); ++i) {
    // The caret sits before letter i, at the pen position there: for "ab" with caret 1 it is
    // startX plus the advance of 'a'.
    if (static_cast<int>(i) == m_caret) caretX = pen;
    m_font->fRenderLetter(m_text[i], pen, y);
    pen += fLetterAdvance(m_text[i]);
  }
  if (m_caret >= static_cast<int>(m_text.size())) caretX = pen;
  if (m_caretVisible) m_font->fRenderLetter(kCaretGlyph, caretX - 2.0f, y);

  // Restores the hot spot, position and parent the font had before, in the reverse order of
  // setting them.
  m_font->fSetHotSpot(previousKind);
  glyphs->pos = previousPos;
  glyphs->fSetParent(previousParent);
}

}  // namespace KOR
