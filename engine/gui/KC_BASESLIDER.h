#pragma once
#include "gui/KC_GUI_OBJECT.h"
#include "math/KS_VECTOR2.h"

namespace KOR {

// A roller moved along a track between two points (relative to the widget's
// position), standing for a value between a minimum and a maximum. The
// mouse drags the roller; every change of the value raises event 10.
class KC_BASESLIDER : public KC_GUI_OBJECT {
 public:
  explicit KC_BASESLIDER(uint32_t id);

  KS_GUI_EVENT* OnKeyDown() override;
  KS_GUI_EVENT* OnMouseMove() override;
  KS_GUI_EVENT* OnKeyUp() override;

  // Moves the value by n steps of the step size (whole units by default).
  void fStep(int n);
  // Clamped to the range; answers whether the value changed.
  bool fSetValue(float value);
  float fGetValue() const { return m_value; }
  // The track's two ends, relative to the widget's position.
  using KC_GUI_OBJECT::fSetPos;
  void fSetPos(const KS_VECTOR2& start, const KS_VECTOR2& end);
  void fSetMinMax(float minimum, float maximum);
  void fSetStepSize(float step) { m_stepSize = step; }
  void fSetRadius(float radius) { m_radius = radius; }
  float fGetRadius() const { return m_radius; }
  float fGetLenght() const { return (m_end - m_start).fLength(); }
  float fGetElemWidth() const { return m_radius * 2.0f; }
  // The roller's centre, relative to the widget's position.
  KS_VECTOR2 fGetRollerPos() const;
  // Puts the roller at the point of the track nearest to an absolute
  // point and takes the value there; answers whether the value changed.
  bool MoveRoller(float x, float y);
  // The absolute point lies on the roller.
  bool CheckMouseOverElement(float x, float y) const;
  // Logs the track, the roller and the value.
  void fDebugRender() const;
  bool fIsDragging() const { return m_dragging; }

  KS_VECTOR2 m_start;             // default (0, 0)
  KS_VECTOR2 m_end;               // default (100, 0)
  float m_min = 0.0f;             // default 0
  float m_max = 100.0f;           // default 100
  float m_value = 0.0f;           // default 0
  float m_stepSize = 1.0f;        // default 1
  float m_radius = 8.0f;          // the roller's grab radius; default 8
  bool m_dragging = false;        // default false
  const int* m_mouseX;            // the input module's mouse x
  const int* m_mouseY;

 protected:
  KS_VECTOR2 fAbsolute(const KS_VECTOR2& local) const;
};

}  // namespace KOR
