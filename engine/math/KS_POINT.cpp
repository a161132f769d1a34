/*
 * Converts integer points to and from blank-separated text.
 */
#include "math/KS_POINT.h"

#include <cstdio>

#include "math/KorTextFields.h"

namespace KOR {

const char* KS_POINT::c_str() const {
  static char buffer[32];
  // Precision 3 pads to at least three digits: 5 prints as "005" and -7 as "-007".
  std::snprintf(buffer, sizeof buffer, "%.*i %.*i", 3, x, 3, y);
  return buffer;
}

void KS_POINT::by_str(const char* text) {
  double fields[2];
  if (DETAIL::fReadFields(text, fields, 2, true) < 2) return;
  x = DETAIL::fFieldToInt(fields[0]);
  y = DETAIL::fFieldToInt(fields[1]);
}

}  // namespace KOR
