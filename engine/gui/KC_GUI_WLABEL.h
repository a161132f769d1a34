#pragma once
// UTF-16 text drawn with a bitmap font, attached to the widget's transform
// with an alignment. The text is drawn as text, never as a format.
#include <string>

#include "gui/KC_GUI_OBJECT.h"
#include "math/KETEC.h"

namespace KOR {

class KC_FONT;

class KC_GUI_WLABEL : public KC_GUI_OBJECT {
 public:
  KC_GUI_WLABEL(uint32_t id, KC_FONT* font, const std::u16string& text);

  void OnRender() override;
  // The text's pixel width; the font's line height (0 without a font).
  float fGetWidth() const override;
  float fGetHeight() const override;

  void fSetText(const std::u16string& text) { m_text = text; }
  const std::u16string& fGetText() const { return m_text; }
  void fSetFont(KC_FONT* font) { m_font = font; }
  KC_FONT* fGetFont() const { return m_font; }
  void fSetAlignment(KETEC::HOT_SPOT kind) { m_alignment = kind; }
  KETEC::HOT_SPOT fGetAlignment() const { return m_alignment; }
  void fSetTextId(int id) { m_textId = id; }
  int fGetTextId() const { return m_textId; }

 private:
  std::u16string m_text;
  KC_FONT* m_font;                                   // not owned
  KETEC::HOT_SPOT m_alignment = KETEC::HOT_TOP_LEFT;
  int m_textId = 0;                                  // stored only
  KS_TRANSFORM3 m_absolute;                          // the widget's transform made absolute while drawing
};

}  // namespace KOR
