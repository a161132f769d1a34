/*
 * Tests whether a point in logical pixels falls inside a hit area placed by a transform it does
 * not own. The constructor only calls fInit, which stores the shape, sizes and transform.
 * fTestPoint reads the transform's absolute value on every call, so the area follows the transform
 * as it moves, with no update step.
 */
#include "gui/KC_UI.h"

#include <cmath>

namespace KOR {

KC_UI::KC_UI(UI_TYPE type, KS_TRANSFORM3* transform, float widthOrRadius, float height, float length,
             KS_VERTEX3* vertices) {
  fInit(type, transform, widthOrRadius, height, length, vertices);
}

void KC_UI::fInit(UI_TYPE type, KS_TRANSFORM3* transform, float widthOrRadius, float height, float length,
                  KS_VERTEX3* vertices) {
  m_type = type;
  m_transform = transform;
  m_size = widthOrRadius;
  m_height = height;
  m_length = length;
  m_vertices = vertices;
}

bool KC_UI::fTestPoint(float x, float y) const {
  if (m_type == UI_NONE) return false;
  const KS_TRANSFORM3 t = m_transform != nullptr ? m_transform->fGetAbsoluteTransform() : KS_TRANSFORM3();
  const float px = t.pos.x;
  const float py = t.pos.y;
  if (m_type == UI_CIRCLE) {
    // A cheap box check comes first. The circle ignores the transform's scale and turn, so m_size
    // is its radius in plain pixels.
    if (std::fabs(x - px) > m_size || std::fabs(y - py) > m_size) return false;
    const float dx = x - px;
    const float dy = y - py;
    return std::sqrt(dx * dx + dy * dy) < m_size;
  }
  const float width = m_size * t.scale.x;
  const float height = m_height * t.scale.y;
  const float r = t.rot.z;
  if (r != 0.0f) {
    // Undo the turn about the position.
    const float c = std::cos(-r);
    const float s = std::sin(-r);
    const float dx = x - px;
    const float dy = y - py;
    x = px + dx * c - dy * s;
    y = py + dx * s + dy * c;
  }
  // The point in the drawn rectangle's own pixels: the hot spot sits at the
  // position and is scaled with the rectangle.
  const float lx = (x - px) + t.hot.x * t.scale.x;
  // Example: position (100, 100), hot (10, 5), scale 2, m_size 40, m_height 30. The point (81, 91)
  // gives lx = -19 + 20 = 1 and ly = 1, which is inside. The point (79, 91) gives lx = -1, which
  // is outside. The comparisons are strict, so an edge counts as outside.
  const float ly = (y - py) + t.hot.y * t.scale.y;
  return lx > 0.0f && lx < width && ly > 0.0f && ly < height;
}

}  // namespace KOR
