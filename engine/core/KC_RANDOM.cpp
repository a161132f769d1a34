#include "core/KC_RANDOM.h"

#include "math/KS_POINT.h"

namespace KOR {

KC_RANDOM* KC_RANDOM::_context = nullptr;

KC_RANDOM::KC_RANDOM(uint32_t seed) : state(seed) { _context = this; }

int KC_RANDOM::fRandomI() {
  advance();
  return static_cast<int>(state & 2147483647u);
}

int KC_RANDOM::fRandomI(int a, int b) {
  if (a == b) return a;
  // Truncating division: the draw is never negative, so neither is the
  // remainder, whichever way round a and b are.
  return a + fRandomI() % (b - a);
}

float KC_RANDOM::fRandomF(float a, float b) {
  advance();
  const float unit = static_cast<float>(state >> 16) * 1.5259022e-05f;
  return unit * (b - a) + a;
}

KS_POINT KC_RANDOM::fRandomPoint(const KS_POINT& p1, const KS_POINT& p2) {
  KS_POINT result;
  result.x = fRandomI(p1.x, p2.x);
  result.y = fRandomI(p1.y, p2.y);
  return result;
}

}  // namespace KOR
