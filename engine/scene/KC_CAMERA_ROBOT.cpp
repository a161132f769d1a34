/*
 * On each fUpdate, moves and turns a camera from the keys held in this frame, scaled by the frame
 * time. While key code 2 is held, it also turns the camera by the mouse movement.
 */
#include "scene/KC_CAMERA_ROBOT.h"

#include "core/KorGlobals.h"
#include "input/KC_INPUT.h"
#include "render/KC_CAMERA.h"

namespace KOR {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

KC_CAMERA_ROBOT::KC_CAMERA_ROBOT(KC_CAMERA* camera, float moveSpeed, float turnSpeed)
    : m_camera(camera), m_moveSpeed(moveSpeed), m_turnSpeed(turnSpeed) {}

int KC_CAMERA_ROBOT::fUpdate() {
  if (m_camera == nullptr) return 0;
  // Uses the global input first and falls back to the shared context; with neither, it does
  // nothing but still answers 1.
  const KC_INPUT* input = kcINPUT != nullptr ? kcINPUT : KC_INPUT::_context;
  if (input == nullptr) return 1;
  // The distance and angle for this frame are each speed times the frame time.
  const float s = m_moveSpeed * sfDt;
  const float t = m_turnSpeed * sfDt;
  auto held = [input](char key) { return input->fKey(key) > 0; };
  if (held('D')) m_camera->fShift(0.0f, s, 0.0f);
  if (held('A')) m_camera->fShift(0.0f, -s, 0.0f);
  if (held('W')) m_camera->fShift(s, 0.0f, 0.0f);
  if (held('S')) m_camera->fShift(-s, 0.0f, 0.0f);
  if (held('Q')) m_camera->fYawPitchRoll(0.0f, 0.0f, t);
  if (held('E')) m_camera->fYawPitchRoll(0.0f, 0.0f, -t);
  if (input->fKey(2) > 0) {
    // The mouse movement is in pixels since the previous frame, and each pixel turns the camera by
    // t x 2 x pi / 180.
    const int dx = input->mouse.current.x - input->mouse.previous.x;
    const int dy = input->mouse.current.y - input->mouse.previous.y;
    const float degree = t * 2.0f * kPi / 180.0f;
    if (dx != 0) m_camera->fYawPitchRoll(static_cast<float>(dx) * degree, 0.0f, 0.0f);
    if (dy != 0) m_camera->fYawPitchRoll(0.0f, static_cast<float>(dy) * degree, 0.0f);
  }
  return 1;
}

}  // namespace KOR
