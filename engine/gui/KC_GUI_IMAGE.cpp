/*
 * A picture widget: one owned sprite on the widget's transform, sized to its texture and centred
 * on the position. Changing the texture resets both the texel range and the size.
 */
#include "gui/KC_GUI_IMAGE.h"

#include "render/KS_TEXTURE.h"

namespace KOR {

KC_GUI_IMAGE::KC_GUI_IMAGE(uint32_t id, KS_TEXTURE* texture)
    : KC_GUI_OBJECT(id), m_sprite(new KC_SPRITE(texture, m_transform)) {
  fSetTexture(texture);
}

KC_GUI_IMAGE::~KC_GUI_IMAGE() { delete m_sprite; }

void KC_GUI_IMAGE::OnRender() { m_sprite->fRenderInAbsolutePos(); }

void KC_GUI_IMAGE::fSetTexture(KS_TEXTURE* texture) {
  m_sprite->fSetTexture(texture);
  m_sprite->fSetTexelCoord(0.0f, 0.0f, 1.0f, 1.0f);
  // A null texture leaves a 0 by 0 sprite.
  const float width = texture != nullptr ? static_cast<float>(texture->fGetWidth()) : 0.0f;
  const float height = texture != nullptr ? static_cast<float>(texture->fGetHeight()) : 0.0f;
  fSetSize(width, height);
}

void KC_GUI_IMAGE::fSetSize(float width, float height) {
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
}

}  // namespace KOR
