#include "gui/KC_GUI_LISTBOX.h"

#include <algorithm>

#include "gui/KorGuiInput.h"

namespace KOR {

namespace {

constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string widen(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace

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
  m_lineHeight = static_cast<int>(height) / m_visibleLines;
  const float x = width / 2.0f - m_sliderDistance;
  m_slider->fSetPos(KS_VECTOR2(x, -height / 2.0f), KS_VECTOR2(x, height / 2.0f));
  m_slider->fSetMinMax(0.0f, static_cast<float>(std::max(0, fGetItemCount() - m_visibleLines)));
}

KS_GUI_EVENT* KC_GUI_LISTBOX::OnKeyUp() {
  m_event.event = 0;
  if (!m_focus || m_items.empty()) return nullptr;
  int next = m_selected;
  if (GUI::fKeyUp(kKeyDown)) next = std::min(m_selected + 1, fGetItemCount() - 1);
  if (GUI::fKeyUp(kKeyUp)) next = std::max(m_selected - 1, 0);
  if (next == m_selected) return nullptr;
  m_selected = next;
  m_slider->updateSelectedLine(m_selected, m_visibleLines);
  return fRaise(GUI_EVENT_CHANGE);
}

void KC_GUI_LISTBOX::fAddItem(const std::string& text) {
  m_items.push_back(widen(text));
  fLayOut();
}

void KC_GUI_LISTBOX::fRemoveItem() { fRemoveItem(m_selected); }

void KC_GUI_LISTBOX::fRemoveItem(int index) {
  if (index < 0 || index >= fGetItemCount()) return;
  m_items.erase(m_items.begin() + index);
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

}  // namespace KOR
