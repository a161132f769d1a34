#pragma once
#include <string>
#include <vector>

#include "gui/KC_GUI_OBJECT.h"
#include "gui/KC_GUI_PANEL.h"
#include "gui/KC_GUI_SLIDER13.h"
#include "math/KS_COLOR.h"

namespace KOR {

class KC_FONT;

// A list of text lines on a background panel, with a vertical scroll bar
// whose value is the first visible line. Up and Down move the selection
// while the list has focus.
// The lines are drawn over the panel with the font given by fSetFont; the
// selected line is shifted right by the indent.
class KC_GUI_LISTBOX : public KC_GUI_OBJECT {
 public:
  // panelTexture: the background; sliderTexture: the scroll bar's
  // three-frame strip.
  KC_GUI_LISTBOX(uint32_t id, KS_TEXTURE* panelTexture, KS_TEXTURE* sliderTexture, int visibleLines);

  KS_GUI_EVENT* OnKeyUp() override;
  void OnRenderOver() override;
  void fSetFont(KC_FONT* font) { m_font = font; }

  // UTF-8 text, stored as UTF-16.
  void fAddItem(const std::string& text);
  // The selected item.
  void fRemoveItem();
  void fRemoveItem(int index);
  // The selected item; empty when there is none.
  std::u16string fGetItem() const { return fGetItem(m_selected); }
  std::u16string fGetItem(int index) const;
  void fClear();
  void fSetCount(int visibleLines);
  void fSetSize(float width, float height) override;
  float fGetWidth() const override { return m_panel->fGetWidth(); }
  float fGetHeight() const override { return m_panel->fGetHeight(); }
  void fSetIndent(int indent) { m_indent = indent; }
  void fSetFontColor(KS_COLOR colour) { m_fontColor = colour; }
  void fSetLeftMargin(int margin) { m_leftMargin = margin; }
  void fSetUpperMargin(int margin) { m_upperMargin = margin; }
  // The scroll bar's distance from the panel's right edge.
  void fSetSliderDistance(float distance);
  float fGetSliderDistance() const { return m_sliderDistance; }
  int fGetSelected() const { return m_selected; }
  int fGetFirstVisible() const { return static_cast<int>(m_slider->fGetValue()); }
  int fGetItemCount() const { return static_cast<int>(m_items.size()); }
  int fGetLineHeight() const { return m_lineHeight; }
  KC_GUI_PANEL* fGetPanel() const { return m_panel; }
  KC_GUI_SLIDER13* fGetSlider() const { return m_slider; }

  std::vector<std::u16string> m_items;   // default empty
  int m_visibleLines;                    // default: the given count (at least 1)
  int m_lineHeight = 0;                  // panel height / visible lines
  int m_selected = -1;                   // -1: nothing selected; default -1
  KS_COLOR m_fontColor{0xFFFFFFFFu};     // default opaque white
  int m_leftMargin = 0;                  // default 0
  int m_upperMargin = 0;                 // default 0
  int m_indent = 0;                      // default 0
  float m_sliderDistance = 0.0f;         // default 0
  KC_FONT* m_font = nullptr;             // not owned; no text without it; default null
  KC_GUI_PANEL* m_panel;                 // child, owned through the tree
  KC_GUI_SLIDER13* m_slider;             // child, owned through the tree

 private:
  void fLayOut();
};

}  // namespace KOR
