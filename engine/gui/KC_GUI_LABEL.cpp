#include "gui/KC_GUI_LABEL.h"

#include "font/KC_FONT.h"

namespace KOR {

KC_GUI_LABEL::KC_GUI_LABEL(uint32_t id, KC_FONT* font, const std::string& text)
    : KC_GUI_OBJECT(id), m_text(text), m_font(font) {}

void KC_GUI_LABEL::OnRender() {
  if (m_font == nullptr) return;
  const KS_VECTOR3 at = m_transform->fGetAbsoluteTransform().pos;
  // Label texts come from data files; they are never a format.
  m_font->Render(at.x, at.y, m_text.c_str());
}

void KC_GUI_LABEL::fSetSize(float size) {
  if (m_font != nullptr) m_font->fSetSize(size);
}

void KC_GUI_LABEL::fSetSpot(KETEC::HOT_SPOT kind) {
  if (m_font != nullptr) m_font->fSetHotSpot(kind);
}

}  // namespace KOR
