#pragma once
#include "gui/KorGuiTypes.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VERTEX3.h"

namespace KOR {

// A hit area bound to a transform: a circle about the transform's position,
// or a rectangle laid like a sprite with the transform's hot spot, scale
// and turn.
class KC_UI {
 public:
  KC_UI() = default;
  KC_UI(UI_TYPE type, KS_TRANSFORM3* transform, float widthOrRadius, float height, float length,
        KS_VERTEX3* vertices = nullptr);
  void fInit(UI_TYPE type, KS_TRANSFORM3* transform, float widthOrRadius, float height, float length,
             KS_VERTEX3* vertices = nullptr);

  // (x, y) in logical pixels.
  bool fTestPoint(float x, float y) const;
  bool fTestRay() const { return false; }
  bool fTestAccurate() const { return false; }

  void fSetRadius(float r) { m_size = r; }
  void fSetWidth(float w) { m_size = w; }
  void fSetHeight(float h) { m_height = h; }
  void fSetLenght(float l) { m_length = l; }
  float fGetRadius() const { return m_size; }
  float fGetWidth() const { return m_size; }
  float fGetHeight() const { return m_height; }
  KS_TRANSFORM3* fGetTransform() const { return m_transform; }
  UI_TYPE fGetType() const { return m_type; }

  UI_TYPE m_type = UI_NONE;               // default none
  float m_size = 0.0f;                    // width, or radius of a circle; default 0
  float m_height = 0.0f;                  // default 0
  float m_length = 0.0f;                  // not read by the hit tests; default 0
  KS_VERTEX3* m_vertices = nullptr;       // never set; default null
  KS_TRANSFORM3* m_transform = nullptr;   // not owned; default null
};

}  // namespace KOR
