#pragma once
#include "gui/KC_GUI_OBJECT.h"

namespace KOR {

// A value between a minimum and a maximum with its fraction; the drawn
// forms redraw themselves in fUpdateProgress after every change.
class KC_BASEPROGRESS : public KC_GUI_OBJECT {
 public:
  explicit KC_BASEPROGRESS(uint32_t id) : KC_GUI_OBJECT(id) {}
  KC_BASEPROGRESS(uint32_t id, float minimum, float maximum)
      : KC_GUI_OBJECT(id), m_min(minimum), m_max(maximum), m_value(minimum) {}

  virtual void fUpdateProgress() {}

  // Stores the range; value and fraction stay as they are.
  void fSetMinMax(float minimum, float maximum) {
    m_min = minimum;
    m_max = maximum;
  }
  // Clamped to the range.
  void fSetValue(float v);
  // Clamped to 0..100.
  void fSetPercent(float p);
  void fAddValue(float d) { fSetValue(m_value + d); }
  void fAddPercent(float d) { fSetPercent(m_fraction * 100.0f + d); }
  float fGetMin() const { return m_min; }
  float fGetMax() const { return m_max; }
  float fGetValue() const { return m_value; }
  float fGetPercent() const { return m_fraction * 100.0f; }
  bool fIsFull() const { return m_full; }

  float m_min = 0.0f;        // default 0
  float m_max = 100.0f;      // default 100
  float m_value = 0.0f;      // default: the minimum
  float m_fraction = 0.0f;   // 0..1; default 0
  bool m_full = false;       // fraction >= 1; default false
};

}  // namespace KOR
