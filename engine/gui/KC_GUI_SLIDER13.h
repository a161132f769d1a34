#pragma once
#include "gui/KC_GUI_SCROLL_BAR12.h"

namespace KOR {

// A scroll bar from a three-frame strip (track, roller, dragged roller);
// the list box scrolls its lines with it.
class KC_GUI_SLIDER13 : public KC_GUI_SCROLL_BAR12 {
 public:
  KC_GUI_SLIDER13(uint32_t id, KS_TEXTURE* texture) : KC_GUI_SCROLL_BAR12(id, texture, 3) {}

  // Scrolls just enough for the selected line to be among the visible
  // ones; the value is the first visible line. Answers whether it moved.
  bool updateSelectedLine(int selected, int visibleLines);
};

}  // namespace KOR
