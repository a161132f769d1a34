/*
 * Drives a five-frame check box whose checked state is BTN_SELECTED: a press and release inside
 * checks it, and another press and release while checked unchecks it. fInit makes and owns its
 * transform, its sprite and a rectangle area a fifth of the texture wide. fUpdate tests the mouse
 * once per poll, changes the state, runs the callbacks and sets the frame. fRender draws the check
 * frame over a background frame chosen from the hover and press flags.
 */
#include "gui/KC_AUTOCHECKBOX5.h"

#include "gui/KorGuiInput.h"
#include "render/KC_RENDER.h"

namespace KOR {

KC_AUTOCHECKBOX5::KC_AUTOCHECKBOX5(KS_TEXTURE* texture) { fInit(texture); }

KC_AUTOCHECKBOX5::KC_AUTOCHECKBOX5(const char* fileName) {
  fInit(KC_RENDER::_context != nullptr ? KC_RENDER::_context->fTextureLoad(fileName) : nullptr);
}

KC_AUTOCHECKBOX5::~KC_AUTOCHECKBOX5() {
  delete m_sprite;
  delete m_area;
  delete m_transform;
}

void KC_AUTOCHECKBOX5::fInit(KS_TEXTURE* texture) {
  m_state = KETEC::BTN_NORMAL;
  m_transform = new KS_TRANSFORM3();
  m_sprite = new KC_SPRITE(texture, m_transform);
  // A null texture, which is also what a missing render context gives, produces a zero-size area
  // and sprite.
  const float width = texture != nullptr ? static_cast<float>(texture->fGetWidth()) * 0.2f : 0.0f;
  const float height = texture != nullptr ? static_cast<float>(texture->fGetHeight()) : 0.0f;
  m_area = new KC_UI(UI_RECTANGLE, m_transform, width, height, 0.0f);
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
  fShowFrame(0);
  const KS_POINT* mouse = GUI::fMousePoint();
  m_mouseX = &mouse->x;
  m_mouseY = &mouse->y;
}

void KC_AUTOCHECKBOX5::fSetState(KETEC::BTNSTATE state) {
  m_state = state;
  fShowFrame(state);
}

bool KC_AUTOCHECKBOX5::fMouseInside() const {
  return m_area->fTestPoint(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY));
}

int KC_AUTOCHECKBOX5::fUpdate() {
  const bool inside = fMouseInside();
  switch (m_state) {
    case KETEC::BTN_NORMAL:
      // Unlike the button, a key already held on entry does not press in the same poll.
      if (inside) {
        m_state = KETEC::BTN_OVER;
        fRun(m_onEnter, 0);
        fShowFrame(KETEC::BTN_OVER);
      }
      return 0;
    case KETEC::BTN_PRESSED:
      if (m_leftPressed && GUI::fKeyUp(KEY_MOUSE_LEFT)) {
        m_leftPressed = false;
        fSetState(KETEC::BTN_SELECTED);
        if (!m_rightPressed) fRun(m_onLeftClick, 0);
        return GUI_CLICKED;
      }
      if (m_rightPressed && GUI::fKeyUp(KEY_MOUSE_RIGHT)) {
        m_rightPressed = false;
        fSetState(KETEC::BTN_SELECTED);
        if (!m_leftPressed) fRun(m_onRightClick, 0);
        return GUI_CLICKED;
      }
      // A press that has not been released yet falls through to the over handling, so moving out
      // cancels it back to normal.
      [[fallthrough]];
    case KETEC::BTN_OVER:
      if (inside) {
        if (GUI::fKeyDown(KEY_MOUSE_LEFT)) {
          m_leftPressed = true;
          m_state = KETEC::BTN_PRESSED;
          fRun(m_onPress, 0);
        }
        if (GUI::fKeyDown(KEY_MOUSE_RIGHT)) {
          m_rightPressed = true;
          m_state = KETEC::BTN_PRESSED;
          fRun(m_onPress, 0);
        }
        fShowFrame(m_state);
      } else {
        m_state = KETEC::BTN_NORMAL;
        m_leftPressed = m_rightPressed = false;
        fRun(m_onLeave, 0);
        fShowFrame(KETEC::BTN_NORMAL);
      }
      return 0;
    case KETEC::BTN_SELECTED:
      if (m_leftPressed && GUI::fKeyUp(KEY_MOUSE_LEFT)) {
        m_leftPressed = false;
        // With the other key still held, the box stays checked, yet the poll reports a click.
        if (!m_rightPressed) {
          fSetState(KETEC::BTN_OVER);
          fRun(m_onLeftClick, 0);
        }
        return GUI_CLICKED;
      }
      if (m_rightPressed && GUI::fKeyUp(KEY_MOUSE_RIGHT)) {
        m_rightPressed = false;
        if (!m_leftPressed) {
          fSetState(KETEC::BTN_OVER);
          fRun(m_onRightClick, 0);
        }
        return GUI_CLICKED;
      }
      // Presses while checked only set the flags and keep the state. Moving out clears them, so
      // releasing outside does not uncheck the box.
      if (inside) {
        m_mouseOver = true;
        if (GUI::fKeyDown(KEY_MOUSE_LEFT)) {
          m_leftPressed = true;
          fRun(m_onPress, 0);
        }
        if (GUI::fKeyDown(KEY_MOUSE_RIGHT)) {
          m_rightPressed = true;
          fRun(m_onPress, 0);
        }
      } else {
        m_mouseOver = m_leftPressed = m_rightPressed = false;
      }
      return 0;
    default:
      return 0;
  }
}

void KC_AUTOCHECKBOX5::fRender() {
  if (m_state == KETEC::BTN_SELECTED) {
    // Over with a key held gives 2, over alone gives 1, and away gives 0. The background is drawn
    // first; then the check frame is restored and drawn on top, which also leaves the sprite on
    // that frame for the next poll.
    const int background = !m_mouseOver ? 0 : (m_leftPressed || m_rightPressed) ? 2 : 1;
    fShowFrame(background);
    m_sprite->fRenderInAbsolutePos();
    fShowFrame(KETEC::BTN_SELECTED);
  }
  // Drawn where it is hit: the hit area follows the whole parent chain too.
  m_sprite->fRenderInAbsolutePos();
}

}  // namespace KOR
