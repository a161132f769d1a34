#pragma once
// A one-line input field: a background sprite, an inner input area that
// takes focus when clicked, a blinking caret, a length limit, forbidden
// characters, and a check that the text stays clear of the area's edge.
// Typed units that are controls, surrogate halves or missing from the font
// never get in, and no field holds more than GUI::kTextCap units.
#include <string>

#include "gui/KC_GUI_OBJECT.h"
#include "gui/KC_UI.h"
#include "math/KETEC.h"
#include "render/KC_SPRITE.h"

namespace KOR {

class KC_FONT;
struct KS_TEXTURE;

class KC_GUI_LINEBOX : public KC_GUI_OBJECT {
 public:
  static constexpr int kUnlimited = 2147483647;

  KC_GUI_LINEBOX(uint32_t id, KS_TEXTURE* background, KC_FONT* font);
  ~KC_GUI_LINEBOX() override;

  KS_GUI_EVENT* OnUpdate() override;
  KS_GUI_EVENT* OnKeyDown() override;
  KS_GUI_EVENT* OnMouseMove() override;
  void OnRender() override;
  float fGetWidth() const override { return m_background->fGetWidth(); }
  float fGetHeight() const override { return m_background->fGetHeight(); }

  // Margins inside the background; the area is centred between them.
  void fSetInputArea(float left, float top, float right, float bottom);
  void fSetMargin(float m) { fSetInputArea(m, m, m, m); }
  // Left (1, 3, 7), right (2, 4, 8) or centred (0, 5, 6); above 8 ignored.
  void fSetAlignment(int kind);
  KETEC::HOT_SPOT fGetAlignment() const { return m_alignment; }

  // Accepted when it fits the length limit and the area's width and holds
  // only printable units; the caret goes to 0.
  bool fSetText(const std::u16string& text);
  const std::u16string& fGetText() const { return m_text; }
  bool fIsEmpty() const { return m_text.empty(); }
  void fClear();
  // 0 (or less) means unlimited.
  void fSetMaxLen(int n) { m_maxLen = n > 0 ? n : kUnlimited; }
  int fGetMaxLen() const { return m_maxLen; }
  void fSetForbiddenSymbols(const std::u16string& symbols) { m_forbidden = symbols; }
  const std::u16string& fGetForbiddenSymbols() const { return m_forbidden; }
  bool fIsAcceptableSymbol(char16_t c) const { return m_forbidden.find(c) == std::u16string::npos; }

  void fSetCarryBlinkTime(float seconds);
  void fSetCarryVisible(bool on) { m_caretVisible = on; }
  bool fGetCarryVisible() const { return m_caretVisible; }
  void fSetCarryPosition(int n);
  int fGetCarryPosition() const { return m_caret; }
  void fSetPermanentFocus(bool on) { m_permanentFocus = on; }

  void fSetFont(KC_FONT* font);
  KC_FONT* fGetFont() const { return m_font; }
  const KC_UI& fGetInputArea() const { return m_area; }
  KS_TRANSFORM3* fGetTextTransform() const { return m_textTransform; }
  // The field's picture, drawn at the field's size: an owner whose picture
  // is a strip of cells shows one of them over the whole field.
  KC_SPRITE* fGetBackground() const { return m_background; }

 private:
  // One key-down of the step: editing keys edit, others type their unit;
  // true when a unit went in.
  bool fEditKey(int key, char16_t unit);
  bool fType(int key, char16_t c);
  float fLetterAdvance(char16_t c) const;

  std::u16string m_text;                 // default empty
  std::u16string m_forbidden;            // default empty
  KS_TRANSFORM3* m_areaTransform;        // owned; parent: the widget's transform
  KC_UI m_area;                          // rectangle on m_areaTransform
  KC_FONT* m_font;                       // not owned
  KC_SPRITE* m_background;               // owned; the texture at full size, centred
  const int* m_mouseX;
  const int* m_mouseY;
  KS_TRANSFORM3* m_textTransform;        // owned; parent: the area's transform
  KETEC::HOT_SPOT m_alignment = KETEC::HOT_LEFT_CENTER;
  int m_caret = 0;
  int m_maxLen = kUnlimited;
  float m_blinkTime = 0.5f;
  float m_caretTimer = 0.5f;
  bool m_caretVisible = false;
  bool m_permanentFocus = false;
  float m_left = 4.0f, m_top = 4.0f, m_right = 4.0f, m_bottom = 4.0f;
  KS_TRANSFORM3 m_absText;               // the text transform made absolute while drawing
};

}  // namespace KOR
