#include "gui/KC_GUI.h"

namespace KOR {

KC_GUI::KC_GUI() : m_root(new KC_GUI_OBJECT(0)) { m_root->m_gui = this; }

KC_GUI::~KC_GUI() { delete m_root; }

void KC_GUI::fAddControl(KC_GUI_OBJECT* object) {
  if (object == nullptr) return;
  object->m_gui = this;
  m_root->fAddControl(object);
}

}  // namespace KOR
