/*
 * Checks the math tools in KOR::TOOLS::MATH: the linear interpolation forms, Bezier evaluation
 * over arrays, containers and transforms, clamping, decay, and random points inside a polygon.
 * Bezier results are compared with the closed-form polynomials defined here. The random-point
 * tests run under a fixture that installs a fixed-seed generator as kcRANDOM and puts the previous
 * one back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "text/KOR_TOOLS.h"

using namespace KOR;
using namespace KOR::TOOLS::MATH;

namespace {

constexpr float kPi = 3.14159265358979f;

// The Bernstein form of a quadratic; for example, (2, -4, 7) at t = 0.5 gives 0.5 - 2 + 1.75 =
// 0.25.
float quadClosed(float p0, float p1, float p2, float t) {
  const float s = 1 - t;
  return s * s * p0 + 2 * t * s * p1 + t * t * p2;
}

// The cubic form; (0, 1, 2, 3) at t = 0.5 gives 0 + 0.375 + 0.75 + 0.375 = 1.5, the value the
// Bezier test expects.
float cubeClosed(float p0, float p1, float p2, float p3, float t) {
  const float s = 1 - t;
  return s * s * s * p0 + 3 * t * s * s * p1 + 3 * t * t * s * p2 + t * t * t * p3;
}

// Installs a seeded generator as kcRANDOM for one test.
struct SeededRandom : ::testing::Test {
  SeededRandom() : random(20240611u) {
    // The previous generator is kept so the destructor can restore it, even after a test sets
    // kcRANDOM to null.
    previous = kcRANDOM;
    kcRANDOM = &random;
  }
  ~SeededRandom() override { kcRANDOM = previous; }
  KC_RANDOM random;
  KC_RANDOM* previous;
};

// True when p lies inside or on the convex polygon (corners clockwise or
// counter-clockwise), with a small tolerance for rounding.
bool insideConvex(const std::vector<KS_VECTOR2>& hull, KS_VECTOR2 p) {
  int sign = 0;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const KS_VECTOR2 a = hull[i], b = hull[(i + 1) % hull.size()];
    // The sign of this cross product tells which side of edge a→b the point lies on. Near-zero
    // values are skipped so that points on an edge count as inside. For example, with the unit
    // square and p = (2, 0.5), the first edge gives +0.5 and the second gives -1, so the point is
    // outside.
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) < 1e-3f) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

}  // namespace

TEST(MathTools, LerpForms) {
  EXPECT_EQ(fLerp(2, 4, 0.5f), 3);
  EXPECT_EQ(fLerp(2, 4, 1.5f), 5);  // the scalar form does not clamp
  EXPECT_EQ(fLerp(0.1f, 1e30f, 0.0f), 0.1f);
  // A naive a + (b - a) * t would give 1e30 + (0.1 - 1e30), which is 0 in float, so this checks
  // that the end is returned exactly.
  EXPECT_EQ(fLerp(1e30f, 0.1f, 1.0f), 0.1f);  // exact ends, no rounding

  const KS_VECTOR2 a(1, 2), b(3, 7);
  const KS_VECTOR2 over = fLerp(a, b, 1.5f);
  EXPECT_EQ(over.x, 3);
  EXPECT_EQ(over.y, 7);
  // The vector form clamps t: 1.5 gives b and -1 gives a.
  EXPECT_EQ(fLerp(a, b, -1.0f).x, 1);
  EXPECT_EQ(fLerp(KS_VECTOR3(0, 0, 0), KS_VECTOR3(2, 4, 8), 0.25f), KS_VECTOR3(0.5f, 1, 2));
  // The midpoint (5.5, -5.5) is truncated toward zero.
  EXPECT_EQ(fLerp(KS_POINT(0, 0), KS_POINT(11, -11), 0.5f), KS_POINT(5, -5));  // truncated
}

TEST(MathTools, TransformLerpWritesOnlyWhatDiffers) {
  KS_TRANSFORM3 a, b, out, parent;
  a.fSetPos(0, 5, 0);
  b.fSetPos(10, 5, 0);
  b.fSetScale(3, 1, 1);
  out.fSetPos(-1, -2, -3);
  out.flag = 4;
  out.parent = &parent;

  fLerp(out, a, b, 0.5f);
  // x goes from 0 to 10 and gives 5. The equal y and z are not written, so out keeps its own -2
  // and -3.
  EXPECT_EQ(out.pos, KS_VECTOR3(5, -2, -3));  // y and z are equal in a and b
  EXPECT_EQ(out.scale, KS_VECTOR3(2, 1, 1));

  fLerp(&out, &a, &b, 1.0f);  // the end copies everything
  EXPECT_EQ(out.pos, KS_VECTOR3(10, 5, 0));
  fLerp(out, a, b, -0.5f);
  // t = -0.5 is clamped to a, and flag and parent are never touched by any call.
  EXPECT_EQ(out.scale, KS_VECTOR3(1, 1, 1));
  EXPECT_EQ(out.flag, 4);
  EXPECT_EQ(out.parent, &parent);
  // A null output must return without a crash; nothing else is checked.
  fLerp(nullptr, &a, &b, 0.5f);
}

TEST(MathTools, BezierMatchesTheClosedForms) {
  EXPECT_FLOAT_EQ(fCubeBezier(0, 1, 2, 3, 0.5f), 1.5f);
  const float three[3] = {2, -4, 7};
  const float four[4] = {1, 5, -3, 2};
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 0.95f, 1.0f}) {
    EXPECT_NEAR(fBezier(three, 3, t), quadClosed(2, -4, 7, t), 1e-5f) << t;
    EXPECT_NEAR(fQuadBezier(2, -4, 7, t), quadClosed(2, -4, 7, t), 1e-5f) << t;
    EXPECT_NEAR(fBezier(four, 4, t), cubeClosed(1, 5, -3, 2, t), 1e-5f) << t;
    EXPECT_NEAR(fCubeBezier(1, 5, -3, 2, t), cubeClosed(1, 5, -3, 2, t), 1e-5f) << t;
    // Two control points reduce the curve to a straight line between them.
    EXPECT_NEAR(fBezier(three, 2, t), fLerp(2, -4, t), 1e-5f) << t;
  }
  EXPECT_EQ(fBezier(four, 4, 0.0f), 1);
  EXPECT_EQ(fBezier(four, 4, 1.0f), 2);
  // With one point the result is that point; a count of zero or a null array gives 0.
  EXPECT_EQ(fBezier(four, 1, 0.5f), 1);
  EXPECT_EQ(fBezier(four, 0, 0.5f), 0);
  EXPECT_EQ(fBezier(static_cast<const float*>(nullptr), 3, 0.5f), 0);
}

TEST(MathTools, BezierVectorContainersAndTransforms) {
  const std::vector<KS_VECTOR2> v2 = {{0, 0}, {10, 20}, {20, 0}};
  const std::list<KS_VECTOR2> l2(v2.begin(), v2.end());
  // x = 0.5 * 10 + 0.25 * 20 = 10, and y = 0.5 * 20 = 10.
  const KS_VECTOR2 q = fQuadBezier(v2[0], v2[1], v2[2], 0.5f);
  EXPECT_FLOAT_EQ(q.x, 10);
  EXPECT_FLOAT_EQ(q.y, 10);
  for (const KS_VECTOR2& p : {fBezier(v2, 3, 0.5f), fBezier(l2, 3, 0.5f), fBezier(v2.data(), 3, 0.5f)}) {
    EXPECT_NEAR(p.x, q.x, 1e-5f);
    EXPECT_NEAR(p.y, q.y, 1e-5f);
  }
  // The count of 10 is cut to the 3 points held, so t = 1 lands on the last one, x = 20.
  EXPECT_EQ(fBezier(v2, 10, 1.0f).x, 20);  // count beyond the size is clamped

  const std::vector<KS_VECTOR3> v3 = {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}};
  const std::list<KS_VECTOR3> l3(v3.begin(), v3.end());
  const KS_VECTOR3 c = fCubeBezier(v3[0], v3[1], v3[2], v3[3], 0.5f);
  // The points are evenly spaced on one line, so t = 0.5 gives the middle: z = 4.5 and y = 3.
  EXPECT_NEAR(c.z, 4.5f, 1e-5f);
  EXPECT_NEAR(fBezier(l3, 4, 0.5f).z, 4.5f, 1e-5f);
  EXPECT_NEAR(fBezier(v3.data(), 4, 0.5f).y, 3.0f, 1e-5f);

  KS_TRANSFORM3 keys[3];
  keys[1].fSetPos(10, 20, 0);
  keys[2].fSetPos(20, 0, 0);
  keys[2].fSetRotation(kPi);
  KS_TRANSFORM3 out, viaQuad;
  fBezier(out, keys, 3, 0.5f);
  fQuadBezier(viaQuad, keys[0], keys[1], keys[2], 0.5f);
  EXPECT_NEAR(out.pos.x, 10, 1e-5f);
  EXPECT_NEAR(out.pos.y, 10, 1e-5f);
  // Rotation is checked only for agreement between the two forms, not against a fixed value.
  EXPECT_NEAR(out.rot.z, viaQuad.rot.z, 1e-5f);
  EXPECT_NEAR(out.scale.x, 1, 1e-5f);
  KS_TRANSFORM3 cube;
  fCubeBezier(cube, keys[0], keys[1], keys[1], keys[2], 1.0f);
  EXPECT_EQ(cube.pos, keys[2].pos);
}

TEST(MathTools, ClampAndDecay) {
  EXPECT_EQ(fClamp(5, 0, 5), 5);
  EXPECT_EQ(fClamp(-1, 0, 5), 0);
  EXPECT_EQ(fClamp(2.5f, 0, 5), 2.5f);
  EXPECT_EQ(fClamp(9, 0, 5), 5);

  EXPECT_EQ(fDecay(0, 3, 2, 1), 0);
  EXPECT_NEAR(fDecay(0.25f, 1, 2, 0), 2, 1e-5f);
  EXPECT_NEAR(fDecay(0.25f, 1, 2, 1), 2 / std::exp(kPi / 2), 1e-5f);
  // A negative damping that grows past the guard gives 0, not infinity.
  EXPECT_EQ(fDecay(10, 0.25f, 2, -1), 0);
}

TEST_F(SeededRandom, RandomPointStaysInsideTheHull) {
  const std::vector<KS_VECTOR2> hull = {{100, 100}, {300, 120}, {260, 400}, {90, 300}};
  KS_AREA area;
  for (const KS_VECTOR2& c : hull) area.push_back(c);
  bool moved = false;
  KS_VECTOR2 first = fRamdomPointInArea(area);
  for (int i = 0; i < 500; ++i) {
    const KS_VECTOR2 p = fRamdomPointInArea(hull);
    ASSERT_TRUE(insideConvex(hull, p)) << p.x << "," << p.y;
    // Only x is compared with the first point; one differing draw shows the generator is being
    // used.
    moved = moved || p.x != first.x;
  }
  EXPECT_TRUE(moved);

  const std::vector<KS_POINT> ints = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  for (int i = 0; i < 200; ++i) {
    const KS_POINT p = fRamdomPointInArea(ints);
    ASSERT_GE(p.x, 0);
    ASSERT_LE(p.x, 50);
    ASSERT_GE(p.y, 0);
    ASSERT_LE(p.y, 50);
  }
}

TEST_F(SeededRandom, RandomPointIsReproducibleAndNeedsAGenerator) {
  const std::vector<KS_VECTOR2> tri = {{0, 0}, {10, 0}, {0, 10}};
  random.fSetSeed(5);
  // Reseeding with the same value must give the same point.
  const KS_VECTOR2 a = fRamdomPointInArea(tri);
  random.fSetSeed(5);
  const KS_VECTOR2 b = fRamdomPointInArea(tri);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);

  kcRANDOM = nullptr;  // restored by the fixture
  // With no generator, the result is the average of the corners: (10/3, 10/3) for this triangle.
  const KS_VECTOR2 centre = fRamdomPointInArea(tri);
  EXPECT_NEAR(centre.x, 10.0f / 3, 1e-5f);
  EXPECT_NEAR(centre.y, 10.0f / 3, 1e-5f);
  EXPECT_EQ(fRamdomPointInArea(std::vector<KS_VECTOR2>()).x, 0);
}
