#include "gui/KC_GUI_WLABEL.h"

#include "font/KC_FONT.h"
#include "render/KC_SPRITE.h"

namespace KOR {

KC_GUI_WLABEL::KC_GUI_WLABEL(uint32_t id, KC_FONT* font, const std::u16string& text)
    : KC_GUI_OBJECT(id), m_text(text), m_font(font) {}

void KC_GUI_WLABEL::OnRender() {
  if (m_font == nullptr || m_font->fGetSprite() == nullptr) return;
  // Drawn glyph by glyph rather than through the font's formatting path, so
  // "%%" in a data file shows both signs.
  KS_TRANSFORM3* glyphs = m_font->fGetSprite()->fGetTransform();
  m_absolute = m_transform->fGetAbsoluteTransform();
  KS_TRANSFORM3* previousParent = glyphs->fSetParent(&m_absolute);
  const KETEC::HOT_SPOT previousKind = m_font->fGetHotSpot();
  m_font->fSetHotSpot(m_alignment);
  m_font->Render(0.0f, 0.0f, m_text.c_str());
  m_font->fSetHotSpot(previousKind);
  glyphs->fSetParent(previousParent);
}

float KC_GUI_WLABEL::fGetWidth() const {
  return m_font != nullptr ? static_cast<float>(m_font->fGetLineLenPix(m_text.c_str())) : 0.0f;
}

float KC_GUI_WLABEL::fGetHeight() const {
  return m_font != nullptr ? static_cast<float>(m_font->fGetLineHeight()) : 0.0f;
}

}  // namespace KOR
