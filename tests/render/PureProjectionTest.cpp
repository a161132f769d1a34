// The 2D projection and the full-screen stretch as numbers (no device).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/KC_CAMERA.h"
#include "render/KC_RENDER.h"

namespace KOR {
namespace {

// Logical point -> normalised device coordinates (depth 0..1) through the
// renderer's 2D world, view and projection.
KS_VECTOR3 fProject(const KC_RENDER& render, float x, float y, float z) {
  KS_VECTOR3 p(x, y, z);
  (render.fGetWorld2D() * render.fGetView2D() * render.fGetProjection2D()).fTransformCoord(p);
  return p;
}

class ProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::testing::internal::CaptureStdout();  // no device here: keep the set-up chatter out of the output
    render.fResolutionChange(1024, 768, false, false);
    render.ApplyMatrix();
    ::testing::internal::GetCapturedStdout();
  }
  KC_RENDER render;
};

TEST_F(ProjectionTest, OneUnitIsOneLogicalPixelOnThePlaneZeroWithTheOriginTopLeft) {
  struct Case {
    float x, y, ndcX, ndcY;
  } cases[] = {
      {0.0f, 0.0f, -1.0f, 1.0f},        // top-left corner
      {1025.0f, 769.0f, 1.0f, -1.0f},   // the view spans requested size + 1
      {512.5f, 384.5f, 0.0f, 0.0f},     // centre
      {1025.0f, 0.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    const KS_VECTOR3 p = fProject(render, c.x, c.y, 0.0f);
    EXPECT_NEAR(p.x, c.ndcX, 1e-4f) << c.x << ", " << c.y;
    EXPECT_NEAR(p.y, c.ndcY, 1e-4f) << c.x << ", " << c.y;
    EXPECT_GT(p.z, 0.0f);
    EXPECT_LT(p.z, 1.0f);
  }
}

TEST_F(ProjectionTest, PositiveZComesTowardTheViewerAndGrows) {
  const KS_VECTOR3 flat = fProject(render, 0.0f, 0.0f, 0.0f);
  const KS_VECTOR3 near = fProject(render, 0.0f, 0.0f, 100.0f);
  const KS_VECTOR3 far = fProject(render, 0.0f, 0.0f, -100.0f);
  EXPECT_LT(near.x, flat.x);  // the corner moves outwards: the picture grows
  EXPECT_GT(near.y, flat.y);
  EXPECT_GT(far.x, flat.x);
  EXPECT_LT(near.z, flat.z);  // and it is nearer in depth
  EXPECT_GT(far.z, flat.z);
}

TEST_F(ProjectionTest, AZeroFarPlaneBecomesTwiceTheEyeDistance) {
  const float d = (769.0f / 2.0f) / std::tan(3.14159265f / 8.0f);
  EXPECT_NEAR(render.fGetFarPlane(), 2.0f * d, 0.01f);
}

TEST_F(ProjectionTest, ObjectMatrixMovesByMinusHotThenTurnsScalesAndPlaces) {
  KS_TRANSFORM3 t;
  t.fSetHot(10.0f, 5.0f, 0.0f);
  t.fSetRotation(3.14159265f / 2.0f);  // a quarter turn clockwise on screen
  t.fSetScale(2.0f, 3.0f, 1.0f);
  t.fSetPos(100.0f, 200.0f, 0.0f);
  render.fSetLocalTransform(&t);
  KS_VECTOR3 p(20.0f, 5.0f, 0.0f);  // 10 pixels right of the hot spot
  render.fGetObjectMatrix().fTransformPoint(p);
  EXPECT_NEAR(p.x, 100.0f, 1e-3f);  // turned to point down: (0, 10), scaled by 3 in y
  EXPECT_NEAR(p.y, 230.0f, 1e-3f);
}

TEST_F(ProjectionTest, ANewCameraSeesWhatThe2DViewSeesAndTurnsAboutItsAxes) {
  KC_CAMERA* camera = render.fCameraCreate(0, 0);  // the back-buffer size
  render.fCameraEnable(camera);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(render.fGetDeviceView().m[i], render.fGetView2D().m[i], 1e-3f) << i;
  camera->fShift(10.0f, 0.0f, 0.0f);  // along the look vector, into the picture
  EXPECT_NEAR(camera->fGetPosition().z, -928.265f + 10.0f, 1e-2f);
  EXPECT_EQ(render.fGetDeviceView(), camera->fGetViewMatrix());
  camera->fSetYaw(3.14159265f / 2.0f);
  EXPECT_NEAR(camera->fGetLookVector().x, 1.0f, 1e-5f);
  EXPECT_NEAR(camera->fGetLookVector().z, 0.0f, 1e-5f);
  EXPECT_NEAR(camera->fGetAngles().y, 3.14159265f / 2.0f, 1e-6f);
  render.fCameraEnable(nullptr);
  delete camera;
}

struct StretchCase {
  bool fullScreen;
  bool desktop;
  int desktopW, desktopH;
  float m0, m5;
};

class StretchTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchTest, KeepsTheLogicalAspectInFullScreenAtTheDesktopSize) {
  const StretchCase c = GetParam();
  KC_RENDER render;
  ::testing::internal::CaptureStdout();
  render.fSetDesktopSize(c.desktopW, c.desktopH);
  render.fResolutionChange(1024, 768, c.fullScreen, c.desktop);
  render.ApplyMatrix();
  ::testing::internal::GetCapturedStdout();
  EXPECT_NEAR(render.fGetStretch().m[0], c.m0, 1e-6f);
  EXPECT_NEAR(render.fGetStretch().m[5], c.m5, 1e-6f);
  // The projection carries it: the left edge moves in by the same factor.
  const KS_VECTOR3 corner = fProject(render, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(corner.x, -c.m0, 1e-4f);
  EXPECT_NEAR(corner.y, c.m5, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, StretchTest,
                         ::testing::Values(StretchCase{true, true, 1920, 1080, 0.75f, 1.0f},   // pillar-boxed
                                           StretchCase{true, true, 1024, 1280, 1.0f, 0.6f},    // letter-boxed
                                           StretchCase{true, true, 2048, 1536, 1.0f, 1.0f},    // same aspect
                                           StretchCase{true, true, 1024, 768, 1.0f, 1.0f},     // same size
                                           StretchCase{true, false, 1920, 1080, 1.0f, 1.0f},   // no desktop flag
                                           StretchCase{false, true, 1920, 1080, 1.0f, 1.0f})); // windowed

TEST(ResolutionChangeTest, TheSameSizeAndFlagsDoNotRebuildTheDevice) {
  KC_RENDER render;
  ::testing::internal::CaptureStdout();
  render.fResolutionChange(1024, 768, false, false);
  const std::string first = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(first.find("\nResetDevice"), std::string::npos);
  ::testing::internal::CaptureStdout();
  render.fResolutionChange(1024, 768, false, false);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  ::testing::internal::CaptureStdout();
  render.fResolutionChange(1024, 768, true, false);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("\nResetDevice"), std::string::npos);
  EXPECT_TRUE(render.fIsFullScreen());
}

TEST(ResolutionChangeTest, InitWithoutAWindowFailsAndSaysSo) {
  KC_RENDER render;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(render.fInit(nullptr, 0.1f, 0.0f), -1);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("\n===========================\nRender initialisation"), std::string::npos);
  EXPECT_NE(log.find("\nDirectX 9 can't start"), std::string::npos);
  EXPECT_EQ(render.fGetDefaultTexture(), nullptr);
  EXPECT_EQ(render.fBeginScene(), -1);
}

}  // namespace
}  // namespace KOR
