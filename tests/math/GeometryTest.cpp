/*
 * Exercises the polygon area type, the free rotation and local-transform helpers, and the
 * draw-state bit word. Hit tests use a 10x10 square whose border points show which edges count as
 * inside. Transforms are built from position, hot spot, rotation and scale, with the expected
 * values worked out beside them. The draw-state tests fix which bits each flag sets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math/KS_AREA.h"
#include "math/KS_DRAWSET.h"
#include "math/KETEC.h"
#include "math/KorGeometry.h"

using namespace KOR;
using namespace KOR::TOOLS::MATH;

namespace {

constexpr float kPi = 3.14159265358979f;

// Corners in order, covering x and y from 0 to 10.
KS_AREA square() {
  KS_AREA a;
  a.push_back({0, 0});
  a.push_back({10, 0});
  a.push_back({10, 10});
  a.push_back({0, 10});
  return a;
}

}  // namespace

// The right and bottom edges count as inside, the left and top edges do not. fCheckHitInArea gives
// the same answers for float points and for integer point lists.
TEST(Area, EvenOddEdgeRules) {
  const KS_AREA a = square();
  struct Case {
    float x, y;
    bool inside;
  } cases[] = {
      {5, 5, true},   {10, 5, true},  // right edge counts as inside
      {0, 5, false},  {-1, 5, false}, // left edge and outside
      {5, 0, false},  {5, 10, true},  // top edge out, bottom edge in
      {11, 5, false}, {5, 11, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.fCheckPoint({c.x, c.y}), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(fCheckHitInArea(a, KS_VECTOR2(c.x, c.y)), c.inside);
  }
  EXPECT_TRUE(fCheckHitInArea(a, KS_POINT(10, 5)));
  const std::vector<KS_POINT> ints = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(fCheckHitInArea(ints, KS_POINT(10, 5)));
  EXPECT_FALSE(fCheckHitInArea(ints, KS_POINT(0, 5)));
}

TEST(Area, ConcavePolygonAndDegenerateLists) {
  // A "U": the notch between the arms is outside.
  KS_AREA u;
  // Corners walked around the U, so the notch from x 1 to 2 above y 1 is outside.
  for (KS_VECTOR2 c : {KS_VECTOR2(0, 0), KS_VECTOR2(3, 0), KS_VECTOR2(3, 2), KS_VECTOR2(2, 2),
                       KS_VECTOR2(2, 1), KS_VECTOR2(1, 1), KS_VECTOR2(1, 2), KS_VECTOR2(0, 2)}) {
    u.push_back(c);
  }
  EXPECT_TRUE(u.fCheckPoint({0.5f, 1.5f}));
  EXPECT_FALSE(u.fCheckPoint({1.5f, 1.5f}));
  EXPECT_TRUE(u.fCheckPoint({1.5f, 0.5f}));

  // With fewer than three points nothing is ever inside. push_back returns the new size, 2.
  KS_AREA empty;
  EXPECT_FALSE(empty.fCheckPoint({0, 0}));
  KS_AREA line;
  line.push_back({0, 0});
  EXPECT_EQ(line.push_back({10, 10}), 2);
  EXPECT_FALSE(line.fCheckPoint({5, 5}));
}

// Only the summed position (100, 0) + (0, 50) shifts the test point, so (105, 55) becomes (5, 5),
// which is inside.
TEST(Area, CheckWithTransformUsesOnlyTheAbsolutePosition) {
  const KS_AREA a = square();
  KS_TRANSFORM3 parent, t;
  parent.fSetPos(100, 0, 0);
  t.fSetPos(0, 50, 0);
  t.fSetRotation(1.0f);  // ignored by this test
  t.fSetScale(5, 5, 1);  // ignored too
  t.fSetParent(&parent);
  EXPECT_TRUE(fCheckHitInArea(a, KS_VECTOR2(105, 55), &t));
  EXPECT_FALSE(fCheckHitInArea(a, KS_VECTOR2(5, 5), &t));
  EXPECT_TRUE(fCheckHitInArea(a, KS_VECTOR2(5, 5), nullptr));
}

TEST(Area, MoveRotateTransformAndRandomPoint) {
  KS_AREA a = square();
  // Moving by (5, -5) takes the corner (10, 10) to (15, 5).
  a.fMove(5, -5);
  EXPECT_EQ(a[2].x, 15);
  EXPECT_EQ(a[2].y, 5);
  a.fRotate(5, -5, kPi / 2);  // (15, -5) turns to (5, 5)
  EXPECT_NEAR(a[1].x, 5, 1e-4f);
  EXPECT_NEAR(a[1].y, 5, 1e-4f);

  KS_TRANSFORM3 t;
  t.fSetPos(5, 5, 0);
  t.fSetHot(1, 2, 0);
  t.fSetScale(2, 3, 1);
  // Takes away the position, adds the hot spot, then scales.
  a.fTransform(&t);
  EXPECT_NEAR(a[1].x, 2, 1e-4f);  // (5 - 5 + 1) * 2
  EXPECT_NEAR(a[1].y, 6, 1e-4f);  // (5 - 5 + 2) * 3
  EXPECT_EQ(a.fGetRandomPointIn().x, 0);
  EXPECT_EQ(a.fGetRandomPointIn().y, 0);
  // The transforms changed the points but not their count.
  EXPECT_EQ(a.size(), 4);
}

TEST(Geometry, RelativeRotateForms) {
  // The second point turns about the first: offset (1, 0) becomes (0, 1), giving (1, 2). In the 3D
  // form z comes from the second point, 4.
  KS_VECTOR2 p = fRelativeRotate(KS_VECTOR2(1, 1), KS_VECTOR2(2, 1), kPi / 2);
  EXPECT_NEAR(p.x, 1, 1e-6f);
  EXPECT_NEAR(p.y, 2, 1e-6f);
  const KS_VECTOR3 q = fRelativeRotate(KS_VECTOR3(1, 1, 9), KS_VECTOR3(2, 1, 4), kPi);
  EXPECT_NEAR(q.x, 0, 1e-6f);
  EXPECT_NEAR(q.y, 1, 1e-6f);
  EXPECT_EQ(q.z, 4);
  float x = 0.1f, y = 0.2f;
  // An angle of exactly 0 leaves the values bit for bit.
  fRelativeRotate(5, 5, x, y, 0.0f);  // exactly 0: untouched, not rounded
  EXPECT_EQ(x, 0.1f);
  EXPECT_EQ(y, 0.2f);
}

TEST(Geometry, ToLocalTransformTurnsBackThenMirrorsAndScales) {
  KS_TRANSFORM3 t;
  t.fSetPos(100, 100, 0);
  t.fSetHot(10, 20, 0);
  t.fSetRotation(kPi / 2);
  t.fSetScale(2, 1, 1);
  // (100, 110) turned back by a quarter turn about (100, 100) is (110, 100).
  float x = 100, y = 110;
  // The turned-back point (110, 100) is subtracted from the position, the hot spot is added and
  // the result is scaled: (100 - 110 + 10) * 2 = 0, and (100 - 100 + 20) * 1 = 20.
  fToLocalTransform(x, y, &t);
  EXPECT_NEAR(x, (100 - 110 + 10) * 2, 1e-4f);
  EXPECT_NEAR(y, (100 - 100 + 20) * 1, 1e-4f);
  // A null transform leaves the point as it was, x still 0.
  fToLocalTransform(x, y, nullptr);
  EXPECT_NEAR(x, 0, 1e-4f);
}

TEST(Drawset, BitPositionsOfTheWord) {
  KS_DRAWSET d;
  EXPECT_EQ(d.fGetWord(), 0u);
  d.noBlend = 1;
  // noBlend alone is the lowest bit.
  EXPECT_EQ(d.fGetWord(), 0x1u);
  d.fDrop();
  d.blend = 1;
  d.additive = 1;
  d.filter = KETEC::FILTER_ANISOTROPIC;
  // fDrop cleared noBlend first. Blend, additive and the anisotropic filter together give 0x36.
  EXPECT_EQ(d.fGetWord(), 0x36u);
  d.fDrop();
  d.depth = 1;
  d.textured = 1;
  d.primitive = KS_DRAWSET::PRIM_POINT_SPRITES;
  d.is2D = 1;
  // Depth, textured, point sprites and is2D fill only the second byte.
  EXPECT_EQ(d.fGetWord(), 0xB600u);

  KS_DRAWSET e;
  EXPECT_NE(d, e);
  // The upper two bytes are dropped, so the word sets the same flags as d.
  e.fSetWord(0xFFFFB600u);  // only the low two bytes are kept
  EXPECT_EQ(d, e);
  // fDrop returns the state to the default.
  d.fDrop();
  EXPECT_EQ(d, KS_DRAWSET());
}
