#pragma once
#include <vector>

#include "core/KS_EVENT.h"
#include "gui/KC_UI.h"
#include "gui/KorGuiTypes.h"
#include "math/KS_POINT.h"
#include "math/KS_TRANSFORM3.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A stand-alone sprite button on a strip of five frames (normal, over,
// pressed, selected, not active), polled once per update step by the
// screen that owns it. A click is a press and a release inside the area.
class KC_AUTOBUTTON5 {
 public:
  // A null transform makes the button its own. Width 0 means a fifth of the
  // texture's width, height 0 its height (a circle's height, its width).
  KC_AUTOBUTTON5(KS_TEXTURE* texture, KS_TRANSFORM3* transform, UI_TYPE type, float width, float height);
  // The texture is loaded through the renderer.
  KC_AUTOBUTTON5(const char* fileName, KS_TRANSFORM3* transform, UI_TYPE type, float width, float height);
  ~KC_AUTOBUTTON5();
  KC_AUTOBUTTON5(const KC_AUTOBUTTON5&) = delete;
  KC_AUTOBUTTON5& operator=(const KC_AUTOBUTTON5&) = delete;

  void fInitByTexture(KS_TEXTURE* texture, KS_TRANSFORM3* transform, UI_TYPE type, float width, float height);

  // One poll: -102 when a click completed now; 2 (or 1) when the mouse
  // entered in this poll (pressing at once); else 0.
  int fUpdate();
  void fRender();
  void fActivate() { fShow(KETEC::BTN_NORMAL); }
  void fUnSelect() { fShow(KETEC::BTN_NORMAL); }
  void fSelect() { fShow(KETEC::BTN_SELECTED); }
  void fSetNotActive() { fShow(KETEC::BTN_NOT_ACTIVE); }
  void UpdateFrame();
  void fSetPos(float x, float y) { m_transform->fSetPos(x, y, 0.0f); }
  KS_VECTOR2 fGetPos() const { return m_transform->fGetPosPoint(); }
  // Resizes the sprite with its hot spot of that kind; a circle's radius
  // becomes half the width.
  void fSetSize(float width, float height, int hotSpot);
  float fGetWidth() const { return m_sprite->fGetWidth(); }
  float fGetHeight() const { return m_sprite->fGetHeight(); }
  KC_SPRITE* fGetSprite() const { return m_sprite; }
  KETEC::BTNSTATE fGetState() const { return m_state; }

  // Where the polled buttons were: a test player aims its clicks at what the
  // screen listens to. While recording, each poll notes the button's place
  // and whether it took clicks; fTakePolls hands the notes over and forgets
  // them. Off by default, when a poll notes nothing.
  struct KS_POLL {
    float x = 0.0f;       // absolute position (the area's centre); default 0
    float y = 0.0f;       // default 0
    bool active = false;  // not in the not-active state; default false
  };
  static void fRecordPolls(bool on);
  static std::vector<KS_POLL> fTakePolls();

  bool m_leftPressed = false;                      // default false
  bool m_rightPressed = false;                     // default false
  KETEC::BTNSTATE m_state = KETEC::BTN_NORMAL;     // default normal
  KC_SPRITE* m_sprite = nullptr;                   // owned; default null
  KC_UI* m_area = nullptr;                         // owned; default null
  KS_TRANSFORM3* m_transform = nullptr;            // owned when m_ownsTransform; default null
  const int* m_mouseX = nullptr;                   // the input module's mouse x; default bound at init
  const int* m_mouseY = nullptr;                   // default bound at init
  KS_EVENT* m_onEnter = nullptr;                   // callbacks run with 0; default null
  KS_EVENT* m_onLeave = nullptr;                   // default null
  KS_EVENT* m_onPress = nullptr;                   // default null
  KS_EVENT* m_onLeftClick = nullptr;               // default null
  KS_EVENT* m_onRightClick = nullptr;              // default null
  bool m_ownsTransform = false;                    // default false

 private:
  void fShow(KETEC::BTNSTATE state);
  bool fMouseInside() const;
};

}  // namespace KOR
