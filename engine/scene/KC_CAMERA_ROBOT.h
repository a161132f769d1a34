#pragma once
// Keyboard and mouse control of a free camera: W/S move along the view,
// A/D sideways, Q/E roll, and dragging with the right button turns it.
namespace KOR {

class KC_CAMERA;

class KC_CAMERA_ROBOT {
 public:
  KC_CAMERA_ROBOT() = default;
  KC_CAMERA_ROBOT(KC_CAMERA* camera, float moveSpeed, float turnSpeed);

  void fSetCamera(KC_CAMERA* camera) { m_camera = camera; }
  KC_CAMERA* fGetCamera() const { return m_camera; }
  // 0 without a camera, else 1.
  int fUpdate();

  KC_CAMERA* m_camera = nullptr;       // not owned
  float m_moveSpeed = 20.0f;           // per second
  float m_turnSpeed = 3.14159265f;     // radians per second
};

}  // namespace KOR
