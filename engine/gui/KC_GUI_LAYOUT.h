#pragma once
// A box that places its children one after another, with a spacing before
// each and an alignment across: in a row (KC_GUI_HBOX_LAYOUT) or a column
// (KC_GUI_VBOX_LAYOUT). A child that would not fit the box is refused.
#include <vector>

#include "gui/KC_GUI_OBJECT.h"
#include "math/KETEC.h"

namespace KOR {

class KC_GUI_LAYOUT : public KC_GUI_OBJECT {
 public:
  // flag: stored for the layout's user; hotSpot: which point of the box
  // lies on the widget's position.
  KC_GUI_LAYOUT(uint32_t id, float width, float height, int flag, KETEC::HOT_SPOT hotSpot);

  // False (and a log line) when the child's turned width or its height is
  // larger than the box's; the child then stays the caller's.
  bool fAddControl(KC_GUI_OBJECT* object, size_t index, KETEC::HOT_SPOT alignment, float spacing);
  bool fAddControl(KC_GUI_OBJECT* object, KETEC::HOT_SPOT alignment, float spacing);
  void fRemoveControl(KC_GUI_OBJECT* object);
  void fRemoveControl(size_t index);
  void fSetWidth(float width);
  void fSetHeight(float height);
  // The child's position relative to the layout; (0, 0) when not a child.
  KS_VECTOR2 fGetPos(const KC_GUI_OBJECT* object) const;
  using KC_GUI_OBJECT::fGetPos;
  float fGetWidth() const override { return m_width; }
  float fGetHeight() const override { return m_height; }
  float fGetSumWidth() const { return m_sumWidth; }
  float fGetSumHeight() const { return m_sumHeight; }
  int fGetFlag() const { return m_flag; }

 protected:
  struct SLOT {
    KC_GUI_OBJECT* object;
    KETEC::HOT_SPOT alignment;
    float spacing;
  };
  // Places every child again.
  virtual void calculatePosition() = 0;
  // The box's left and top edges relative to the widget's position.
  float fLeft() const;
  float fTop() const;

  std::vector<SLOT> m_slots;   // in order; the children themselves are owned by the tree
  float m_width;
  float m_height;
  int m_flag;
  KETEC::HOT_SPOT m_hotSpot;
  float m_sumWidth = 0.0f;
  float m_sumHeight = 0.0f;

 private:
  void fResum();
};

// Left to right; across, top (1, 2, 5), bottom (3, 4, 6) or centred.
class KC_GUI_HBOX_LAYOUT : public KC_GUI_LAYOUT {
 public:
  using KC_GUI_LAYOUT::KC_GUI_LAYOUT;

 protected:
  void calculatePosition() override;
};

// Top to bottom; across, left (1, 3, 7), right (2, 4, 8) or centred.
class KC_GUI_VBOX_LAYOUT : public KC_GUI_LAYOUT {
 public:
  using KC_GUI_LAYOUT::KC_GUI_LAYOUT;

 protected:
  void calculatePosition() override;
};

}  // namespace KOR
