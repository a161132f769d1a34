/*
 * Checks the comparison rules and helpers of KS_VECTOR2, KS_VECTOR3 and KS_POINT. Every KS_VECTOR2
 * comparison, == included, compares lengths. KS_VECTOR3 == is exact per component while its
 * ordering compares lengths, and KS_POINT orders by the sum of its coordinates. Angles run
 * counterclockwise over [0, 2pi), indexes outside the components read 0, and normalising returns
 * the previous length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/KS_POINT.h"
#include "math/KS_VECTOR2.h"
#include "math/KS_VECTOR3.h"

using namespace KOR;

namespace {
constexpr float kPi = 3.14159265358979f;
}

TEST(Vector2, ComparisonsAreByLength) {
  // (3, 4) and (0, 5) both have length 5, so they compare equal.
  EXPECT_TRUE(KS_VECTOR2(3, 4) == KS_VECTOR2(0, 5));
  EXPECT_FALSE(KS_VECTOR2(3, 4) != KS_VECTOR2(-5, 0));
  EXPECT_TRUE(KS_VECTOR2(3, 4) < KS_VECTOR2(0, 6));
  EXPECT_TRUE(KS_VECTOR2(3, 4) >= KS_VECTOR2(4, 3));
  EXPECT_TRUE(KS_VECTOR2(3, 4) == 5);
  // Comparing with a number compares the length: 5 > 4.
  EXPECT_TRUE(KS_VECTOR2(3, 4) > 4);
  EXPECT_TRUE(KS_VECTOR2(3, 4) <= 5);
  EXPECT_FALSE(KS_VECTOR2(3, 4) < 5);
  EXPECT_TRUE(!KS_VECTOR2(0, 0));
  // ! is true only for length zero; even 0.001 counts as nonzero.
  EXPECT_FALSE(!KS_VECTOR2(0, 0.001f));
}

TEST(Vector3, EqualityIsExactOrderingByLength) {
  EXPECT_FALSE(KS_VECTOR3(3, 4, 0) == KS_VECTOR3(0, 5, 0));
  EXPECT_TRUE(KS_VECTOR3(3, 4, 0) != KS_VECTOR3(0, 5, 0));
  EXPECT_TRUE(KS_VECTOR3(3, 4, 0) >= KS_VECTOR3(0, 5, 0));
  EXPECT_TRUE(KS_VECTOR3(3, 4, 0) <= KS_VECTOR3(0, 5, 0));
  // Against a number even KS_VECTOR3 uses the length: sqrt(1 + 4 + 4) = 3.
  EXPECT_TRUE(KS_VECTOR3(1, 2, 2) == 3);
}

TEST(Vector2, AngleCoversTheFullTurn) {
  struct Case {
    float x, y, angle;
  } cases[] = {
      {1, 0, 0},
      {1, 1, kPi / 4},
      {0, 1, kPi / 2},
      {-1, 1, 3 * kPi / 4},
      {-1, 0, kPi},
      {-1, -1, 5 * kPi / 4},
      {0, -1, 3 * kPi / 2},
      {1, -1, 7 * kPi / 4},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    // Below the x axis the angle continues past pi rather than going negative, so (1, -1) gives
    // 7pi/4, and the zero vector gives 0.
    EXPECT_NEAR(KS_VECTOR2(c.x, c.y).fAngle(), c.angle, 1e-5f) << c.x << "," << c.y;
  }
}

TEST(Vector2, AngleBetweenRunsTheFullTurn) {
  EXPECT_NEAR(KS_VECTOR2::fAngleBetween({1, 0}, {0, 1}), kPi / 2, 1e-5f);
  // The angle is measured counterclockwise from the first vector to the second, so swapping the
  // arguments gives 2pi minus the angle.
  EXPECT_NEAR(KS_VECTOR2::fAngleBetween({0, 1}, {1, 0}), 3 * kPi / 2, 1e-5f);
  EXPECT_NEAR(KS_VECTOR2::fAngleBetween({2, 0}, {-3, 0}), kPi, 1e-5f);
  // Parallel vectors (cross product exactly 0) give the full turn; the cosine
  // may round past 1, which must not turn into NaN.
  const float same = KS_VECTOR2::fAngleBetween({1, 2}, {2, 4});
  EXPECT_FALSE(std::isnan(same));
  EXPECT_NEAR(same, 2 * kPi, 1e-3f);
  // A zero-length argument gives exactly 0.
  EXPECT_EQ(KS_VECTOR2::fAngleBetween({0, 0}, {1, 0}), 0.0f);
}

TEST(Vector2, NormalizeReturnsLengthAndKeepsZero) {
  KS_VECTOR2 zero;
  // A zero vector reports length 0 and stays zero instead of dividing by it.
  EXPECT_EQ(zero.fNormalize(), 0.0f);
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);

  KS_VECTOR2 v(3, -4);
  EXPECT_FLOAT_EQ(v.fNormalize(), 5.0f);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, -0.8f);

  KS_VECTOR3 z3;
  EXPECT_EQ(z3.fNormalize(), 0.0f);
  EXPECT_TRUE(!z3);
}

TEST(Vector2, HelpersAndArithmetic) {
  const KS_VECTOR2 a(2, -3);
  EXPECT_EQ(a.fMin(), -3);
  EXPECT_EQ(a.fMax(), 2);
  // 2 squared plus -3 squared is 13.
  EXPECT_EQ(a.fUnsquaredLenght(), 13);
  // fSkew maps (x, y) to (-y, x): (2, -3) becomes (3, 2).
  EXPECT_EQ(a.fSkew().x, 3);
  EXPECT_EQ(a.fSkew().y, 2);
  EXPECT_EQ(a[0], 2);
  EXPECT_EQ(a[1], -3);
  // Indexes outside 0..1, on either side, read as 0.
  EXPECT_EQ(a[2], 0);
  EXPECT_EQ(a[-1], 0);
  EXPECT_FLOAT_EQ(KS_VECTOR2::fDistance({1, 1}, {4, 5}), 5);
  EXPECT_EQ(KS_VECTOR2::jDotProduct({1, 2}, {3, 4}), 11);

  KS_VECTOR2 b = a * 2.0f + KS_VECTOR2(1, 1) / KS_VECTOR2(2, 4);
  // a * 2 is (4, -6) and (1, 1) / (2, 4) divides per component to (0.5, 0.25); the sum is (4.5,
  // -5.75).
  EXPECT_EQ(b.x, 4.5f);
  EXPECT_EQ(b.y, -5.75f);
  b = 7.0f;
  EXPECT_EQ(b.x, 7);
  EXPECT_EQ(b.y, 7);
  b -= KS_VECTOR2(1, 2);
  b *= 0.5f;
  // (7, 7) minus (1, 2) is (6, 5), halved to (3, 2.5).
  EXPECT_EQ(b.x, 3);
  EXPECT_EQ(b.y, 2.5f);
  EXPECT_EQ((-b).x, -3);
}

TEST(Vector3, CrossSkewAndIndex) {
  const KS_VECTOR3 c = KS_VECTOR3::jCrossProduct({1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(c, KS_VECTOR3(0, 0, 1));
  // (3*7 - 4*6, 4*5 - 2*7, 2*6 - 3*5) is (-3, 6, -3).
  EXPECT_EQ(KS_VECTOR3::jCrossProduct({2, 3, 4}, {5, 6, 7}), KS_VECTOR3(-3, 6, -3));
  // The 3D fSkew turns x and y as in 2D and keeps z.
  EXPECT_EQ(KS_VECTOR3(1, 2, 3).fSkew(), KS_VECTOR3(-2, 1, 3));
  EXPECT_EQ(KS_VECTOR3(1, 2, 3)[2], 3);
  EXPECT_EQ(KS_VECTOR3(1, 2, 3)[3], 0);
  EXPECT_EQ(KS_VECTOR3(1, -2, 3).fMin(), -2);
  EXPECT_EQ(KS_VECTOR3(1, -2, 3).fMax(), 3);
}

TEST(Point, ArithmeticAndOrdering) {
  KS_POINT p(7, -7);
  EXPECT_EQ(p / 2, KS_POINT(3, -3));  // truncates toward zero
  EXPECT_EQ(p * KS_POINT(2, 3), KS_POINT(14, -21));
  EXPECT_EQ(p + 1, KS_POINT(8, -6));
  // Ordering compares x + y, while != still differs when the components do.
  EXPECT_TRUE(KS_POINT(1, 5) > KS_POINT(3, 2));   // sums 6 > 5
  EXPECT_TRUE(KS_POINT(1, 5) >= KS_POINT(4, 2));  // sums equal
  EXPECT_TRUE(KS_POINT(1, 5) != KS_POINT(4, 2));
  EXPECT_TRUE(!KS_POINT());
  EXPECT_EQ(KS_POINT(4, 9)[1], 9);
  EXPECT_EQ(KS_POINT(4, 9)[5], 0);
  p.fSetZero();
  EXPECT_EQ(p, KS_POINT(0, 0));
}
