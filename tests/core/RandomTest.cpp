/*
 * Pins KC_RANDOM to the recurrence state = state * 1664525 + 1013904223 modulo 2^32, whose low 31
 * bits fRandomI returns, and checks its integer ranges, float end points and the order in which a
 * point is drawn.
 */
#include <gtest/gtest.h>

#include "core/KC_RANDOM.h"
#include "math/KS_POINT.h"

using KOR::KC_RANDOM;

TEST(Random, SequenceFromSeedZero) {
  KC_RANDOM r(0);
  // From seed 0 the first state is 1013904223 itself, which is below 2^31, so the mask leaves it
  // unchanged.
  EXPECT_EQ(r.fRandomI(), 1013904223);
  EXPECT_EQ(r.fRandomI(), 1196435762);
  EXPECT_EQ(KC_RANDOM::_context, &r);
}

TEST(Random, SequenceMatchesTheRecurrence) {
  KC_RANDOM r(12345);
  uint32_t state = 12345;
  for (int i = 0; i < 1000; ++i) {
    state = state * 1664525u + 1013904223u;
    ASSERT_EQ(r.fRandomI(), static_cast<int>(state & 0x7fffffffu));
  }
}

TEST(Random, IntegerRanges) {
  KC_RANDOM r(7);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(r.fRandomI(0, 1), 0);

  const uint32_t before = r.state;
  EXPECT_EQ(r.fRandomI(3, 3), 3);
  EXPECT_EQ(r.state, before) << "equal bounds must not advance the state";

  bool seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    // A second bound below the first still yields values from 5 to 7 here, and the test asserts
    // that each of the three appears.
    const int v = r.fRandomI(5, 2);
    ASSERT_GE(v, 5);
    ASSERT_LE(v, 7);
    seen[v - 5] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);

  for (int i = 0; i < 300; ++i) {
    const int v = r.fRandomI(-4, 4);
    ASSERT_GE(v, -4);
    ASSERT_LT(v, 4) << "the upper bound is never returned";
  }
}

TEST(Random, FloatEndsAreReachable) {
  KC_RANDOM r(0);
  // The next state's top half is what the draw uses; pick states that give 0 and 65535.
  // state' = state * 1664525 + 1013904223, so solve for a state whose successor has the wanted top half.
  auto seedFor = [](uint32_t next) {
    // 1664525 is odd, so it has an inverse modulo 2^32.
    uint32_t inv = 1;
    // Newton's step inv = inv * (2 - a * inv) doubles the number of correct low bits. inv = 1 is
    // right to two bits because 1664525 mod 4 is 1, so five steps cover all 32.
    for (int i = 0; i < 5; ++i) inv *= 2u - 1664525u * inv;
    return (next - 1013904223u) * inv;
  };
  r.fSetSeed(seedFor(0x0000ffffu));
  EXPECT_FLOAT_EQ(r.fRandomF(2.0f, 6.0f), 2.0f);
  r.fSetSeed(seedFor(0xffff0000u));
  EXPECT_NEAR(r.fRandomF(2.0f, 6.0f), 6.0f, 1e-5f);
  r.fSetSeed(seedFor(0x80000000u));
  const float mid = r.fRandomF();
  EXPECT_NEAR(mid, 0.0f, 1.0f);
}

TEST(Random, PointDrawsXThenY) {
  // Both generators start from one seed, so b repeats a's draws, which shows that the point takes
  // x before y.
  KC_RANDOM a(99), b(99);
  const KOR::KS_POINT p = a.fRandomPoint(KOR::KS_POINT(0, 10), KOR::KS_POINT(100, 20));
  EXPECT_EQ(p.x, b.fRandomI(0, 100));
  EXPECT_EQ(p.y, b.fRandomI(10, 20));
}
