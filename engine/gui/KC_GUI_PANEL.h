#pragma once
#include "gui/KC_GUI_OBJECT.h"
#include "gui/KC_UI.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A background panel that the mouse can drag when it is movable.
class KC_GUI_PANEL : public KC_GUI_OBJECT {
 public:
  explicit KC_GUI_PANEL(uint32_t id) : KC_GUI_PANEL(id, nullptr) {}
  KC_GUI_PANEL(uint32_t id, KS_TEXTURE* texture);
  ~KC_GUI_PANEL() override { delete m_sprite; }

  KS_GUI_EVENT* OnMouseMove() override;
  KS_GUI_EVENT* OnKeyDown() override;
  KS_GUI_EVENT* OnKeyUp() override;
  void OnRender() override { m_sprite->fRenderInAbsolutePos(); }
  void fSetSize(float width, float height) override;
  float fGetWidth() const override { return static_cast<float>(m_width); }
  float fGetHeight() const override { return static_cast<float>(m_height); }
  // A new texture, and the panel takes its size.
  void fSetTexture(KS_TEXTURE* texture);
  void fSetMovable(bool on) { m_movable = on; }
  bool fIsDragging() const { return m_dragging; }
  KC_SPRITE* fGetSprite() const { return m_sprite; }

  int m_width = 0;                  // default: the texture's width
  int m_height = 0;                 // default: the texture's height
  const int* m_mouseX;              // the input module's mouse x
  const int* m_mouseY;
  int m_grabX = 0;                  // mouse - position when the drag began; default 0
  int m_grabY = 0;                  // default 0
  KC_SPRITE* m_sprite;              // centred on the panel's transform, owned
  KC_UI m_area;                     // rectangle of the panel's size
  bool m_movable = true;            // default true
  KS_EVENT* m_onMoved = nullptr;    // default null
  bool m_over = false;              // default false
  bool m_dragging = false;          // default false

 private:
  bool fMouseInside() const;
};

}  // namespace KOR
