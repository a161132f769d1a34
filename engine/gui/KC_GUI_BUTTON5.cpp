/*
 * A button whose sprite frame index is its state, driven by three passes. The mouse pass moves it
 * between normal and over, the key-down pass from over to pressed, and the key-up pass back to
 * over with a click. A hit rectangle on the widget's transform is tested against the live mouse
 * coordinates.
 */
#include "gui/KC_GUI_BUTTON5.h"

#include "core/KorGlobals.h"
#include "gui/KorGuiInput.h"

namespace KOR {

KC_GUI_BUTTON5::KC_GUI_BUTTON5(uint32_t id, KS_TEXTURE* texture) : KC_GUI_BUTTON5(id, texture, 5) {}

KC_GUI_BUTTON5::KC_GUI_BUTTON5(uint32_t id, KS_TEXTURE* texture, int frames)
    : KC_GUI_OBJECT(id), m_texture(texture), m_sprite(new KC_SPRITE(texture, m_transform)), m_frames(frames) {
  // The division is done on integers first: a strip 250 wide with 5 frames gives cells 50 wide. A
  // null texture gives 0 by 0.
  const float width = texture != nullptr ? static_cast<float>(texture->fGetWidth() / frames) : 0.0f;
  const float height = texture != nullptr ? static_cast<float>(texture->fGetHeight()) : 0.0f;
  m_area.fInit(UI_RECTANGLE, m_transform, width, height, 0.0f);
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_sprite->fSetFrame(m_frames, 1, 0);
  const KS_POINT* mouse = GUI::fMousePoint();
  m_mouseX = &mouse->x;
  m_mouseY = &mouse->y;
}

KC_GUI_BUTTON5::~KC_GUI_BUTTON5() {
  // The resource loader drops its subscription to the texture.
  fRun(_eResourceRelease, reinterpret_cast<KU_EVENT_ARG>(m_texture));
  delete m_sprite;
}

void KC_GUI_BUTTON5::fShow(KETEC::BTNSTATE state) {
  m_state = state;
  // The state's value is used as the frame index.
  m_sprite->fSetFrame(m_frames, 1, state);
}

bool KC_GUI_BUTTON5::fMouseInside() const {
  return m_area.fTestPoint(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY));
}

KS_GUI_EVENT* KC_GUI_BUTTON5::OnMouseMove() {
  m_event.event = 0;
  const bool inside = fMouseInside();
  m_over = inside;
  if (inside && m_state == KETEC::BTN_NORMAL) {
    fShow(KETEC::BTN_OVER);
    fCall(m_onEnter);
    m_focus = true;
    return fRaise(GUI_EVENT_ENTER);
  }
  // This only fires from the over state: a pressed button keeps its state when the mouse leaves,
  // so leaving does not end a press in this pass.
  if (!inside && m_state == KETEC::BTN_OVER) {
    fShow(KETEC::BTN_NORMAL);
    m_pressed = m_rightPressed = false;
    fCall(m_onLeave);
    m_focus = false;
    return fRaise(GUI_EVENT_LEAVE);
  }
  return nullptr;
}

KS_GUI_EVENT* KC_GUI_BUTTON5::OnKeyDown() {
  m_event.event = 0;
  if (m_focus && m_state == KETEC::BTN_OVER && GUI::fKeyDown(KEY_MOUSE_LEFT)) {
    m_pressed = true;
    fShow(KETEC::BTN_PRESSED);
    fCall(m_onPress);
    return fRaise(GUI_EVENT_PRESS);
  }
  return nullptr;
}

KS_GUI_EVENT* KC_GUI_BUTTON5::OnKeyUp() {
  m_event.event = 0;
  if (m_focus && m_state == KETEC::BTN_PRESSED && m_pressed && GUI::fKeyUp(KEY_MOUSE_LEFT)) {
    m_pressed = false;
    fShow(KETEC::BTN_OVER);
    // A held right button suppresses the click, though the button still goes back to over.
    if (!m_rightPressed) {
      fCall(m_onClick);
      return fRaise(GUI_EVENT_CLICK);
    }
  }
  return nullptr;
}

void KC_GUI_BUTTON5::OnRender() { m_sprite->fRenderInAbsolutePos(); }

void KC_GUI_BUTTON5::fSetSize(float width, float height) {
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
  // Keeps the hit rectangle the same size as the drawn sprite.
  m_area.fSetWidth(width);
  m_area.fSetHeight(height);
}

}  // namespace KOR
