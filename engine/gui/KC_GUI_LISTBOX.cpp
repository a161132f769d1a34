/*
 * Keeps a list of UTF-16 lines and a selection index, with a panel and a scroll slider as child
 * controls. Every change to the items, the line count, the size or the slider distance calls
 * fLayOut, so the line height and the slider's range stay current. The slider's value, truncated,
 * is the first visible line, which ties scrolling to drawing. Up/Down releases move the selection
 * while the list is focused, and OnRenderOver draws the visible lines after the children so they
 * sit on the panel.
 */
#include "gui/KC_GUI_LISTBOX.h"

#include <algorithm>

#include "font/KC_FONT.h"
#include "gui/KorGuiInput.h"
#include "math/KS_TRANSFORM3.h"
#include "text/KorUtf.h"

namespace KOR {

namespace {

constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

}  // namespace

// Child ids come from the list's id (id 3 gives panel 49 and slider 50). At least one visible line
// is kept, so fLayOut never divides by zero.
KC_GUI_LISTBOX::KC_GUI_LISTBOX(uint32_t id, KS_TEXTURE* panelTexture, KS_TEXTURE* sliderTexture, int visibleLines)
    : KC_GUI_OBJECT(id),
      m_visibleLines(std::max(visibleLines, 1)),
      m_panel(new KC_GUI_PANEL(id * 16 + 1, panelTexture)),
      m_slider(new KC_GUI_SLIDER13(id * 16 + 2, sliderTexture)) {
  m_panel->fSetMovable(false);
  fAddControl(m_panel);
  fAddControl(m_slider);
  fLayOut();
}

void KC_GUI_LISTBOX::fLayOut() {
  const float width = m_panel->fGetWidth();
  const float height = m_panel->fGetHeight();
  // Integer division drops the remainder: a 100-high panel with 3 lines gives 33-pixel lines.
  m_lineHeight = static_cast<int>(height) / m_visibleLines;
  const float x = width / 2.0f - m_sliderDistance;
  m_slider->fSetPos(KS_VECTOR2(x, -height / 2.0f), KS_VECTOR2(x, height / 2.0f));
  // The slider ranges over the possible first lines: 10 items with 4 visible give 0..6, and fewer
  // items than lines give 0..0.
  m_slider->fSetMinMax(0.0f, static_cast<float>(std::max(0, fGetItemCount() - m_visibleLines)));
}

KS_GUI_EVENT* KC_GUI_LISTBOX::OnKeyUp() {
  m_event.event = 0;
  if (!m_focus || m_items.empty()) return nullptr;
  int next = m_selected;
  // From no selection (-1) either key lands on 0: Down gives min(0, count-1) and Up gives max(-2,
  // 0).
  if (GUI::fKeyUp(kKeyDown)) next = std::min(m_selected + 1, fGetItemCount() - 1);
  if (GUI::fKeyUp(kKeyUp)) next = std::max(m_selected - 1, 0);
  if (next == m_selected) return nullptr;
  m_selected = next;
  m_slider->updateSelectedLine(m_selected, m_visibleLines);
  return fRaise(GUI_EVENT_CHANGE);
}

void KC_GUI_LISTBOX::fAddItem(const std::string& text) {
  m_items.push_back(TOOLS::STRINGS::fUtf8ToUtf16(text));
  fLayOut();
}

void KC_GUI_LISTBOX::fRemoveItem() { fRemoveItem(m_selected); }

void KC_GUI_LISTBOX::fRemoveItem(int index) {
  if (index < 0 || index >= fGetItemCount()) return;
  m_items.erase(m_items.begin() + index);
  // Only an index past the end is clamped. Removing the selected last of 3 items leaves index 1
  // selected, and emptying the list leaves -1.
  if (m_selected >= fGetItemCount()) m_selected = fGetItemCount() - 1;
  fLayOut();
}

std::u16string KC_GUI_LISTBOX::fGetItem(int index) const {
  if (index < 0 || index >= fGetItemCount()) return {};
  return m_items[static_cast<size_t>(index)];
}

void KC_GUI_LISTBOX::fClear() {
  m_items.clear();
  m_selected = -1;
  fLayOut();
}

void KC_GUI_LISTBOX::fSetCount(int visibleLines) {
  m_visibleLines = std::max(visibleLines, 1);
  fLayOut();
}

void KC_GUI_LISTBOX::fSetSize(float width, float height) {
  m_panel->fSetSize(width, height);
  fLayOut();
}

void KC_GUI_LISTBOX::fSetSliderDistance(float distance) {
  m_sliderDistance = distance;
  fLayOut();
}

void KC_GUI_LISTBOX::OnRenderOver() {
  if (m_font == nullptr || m_items.empty()) return;
  // The panel is centred on the list's position; lines run down from its
  // top-left corner, one line height apart.
  const KS_TRANSFORM3 place = m_transform->fGetAbsoluteTransform(false, false, false);
  const float left = place.pos.x - m_panel->fGetWidth() / 2.0f + static_cast<float>(m_leftMargin);
  const float top = place.pos.y - m_panel->fGetHeight() / 2.0f + static_cast<float>(m_upperMargin);
  const int first = fGetFirstVisible();
  m_font->fSetColor(static_cast<uint32_t>(m_fontColor));
  for (int line = 0; line < m_visibleLines && first + line < fGetItemCount(); ++line) {
    const int index = first + line;
    const float indent = index == m_selected ? static_cast<float>(m_indent) : 0.0f;
    m_font->Render(left + indent, top + static_cast<float>(line * m_lineHeight), m_items[static_cast<size_t>(index)].c_str());
  }
}

}  // namespace KOR
