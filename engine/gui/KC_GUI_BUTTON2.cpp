/*
 * A two-frame button worked only in the update pass. A left press inside it (key state 1) shows
 * frame 1 and raises a press; a release, or the mouse leaving, shows frame 0 and raises a click.
 */
#include "gui/KC_GUI_BUTTON2.h"

#include "core/KorLog.h"
#include "gui/KorGuiInput.h"

namespace KOR {

KS_GUI_EVENT* KC_GUI_BUTTON2::OnUpdate() {
  m_event.event = 0;
  const bool inside = fMouseInside();
  if (m_state == KETEC::BTN_NORMAL && inside && GUI::fKey(KEY_MOUSE_LEFT) == 1) {
    m_state = KETEC::BTN_PRESSED;
    fCall(m_onPress);
    fLog("DOWN");
    m_sprite->fSetFrame(2, 1, 1);
    return fRaise(GUI_EVENT_PRESS);
  }
  if (m_state == KETEC::BTN_PRESSED && (!inside || GUI::fKeyUp(KEY_MOUSE_LEFT))) {
    m_state = KETEC::BTN_NORMAL;
    fCall(m_onClick);
    fLog("UP");
    m_sprite->fSetFrame(2, 1, 0);
    return fRaise(GUI_EVENT_CLICK);
  }
  return nullptr;
}

}  // namespace KOR
