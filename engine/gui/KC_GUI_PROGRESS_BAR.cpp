/*
 * Draws a bar as a background sprite with a fill sprite over it, both hung on the bar's transform.
 * fLayFill resizes and crops the fill from the base's fraction whenever the size or the progress
 * changes.
 */
#include "gui/KC_GUI_PROGRESS_BAR.h"

namespace KOR {

KC_GUI_PROGRESS_BAR::KC_GUI_PROGRESS_BAR(uint32_t id, KS_TEXTURE* texture)
    : KC_BASEPROGRESS(id),
      m_width(texture != nullptr ? texture->fGetWidth() / 2 : 0),
      m_height(texture != nullptr ? texture->fGetHeight() : 0),
      m_background(new KC_SPRITE(texture, m_transform)),
      m_fill(new KC_SPRITE(texture, nullptr)) {
  m_background->fSetSize(static_cast<float>(m_width), static_cast<float>(m_height));
  m_background->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_background->fSetFrame(2, 1, 0);
  m_fill->fGetTransform()->fSetParent(m_transform);
  m_fill->fGetTransform()->fSetPos(0.0f, 0.0f, 0.0f);
  fLayFill();
}

KC_GUI_PROGRESS_BAR::~KC_GUI_PROGRESS_BAR() {
  delete m_fill;
  delete m_background;
}

void KC_GUI_PROGRESS_BAR::fLayFill() {
  const float width = static_cast<float>(m_width);
  m_fill->fSetSize(width * m_fraction, static_cast<float>(m_height));
  // Width and texels scale together: fraction 0.4 on a 200-wide bar gives an 80-wide fill showing
  // texels 0.5 to 0.7.
  m_fill->fSetTexelCoord(0.5f, 0.0f, 0.5f + m_fraction / 2.0f, 1.0f);
  m_fill->fCalculateHotSpot(KETEC::HOT_LEFT_CENTER, width / 2.0f, 0.0f);
}

void KC_GUI_PROGRESS_BAR::fUpdateProgress() {
  fLayFill();
  // Runs only on the first full update after a non-full one: the sequence full, full, not full,
  // full runs it twice.
  if (m_full && m_armed) {
    m_armed = false;
    fRun(m_onFilled, reinterpret_cast<KU_EVENT_ARG>(this));
  } else if (!m_full) {
    m_armed = true;
  }
}

void KC_GUI_PROGRESS_BAR::fSetSize(float width, float height) {
  m_width = static_cast<int>(width);
  m_height = static_cast<int>(height);
  m_background->fSetSize(width, height);
  m_background->fCalculateHotSpot(KETEC::HOT_CENTER);
  fLayFill();
}

void KC_GUI_PROGRESS_BAR::OnRender() {
  m_background->fRenderInAbsolutePos();
  m_fill->fRenderInAbsolutePos();
}

}  // namespace KOR
