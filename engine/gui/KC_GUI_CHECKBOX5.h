#pragma once
#include "gui/KC_GUI_BUTTON5.h"

namespace KOR {

// A tree check box: a click checks it (state 3), a press and release while
// checked unchecks it. Drawn like KC_AUTOCHECKBOX5.
class KC_GUI_CHECKBOX5 : public KC_GUI_BUTTON5 {
 public:
  KC_GUI_CHECKBOX5(uint32_t id, KS_TEXTURE* texture) : KC_GUI_BUTTON5(id, texture) {}

  KS_GUI_EVENT* OnMouseMove() override;
  KS_GUI_EVENT* OnKeyDown() override;
  KS_GUI_EVENT* OnKeyUp() override;
  void OnRender() override;

  bool fIsChecked() const { return m_state == KETEC::BTN_SELECTED; }
  void fSetChecked(bool on) { fShow(on ? KETEC::BTN_SELECTED : KETEC::BTN_NORMAL); }
};

}  // namespace KOR
