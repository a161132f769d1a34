#pragma once
// A plain picture in the widget tree: one sprite at its texture's size,
// centred on the widget's position.
#include "gui/KC_GUI_OBJECT.h"
#include "render/KC_SPRITE.h"

namespace KOR {

struct KS_TEXTURE;

class KC_GUI_IMAGE : public KC_GUI_OBJECT {
 public:
  KC_GUI_IMAGE(uint32_t id, KS_TEXTURE* texture);
  ~KC_GUI_IMAGE() override;

  void OnRender() override;
  // The whole texture at its size.
  void fSetTexture(KS_TEXTURE* texture);
  void fSetSize(float width, float height) override;
  float fGetWidth() const override { return m_sprite->fGetWidth(); }
  float fGetHeight() const override { return m_sprite->fGetHeight(); }
  KC_SPRITE* fGetSprite() const { return m_sprite; }

 private:
  KC_SPRITE* m_sprite;  // owned; on the widget's transform
};

}  // namespace KOR
