#include "board/BoardLevelName.h"

namespace {

// A whole number of one or two digits at `at`; `at` moves past it.
bool fSmallNumber(const std::string& text, size_t& at, int& out) {
  size_t digits = 0;
  out = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 3) {
    out = out * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  return digits > 0 && digits <= 2;
}

}  // namespace

bool fParseLevelName(const std::string& text, int& pack, int& level) {
  if (text.compare(0, 2, "pk") != 0) return false;
  size_t at = 2;
  int p = 0;
  int l = 0;
  if (!fSmallNumber(text, at, p) || text.compare(at, 2, "lv") != 0) return false;
  at += 2;
  if (!fSmallNumber(text, at, l) || at != text.size()) return false;
  if (p < 1 || p > 6 || l < 1 || l > 20) return false;
  pack = p;
  level = l;
  return true;
}
