#pragma once
#include <cstdint>

#include "gui/KC_GUI_OBJECT.h"

namespace KOR {

// A thin owner of one widget tree: runs the passes on its root and keeps
// the last event.
class KC_GUI {
 public:
  KC_GUI();
  ~KC_GUI();
  KC_GUI(const KC_GUI&) = delete;
  KC_GUI& operator=(const KC_GUI&) = delete;

  KS_GUI_EVENT* fUpdate() { return m_last = m_root->fUpdate(); }
  KS_GUI_EVENT* fKeyUp() { return m_last = m_root->fKeyUp(); }
  KS_GUI_EVENT* fKeyDown() { return m_last = m_root->fKeyDown(); }
  KS_GUI_EVENT* fMouseMove() { return m_last = m_root->fMouseMove(); }
  void fRender() { m_root->fRender(); }

  void fAddControl(KC_GUI_OBJECT* object);
  // The last event is forgotten when it belonged to a removed widget.
  void fRemoveControls();
  void fRemoveControl(uint32_t id);
  void fRemoveControl(KC_GUI_OBJECT* object);
  void fSetPos(float x, float y, float z) { m_root->fSetPos(x, y, z); }
  KS_VECTOR2 fGetPos() const { return m_root->fGetPos(); }
  void fSetSize(float width, float height) { m_root->fSetSize(width, height); }
  void fSetVisible(bool on) { m_root->fSetVisible(on); }
  void fSetEnabled(bool on) { m_root->fSetEnabled(on); }
  bool fGetEnabled() const { return m_root->fGetEnabled(); }
  void fMove(float dx, float dy) { m_root->fMove(dx, dy); }
  KC_GUI_OBJECT* fGetControl(uint32_t id) const { return m_root->fGetControl(id); }
  uint32_t fGetEvent(uint32_t id) const { return m_root->fGetEventById(id); }
  // The id and the code of the last event; 0 when there was none.
  uint32_t fGetID() const { return m_last != nullptr ? m_last->id : 0; }
  uint32_t fGetEvent() const { return m_last != nullptr ? m_last->event : 0; }
  KC_GUI_OBJECT* fGetRoot() const { return m_root; }

  KS_GUI_EVENT* m_last = nullptr;   // default null
  uint32_t m_reserved = 0;          // default 0
  KC_GUI_OBJECT* m_root;            // owned; default: an empty object with id 0

 private:
  // Clears the last event when its widget has left the tree.
  void ForgetRemovedEvent();
};

}  // namespace KOR
