/*
 * Moves the scroll value, which is the first visible line, so the selected line comes into view.
 */
#include "gui/KC_GUI_SLIDER13.h"

namespace KOR {

bool KC_GUI_SLIDER13::updateSelectedLine(int selected, int visibleLines) {
  const int first = static_cast<int>(m_value);
  if (selected < first) return fSetValue(static_cast<float>(selected));
  if (visibleLines > 0 && selected >= first + visibleLines) {
    return fSetValue(static_cast<float>(selected - visibleLines + 1));
  }
  return false;
}

}  // namespace KOR
