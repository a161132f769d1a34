#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "math/KS_MATRIX4.h"
#include "math/KS_RASTER.h"
#include "math/KS_TRANSFORM3.h"

using namespace KOR;

namespace {

constexpr float kPi = 3.14159265358979f;

void expectNear(const KS_VECTOR3& a, const KS_VECTOR3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A 4 x 2 quad with corner texels, as a sprite would make it.
struct Quad : ::testing::Test {
  Quad() {
    const float corners[4][2] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
      v[i].fSetPos(corners[i][0], corners[i][1], 0);
      v[i].fSetTexels(corners[i][0] / 4, corners[i][1] / 2);
      v[i].fSetColor(0xFF000000u + i);
    }
    raster = KS_RASTER(v, 4, indices, 6);
  }
  KS_VERTEX3 v[4];
  uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  KS_RASTER raster;
};

}  // namespace

TEST(Vertex, LayoutAndDefaults) {
  EXPECT_EQ(sizeof(KS_VERTEX3), 36u);
  EXPECT_EQ(offsetof(KS_VERTEX3, color), 24u);
  EXPECT_EQ(offsetof(KS_VERTEX3, u), 28u);
  const KS_VERTEX3 v;
  EXPECT_EQ(static_cast<uint32_t>(v.color), 0xFFFFFFFFu);
  EXPECT_EQ(v.pos, KS_VECTOR3());

  KS_VERTEX3 moved;
  moved.fSetPos(1, 2, 3);
  KS_MATRIX4 m;
  m.fTranslate(KS_VECTOR3(10, 20, 30));
  moved.fApplyMatrix(m);
  EXPECT_EQ(moved.pos, KS_VECTOR3(11, 22, 33));
}

TEST(Raster, CreatedDataIsOwnedAndCopiesAreViews) {
  KS_RASTER a;
  EXPECT_EQ(a.fGetAmount(), 0);
  EXPECT_EQ(a[0], nullptr);
  a.fCreateData(3);
  a.fCreateData(5);  // the first allocation is freed (the sanitizer run checks)
  ASSERT_EQ(a.fGetAmount(), 5);
  a.fSetColor(0x12345678u);
  {
    KS_RASTER view = a;  // must not free a's vertices when it goes
    EXPECT_EQ(view.vertices, a.vertices);
  }
  EXPECT_EQ(a.fGetColor(), 0x12345678u);
  EXPECT_NE(a[4], nullptr);
  EXPECT_EQ(a[5], nullptr);  // one past the end is outside
  EXPECT_EQ(a[-1], nullptr);

  KS_RASTER moved = std::move(a);
  EXPECT_EQ(moved.fGetAmount(), 5);
  moved.fFree();
  EXPECT_EQ(moved.vertices, nullptr);
  EXPECT_EQ(moved.fGetAmount(), 0);
  EXPECT_EQ(moved.fGetColor(), 0u);
}

TEST_F(Quad, OwnDataIsADeepCopy) {
  KS_RASTER copy;
  copy.fGetOwnData(&raster);
  ASSERT_EQ(copy.fGetAmount(), 4);
  ASSERT_EQ(copy.fGetIndexAmount(), 6);
  EXPECT_NE(copy.vertices, v);
  EXPECT_NE(copy.indices, indices);
  copy.fMove(1, 1, 1);
  EXPECT_EQ(v[0].pos, KS_VECTOR3(0, 0, 0));
  EXPECT_EQ(copy.indices[5], 3);

  KS_RASTER assigned;
  assigned.fCreateData(2);
  assigned = raster;  // drops its own array, then views the quad
  EXPECT_EQ(assigned.vertices, v);
}

TEST_F(Quad, MoveRotateAndScalePositions) {
  raster.fMove(1, 2, 3);
  expectNear(v[2].pos, {5, 4, 3});
  raster.fScale(1, 2, 3, 2, 0.5f, 1);
  expectNear(v[2].pos, {9, 3, 3});

  KS_VERTEX3 p;
  p.fSetPos(1, 0, 0);
  KS_RASTER single(&p, 1, nullptr, 0);
  single.fRotate(0, 0, kPi / 2);  // z: +x to +y
  expectNear(p.pos, {0, 1, 0});
  single.fRotate(kPi / 2, 0, 0);  // x: y' = z sin + y cos, z' = z cos - y sin
  expectNear(p.pos, {0, 0, -1});
  single.fRotate(0, kPi / 2, 0);  // y: x' = x cos - z sin, z' = x sin + z cos
  expectNear(p.pos, {1, 0, 0});
}

TEST_F(Quad, TexelOperations) {
  raster.fShiftTexels(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(v[2].u, 1.5f);
  EXPECT_FLOAT_EQ(v[2].v, 1.25f);
  raster.fScaleTexels(0.5f, 0.25f, 2, 4);
  EXPECT_FLOAT_EQ(v[2].u, 2.5f);
  EXPECT_FLOAT_EQ(v[2].v, 4.25f);
  raster.fRotateTexels(0, 0, 0);  // a zero angle changes nothing
  EXPECT_FLOAT_EQ(v[2].u, 2.5f);
  raster.fShiftTexels(-2.5f, -4.25f);  // v[2] at (0, 0), v[0] at (-2, -4)
  raster.fRotateTexels(kPi / 2, 0, 0);
  EXPECT_NEAR(v[0].u, 4.0f, 1e-5f);
  EXPECT_NEAR(v[0].v, -2.0f, 1e-5f);
}

TEST_F(Quad, CycloAndTransform) {
  raster.fCyclo();
  EXPECT_EQ(v[3].pos, v[0].pos);
  EXPECT_EQ(static_cast<uint32_t>(v[3].color), 0xFF000000u);

  KS_TRANSFORM3 t;
  t.fSetHot(2, 1, 0);
  t.fSetPos(100, 50, 0);
  t.fSetRotation(kPi / 2);
  t.fSetScale(2, 2, 1);
  raster.fSetTransform(&t);
  // Corner (4, 0) is (2, -1) from the hot spot, turned to (1, 2), scaled to
  // (2, 4), placed at (102, 54).
  expectNear(v[1].pos, {102, 54, 0});
  raster.fSetTransform(nullptr);
  expectNear(v[1].pos, {102, 54, 0});
}
