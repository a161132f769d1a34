#pragma once
// A simpler input line of fixed cells: the caret moves by whole cells and
// the length limit follows from the box's width, its indent and the cell
// size. Typed units go through the same rules as the line box's.
#include <string>

#include "gui/KC_GUI_OBJECT.h"
#include "gui/KC_UI.h"
#include "render/KC_SPRITE.h"

namespace KOR {

class KC_FONT;
struct KS_TEXTURE;

class KC_GUI_TEXTBOX : public KC_GUI_OBJECT {
 public:
  // Logs "KC_GUI_TEXTBOX constructor ERROR" and stays empty without a font.
  KC_GUI_TEXTBOX(uint32_t id, KC_FONT* font, KS_TEXTURE* background);
  ~KC_GUI_TEXTBOX() override;

  KS_GUI_EVENT* OnUpdate() override;
  void OnRender() override;
  // 0 keeps the current value.
  void fSetSize(float width, float height) override;
  float fGetWidth() const override { return static_cast<float>(m_width); }
  float fGetHeight() const override { return static_cast<float>(m_height); }

  // Each byte becomes one character; refused units are left out.
  void fSetText(const char* text);
  const std::u16string& fGetText() const { return m_text; }
  // The text as UTF-8, valid until the next call; null when empty.
  const char* fGetTextC();
  // A copy held until the next call; null when empty.
  const std::u16string* fGetTextS();
  void fTrimEndSpaces();
  void fSetIndent(int indent);
  void fSetLetterOffset(int offset);
  void fSetFont(KC_FONT* font);
  void fSetFontSize(float size);
  // Both answer 1 when refused (full, or a unit no field takes), else 0.
  int fAddElement(char16_t c, int position);
  int fAddElementBack(char16_t c);
  // Backward: refused (1) at caret 0. Forward: removes the unit at the caret.
  int fDelElement(bool backward);
  void fDelAllElement();
  int fGetMaxLen() const { return m_maxLen; }
  int fGetCaret() const { return m_caret; }
  bool fGetCaretVisible() const { return m_caretVisible; }

 private:
  void fRecalculate();
  int fCell() const { return m_cellWidth + m_letterOffset; }

  std::u16string m_text;
  KC_FONT* m_font;                       // not owned
  KC_SPRITE* m_background;               // owned; centred
  KC_UI m_area;                          // rectangle of width x height
  int m_width = 0;
  int m_height = 0;
  int m_cellWidth = 0;                   // the font's line height
  int m_letterOffset = 0;
  float m_caretTimer = 0.0f;
  bool m_caretVisible = false;
  int m_caret = 0;
  int m_maxLen = 0;
  int m_indent = 20;
  const int* m_mouseX;
  const int* m_mouseY;
  std::string m_narrow;                  // fGetTextC's buffer
  std::u16string m_copy;                 // fGetTextS's copy
};

}  // namespace KOR
