#pragma once
#include <cstdint>

namespace KOR {

struct KS_POINT;

// 32-bit linear congruential generator. Its exact sequence is part of the
// game: the tile deal draws from it, so one state always gives one deal.
class KC_RANDOM {
 public:
  explicit KC_RANDOM(uint32_t seed);

  void fSetSeed(uint32_t seed) { state = seed; }
  int fRandomI();                     // [0, 2147483647]
  int fRandomI(int a, int b);         // a + draw mod (b - a); a when a == b
  float fRandomF(float a, float b);   // [a, b], both ends reachable
  float fRandomF() { return fRandomF(-10000.0f, 10000.0f); }
  KS_POINT fRandomPoint(const KS_POINT& p1, const KS_POINT& p2);
  void fUpdate() {}

  uint32_t state;  // the generator state; default: the seed

  // The most recently constructed generator; bots and particles draw from it.
  static KC_RANDOM* _context;

 private:
  void advance() { state = state * 1664525u + 1013904223u; }
};

}  // namespace KOR
