/*
 * Makes a textured, centred panel that tests the mouse against its rectangle and reports enter and
 * leave once per crossing. While dragged, the panel follows the mouse. A left-button press over
 * the panel focuses it, records the grab offset and starts the drag. A release ends the drag, and
 * raises a click only when the mouse is over the panel and the panel still has focus.
 */
#include "gui/KC_GUI_PANEL.h"

#include "gui/KorGuiInput.h"

namespace KOR {

KC_GUI_PANEL::KC_GUI_PANEL(uint32_t id, KS_TEXTURE* texture)
    : KC_GUI_OBJECT(id), m_sprite(new KC_SPRITE(texture, m_transform)) {
  // The pointers into the input module's coordinates are kept, so each test reads the current
  // mouse position.
  const KS_POINT* mouse = GUI::fMousePoint();
  m_mouseX = &mouse->x;
  m_mouseY = &mouse->y;
  m_area.fInit(UI_RECTANGLE, m_transform, 0.0f, 0.0f, 0.0f);
  fSetTexture(texture);
}

void KC_GUI_PANEL::fSetTexture(KS_TEXTURE* texture) {
  m_sprite->fTexInit(texture);
  fSetSize(texture != nullptr ? static_cast<float>(texture->fGetWidth()) : 0.0f,
           texture != nullptr ? static_cast<float>(texture->fGetHeight()) : 0.0f);
}

void KC_GUI_PANEL::fSetSize(float width, float height) {
  m_width = static_cast<int>(width);
  m_height = static_cast<int>(height);
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_area.fSetWidth(width);
  m_area.fSetHeight(height);
}

bool KC_GUI_PANEL::fMouseInside() const {
  return m_area.fTestPoint(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY));
}

KS_GUI_EVENT* KC_GUI_PANEL::OnMouseMove() {
  m_event.event = 0;
  const bool inside = fMouseInside();
  if (inside && !m_over) {
    m_over = true;
    fCall(m_onEnter);
    m_event.event = GUI_EVENT_ENTER;
  } else if (!inside && m_over) {
    m_over = false;
    fCall(m_onLeave);
    m_event.event = GUI_EVENT_LEAVE;
  }
  if (m_dragging && m_movable) {
    // The grab offset stops the panel from jumping: pressed at x 130 with the panel at 100 gives
    // offset 30, and the mouse at 150 then puts the panel at 120. A move overrides any enter or
    // leave code raised in the same pass.
    const KS_VECTOR2 position(static_cast<float>(*m_mouseX - m_grabX), static_cast<float>(*m_mouseY - m_grabY));
    fSetPos(position.x, position.y, m_transform->pos.z);
    fCall(m_onMoved);
    m_event.event = GUI_EVENT_PANEL_MOVE;
  }
  return m_event.event != 0 ? &m_event : nullptr;
}

KS_GUI_EVENT* KC_GUI_PANEL::OnKeyDown() {
  m_event.event = 0;
  if (!GUI::fKeyDown(KEY_MOUSE_LEFT)) return nullptr;
  if (!m_over) {
    m_focus = false;
    return nullptr;
  }
  // The drag starts even when the panel is not movable; OnMouseMove only moves a movable panel.
  m_dragging = true;
  m_grabX = *m_mouseX - static_cast<int>(m_transform->pos.x);
  m_grabY = *m_mouseY - static_cast<int>(m_transform->pos.y);
  m_focus = true;
  fCall(m_onPress);
  return fRaise(GUI_EVENT_PRESS);
}

KS_GUI_EVENT* KC_GUI_PANEL::OnKeyUp() {
  m_event.event = 0;
  if (!GUI::fKeyUp(KEY_MOUSE_LEFT)) return nullptr;
  // A release anywhere ends the drag, so the panel never sticks to the mouse.
  m_dragging = false;
  if (!m_over || !m_focus) return nullptr;
  fCall(m_onClick);
  return fRaise(GUI_EVENT_CLICK);
}

}  // namespace KOR
