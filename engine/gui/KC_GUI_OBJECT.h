#pragma once
// Base of every tree widget: identity, visibility, enabled and focus flags,
// a transform, owned children, and the dispatch of update, key and mouse
// passes down the tree (children first; the first event raised ends the pass).
#include <cstdint>
#include <list>

#include "core/KS_EVENT.h"
#include "gui/KorGuiTypes.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VECTOR2.h"

namespace KOR {

class KC_GUI;

class KC_GUI_OBJECT {
 public:
  explicit KC_GUI_OBJECT(uint32_t id);
  // Destroys the whole subtree and the transform.
  virtual ~KC_GUI_OBJECT();
  KC_GUI_OBJECT(const KC_GUI_OBJECT&) = delete;
  KC_GUI_OBJECT& operator=(const KC_GUI_OBJECT&) = delete;

  // The widget's own answers to each pass: its event pair, or null.
  virtual KS_GUI_EVENT* OnUpdate() { return nullptr; }
  virtual KS_GUI_EVENT* OnKeyUp() { return nullptr; }
  virtual KS_GUI_EVENT* OnKeyDown() { return nullptr; }
  virtual KS_GUI_EVENT* OnMouseMove() { return nullptr; }
  virtual void OnRender() {}
  // Drawn after the children, for what lies on top of them (a list's text on its panel).
  virtual void OnRenderOver() {}
  virtual void fSetPos(float x, float y, float z) { m_transform->fSetPos(x, y, z); }
  virtual void fSetSize(float width, float height) { (void)width, (void)height; }
  virtual float fGetWidth() const { return 0.0f; }
  virtual float fGetHeight() const { return 0.0f; }

  // The passes. A disabled object answers null and hides its subtree.
  KS_GUI_EVENT* fUpdate();
  KS_GUI_EVENT* fKeyUp();
  KS_GUI_EVENT* fKeyDown();
  KS_GUI_EVENT* fMouseMove();
  // Nothing when hidden; else OnRender, then every child in order.
  void fRender();

  // The child's transform hangs on this one's; the child is owned from now on.
  void fAddControl(KC_GUI_OBJECT* child);
  void fInsertControl(KC_GUI_OBJECT* child, size_t index);
  void fRemoveControls();
  void fRemoveControlById(uint32_t id);
  void fRemoveControl(KC_GUI_OBJECT* child);
  // Depth-first: each child, then that child's subtree.
  KC_GUI_OBJECT* fGetControl(uint32_t id) const;
  uint32_t fGetEvent() const { return m_event.event; }
  uint32_t fGetEventById(uint32_t id) const;
  // This object and its whole subtree.
  void fSetFocus(bool on);
  // Whether the event pair is this object's or one of its subtree's.
  bool fHoldsEvent(const KS_GUI_EVENT* event) const;

  void fSetVisible(bool on) { m_visible = on; }
  bool fIsVisible() const { return m_visible; }
  void fSetEnabled(bool on) { m_enabled = on; }
  bool fGetEnabled() const { return m_enabled; }
  bool fGetFocus() const { return m_focus; }
  void fSetID(uint32_t id) { m_event.id = id; }
  uint32_t fGetID() const { return m_event.id; }
  KS_TRANSFORM3* fGetTransform() const { return m_transform; }
  KS_VECTOR2 fGetPos() const { return m_transform->fGetPosPoint(); }
  float fGetAngle() const { return m_transform->rot.z; }
  void fMove(float dx, float dy) { m_transform->fMove(KS_VECTOR2(dx, dy)); }
  const std::list<KC_GUI_OBJECT*>& fGetControls() const { return m_children; }

  KS_GUI_EVENT m_event;                      // id and the last pass's event code; default (id, 0)
  bool m_visible = true;                     // default true
  bool m_enabled = true;                     // default true
  bool m_focus = false;                      // default false
  KS_TRANSFORM3* m_transform;                // owned; default: a new transform
  KC_GUI* m_gui = nullptr;                   // owning KC_GUI; default null
  KC_GUI_OBJECT* m_parent = nullptr;         // default null
  std::list<KC_GUI_OBJECT*> m_children;      // owned; default empty
  KS_EVENT* m_onEnter = nullptr;             // run with the widget's address; default null
  KS_EVENT* m_onLeave = nullptr;             // default null
  KS_EVENT* m_onPress = nullptr;             // default null
  KS_EVENT* m_onClick = nullptr;             // default null

 protected:
  // Runs a callback with this widget's address as argument.
  void fCall(KS_EVENT* callback) { fRun(callback, reinterpret_cast<KU_EVENT_ARG>(this)); }
  // Stores the code and answers the event pair.
  KS_GUI_EVENT* fRaise(uint32_t code) {
    m_event.event = code;
    return &m_event;
  }

 private:
  enum class PASS { update, keyUp, keyDown, mouseMove };
  KS_GUI_EVENT* fPass(PASS pass);
  void fAdopt(KC_GUI_OBJECT* child);
};

}  // namespace KOR
