#pragma once

#include "math/KS_VECTOR3.h"

namespace KOR {

// 4x4 float matrix, row-major, used with row vectors: a point is transformed
// as v x M, so in A * B the transform A applies first. Elements 12, 13, 14
// hold the translation. Builders follow the left-handed conventions of the
// renderer (z grows away from the viewer, depth 0..1 in clip space).
//
// Sections: construction, builders that reset to a given transform,
// transforming vectors, arithmetic, static builders, debugging.
struct KS_MATRIX4 {
  float m[16];  // default identity

  KS_MATRIX4() { fIdentity(); }
  // Arguments are given column by column: the first four fill elements
  // 0, 4, 8, 12, the next four 1, 5, 9, 13, and so on.
  KS_MATRIX4(float c00, float c01, float c02, float c03, float c10, float c11, float c12, float c13,
             float c20, float c21, float c22, float c23, float c30, float c31, float c32, float c33);

  float& operator()(int row, int column) { return m[row * 4 + column]; }
  float operator()(int row, int column) const { return m[row * 4 + column]; }

  // Each of these replaces the whole matrix and returns it.
  KS_MATRIX4& fIdentity();
  KS_MATRIX4& fTranslate(const KS_VECTOR3& v);
  KS_MATRIX4& fTranslate_x(float t);
  KS_MATRIX4& fTranslate_y(float t);
  KS_MATRIX4& fTranslate_z(float t);
  KS_MATRIX4& fScale(const KS_VECTOR3& v);
  KS_MATRIX4& fRotate_x(float a);
  KS_MATRIX4& fRotate_y(float a);
  KS_MATRIX4& fRotate_z(float a);
  // Rotation by a about the axis; the axis is normalised in place first.
  KS_MATRIX4& fRotate(float a, KS_VECTOR3& axis);
  KS_MATRIX4& fRotate(float a, const KS_VECTOR3& axis);
  KS_MATRIX4& fTranspose();

  // v <- v x M with the translation / without it (directions).
  void fTransformPoint(KS_VECTOR3& v) const;
  void fTransformVector(KS_VECTOR3& v) const;
  // v <- v x M followed by the division by w, for projection matrices.
  void fTransformCoord(KS_VECTOR3& v) const;

  KS_MATRIX4 operator*(const KS_MATRIX4& o) const;
  KS_MATRIX4& operator*=(const KS_MATRIX4& o) { return *this = *this * o; }
  KS_MATRIX4 operator*(float v) const;
  KS_MATRIX4 operator+(const KS_MATRIX4& o) const;
  KS_MATRIX4 operator-(const KS_MATRIX4& o) const;
  // Dots (x, y, z) with the first three elements of each of the first three
  // rows and adds element 3 to every component. Kept for the camera, which
  // only ever passes the identity; use fTransformPoint for real transforms.
  KS_VECTOR3 operator*(const KS_VECTOR3& v) const;
  bool operator==(const KS_MATRIX4& o) const;
  bool operator!=(const KS_MATRIX4& o) const { return !(*this == o); }

  // The inverse of m; the identity when m is null or singular.
  static KS_MATRIX4 fInvertMatrix(const KS_MATRIX4* m);
  // Left-handed view matrix looking from eye towards at.
  static KS_MATRIX4 fLookAtLH(const KS_VECTOR3& eye, const KS_VECTOR3& at, const KS_VECTOR3& up);
  // Left-handed perspective projection (vertical field of view in radians);
  // depth maps zn..zf onto 0..1.
  static KS_MATRIX4 fPerspectiveFovLH(float fovy, float aspect, float zn, float zf);
  // Roll about z, then pitch about x, then yaw about y (row vectors).
  static KS_MATRIX4 fRotationYawPitchRoll(float yaw, float pitch, float roll);

  // One line per row on standard output, elements separated by blanks.
  void fDebug() const;
};

}  // namespace KOR
