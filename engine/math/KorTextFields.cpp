#include "math/KorTextFields.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace KOR::DETAIL {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of [begin, end) shaped like
// [+-]digits[.digits][(e|E)[+-]digits]; 0 when there is no digit at all.
std::size_t numericPrefix(const char* begin, const char* end, bool integers) {
  const char* p = begin;
  if (p < end && (*p == '+' || *p == '-')) ++p;
  bool digits = false;
  while (p < end && isDigit(*p)) { ++p; digits = true; }
  if (integers) return digits ? static_cast<std::size_t>(p - begin) : 0;
  if (p < end && *p == '.') {
    const char* q = p + 1;
    bool fraction = false;
    while (q < end && isDigit(*q)) { ++q; fraction = true; }
    if (digits || fraction) { p = q; digits = true; }
  }
  if (!digits) return 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < end && (*q == '+' || *q == '-')) ++q;
    if (q < end && isDigit(*q)) {
      while (q < end && isDigit(*q)) ++q;
      p = q;
    }
  }
  return static_cast<std::size_t>(p - begin);
}

double readField(const char* begin, const char* end, bool integers) {
  const std::size_t length = numericPrefix(begin, end, integers);
  if (length == 0) return 0.0;
  const char* p = begin;
  bool negative = false;
  if (*p == '+' || *p == '-') { negative = *p == '-'; ++p; }
  double value = 0.0;
  // from_chars is locale independent, so save files read the same everywhere.
  const auto result = std::from_chars(p, begin + length, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small rounds to 0, too large saturates; a negative exponent is the
    // only way to be too small.
    const char* e = p;
    while (e < begin + length && *e != 'e' && *e != 'E') ++e;
    const bool tiny = e + 1 < begin + length && e[1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

int fReadFields(const char* text, double* out, int capacity, bool integers) {
  if (text == nullptr) return 0;
  int count = 0;
  const char* fieldStart = text;
  for (const char* p = text;; ++p) {
    if (*p == ' ' || *p == '\0') {
      if (count < capacity) out[count] = readField(fieldStart, p, integers);
      ++count;
      if (*p == '\0') break;
      fieldStart = p + 1;
    }
  }
  return count;
}

}  // namespace KOR::DETAIL
