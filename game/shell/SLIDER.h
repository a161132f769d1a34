#pragma once
// The volume slider of the options panel: a fill bar and a runner that the
// left mouse button drags along it. The bar holds the percent (0-100).
#include "math/KS_VECTOR2.h"

namespace KOR {
class KC_GUI_PROGRESS_BAR;
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR

class SLIDER {
 public:
  // Both textures stay the caller's (the bar and the runner only draw them).
  SLIDER(KOR::KS_TEXTURE* barTexture, KOR::KS_TEXTURE* runnerTexture);
  ~SLIDER();
  SLIDER(const SLIDER&) = delete;
  SLIDER& operator=(const SLIDER&) = delete;

  void fSetPos(float x, float y);
  KOR::KS_VECTOR2 fGetPos() const;
  // Limited to the bar's range; the runner follows. A stored 0 or 100 puts
  // the runner's centre on the bar's end.
  void fSetPercent(float percent);
  float fGetPercent() const;
  void fSetMinMax();
  // One step of the mouse: 1 in the step in which a drag ends, else 0.
  // While dragging, the runner keeps wholly on the bar.
  int fUpdate();
  void fRender();

  float fLeftEdge() const;
  float fRightEdge() const;
  float fRunnerX() const;
  bool fDragging() const { return dragging; }

 private:
  void fPlaceRunner();

  KOR::KC_GUI_PROGRESS_BAR* bar = nullptr;  // id 34, owned
  KOR::KC_SPRITE* runner = nullptr;         // centred hot spot, owned
  bool dragging = false;                    // default false
};
