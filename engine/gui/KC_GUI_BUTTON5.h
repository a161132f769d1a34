#pragma once
#include "gui/KC_GUI_OBJECT.h"
#include "gui/KC_UI.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A tree button on a five-frame strip. The mouse pass tracks entering and
// leaving, the key-down pass the press, the key-up pass the click.
// Destroying it hands its texture to the resource-release event.
class KC_GUI_BUTTON5 : public KC_GUI_OBJECT {
 public:
  KC_GUI_BUTTON5(uint32_t id, KS_TEXTURE* texture);
  ~KC_GUI_BUTTON5() override;

  KS_GUI_EVENT* OnMouseMove() override;
  KS_GUI_EVENT* OnKeyDown() override;
  KS_GUI_EVENT* OnKeyUp() override;
  void OnRender() override;
  // The sprite and its hit rectangle, the hot spot kept in the centre.
  void fSetSize(float width, float height) override;
  float fGetWidth() const override { return m_sprite->fGetWidth(); }
  float fGetHeight() const override { return m_sprite->fGetHeight(); }

  void fSelect() { fShow(KETEC::BTN_SELECTED); }
  void fUnSelect() { fShow(KETEC::BTN_NORMAL); }
  KETEC::BTNSTATE fGetState() const { return m_state; }
  KC_SPRITE* fGetSprite() const { return m_sprite; }

  KETEC::BTNSTATE m_state = KETEC::BTN_NORMAL;  // default normal
  bool m_pressed = false;                       // the left button went down on it; default false
  bool m_rightPressed = false;                  // default false
  bool m_over = false;                          // the mouse is inside; default false
  KS_TEXTURE* m_texture;                        // not owned; default: the given texture
  KC_SPRITE* m_sprite;                          // owned
  KC_UI m_area;                                 // rectangle on the widget's transform
  const int* m_mouseX;                          // the input module's mouse x
  const int* m_mouseY;

 protected:
  KC_GUI_BUTTON5(uint32_t id, KS_TEXTURE* texture, int frames);
  void fShow(KETEC::BTNSTATE state);
  bool fMouseInside() const;
  int m_frames;  // frames in the strip
};

}  // namespace KOR
