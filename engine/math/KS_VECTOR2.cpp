/*
 * Implements the vector's length, angle and text helpers; angles are kept non-negative by adding
 * multiples of kPi.
 */
#include "math/KS_VECTOR2.h"

#include <cmath>
#include <cstdio>

#include "math/KorTextFields.h"

namespace KOR {

namespace {
constexpr float kPi = 3.14159265358979f;
}

float KS_VECTOR2::fLength() const { return std::sqrt(x * x + y * y); }

float KS_VECTOR2::fNormalize() {
  const float length = fLength();
  if (length == 0.0f) return 0.0f;
  x /= length;
  y /= length;
  return length;
}

float KS_VECTOR2::fAngle() const {
  if (x > 0.0f) {
    const float a = std::atan(y / x);
    // Example: (1, -1) gives atan(-1) = -pi/4, which is shifted to 7pi/4.
    return y >= 0.0f ? a : a + 2.0f * kPi;
  }
  // Example: (-1, 1) gives -pi/4 + pi = 3pi/4.
  if (x < 0.0f) return std::atan(y / x) + kPi;
  if (y > 0.0f) return kPi / 2.0f;
  if (y < 0.0f) return 3.0f * kPi / 2.0f;
  return 0.0f;
}

float KS_VECTOR2::fAngleBetween(const KS_VECTOR2& a, const KS_VECTOR2& b) {
  const float lengths = a.fLength() * b.fLength();
  // A zero vector has no direction; answer 0 rather than NaN.
  if (lengths == 0.0f) return 0.0f;
  float c = jDotProduct(a, b) / lengths;
  // Rounding can push the cosine of (anti)parallel vectors just past +-1.
  if (c > 1.0f) c = 1.0f;
  if (c < -1.0f) c = -1.0f;
  const float angle = std::acos(c);
  // Example: a = (1, 0) and b = (0, -1) give acos 0 = pi/2 and a negative cross product, so the
  // result is 3pi/2; parallel vectors have a cross product of 0 and give 2pi.
  return a.x * b.y - a.y * b.x > 0.0f ? angle : 2.0f * kPi - angle;
}

const char* KS_VECTOR2::c_str() const {
  static char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.*f %.*f", 3, x, 3, y);
  return buffer;
}

void KS_VECTOR2::by_str(const char* text) {
  double fields[2];
  if (DETAIL::fReadFields(text, fields, 2) < 2) return;
  x = DETAIL::fFieldToFloat(fields[0]);
  y = DETAIL::fFieldToFloat(fields[1]);
}

}  // namespace KOR
