#pragma once
#include "gui/KC_BASESLIDER.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A slider drawn as its roller alone, from a two-frame strip (normal,
// dragged); the track belongs to whatever is drawn behind it.
class KC_GUI_SLIDER12 : public KC_BASESLIDER {
 public:
  KC_GUI_SLIDER12(uint32_t id, KS_TEXTURE* texture);
  ~KC_GUI_SLIDER12() override { delete m_roller; }

  void fInit(KS_TEXTURE* texture);
  using KC_BASESLIDER::fSetPos;
  float fGetWidth() const override;
  float fGetHeight() const override { return m_roller->fGetHeight(); }
  void OnRender() override;
  KC_SPRITE* fGetRoller() const { return m_roller; }

  KC_SPRITE* m_roller;  // on its own transform under the slider's, owned
};

}  // namespace KOR
