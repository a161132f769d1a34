#include "gui/KC_GUI.h"

namespace KOR {

KC_GUI::KC_GUI() : m_root(new KC_GUI_OBJECT(0)) { m_root->m_gui = this; }

KC_GUI::~KC_GUI() { delete m_root; }

void KC_GUI::fAddControl(KC_GUI_OBJECT* object) {
  if (object == nullptr) return;
  object->m_gui = this;
  m_root->fAddControl(object);
}

void KC_GUI::fRemoveControls() {
  m_root->fRemoveControls();
  ForgetRemovedEvent();
}

void KC_GUI::fRemoveControl(uint32_t id) {
  m_root->fRemoveControlById(id);
  ForgetRemovedEvent();
}

void KC_GUI::fRemoveControl(KC_GUI_OBJECT* object) {
  m_root->fRemoveControl(object);
  ForgetRemovedEvent();
}

void KC_GUI::ForgetRemovedEvent() {
  // Only the address is compared: a removed widget's event is never read.
  if (!m_root->fHoldsEvent(m_last)) m_last = nullptr;
}

}  // namespace KOR
