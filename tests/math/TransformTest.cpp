/*
 * Checks KS_TRANSFORM3: its defaults, how fGetAbsoluteTransform folds the parent chain's scale,
 * rotation and position into a child, operator+=, and the setters and copies. The fixture's parent
 * sits at (100, 100, 7), is turned pi/2 and scaled by 2. The child sits at (10, 0, 3) with hot
 * spot (5, 6, 0), so every step of the composition moves the result to a different place.
 */
#include <gtest/gtest.h>

#include "math/KS_TRANSFORM3.h"

using namespace KOR;

namespace {

constexpr float kPi = 3.14159265358979f;

void expectNear(const KS_VECTOR3& a, const KS_VECTOR3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct ParentAndChild : ::testing::Test {
  ParentAndChild() {
    parent.fSetPos(100, 100, 7);
    parent.fSetRotation(kPi / 2);
    parent.fSetScale(2, 2, 2);
    child.fSetPos(10, 0, 3);
    child.fSetHot(5, 6, 0);
    child.fSetParent(&parent);
  }
  KS_TRANSFORM3 parent;
  KS_TRANSFORM3 child;
};

}  // namespace

TEST(Transform, Defaults) {
  const KS_TRANSFORM3 t;
  EXPECT_EQ(t.flag, 0);
  EXPECT_EQ(t.hot, KS_VECTOR3(0, 0, 0));
  EXPECT_EQ(t.rot, KS_VECTOR3(0, 0, 0));
  EXPECT_EQ(t.scale, KS_VECTOR3(1, 1, 1));
  EXPECT_EQ(t.pos, KS_VECTOR3(0, 0, 0));
  EXPECT_EQ(t.parent, nullptr);
}

TEST_F(ParentAndChild, AbsoluteTransformScalesMovesAndTurnsAboutTheParent) {
  const KS_TRANSFORM3 a = child.fGetAbsoluteTransform();
  // (10, 0) is scaled by 2 to (20, 0), turned a quarter to (0, 20) and added to (100, 100), giving
  // (100, 120); z keeps the child's 3.
  expectNear(a.pos, {100, 120, 3});  // z is neither added nor scaled
  expectNear(a.scale, {2, 2, 2});
  EXPECT_NEAR(a.rot.z, kPi / 2, 1e-6f);
  // The hot spot is carried over as it is, not transformed.
  EXPECT_EQ(a.hot, child.hot);
  EXPECT_EQ(a.parent, &parent);
  // The child itself is not changed.
  EXPECT_EQ(child.pos, KS_VECTOR3(10, 0, 3));
}

TEST_F(ParentAndChild, FlagsSkipTheirStep) {
  // A true first, second or third argument skips the position, rotation or scale step
  // respectively: here only scale is skipped, so (10, 0) is turned to (0, 10) and placed at (100,
  // 110).
  expectNear(child.fGetAbsoluteTransform(false, false, true).pos, {100, 110, 3});
  // With the rotation skipped, the scaled point (20, 0) is added without turning, giving (120,
  // 100).
  expectNear(child.fGetAbsoluteTransform(false, true, false).pos, {120, 100, 3});
  // Without the position step the scaled point (20, 0) still turns about the
  // parent's position.
  expectNear(child.fGetAbsoluteTransform(true, false, false).pos, {200, 20, 3});
  EXPECT_EQ(child.fGetAbsoluteTransform(false, true, false).rot.z, 0);
  EXPECT_EQ(child.fGetAbsoluteTransform(false, false, true).scale, KS_VECTOR3(1, 1, 1));
}

TEST_F(ParentAndChild, GrandparentIsComposedInFull) {
  KS_TRANSFORM3 root;
  root.fSetPos(1000, 0, 0);
  root.fSetScale(0.5f, 0.5f, 1);
  parent.fSetParent(&root);
  // The parent's absolute transform: pos (1050, 50), scale (1, 1, 2), turn pi/2.
  const KS_TRANSFORM3 a = child.fGetAbsoluteTransform();
  // The child's (10, 0) is scaled by 1 to (10, 0), turned to (0, 10) and added to (1050, 50).
  expectNear(a.pos, {1050, 60, 3});
  expectNear(a.scale, {1, 1, 2});
  // Flags apply only to the last step; the chain above is always complete.
  expectNear(child.fGetAbsoluteTransform(false, true, true).pos, {1060, 50, 3});
}

TEST(Transform, PlusEqualsAddsBeforeItTurnsAndNeverScalesThePosition) {
  KS_TRANSFORM3 p;
  p.fSetPos(100, 100, 0);
  p.fSetRotation(kPi / 2);
  p.fSetScale(2, 3, 4);
  KS_TRANSFORM3 t;
  t.fSetPos(10, 0, 5);
  t.fSetRotation(0.25f);
  t += p;
  // t's position is turned a quarter to (0, 10), not scaled, and added to (100, 100); its z of 5
  // stays.
  expectNear(t.pos, {100, 110, 5});
  expectNear(t.scale, {2, 3, 4});
  EXPECT_NEAR(t.rot.z, kPi / 2 + 0.25f, 1e-6f);
}

TEST(Transform, CopiesSettersAndParent) {
  KS_TRANSFORM3 a;
  a.flag = 9;
  a.fSetPos(1, 2, 3);
  KS_TRANSFORM3 parent;
  // fSetParent returns the previous parent: none the first time, then &parent.
  EXPECT_EQ(a.fSetParent(&parent), nullptr);
  EXPECT_EQ(a.fSetParent(nullptr), &parent);
  a.fSetParent(&parent);

  const KS_TRANSFORM3 whole = a;  // the record copy takes the flag too
  EXPECT_EQ(whole.flag, 9);
  const KS_TRANSFORM3 fromPointer(&a);
  // The pointer constructor copies position and parent but not the flag, which stays 0.
  EXPECT_EQ(fromPointer.flag, 0);
  EXPECT_EQ(fromPointer.pos, a.pos);
  EXPECT_EQ(fromPointer.parent, &parent);
  const KS_TRANSFORM3 fromNull(static_cast<const KS_TRANSFORM3*>(nullptr));
  EXPECT_EQ(fromNull.scale, KS_VECTOR3(1, 1, 1));

  a.fSetPos(KS_VECTOR2(7, 8));
  // The 2D setter replaces x and y and keeps z at 3.
  EXPECT_EQ(a.pos, KS_VECTOR3(7, 8, 3));
  a.fMove(KS_VECTOR2(1, 1));
  a.fMove(0, 0, 1);
  a.fRotate(0, 0, 0.5f);
  a.fAddScale(1, 1, 1);
  // (7, 8, 3) plus (1, 1) plus (0, 0, 1) is (8, 9, 4); fAddScale adds 1 to the default scale of 1.
  EXPECT_EQ(a.pos, KS_VECTOR3(8, 9, 4));
  EXPECT_EQ(a.rot.z, 0.5f);
  EXPECT_EQ(a.scale, KS_VECTOR3(2, 2, 2));
  KS_VECTOR2 out;
  a.fGetPos(&out);
  EXPECT_EQ(out.x, 8);
  EXPECT_EQ(a.fGetPosPoint().y, 9);
  // A null output pointer is accepted; the test only needs the call to return.
  a.fGetPos(nullptr);
}
