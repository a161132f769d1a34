/*
 * A check box built on the five-state button, where checked is the selected state and it survives
 * the mouse entering and leaving. Entering and leaving are detected as changes of m_over, so each
 * crossing raises once. The press needs focus and the mouse over the box. The release turns
 * pressed into checked, or checked back into over.
 */
#include "gui/KC_GUI_CHECKBOX5.h"

#include "gui/KorGuiInput.h"

namespace KOR {

KS_GUI_EVENT* KC_GUI_CHECKBOX5::OnMouseMove() {
  m_event.event = 0;
  const bool inside = fMouseInside();
  const bool entered = inside && !m_over;
  const bool left = !inside && m_over;
  m_over = inside;
  // A checked box keeps its state; it still takes focus so it can be unchecked.
  if (entered && (m_state == KETEC::BTN_NORMAL || m_state == KETEC::BTN_SELECTED)) {
    if (m_state == KETEC::BTN_NORMAL) fShow(KETEC::BTN_OVER);
    fCall(m_onEnter);
    m_focus = true;
    return fRaise(GUI_EVENT_ENTER);
  }
  if (left && (m_state == KETEC::BTN_OVER || m_state == KETEC::BTN_SELECTED)) {
    if (m_state == KETEC::BTN_OVER) fShow(KETEC::BTN_NORMAL);
    m_pressed = m_rightPressed = false;
    fCall(m_onLeave);
    m_focus = false;
    return fRaise(GUI_EVENT_LEAVE);
  }
  return nullptr;
}

KS_GUI_EVENT* KC_GUI_CHECKBOX5::OnKeyDown() {
  m_event.event = 0;
  if (!m_focus || !m_over || !GUI::fKeyDown(KEY_MOUSE_LEFT)) return nullptr;
  // Only the over and checked states take a press. A checked box keeps its selected frame during
  // the press; only m_pressed changes.
  if (m_state != KETEC::BTN_OVER && m_state != KETEC::BTN_SELECTED) return nullptr;
  m_pressed = true;
  if (m_state == KETEC::BTN_OVER) fShow(KETEC::BTN_PRESSED);
  fCall(m_onPress);
  return fRaise(GUI_EVENT_PRESS);
}

KS_GUI_EVENT* KC_GUI_CHECKBOX5::OnKeyUp() {
  m_event.event = 0;
  if (!m_focus || !m_pressed || !GUI::fKeyUp(KEY_MOUSE_LEFT)) return nullptr;
  m_pressed = false;
  if (m_state == KETEC::BTN_PRESSED) {
    fShow(KETEC::BTN_SELECTED);
  } else if (m_state == KETEC::BTN_SELECTED) {
    fShow(KETEC::BTN_OVER);
  } else {
    return nullptr;
  }
  if (m_rightPressed) return nullptr;
  fCall(m_onClick);
  return fRaise(GUI_EVENT_CLICK);
}

void KC_GUI_CHECKBOX5::OnRender() {
  if (m_state == KETEC::BTN_SELECTED) {
    // A checked box is drawn twice: first the background frame 0, 1 or 2 chosen by hover and
    // press, then the selected frame on top of it.
    const int background = !m_over ? 0 : m_pressed ? 2 : 1;
    m_sprite->fSetFrame(m_frames, 1, background);
    m_sprite->fRenderInAbsolutePos();
    m_sprite->fSetFrame(m_frames, 1, KETEC::BTN_SELECTED);
  }
  m_sprite->fRenderInAbsolutePos();
}

}  // namespace KOR
