#pragma once

#include <limits>

namespace KOR::DETAIL {

// Reads the blank-separated numeric fields of a value's text form.
// Every single blank ends a field, so two blanks in a row yield an empty
// field; each field reads as its longest leading decimal number (only the
// [+-]digits part when `integers`), or 0 when it has none. Fills at most
// `capacity` values and returns how many fields the text has in total (0 for
// a null text), so callers can leave a value alone on short input.
int fReadFields(const char* text, double* out, int capacity, bool integers = false);

// Narrowing that never overflows: out-of-range fields saturate.
inline float fFieldToFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

inline int fFieldToInt(double v) {
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace KOR::DETAIL
