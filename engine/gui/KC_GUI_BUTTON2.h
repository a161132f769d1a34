#pragma once
#include "gui/KC_GUI_BUTTON5.h"

namespace KOR {

// A tree button on a two-frame strip (up, down), worked in the update pass:
// down when the left button goes down on it, up (a click) when the button
// is released or the mouse leaves.
class KC_GUI_BUTTON2 : public KC_GUI_BUTTON5 {
 public:
  KC_GUI_BUTTON2(uint32_t id, KS_TEXTURE* texture) : KC_GUI_BUTTON5(id, texture, 2) {}

  KS_GUI_EVENT* OnUpdate() override;
  KS_GUI_EVENT* OnMouseMove() override { return nullptr; }
  KS_GUI_EVENT* OnKeyDown() override { return nullptr; }
  KS_GUI_EVENT* OnKeyUp() override { return nullptr; }
};

}  // namespace KOR
