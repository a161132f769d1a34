/*
 * Checks how KS_MATRIX4 stores its elements, what its builders write, the sign of each axis
 * rotation, product order, transpose and inverse, and the projection set up for a 2D scene. The
 * builders, the product and fInvertMatrix produce matrices that fTransformPoint, fTransformVector
 * and fTransformCoord then apply to vectors. The `transformed` helper applies a matrix to a copy
 * of a point so that the tests can compare the result within a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math/KS_MATRIX4.h"
#include "math/KS_VECTOR3.h"

using namespace KOR;

namespace {

constexpr float kPi = 3.14159265358979f;

// Compares each component against an absolute tolerance, 1e-4 by default, because results built
// from sin, cos and tan are not exact.
void expectNear(const KS_VECTOR3& a, const KS_VECTOR3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// v is taken by value because fTransformPoint rewrites its argument in place, so the caller's
// vector is left unchanged.
KS_VECTOR3 transformed(const KS_MATRIX4& m, KS_VECTOR3 v) {
  m.fTransformPoint(v);
  return v;
}

}  // namespace

TEST(Matrix, DefaultIsIdentityAndColumnConstructorTransposes) {
  const KS_MATRIX4 identity;
  // The identity has 1 at indices 0, 5, 10 and 15, the only indices in 0..15 that are divisible by
  // 5.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(identity.m[i], (i % 5 == 0) ? 1.0f : 0.0f);

  const KS_MATRIX4 m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  // Argument values are stored with rows and columns swapped: m[1] holds the fifth argument (4),
  // and the value 1 sits at m[4].
  const int expected[16] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], expected[i]) << "element " << i;
  // The value 1 is only at m[4], so (1, 0) reads index first times four plus second.
  EXPECT_EQ(m(1, 0), 1.0f);
}

TEST(Matrix, BuildersSetTheDocumentedElements) {
  KS_MATRIX4 m;
  m.fTranslate(KS_VECTOR3(1, 2, 3));
  EXPECT_EQ(m.m[12], 1);
  EXPECT_EQ(m.m[13], 2);
  EXPECT_EQ(m.m[14], 3);
  m.fTranslate_y(5);  // replaces the whole matrix
  // m[12] is back to 0, so the earlier x translation was dropped.
  EXPECT_EQ(m.m[12], 0);
  EXPECT_EQ(m.m[13], 5);
  m.fScale(KS_VECTOR3(2, 3, 4));
  EXPECT_EQ(m.m[0], 2);
  EXPECT_EQ(m.m[5], 3);
  EXPECT_EQ(m.m[10], 4);
  // fScale also clears the y translation that fTranslate_y set.
  EXPECT_EQ(m.m[13], 0);

  // The z rotation puts +sin at m[1] and -sin at m[4]; the y rotation puts its signs the other way
  // round, -sin at m[2] and +sin at m[8].
  m.fRotate_z(0.3f);
  EXPECT_FLOAT_EQ(m.m[1], std::sin(0.3f));
  EXPECT_FLOAT_EQ(m.m[4], -std::sin(0.3f));
  m.fRotate_x(0.3f);
  EXPECT_FLOAT_EQ(m.m[6], std::sin(0.3f));
  EXPECT_FLOAT_EQ(m.m[9], -std::sin(0.3f));
  m.fRotate_y(0.3f);
  EXPECT_FLOAT_EQ(m.m[2], -std::sin(0.3f));
  EXPECT_FLOAT_EQ(m.m[8], std::sin(0.3f));
}

TEST(Matrix, PositiveZRotationTurnsClockwiseOnScreen) {
  // With y downward, +x turned by a quarter turn points down the screen.
  KS_MATRIX4 m;
  // At a quarter turn the cosine is only close to zero, which is why the result is checked with
  // expectNear.
  m.fRotate_z(kPi / 2);
  expectNear(transformed(m, {1, 0, 0}), {0, 1, 0});
}

// fRotate normalises its axis argument in place, (0, 0, 5) becoming (0, 0, 1), and for each
// coordinate axis gives the single-axis builder's matrix within 1e-6.
TEST(Matrix, AxisRotationMatchesTheAxisBuildersAndNormalisesTheAxis) {
  const float a = 0.7f;
  KS_MATRIX4 fixed, general;
  KS_VECTOR3 axis(0, 0, 5);
  general.fRotate(a, axis);
  EXPECT_EQ(axis, KS_VECTOR3(0, 0, 1));
  fixed.fRotate_z(a);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(general.m[i], fixed.m[i], 1e-6f);

  general.fRotate(a, KS_VECTOR3(1, 0, 0));
  fixed.fRotate_x(a);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(general.m[i], fixed.m[i], 1e-6f);
  general.fRotate(a, KS_VECTOR3(0, 1, 0));
  fixed.fRotate_y(a);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(general.m[i], fixed.m[i], 1e-6f);
}

TEST(Matrix, ProductAppliesTheLeftFactorFirst) {
  KS_MATRIX4 move, turn;
  move.fTranslate(KS_VECTOR3(10, 0, 0));
  turn.fRotate_z(kPi / 2);
  // In move * turn the origin first goes to (10, 0, 0), and the quarter turn then carries it to
  // (0, 10, 0); in turn * move the turn leaves the origin in place, so only the move shows.
  expectNear(transformed(move * turn, {0, 0, 0}), {0, 10, 0});
  expectNear(transformed(turn * move, {0, 0, 0}), {10, 0, 0});

  KS_VECTOR3 direction(1, 0, 0);
  (move * turn).fTransformVector(direction);
  expectNear(direction, {0, 1, 0});
}

TEST(Matrix, TransposeInverseAndArithmetic) {
  KS_MATRIX4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  KS_MATRIX4 t = m;
  t.fTranspose();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));

  const KS_MATRIX4 sum = m + m;
  // The elements are small integers, so the sum, the doubling and the difference are exact in
  // float and exact equality holds.
  EXPECT_EQ(sum, m * 2.0f);
  EXPECT_EQ(sum - m, m);

  KS_MATRIX4 a, b, c;
  a.fTranslate(KS_VECTOR3(3, -4, 5));
  b.fRotate(0.4f, KS_VECTOR3(1, 2, 3));
  c.fScale(KS_VECTOR3(2, 3, 4));
  // A translation, a turn about the non-unit axis (1, 2, 3) and an unequal scale together exercise
  // every part of the general inverse.
  const KS_MATRIX4 composite = a * b * c;
  const KS_MATRIX4 product = composite * KS_MATRIX4::fInvertMatrix(&composite);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], (i % 5 == 0) ? 1.0f : 0.0f, 1e-5f);

  KS_MATRIX4 singular;
  singular.fScale(KS_VECTOR3(1, 0, 1));
  // A zero y scale makes the matrix singular; in that case, and for a null pointer, the inverse
  // comes back as the identity.
  EXPECT_EQ(KS_MATRIX4::fInvertMatrix(&singular), KS_MATRIX4());
  EXPECT_EQ(KS_MATRIX4::fInvertMatrix(nullptr), KS_MATRIX4());
}

TEST(Matrix, VectorProductWithIdentityReturnsTheVector) {
  EXPECT_EQ(KS_MATRIX4() * KS_VECTOR3(1, 2, 3), KS_VECTOR3(1, 2, 3));
}

TEST(Matrix, YawPitchRollOfTheTwoDWorldFlipsYAndZ) {
  // Yaw pi together with roll pi keeps x and negates y and z: (3, 4, 5) becomes (3, -4, -5).
  const KS_MATRIX4 world = KS_MATRIX4::fRotationYawPitchRoll(kPi, 0, kPi);
  expectNear(transformed(world, {3, 4, 5}), {3, -4, -5});
}

// The renderer's 2D scene: world flips y and z, the eye looks at the middle
// of a W x H plane from the distance where a pi/4 field of view spans H.
TEST(Matrix, TwoDProjectionPutsPixelCornersOnTheClipCorners) {
  const float w = 1025, h = 769;
  // d is half the height over tan(pi/8): for h = 769, 384.5 / 0.41421 gives about 928.3.
  const float d = (h / 2) / std::tan(kPi / 8);
  const KS_MATRIX4 world = KS_MATRIX4::fRotationYawPitchRoll(kPi, 0, kPi);
  const KS_MATRIX4 view =
      KS_MATRIX4::fLookAtLH({w / 2, -h / 2, -d}, {w / 2, -h / 2, 0}, {0, 1, 0});
  // A far plane at 2d puts the z = 0 plane, at distance d from the eye, between the near and far
  // planes.
  const KS_MATRIX4 projection = KS_MATRIX4::fPerspectiveFovLH(kPi / 4, w / h, 1.0f, 2 * d);
  const KS_MATRIX4 all = world * view * projection;

  auto clip = [&all](float x, float y, float z) {
    KS_VECTOR3 v(x, y, z);
    // fTransformCoord divides by w, so x and y land in the -1..1 range of the clip square.
    all.fTransformCoord(v);
    return v;
  };
  const KS_VECTOR3 topLeft = clip(0, 0, 0);
  const KS_VECTOR3 bottomRight = clip(w, h, 0);
  EXPECT_NEAR(topLeft.x, -1, 1e-4f);
  EXPECT_NEAR(topLeft.y, 1, 1e-4f);
  EXPECT_NEAR(bottomRight.x, 1, 1e-4f);
  EXPECT_NEAR(bottomRight.y, -1, 1e-4f);
  // A depth strictly between 0 and 1 shows that the plane is neither clipped at the near plane nor
  // at the far plane.
  EXPECT_GT(topLeft.z, 0.0f);
  EXPECT_LT(topLeft.z, 1.0f);

  // Positive z brings a point towards the viewer: it moves away from the
  // centre and its depth shrinks.
  const KS_VECTOR3 near = clip(0, 0, 100);
  EXPECT_LT(near.x, -1);
  EXPECT_LT(near.z, topLeft.z);
}

TEST(Matrix, PerspectiveMapsNearAndFarPlanesToZeroAndOne) {
  // With a field of view of pi/2, aspect 1, near 2 and far 10, points on the view axis at z = 2
  // and z = 10 should get depths 0 and 1.
  const KS_MATRIX4 p = KS_MATRIX4::fPerspectiveFovLH(kPi / 2, 1, 2, 10);
  KS_VECTOR3 atNear(0, 0, 2), atFar(0, 0, 10);
  p.fTransformCoord(atNear);
  p.fTransformCoord(atFar);
  EXPECT_NEAR(atNear.z, 0, 1e-6f);
  EXPECT_NEAR(atFar.z, 1, 1e-6f);
}
