#pragma once

#include "math/KS_MATRIX4.h"
#include "math/KS_VECTOR3.h"

namespace KOR {

class KC_RENDER;

// A free camera for 3D scenes. It starts where the 2D view's eye is and
// sends its view matrix to the renderer's device whenever it changes. Made
// by KC_RENDER::fCameraCreate; the caller owns it.
class KC_CAMERA {
 public:
  KC_CAMERA(KC_RENDER* device, float width, float height);

  void UpdateView();
  void fSetPos(float x, float y, float z);
  void fSetX(float x);
  void fSetY(float y);
  void fSetZ(float z);
  // Moves along look by a, right by b and up by c.
  void fShift(float a, float b, float c);
  void fSetYaw(float a);
  void fSetPitch(float a);
  void fSetRoll(float a);
  void fYawPitchRoll(float yaw, float pitch, float roll);
  // Stores the angles and resets the axes; how stored angles turn the axes
  // is not decided, so nothing turns here.
  void fSetYawPitchRoll(float yaw, float pitch, float roll);
  // Accepted and ignored.
  void fLookAt(float x, float y, float z);
  void fSetLookVector(float x, float y, float z);
  void fSetUpVector(float x, float y, float z);
  void fSetRightVector(float x, float y, float z);

  KS_VECTOR3 fGetLookVector() const { return m_look; }
  KS_VECTOR3 fGetUpVector() const { return m_up; }
  KS_VECTOR3 fGetRightVector() const { return m_right; }
  KS_VECTOR3 fGetPosition() const { return m_position; }
  KS_VECTOR3 fGetAngles() const { return m_angles; }
  const KS_MATRIX4& fGetViewMatrix() const { return m_view; }

 private:
  KS_VECTOR3 m_angles;       // default 0, 0, 0; x pitch, y yaw, z roll
  KS_VECTOR3 m_positionCopy; // default: the start position; kept equal to the position
  KC_RENDER* m_device;       // not owned
  KS_MATRIX4 m_view;         // default identity until the first UpdateView
  KS_VECTOR3 m_position;     // default: the 2D view's eye
  KS_VECTOR3 m_look;         // default 0, 0, 1
  KS_VECTOR3 m_up;           // default 0, 1, 0
  KS_VECTOR3 m_right;        // default 1, 0, 0
};

}  // namespace KOR
