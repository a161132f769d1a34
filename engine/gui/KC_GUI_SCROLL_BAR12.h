#pragma once
#include "gui/KC_BASESLIDER.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A slider drawn as a track stretched between its two ends with the roller
// on top, from a two-frame strip (track, roller).
class KC_GUI_SCROLL_BAR12 : public KC_BASESLIDER {
 public:
  KC_GUI_SCROLL_BAR12(uint32_t id, KS_TEXTURE* texture) : KC_GUI_SCROLL_BAR12(id, texture, 2) {}
  ~KC_GUI_SCROLL_BAR12() override;

  void fInit(KS_TEXTURE* texture);
  // The track is laid again for the new ends.
  void fSetPos(const KS_VECTOR2& start, const KS_VECTOR2& end);
  using KC_BASESLIDER::fSetPos;
  float fGetWidth() const override { return fGetLenght(); }
  float fGetHeight() const override { return m_cellHeight; }
  void OnRender() override;
  KC_SPRITE* fGetTrack() const { return m_track; }
  KC_SPRITE* fGetRoller() const { return m_roller; }

  KC_SPRITE* m_track;          // under the slider's transform, owned
  KC_SPRITE* m_roller;         // under the slider's transform, owned
  float m_cellWidth = 0.0f;    // one frame of the strip; default 0
  float m_cellHeight = 0.0f;   // default 0

 protected:
  // frames: 2 (track, roller) or 3 (track, roller, dragged roller).
  KC_GUI_SCROLL_BAR12(uint32_t id, KS_TEXTURE* texture, int frames);
  void fLayTrack();
  int m_frames;
};

}  // namespace KOR
