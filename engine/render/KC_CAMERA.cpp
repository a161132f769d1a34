/*
 * Keeps a camera's position and three unit axes, and rebuilds the view matrix from them after
 * every move or turn, handing it to the device when one was given. Each mover changes the position
 * or turns two axes about the third and then calls UpdateView, which squares the axes up again
 * before building the matrix.
 */
#include "render/KC_CAMERA.h"

#include <cmath>

#include "core/KorConstants.h"
#include "render/KC_RENDER.h"

namespace KOR {

KC_CAMERA::KC_CAMERA(KC_RENDER* device, float width, float height)
    : m_device(device), m_look(0.0f, 0.0f, 1.0f), m_up(0.0f, 1.0f, 0.0f), m_right(1.0f, 0.0f, 0.0f) {
  // The eye sits back by d so that (height+1)/2 over d equals tan(sfPI8), centred on the 2D view
  // with y negated; e.g. height 599 gives d = 300 / tan(sfPI8).
  const float d = ((height + 1.0f) / 2.0f) / std::tan(sfPI8);
  m_position.fSet((width + 1.0f) / 2.0f, -(height + 1.0f) / 2.0f, -d);
  m_positionCopy = m_position;
  UpdateView();
}

void KC_CAMERA::UpdateView() {
  // Rebuilds the axes from look: right from up and look, then up from look and right, so they stay
  // perpendicular and of unit length while rounding from repeated turns piles up.
  m_look.fNormalize();
  m_right = KS_VECTOR3::jCrossProduct(m_up, m_look);
  m_right.fNormalize();
  m_up = KS_VECTOR3::jCrossProduct(m_look, m_right);
  m_up.fNormalize();
  float* m = m_view.m;
  // The axes fill the columns and the translation the last row, for row vectors; m[12..14] bring
  // the eye to the origin, e.g. position (0,0,-10) with look (0,0,1) gives m[14] = 10.
  m[0] = m_right.x; m[1] = m_up.x; m[2] = m_look.x; m[3] = 0.0f;
  m[4] = m_right.y; m[5] = m_up.y; m[6] = m_look.y; m[7] = 0.0f;
  m[8] = m_right.z; m[9] = m_up.z; m[10] = m_look.z; m[11] = 0.0f;
  m[12] = -KS_VECTOR3::jDotProduct(m_position, m_right);
  m[13] = -KS_VECTOR3::jDotProduct(m_position, m_up);
  m[14] = -KS_VECTOR3::jDotProduct(m_position, m_look);
  m[15] = 1.0f;
  if (m_device != nullptr) m_device->fSetDeviceView(m_view);
}

void KC_CAMERA::fSetPos(float x, float y, float z) {
  m_position.fSet(x, y, z);
  m_positionCopy = m_position;
  UpdateView();
}

void KC_CAMERA::fSetX(float x) { fSetPos(x, m_position.y, m_position.z); }
void KC_CAMERA::fSetY(float y) { fSetPos(m_position.x, y, m_position.z); }
void KC_CAMERA::fSetZ(float z) { fSetPos(m_position.x, m_position.y, z); }

void KC_CAMERA::fShift(float a, float b, float c) {
  m_position += m_look * a + m_right * b + m_up * c;
  m_positionCopy = m_position;
  UpdateView();
}

void KC_CAMERA::fSetYaw(float a) {
  m_angles.y = a;
  KS_MATRIX4 turn;
  turn.fRotate(a, m_up);
  turn.fTransformVector(m_look);
  turn.fTransformVector(m_up);
  UpdateView();
}

void KC_CAMERA::fSetPitch(float a) {
  m_angles.x = a;
  KS_MATRIX4 turn;
  turn.fRotate(a, m_right);
  turn.fTransformVector(m_look);
  turn.fTransformVector(m_up);
  UpdateView();
}

void KC_CAMERA::fSetRoll(float a) {
  m_angles.z = a;
  KS_MATRIX4 turn;
  turn.fRotate(a, m_look);
  turn.fTransformVector(m_right);
  turn.fTransformVector(m_up);
  UpdateView();
}

// Pitch turns about right as it stood before the yaw, since right is only rebuilt in UpdateView;
// roll then turns about the already yawed and pitched look.
void KC_CAMERA::fYawPitchRoll(float yaw, float pitch, float roll) {
  m_angles.x += pitch;
  m_angles.y += yaw;
  m_angles.z += roll;
  KS_MATRIX4 turn;
  turn.fRotate(yaw, m_up);
  turn.fTransformVector(m_look);
  turn.fTransformVector(m_up);
  turn.fRotate(pitch, m_right);
  turn.fTransformVector(m_look);
  turn.fTransformVector(m_up);
  turn.fRotate(roll, m_look);
  turn.fTransformVector(m_right);
  turn.fTransformVector(m_up);
  UpdateView();
}

void KC_CAMERA::fSetYawPitchRoll(float yaw, float pitch, float roll) {
  m_angles.fSet(pitch, yaw, roll);
  const KS_MATRIX4 identity;
  m_look = identity * KS_VECTOR3(0.0f, 0.0f, 1.0f);
  m_up = identity * KS_VECTOR3(0.0f, 1.0f, 0.0f);
  m_right = identity * KS_VECTOR3(1.0f, 0.0f, 0.0f);
}

void KC_CAMERA::fLookAt(float, float, float) {}
void KC_CAMERA::fSetLookVector(float, float, float) {}
void KC_CAMERA::fSetUpVector(float, float, float) {}
void KC_CAMERA::fSetRightVector(float, float, float) {}

}  // namespace KOR
