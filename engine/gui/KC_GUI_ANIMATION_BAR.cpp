/*
 * A progress bar drawn as one cell of a sprite sheet. The constructor cuts the texture into equal
 * cells, and each progress update picks the cell from the fraction.
 */
#include "gui/KC_GUI_ANIMATION_BAR.h"

namespace KOR {

// Columns and rows below 1 become 1, so the cell division never divides by zero; a null texture
// gives 0-sized cells.
KC_GUI_ANIMATION_BAR::KC_GUI_ANIMATION_BAR(uint32_t id, KS_TEXTURE* texture, int columns, int rows, int frames)
    : KC_BASEPROGRESS(id),
      m_columns(columns > 0 ? columns : 1),
      m_rows(rows > 0 ? rows : 1),
      m_lastFrame(frames > 0 ? frames - 1 : 0),
      m_cellWidth(texture != nullptr ? texture->fGetWidth() / m_columns : 0),
      m_cellHeight(texture != nullptr ? texture->fGetHeight() / m_rows : 0),
      m_sprite(new KC_SPRITE(texture, m_transform)) {
  m_sprite->fSetSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_sprite->fSetFrame(m_columns, m_rows, 0);
}

void KC_GUI_ANIMATION_BAR::fUpdateProgress() {
  // This truncates: with 10 frames and a fraction of 0.55, 9 * 0.55 = 4.95 shows frame 4.
  m_frame = static_cast<int>(m_fraction * static_cast<float>(m_lastFrame));
  m_sprite->fSetFrame(m_columns, m_rows, m_frame);
  // Re-arming whenever the bar is not full makes m_onFilled run once for each rise to full, not on
  // every update while full.
  if (m_full && m_armed) {
    m_armed = false;
    fRun(m_onFilled, reinterpret_cast<KU_EVENT_ARG>(this));
  } else if (!m_full) {
    m_armed = true;
  }
}

void KC_GUI_ANIMATION_BAR::fSetSize(float width, float height) {
  m_sprite->fSetSize(width, height);
  m_sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
}

KS_POINT KC_GUI_ANIMATION_BAR::fGetSize() const {
  return {static_cast<int>(m_sprite->fGetWidth()), static_cast<int>(m_sprite->fGetHeight())};
}

}  // namespace KOR
