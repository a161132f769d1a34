#pragma once
// Narrow text drawn with a bitmap font at the widget's position. The text
// is drawn as it stands: a percent sign in it is a percent sign.
#include <string>

#include "gui/KC_GUI_OBJECT.h"
#include "math/KETEC.h"

namespace KOR {

class KC_FONT;

class KC_GUI_LABEL : public KC_GUI_OBJECT {
 public:
  KC_GUI_LABEL(uint32_t id, KC_FONT* font, const std::string& text);

  void OnRender() override;
  using KC_GUI_OBJECT::fSetSize;
  // The font's size.
  void fSetSize(float size);
  // The font's hot-spot kind.
  void fSetSpot(KETEC::HOT_SPOT kind);
  void fSetFont(KC_FONT* font) { m_font = font; }
  KC_FONT* fGetFont() const { return m_font; }
  void fSetText(const std::string& text) { m_text = text; }
  const std::string& fGetText() const { return m_text; }

 private:
  std::string m_text;          // owned copy
  KC_FONT* m_font;             // not owned; nothing drawn without it
};

}  // namespace KOR
