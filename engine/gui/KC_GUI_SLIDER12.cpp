/*
 * A slider drawn only as its roller, cut from a two-cell strip. fInit sizes the roller to one cell
 * and sets the hit radius. OnRender places the roller at the base class's roller position and
 * shows the second cell while it is dragged.
 */
#include "gui/KC_GUI_SLIDER12.h"

#include <algorithm>

namespace KOR {

KC_GUI_SLIDER12::KC_GUI_SLIDER12(uint32_t id, KS_TEXTURE* texture)
    : KC_BASESLIDER(id), m_roller(new KC_SPRITE(texture, nullptr)) {
  m_roller->fGetTransform()->fSetParent(m_transform);
  fInit(texture);
}

void KC_GUI_SLIDER12::fInit(KS_TEXTURE* texture) {
  m_roller->fTexInit(texture);
  // The strip holds two cells, so one cell is half the texture's width; without a texture it is 0.
  const float width = texture != nullptr ? static_cast<float>(texture->fGetWidth()) / 2.0f : 0.0f;
  const float height = texture != nullptr ? static_cast<float>(texture->fGetHeight()) : 0.0f;
  m_roller->fSetSize(width, height);
  m_roller->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_roller->fSetFrame(2, 1, 0);
  m_radius = std::max(width, height) / 2.0f;
}

// The roller is centred on each end, so half of it hangs past either end, and the full width is
// the segment length plus one roller width.
float KC_GUI_SLIDER12::fGetWidth() const { return fGetLenght() + m_roller->fGetWidth(); }

void KC_GUI_SLIDER12::OnRender() {
  m_roller->fGetTransform()->fSetPos(fGetRollerPos());
  m_roller->fSetFrame(2, 1, m_dragging ? 1 : 0);
  m_roller->fRenderInAbsolutePos();
}

}  // namespace KOR
