/*
 * A slider drawn as a track sprite stretched between the slider's two ends, with a roller sprite
 * on top, both cut from one horizontal strip of equal cells. The constructor parents both sprites
 * to the slider's transform and then runs fInit. fInit sizes the roller to one cell, sets the hit
 * radius and lays the track. fSetPos lays the track again whenever the ends move. OnRender moves
 * the roller to the base class's roller position each frame and picks its frame from the drag
 * state.
 */
#include "gui/KC_GUI_SCROLL_BAR12.h"

#include <algorithm>

namespace KOR {

KC_GUI_SCROLL_BAR12::KC_GUI_SCROLL_BAR12(uint32_t id, KS_TEXTURE* texture, int frames)
    : KC_BASESLIDER(id),
      m_track(new KC_SPRITE(texture, nullptr)),
      m_roller(new KC_SPRITE(texture, nullptr)),
      m_frames(frames) {
  m_track->fGetTransform()->fSetParent(m_transform);
  m_roller->fGetTransform()->fSetParent(m_transform);
  fInit(texture);
}

KC_GUI_SCROLL_BAR12::~KC_GUI_SCROLL_BAR12() {
  delete m_track;
  delete m_roller;
}

void KC_GUI_SCROLL_BAR12::fInit(KS_TEXTURE* texture) {
  m_track->fTexInit(texture);
  m_roller->fTexInit(texture);
  // Each cell is the strip's width divided by the frame count; for example, a 96-pixel strip with
  // 3 frames gives 32-pixel cells. Without a texture both cell sides are 0.
  m_cellWidth = texture != nullptr ? static_cast<float>(texture->fGetWidth()) / static_cast<float>(m_frames) : 0.0f;
  m_cellHeight = texture != nullptr ? static_cast<float>(texture->fGetHeight()) : 0.0f;
  m_roller->fSetSize(m_cellWidth, m_cellHeight);
  m_roller->fCalculateHotSpot(KETEC::HOT_CENTER);
  m_roller->fSetFrame(m_frames, 1, 1);
  // The hit radius is half the larger cell side, so a 32x20 cell gives 16.
  m_radius = std::max(m_cellWidth, m_cellHeight) / 2.0f;
  // The track is laid last because its height comes from m_cellHeight, which is set just above.
  fLayTrack();
}

void KC_GUI_SCROLL_BAR12::fSetPos(const KS_VECTOR2& start, const KS_VECTOR2& end) {
  KC_BASESLIDER::fSetPos(start, end);
  fLayTrack();
}

void KC_GUI_SCROLL_BAR12::fLayTrack() {
  // The track's first frame stretched along the segment, turned to follow it.
  const KS_VECTOR2 along = m_end - m_start;
  // The track is as long as the distance between the ends and one cell high.
  m_track->fSetSize(along.fLength(), m_cellHeight);
  m_track->fSetFrame(m_frames, 1, 0);
  m_track->fCalculateHotSpot(KETEC::HOT_LEFT_CENTER);
  m_track->fGetTransform()->fSetPos(m_start);
  // A zero-length segment keeps rotation 0 instead of taking the angle of a zero vector.
  m_track->fGetTransform()->fSetRotation(along.fLength() > 0.0f ? along.fAngle() : 0.0f);
}

void KC_GUI_SCROLL_BAR12::OnRender() {
  m_track->fRenderInAbsolutePos();
  m_roller->fGetTransform()->fSetPos(fGetRollerPos());
  // The third cell is used only when the strip has one and the roller is being dragged; otherwise
  // the roller shows cell 1.
  m_roller->fSetFrame(m_frames, 1, m_frames > 2 && m_dragging ? 2 : 1);
  m_roller->fRenderInAbsolutePos();
}

}  // namespace KOR
