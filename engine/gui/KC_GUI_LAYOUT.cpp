/*
 * Row and column layouts that keep each child in a slot with its alignment and spacing. Every add,
 * remove or resize recounts the slots and places all children again. fResum first drops slots
 * whose object is no longer among the children, so removals made through the base tree never leave
 * stale slots to be placed. fLeft and fTop find the box's edges from its hot spot, and each
 * calculatePosition walks the slots from that edge.
 */
#include "gui/KC_GUI_LAYOUT.h"

#include <algorithm>
#include <cmath>

#include "core/KorLog.h"

namespace KOR {

namespace {

bool isLeftish(KETEC::HOT_SPOT k) { return k == KETEC::HOT_TOP_LEFT || k == KETEC::HOT_BOTTOM_LEFT || k == KETEC::HOT_LEFT_CENTER; }
bool isRightish(KETEC::HOT_SPOT k) {
  return k == KETEC::HOT_TOP_RIGHT || k == KETEC::HOT_BOTTOM_RIGHT || k == KETEC::HOT_RIGHT_CENTER;
}
bool isTopish(KETEC::HOT_SPOT k) { return k == KETEC::HOT_TOP_LEFT || k == KETEC::HOT_TOP_RIGHT || k == KETEC::HOT_TOP_CENTER; }
bool isBottomish(KETEC::HOT_SPOT k) {
  return k == KETEC::HOT_BOTTOM_LEFT || k == KETEC::HOT_BOTTOM_RIGHT || k == KETEC::HOT_BOTTOM_CENTER;
}

}  // namespace

KC_GUI_LAYOUT::KC_GUI_LAYOUT(uint32_t id, float width, float height, int flag, KETEC::HOT_SPOT hotSpot)
    : KC_GUI_OBJECT(id), m_width(width), m_height(height), m_flag(flag), m_hotSpot(hotSpot) {}

// With width 200, a left hot spot gives 0, a right one -200, and any other -100.
float KC_GUI_LAYOUT::fLeft() const {
  if (isLeftish(m_hotSpot)) return 0.0f;
  if (isRightish(m_hotSpot)) return -m_width;
  return -m_width / 2.0f;
}

float KC_GUI_LAYOUT::fTop() const {
  if (isTopish(m_hotSpot)) return 0.0f;
  if (isBottomish(m_hotSpot)) return -m_height;
  return -m_height / 2.0f;
}

bool KC_GUI_LAYOUT::fAddControl(KC_GUI_OBJECT* object, size_t index, KETEC::HOT_SPOT alignment, float spacing) {
  if (object == nullptr) return false;
  const float a = object->fGetAngle();
  // This is the child's width as turned by its angle in radians: a 40 by 20 child gives 40 at
  // angle 0 and 20 at π/2.
  const float turnedWidth = object->fGetWidth() * std::cos(a) + object->fGetHeight() * std::sin(a);
  if (turnedWidth > m_width || object->fGetHeight() > m_height) {
    fLog("Warning in KC_GUI_LAYOUT::fAddControl : New element too big for adding");
    return false;
  }
  // An index past the end appends the child.
  index = std::min(index, m_slots.size());
  fInsertControl(object, index);
  m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(index), SLOT{object, alignment, spacing});
  fResum();
  calculatePosition();
  return true;
}

bool KC_GUI_LAYOUT::fAddControl(KC_GUI_OBJECT* object, KETEC::HOT_SPOT alignment, float spacing) {
  return fAddControl(object, m_slots.size(), alignment, spacing);
}

void KC_GUI_LAYOUT::fRemoveControl(KC_GUI_OBJECT* object) {
  // Clears stale slots first, so the search sees only current children.
  fResum();
  const auto found = std::find_if(m_slots.begin(), m_slots.end(), [object](const SLOT& s) { return s.object == object; });
  if (found == m_slots.end()) return;
  m_slots.erase(found);
  KC_GUI_OBJECT::fRemoveControl(object);
  fResum();
  calculatePosition();
}

void KC_GUI_LAYOUT::fRemoveControl(size_t index) {
  fResum();
  // An out-of-range index is ignored.
  if (index < m_slots.size()) fRemoveControl(m_slots[index].object);
}

void KC_GUI_LAYOUT::fSetWidth(float width) {
  m_width = width;
  fResum();
  calculatePosition();
}

void KC_GUI_LAYOUT::fSetHeight(float height) {
  m_height = height;
  fResum();
  calculatePosition();
}

KS_VECTOR2 KC_GUI_LAYOUT::fGetPos(const KC_GUI_OBJECT* object) const {
  for (const KC_GUI_OBJECT* child : m_children) {
    if (child == object) return object->fGetPos();
  }
  return KS_VECTOR2(0.0f, 0.0f);
}

void KC_GUI_LAYOUT::fResum() {
  // Children removed through the tree's own calls leave their slots behind.
  std::erase_if(m_slots, [this](const SLOT& slot) {
    return std::find(m_children.begin(), m_children.end(), slot.object) == m_children.end();
  });
  m_sumWidth = m_sumHeight = 0.0f;
  for (const SLOT& slot : m_slots) {
    m_sumWidth += slot.object->fGetWidth();
    m_sumHeight += slot.object->fGetHeight();
  }
}

void KC_GUI_HBOX_LAYOUT::calculatePosition() {
  // Children are centred on their positions, as the toolkit's sprites are.
  float cursor = fLeft();
  for (const SLOT& slot : m_slots) {
    const float w = slot.object->fGetWidth();
    const float h = slot.object->fGetHeight();
    cursor += slot.spacing;
    // By default the child is centred across the box; for a box centred vertically this gives y 0.
    float y = fTop() + m_height / 2.0f;
    // Top alignment puts the child's top on the box's top, and bottom alignment puts its bottom on
    // the box's bottom.
    if (isTopish(slot.alignment)) y = fTop() + h / 2.0f;
    if (isBottomish(slot.alignment)) y = fTop() + m_height - h / 2.0f;
    slot.object->fSetPos(cursor + w / 2.0f, y, 0.0f);
    cursor += w;
  }
}

void KC_GUI_VBOX_LAYOUT::calculatePosition() {
  float cursor = fTop();
  for (const SLOT& slot : m_slots) {
    const float w = slot.object->fGetWidth();
    const float h = slot.object->fGetHeight();
    cursor += slot.spacing;
    float x = fLeft() + m_width / 2.0f;
    if (isLeftish(slot.alignment)) x = fLeft() + w / 2.0f;
    if (isRightish(slot.alignment)) x = fLeft() + m_width - w / 2.0f;
    slot.object->fSetPos(x, cursor + h / 2.0f, 0.0f);
    cursor += h;
  }
}

}  // namespace KOR
