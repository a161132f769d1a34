#pragma once
#include "gui/KC_BASEPROGRESS.h"
#include "math/KS_POINT.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A horizontal fill bar. The texture holds two equal halves side by side:
// the background on the left, the fill on the right. The fill grows from
// the bar's left edge and shows its half cropped, not stretched.
class KC_GUI_PROGRESS_BAR : public KC_BASEPROGRESS {
 public:
  KC_GUI_PROGRESS_BAR(uint32_t id, KS_TEXTURE* texture);
  ~KC_GUI_PROGRESS_BAR() override;

  // Redraws the fill; runs "filled" once each time the bar becomes full.
  void fUpdateProgress() override;
  void fSetSize(float width, float height) override;
  float fGetWidth() const override { return static_cast<float>(m_width); }
  float fGetHeight() const override { return static_cast<float>(m_height); }
  KS_POINT fGetSize() const { return {m_width, m_height}; }
  void fSetRotation(float angle) { m_transform->fSetRotation(angle); }
  void OnRender() override;
  KC_SPRITE* fGetBackground() const { return m_background; }
  KC_SPRITE* fGetFill() const { return m_fill; }

  KS_EVENT* m_onFilled = nullptr;   // run with the bar's address; default null
  bool m_armed = true;              // "filled" may run; default true
  int m_width;                      // default: half the texture's width
  int m_height;                     // default: the texture's height
  KC_SPRITE* m_background;          // on the bar's transform, owned
  KC_SPRITE* m_fill;                // on its own transform under the bar's, owned

 private:
  void fLayFill();
};

}  // namespace KOR
