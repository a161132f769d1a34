/*
 * A slider whose roller runs on a straight track between two points and is dragged with the left
 * mouse button. A left press on the roller starts a drag. Each mouse move during the drag projects
 * the mouse onto the track and takes the value there, and the release ends the drag. Every pass
 * clears the shared event before it decides anything. fSetValue keeps the value clamped, and
 * fGetRollerPos maps it back onto the same min-to-max line.
 */
#include "gui/KC_BASESLIDER.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/KorLog.h"
#include "gui/KorGuiInput.h"

namespace KOR {

KC_BASESLIDER::KC_BASESLIDER(uint32_t id) : KC_GUI_OBJECT(id), m_end(100.0f, 0.0f) {
  // Only the addresses of the coordinates are kept, so every later read sees the current mouse
  // position.
  const KS_POINT* mouse = GUI::fMousePoint();
  m_mouseX = &mouse->x;
  m_mouseY = &mouse->y;
}

void KC_BASESLIDER::fStep(int n) { fSetValue(m_value + static_cast<float>(n) * m_stepSize); }

bool KC_BASESLIDER::fSetValue(float value) {
  // Sorting the bounds lets a reversed range work: with min 100 and max 0, 150 becomes 100 and -5
  // becomes 0.
  const float next = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
  const bool changed = next != m_value;
  m_value = next;
  return changed;
}

void KC_BASESLIDER::fSetPos(const KS_VECTOR2& start, const KS_VECTOR2& end) {
  m_start = start;
  m_end = end;
}

void KC_BASESLIDER::fSetMinMax(float minimum, float maximum) {
  m_min = minimum;
  m_max = maximum;
  // Clamps the current value again into the new range.
  fSetValue(m_value);
}

KS_VECTOR2 KC_BASESLIDER::fGetRollerPos() const {
  // Value 25 in 0..100 gives 0.25, which is (25, 0) on the default track; with min 100 and max 0
  // the same value gives 0.75. An empty range puts the roller at the start.
  const float fraction = m_max != m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f;
  return m_start + (m_end - m_start) * fraction;
}

KS_VECTOR2 KC_BASESLIDER::fAbsolute(const KS_VECTOR2& local) const {
  const KS_TRANSFORM3 t = m_transform->fGetAbsoluteTransform();
  return KS_VECTOR2(t.pos.x + local.x, t.pos.y + local.y);
}

bool KC_BASESLIDER::MoveRoller(float x, float y) {
  const KS_VECTOR2 a = fAbsolute(m_start);
  const KS_VECTOR2 track = fAbsolute(m_end) - a;
  const float length2 = track.fUnsquaredLenght();
  const KS_VECTOR2 offset = KS_VECTOR2(x, y) - a;
  // t is the dot product over length2, clamped to 0..1. With a track of (100, 0), an offset of
  // (50, 30) and a length2 of 10000, t is 0.5. A zero length2 gives t 0, which is the minimum.
  const float t = length2 > 0.0f ? std::clamp(KS_VECTOR2::jDotProduct(offset, track) / length2, 0.0f, 1.0f) : 0.0f;
  return fSetValue(m_min + (m_max - m_min) * t);
}

bool KC_BASESLIDER::CheckMouseOverElement(float x, float y) const {
  const KS_VECTOR2 roller = fAbsolute(fGetRollerPos());
  // The test is inclusive: a point exactly m_radius away, 8 by default, still counts as on the
  // roller.
  return KS_VECTOR2::fDistance(roller, KS_VECTOR2(x, y)) <= m_radius;
}

KS_GUI_EVENT* KC_BASESLIDER::OnKeyDown() {
  m_event.event = 0;
  if (!GUI::fKeyDown(KEY_MOUSE_LEFT)) return nullptr;
  // A press on the track away from the roller does nothing; it does not jump the roller there.
  if (!CheckMouseOverElement(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY))) return nullptr;
  m_dragging = true;
  m_focus = true;
  fCall(m_onPress);
  return fRaise(GUI_EVENT_PRESS);
}

KS_GUI_EVENT* KC_BASESLIDER::OnMouseMove() {
  m_event.event = 0;
  if (!m_dragging) return nullptr;
  // A move that leaves the value unchanged raises nothing.
  if (!MoveRoller(static_cast<float>(*m_mouseX), static_cast<float>(*m_mouseY))) return nullptr;
  return fRaise(GUI_EVENT_CHANGE);
}

KS_GUI_EVENT* KC_BASESLIDER::OnKeyUp() {
  m_event.event = 0;
  if (!m_dragging || !GUI::fKeyUp(KEY_MOUSE_LEFT)) return nullptr;
  m_dragging = false;
  fCall(m_onClick);
  // The click is raised on every release that ends a drag, whether or not the value changed.
  return fRaise(GUI_EVENT_CLICK);
}

void KC_BASESLIDER::fDebugRender() const {
  const KS_VECTOR2 a = fAbsolute(m_start);
  const KS_VECTOR2 b = fAbsolute(m_end);
  const KS_VECTOR2 roller = fAbsolute(fGetRollerPos());
  std::ostringstream line;
  line << "slider " << m_event.id << ": track " << a.x << "," << a.y << " - " << b.x << "," << b.y << " roller "
       << roller.x << "," << roller.y << " value " << m_value;
  fLog(line.str());
}

}  // namespace KOR
