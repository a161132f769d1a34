/*
 * Builds and combines 4x4 float matrices stored as sixteen floats read row by row, with points as
 * row vectors: translation sits in m[12..14] and a product A * B applies A first. The builders
 * (translations, scale, rotations) reset to identity before setting their entries, so they replace
 * the matrix rather than compose; composing is done with operator*. The static functions return
 * new view, projection, inverse and Euler-rotation matrices.
 */
#include "math/KS_MATRIX4.h"

#include <cmath>
#include <cstdio>

namespace KOR {

// Arguments are stored transposed: the second argument c01 goes to m[4], not m[1].
KS_MATRIX4::KS_MATRIX4(float c00, float c01, float c02, float c03, float c10, float c11, float c12,
                       float c13, float c20, float c21, float c22, float c23, float c30, float c31,
                       float c32, float c33)
    : m{c00, c10, c20, c30, c01, c11, c21, c31, c02, c12, c22, c32, c03, c13, c23, c33} {}

KS_MATRIX4& KS_MATRIX4::fIdentity() {
  // Indices 0, 5, 10 and 15 are the diagonal of the row-by-row layout.
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fTranslate(const KS_VECTOR3& v) {
  fIdentity();
  m[12] = v.x;
  m[13] = v.y;
  m[14] = v.z;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fTranslate_x(float t) {
  fIdentity();
  m[12] = t;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fTranslate_y(float t) {
  fIdentity();
  m[13] = t;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fTranslate_z(float t) {
  fIdentity();
  m[14] = t;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fScale(const KS_VECTOR3& v) {
  fIdentity();
  m[0] = v.x;
  m[5] = v.y;
  m[10] = v.z;
  return *this;
}

// With a = pi/2, the point (0, 1, 0) becomes (0, 0, 1).
KS_MATRIX4& KS_MATRIX4::fRotate_x(float a) {
  fIdentity();
  const float c = std::cos(a), s = std::sin(a);
  m[5] = c;
  m[6] = s;
  m[9] = -s;
  m[10] = c;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fRotate_y(float a) {
  fIdentity();
  const float c = std::cos(a), s = std::sin(a);
  m[0] = c;
  m[2] = -s;
  m[8] = s;
  m[10] = c;
  return *this;
}

// With a = pi/2, the point (1, 0, 0) becomes (0, 1, 0).
KS_MATRIX4& KS_MATRIX4::fRotate_z(float a) {
  fIdentity();
  const float c = std::cos(a), s = std::sin(a);
  m[0] = c;
  m[1] = s;
  m[4] = -s;
  m[5] = c;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fRotate(float a, KS_VECTOR3& axis) {
  // Normalises the caller's vector in place; the const overload below works on a copy and leaves
  // its argument untouched.
  axis.fNormalize();
  const float c = std::cos(a), s = std::sin(a), t = 1.0f - c;
  const float x = axis.x, y = axis.y, z = axis.z;
  // Clears every entry first, since only the rotation block and m[15] are set below.
  for (float& e : m) e = 0.0f;
  m[0] = c + t * x * x;
  m[1] = t * x * y + s * z;
  m[2] = t * x * z - s * y;
  m[4] = t * x * y - s * z;
  m[5] = c + t * y * y;
  m[6] = t * y * z + s * x;
  m[8] = t * x * z + s * y;
  m[9] = t * y * z - s * x;
  m[10] = c + t * z * z;
  m[15] = 1.0f;
  return *this;
}

KS_MATRIX4& KS_MATRIX4::fRotate(float a, const KS_VECTOR3& axis) {
  KS_VECTOR3 copy = axis;
  return fRotate(a, copy);
}

KS_MATRIX4& KS_MATRIX4::fTranspose() {
  for (int r = 0; r < 4; ++r) {
    // Swaps each pair above the diagonal once; starting c at r + 1 keeps pairs from being swapped
    // back.
    for (int c = r + 1; c < 4; ++c) {
      const float t = m[r * 4 + c];
      m[r * 4 + c] = m[c * 4 + r];
      m[c * 4 + r] = t;
    }
  }
  return *this;
}

void KS_MATRIX4::fTransformPoint(KS_VECTOR3& v) const {
  const float x = v.x, y = v.y, z = v.z;
  v.x = x * m[0] + y * m[4] + z * m[8] + m[12];
  v.y = x * m[1] + y * m[5] + z * m[9] + m[13];
  v.z = x * m[2] + y * m[6] + z * m[10] + m[14];
}

void KS_MATRIX4::fTransformVector(KS_VECTOR3& v) const {
  const float x = v.x, y = v.y, z = v.z;
  v.x = x * m[0] + y * m[4] + z * m[8];
  v.y = x * m[1] + y * m[5] + z * m[9];
  v.z = x * m[2] + y * m[6] + z * m[10];
}

void KS_MATRIX4::fTransformCoord(KS_VECTOR3& v) const {
  // w is taken from the untransformed point, before fTransformPoint overwrites it.
  const float w = v.x * m[3] + v.y * m[7] + v.z * m[11] + m[15];
  fTransformPoint(v);
  // A w of 1 needs no division, and a w of 0 leaves the point undivided instead of producing
  // infinities.
  if (w != 0.0f && w != 1.0f) v /= w;
}

KS_MATRIX4 KS_MATRIX4::operator*(const KS_MATRIX4& o) const {
  KS_MATRIX4 result;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += m[r * 4 + k] * o.m[k * 4 + c];
      result.m[r * 4 + c] = sum;
    }
  }
  return result;
}

KS_MATRIX4 KS_MATRIX4::operator*(float v) const {
  KS_MATRIX4 result;
  for (int i = 0; i < 16; ++i) result.m[i] = m[i] * v;
  return result;
}

KS_MATRIX4 KS_MATRIX4::operator+(const KS_MATRIX4& o) const {
  KS_MATRIX4 result;
  for (int i = 0; i < 16; ++i) result.m[i] = m[i] + o.m[i];
  return result;
}

KS_MATRIX4 KS_MATRIX4::operator-(const KS_MATRIX4& o) const {
  KS_MATRIX4 result;
  for (int i = 0; i < 16; ++i) result.m[i] = m[i] - o.m[i];
  return result;
}

KS_VECTOR3 KS_MATRIX4::operator*(const KS_VECTOR3& v) const {
  return {m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3],
          m[4] * v.x + m[5] * v.y + m[6] * v.z + m[3],
          m[8] * v.x + m[9] * v.y + m[10] * v.z + m[3]};
}

bool KS_MATRIX4::operator==(const KS_MATRIX4& o) const {
  for (int i = 0; i < 16; ++i) {
    if (m[i] != o.m[i]) return false;
  }
  return true;
}

KS_MATRIX4 KS_MATRIX4::fInvertMatrix(const KS_MATRIX4* source) {
  KS_MATRIX4 result;
  // A null source gives a default-constructed matrix.
  if (source == nullptr) return result;
  // Gauss-Jordan elimination with partial pivoting, in double precision so
  // that the usual view and projection matrices come back clean.
  double a[4][8];
  // Augments the matrix with the identity on the right; once the left half is reduced to identity,
  // the right half is the inverse.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = source->m[r * 4 + c];
      a[r][c + 4] = (r == c) ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    // Even the largest pivot in the column is below 1e-12, so the matrix is treated as singular
    // and a default-constructed matrix is returned.
    if (std::fabs(a[pivot][col]) < 1e-12) return KS_MATRIX4();
    if (pivot != col) {
      for (int c = 0; c < 8; ++c) {
        const double t = a[col][c];
        a[col][c] = a[pivot][c];
        a[pivot][c] = t;
      }
    }
    const double inv = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == col || a[r][col] == 0.0) continue;
      const double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) result.m[r * 4 + c] = static_cast<float>(a[r][c + 4]);
  }
  return result;
}

KS_MATRIX4 KS_MATRIX4::fLookAtLH(const KS_VECTOR3& eye, const KS_VECTOR3& at, const KS_VECTOR3& up) {
  // Left-handed: z points from eye towards at, x = up cross z, and y is recomputed so the three
  // axes are orthonormal even when up is not perpendicular to z.
  KS_VECTOR3 zaxis = at - eye;
  zaxis.fNormalize();
  KS_VECTOR3 xaxis = KS_VECTOR3::jCrossProduct(up, zaxis);
  xaxis.fNormalize();
  const KS_VECTOR3 yaxis = KS_VECTOR3::jCrossProduct(zaxis, xaxis);
  KS_MATRIX4 r;
  r.m[0] = xaxis.x;  r.m[1] = yaxis.x;  r.m[2] = zaxis.x;   r.m[3] = 0.0f;
  r.m[4] = xaxis.y;  r.m[5] = yaxis.y;  r.m[6] = zaxis.y;   r.m[7] = 0.0f;
  r.m[8] = xaxis.z;  r.m[9] = yaxis.z;  r.m[10] = zaxis.z;  r.m[11] = 0.0f;
  // The negated dot products move the eye to the origin: the eye itself maps to (0, 0, 0).
  r.m[12] = -KS_VECTOR3::jDotProduct(xaxis, eye);
  r.m[13] = -KS_VECTOR3::jDotProduct(yaxis, eye);
  r.m[14] = -KS_VECTOR3::jDotProduct(zaxis, eye);
  r.m[15] = 1.0f;
  return r;
}

KS_MATRIX4 KS_MATRIX4::fPerspectiveFovLH(float fovy, float aspect, float zn, float zf) {
  const float yScale = 1.0f / std::tan(fovy / 2.0f);
  const float xScale = yScale / aspect;
  KS_MATRIX4 r;
  for (float& e : r.m) e = 0.0f;
  r.m[0] = xScale;
  r.m[5] = yScale;
  // With w = z from m[11], depth maps zn to 0 and zf to 1: at z = zf, (zf*zf - zn*zf) / (zf - zn)
  // = zf, and dividing by w gives 1.
  r.m[10] = zf / (zf - zn);
  r.m[11] = 1.0f;
  r.m[14] = -zn * zf / (zf - zn);
  return r;
}

KS_MATRIX4 KS_MATRIX4::fRotationYawPitchRoll(float yaw, float pitch, float roll) {
  KS_MATRIX4 z, x, y;
  z.fRotate_z(roll);
  x.fRotate_x(pitch);
  y.fRotate_y(yaw);
  // With row vectors, roll about z applies first, then pitch about x, then yaw about y.
  return z * x * y;
}

void KS_MATRIX4::fDebug() const {
  for (int r = 0; r < 4; ++r) {
    // Prints one stored row per line.
    std::printf("%g %g %g %g\n", m[r * 4], m[r * 4 + 1], m[r * 4 + 2], m[r * 4 + 3]);
  }
}

}  // namespace KOR
