/*
 * Out-of-line KS_VECTOR3 members: the square-root length, normalising in place, the smallest and
 * largest component, and conversion to and from three blank-separated numbers.
 */
#include "math/KS_VECTOR3.h"

#include <cmath>
#include <cstdio>

#include "math/KorTextFields.h"

namespace KOR {

float KS_VECTOR3::fLength() const { return std::sqrt(x * x + y * y + z * z); }

float KS_VECTOR3::fNormalize() {
  const float length = fLength();
  // Returning early keeps a zero vector from being divided by zero, which would turn every
  // component into NaN.
  if (length == 0.0f) return 0.0f;
  x /= length;
  y /= length;
  z /= length;
  return length;
}

float KS_VECTOR3::fMin() const {
  const float m = x < y ? x : y;
  return m < z ? m : z;
}

float KS_VECTOR3::fMax() const {
  const float m = x > y ? x : y;
  return m > z ? m : z;
}

const char* KS_VECTOR3::c_str() const {
  static char buffer[192];
  std::snprintf(buffer, sizeof buffer, "%.*f %.*f %.*f", 3, x, 3, y, 3, z);
  return buffer;
}

void KS_VECTOR3::by_str(const char* text) {
  double fields[3];
  // The count covers every field in the text, so extra fields are ignored and fewer than three
  // leave all components untouched.
  if (DETAIL::fReadFields(text, fields, 3) < 3) return;
  // Values beyond the float range become plus or minus infinity instead of overflowing.
  x = DETAIL::fFieldToFloat(fields[0]);
  y = DETAIL::fFieldToFloat(fields[1]);
  z = DETAIL::fFieldToFloat(fields[2]);
}

}  // namespace KOR
