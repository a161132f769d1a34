#pragma once
#include "core/KS_EVENT.h"
#include "gui/KC_UI.h"
#include "gui/KorGuiTypes.h"
#include "math/KS_TRANSFORM3.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A stand-alone check box on a five-frame strip: a click checks it (frame
// 3), the next click unchecks it. Checked, it is drawn as its background
// frame (normal, over or pressed) with the check frame on top.
class KC_AUTOCHECKBOX5 {
 public:
  explicit KC_AUTOCHECKBOX5(KS_TEXTURE* texture);
  explicit KC_AUTOCHECKBOX5(const char* fileName);
  ~KC_AUTOCHECKBOX5();
  KC_AUTOCHECKBOX5(const KC_AUTOCHECKBOX5&) = delete;
  KC_AUTOCHECKBOX5& operator=(const KC_AUTOCHECKBOX5&) = delete;

  // One poll: -102 when a click completed now, else 0.
  int fUpdate();
  void fRender();
  bool fIsChecked() const { return m_state == KETEC::BTN_SELECTED; }
  bool fGetIsSelected() const { return fIsChecked(); }
  void fSetState(KETEC::BTNSTATE state);
  KETEC::BTNSTATE fGetState() const { return m_state; }
  void fSetPos(float x, float y) { m_transform->fSetPos(x, y, 0.0f); }
  KS_VECTOR2 fGetPos() const { return m_transform->fGetPosPoint(); }
  KC_SPRITE* fGetSprite() const { return m_sprite; }

  bool m_mouseOver = false;                        // used while checked; default false
  bool m_leftPressed = false;                      // default false
  bool m_rightPressed = false;                     // default false
  KETEC::BTNSTATE m_state = KETEC::BTN_NORMAL;     // default normal
  KC_SPRITE* m_sprite = nullptr;                   // owned
  KC_UI* m_area = nullptr;                         // rectangle, owned
  KS_TRANSFORM3* m_transform = nullptr;            // always made and owned by the box
  const int* m_mouseX = nullptr;                   // the input module's mouse x
  const int* m_mouseY = nullptr;
  KS_EVENT* m_onEnter = nullptr;                   // callbacks run with 0; default null
  KS_EVENT* m_onLeave = nullptr;                   // default null
  KS_EVENT* m_onPress = nullptr;                   // default null
  KS_EVENT* m_onLeftClick = nullptr;               // default null
  KS_EVENT* m_onRightClick = nullptr;              // default null

 private:
  void fInit(KS_TEXTURE* texture);
  void fShowFrame(int frame) { m_sprite->fSetFrame(5, 1, frame); }
  bool fMouseInside() const;
};

}  // namespace KOR
