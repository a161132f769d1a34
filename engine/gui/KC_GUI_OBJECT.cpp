/*
 * Builds the widget tree. Each object owns its children and a transform, and its children's
 * transforms hang from that transform. fPass walks the tree for the update, key and mouse passes.
 * Children are asked in list order and the first non-null event is returned at once, so a widget's
 * own handler runs only when nothing in its subtree answered. Focus-type events from a child focus
 * the parent and clear focus throughout each of the child's siblings.
 */
#include "gui/KC_GUI_OBJECT.h"

#include <algorithm>
#include <iterator>

#include "gui/KorGuiAttachments.h"

namespace KOR {

KC_GUI_OBJECT::KC_GUI_OBJECT(uint32_t id) : m_transform(new KS_TRANSFORM3()) { m_event.id = id; }

KC_GUI_OBJECT::~KC_GUI_OBJECT() {
  // Children are deleted first, while the transform they are parented to still exists; the
  // transform is deleted last.
  fRemoveControls();
  GUI::fReleaseAttachments(this);
  delete m_transform;
}

KS_GUI_EVENT* KC_GUI_OBJECT::fPass(PASS pass) {
  if (!m_enabled) return nullptr;
  for (KC_GUI_OBJECT* child : m_children) {
    KS_GUI_EVENT* event = child->fPass(pass);
    if (event == nullptr) continue;
    const uint32_t code = event->event;
    if (code == GUI_EVENT_CLICK || code == GUI_EVENT_PRESS || code == GUI_EVENT_FOCUS || code == GUI_EVENT_LINEBOX) {
      // The active child keeps focus; its brothers lose theirs.
      m_focus = true;
      for (KC_GUI_OBJECT* other : m_children) {
        if (other != child) other->fSetFocus(false);
      }
    }
    return event;
  }
  switch (pass) {
    case PASS::update: return OnUpdate();
    case PASS::keyUp: return OnKeyUp();
    case PASS::keyDown: return OnKeyDown();
    case PASS::mouseMove: return OnMouseMove();
  }
  return nullptr;
}

KS_GUI_EVENT* KC_GUI_OBJECT::fUpdate() { return fPass(PASS::update); }
KS_GUI_EVENT* KC_GUI_OBJECT::fKeyUp() { return fPass(PASS::keyUp); }
KS_GUI_EVENT* KC_GUI_OBJECT::fKeyDown() { return fPass(PASS::keyDown); }
KS_GUI_EVENT* KC_GUI_OBJECT::fMouseMove() { return fPass(PASS::mouseMove); }

void KC_GUI_OBJECT::fRender() {
  if (!m_visible) return;
  OnRender();
  for (KC_GUI_OBJECT* child : m_children) child->fRender();
  OnRenderOver();
}

void KC_GUI_OBJECT::fAdopt(KC_GUI_OBJECT* child) {
  child->m_parent = this;
  child->m_transform->fSetParent(m_transform);
  // m_gui is copied once, at adoption, from whatever this object holds at that moment.
  child->m_gui = m_gui;
}

void KC_GUI_OBJECT::fAddControl(KC_GUI_OBJECT* child) {
  if (child == nullptr) return;
  fAdopt(child);
  m_children.push_back(child);
}

void KC_GUI_OBJECT::fInsertControl(KC_GUI_OBJECT* child, size_t index) {
  if (child == nullptr) return;
  fAdopt(child);
  auto at = m_children.begin();
  // An index past the end appends: index 99 on 3 children inserts at position 3.
  std::advance(at, static_cast<std::ptrdiff_t>(std::min(index, m_children.size())));
  m_children.insert(at, child);
}

void KC_GUI_OBJECT::fRemoveControls() {
  // Each child's destructor takes its own subtree with it.
  for (KC_GUI_OBJECT* child : m_children) delete child;
  m_children.clear();
}

void KC_GUI_OBJECT::fRemoveControlById(uint32_t id) {
  for (auto it = m_children.begin(); it != m_children.end(); ++it) {
    if ((*it)->m_event.id == id) {
      delete *it;
      // The iterator is erased right after its object is deleted and is not used again, since
      // erase invalidates it.
      m_children.erase(it);
      return;
    }
    (*it)->fRemoveControlById(id);
  }
}

void KC_GUI_OBJECT::fRemoveControl(KC_GUI_OBJECT* child) {
  for (auto it = m_children.begin(); it != m_children.end(); ++it) {
    if (*it == child) {
      delete *it;
      m_children.erase(it);
      return;
    }
    (*it)->fRemoveControl(child);
  }
}

bool KC_GUI_OBJECT::fHoldsEvent(const KS_GUI_EVENT* event) const {
  if (event == nullptr) return false;
  if (event == &m_event) return true;
  for (const KC_GUI_OBJECT* child : m_children) {
    if (child->fHoldsEvent(event)) return true;
  }
  return false;
}

KC_GUI_OBJECT* KC_GUI_OBJECT::fGetControl(uint32_t id) const {
  for (KC_GUI_OBJECT* child : m_children) {
    if (child->m_event.id == id) return child;
    if (KC_GUI_OBJECT* found = child->fGetControl(id)) return found;
  }
  return nullptr;
}

uint32_t KC_GUI_OBJECT::fGetEventById(uint32_t id) const {
  const KC_GUI_OBJECT* found = fGetControl(id);
  // A missing id and a control with no event both give 0.
  return found != nullptr ? found->m_event.event : 0;
}

void KC_GUI_OBJECT::fSetFocus(bool on) {
  m_focus = on;
  for (KC_GUI_OBJECT* child : m_children) child->fSetFocus(on);
}

}  // namespace KOR
