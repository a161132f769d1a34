#pragma once
#include "gui/KC_BASEPROGRESS.h"
#include "math/KS_POINT.h"
#include "render/KC_SPRITE.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// Shows the frame of a sprite-sheet animation chosen by the fraction: empty
// is the first frame, full the last.
class KC_GUI_ANIMATION_BAR : public KC_BASEPROGRESS {
 public:
  KC_GUI_ANIMATION_BAR(uint32_t id, KS_TEXTURE* texture, int columns, int rows, int frames);
  ~KC_GUI_ANIMATION_BAR() override { delete m_sprite; }

  void fUpdateProgress() override;
  void fSetSize(float width, float height) override;
  float fGetWidth() const override { return m_sprite->fGetWidth(); }
  float fGetHeight() const override { return m_sprite->fGetHeight(); }
  KS_POINT fGetSize() const;
  void fSetRotation(float angle) { m_transform->fSetRotation(angle); }
  void OnRender() override { m_sprite->fRenderInAbsolutePos(); }
  int fGetFrame() const { return m_frame; }
  KC_SPRITE* fGetSprite() const { return m_sprite; }

  int m_columns;                    // default: the given value
  int m_rows;                       // default: the given value
  int m_lastFrame;                  // frame count - 1
  bool m_armed = true;              // default true
  int m_cellWidth;                  // texture width / columns
  int m_cellHeight;                 // texture height / rows
  KC_SPRITE* m_sprite;              // one cell, centred, owned
  KS_EVENT* m_onFilled = nullptr;   // default null
  int m_frame = 0;                  // the frame shown; default 0
};

}  // namespace KOR
