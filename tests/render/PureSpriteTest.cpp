// Sprite and mesh geometry: frames, hot spots, size, colours, tiling, copies
// and placement through parent chains. Needs no device.
#include <gtest/gtest.h>

#include <cmath>

#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"

namespace KOR {
namespace {

// A quarter turn in radians, used as a parent rotation below.
constexpr float kQuarterTurn = 3.14159265f / 2.0f;

// Texture coordinates of the quad's corner 0 (left, top) and corner 2 (right, bottom).
struct Texels {
  float left, top, right, bottom;
};

Texels fTexels(KC_SPRITE& sprite) {
  KS_RASTER& r = sprite.fGetRaster();
  return {r[0]->u, r[0]->v, r[2]->u, r[2]->v};
}

// A 64 by 32 texture gives a default sprite of that size with its hot spot at the centre.
class SpriteTest : public ::testing::Test {
 protected:
  SpriteTest() : texture(7, 64, 32), sprite(&texture) {}
  KC_RENDER render;  // only collects what sprites draw
  KS_TEXTURE texture;
  KC_SPRITE sprite;
};

// A sprite given an outside transform does not own it and leaves its hot spot at 0 instead of
// centring it.
TEST_F(SpriteTest, ANewSpriteIsAWhiteFullTextureQuadCentredOnItsOwnTransform) {
  ASSERT_NE(sprite.fGetTransform(), nullptr);
  EXPECT_TRUE(sprite.fOwnsTransform());
  EXPECT_FLOAT_EQ(sprite.fGetTransform()->hot.x, 32.0f);
  EXPECT_FLOAT_EQ(sprite.fGetTransform()->hot.y, 16.0f);
  EXPECT_FLOAT_EQ(sprite.fGetWidth(), 64.0f);
  EXPECT_FLOAT_EQ(sprite.fGetHeight(), 32.0f);
  const Texels t = fTexels(sprite);
  EXPECT_FLOAT_EQ(t.left, 0.0f);
  EXPECT_FLOAT_EQ(t.bottom, 1.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite.fGetColor(i), 0xFFFFFFFFu);
  const KS_DRAWSET& set = sprite.fGetDrawSet();
  EXPECT_EQ(set.blend, 1u);
  EXPECT_EQ(set.filter, static_cast<uint32_t>(KETEC::FILTER_ANISOTROPIC));
  EXPECT_EQ(set.primitive, KS_DRAWSET::PRIM_TRIANGLES);
  EXPECT_EQ(set.textured, 1u);
  EXPECT_EQ(set.additive | set.depth | set.noBlend | set.is2D, 0u);
  EXPECT_EQ(sprite.fGetRaster().fGetIndexAmount(), 6);

  KS_TRANSFORM3 shared;
  KC_SPRITE withTransform(&texture, &shared);
  EXPECT_EQ(withTransform.fGetTransform(), &shared);
  EXPECT_FALSE(withTransform.fOwnsTransform());
  EXPECT_FLOAT_EQ(shared.hot.x, 0.0f);
}

// A 4 by 2 grid, cell 5, picks row 1, column 1 (5 = 1 * 4 + 1): u 0.25..0.5, v 0.5..1. The pixel
// rectangle on 64 by 32 gives 16/64, 8/32, 48/64 and 32/32.
TEST_F(SpriteTest, FramesPickGridCellsRowByRowAndPixelRectangles) {
  sprite.fSetFrame(4, 2, 5);
  Texels t = fTexels(sprite);
  EXPECT_FLOAT_EQ(t.left, 0.25f);
  EXPECT_FLOAT_EQ(t.right, 0.5f);
  EXPECT_FLOAT_EQ(t.top, 0.5f);
  EXPECT_FLOAT_EQ(t.bottom, 1.0f);
  sprite.fSetFramePix(16.0f, 8.0f, 48.0f, 32.0f);
  t = fTexels(sprite);
  EXPECT_FLOAT_EQ(t.left, 0.25f);
  EXPECT_FLOAT_EQ(t.top, 0.25f);
  EXPECT_FLOAT_EQ(t.right, 0.75f);
  EXPECT_FLOAT_EQ(t.bottom, 1.0f);
  sprite.fSetFrame(0, 2, 1);  // an empty grid changes nothing
  EXPECT_FLOAT_EQ(fTexels(sprite).left, 0.25f);
}

// With a 10 by 20 quad, kind 0 is the centre, 1 to 4 the corners, 5 and 6 the top and bottom
// middles, and 7 and 8 the left and right middles; the last two arguments are added as offsets.
TEST_F(SpriteTest, HotSpotKindsNameThePointsOfTheResizedQuad) {
  sprite.fSetSize(10.0f, 20.0f);
  struct Case {
    int kind;
    float x, y;
  } cases[] = {{0, 5, 10}, {1, 0, 0}, {2, 10, 0}, {3, 0, 20}, {4, 10, 20},
               {5, 5, 0},  {6, 5, 20}, {7, 0, 10}, {8, 10, 10}};
  for (const Case& c : cases) {
    sprite.fCalculateHotSpot(c.kind, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(sprite.fGetTransform()->hot.x, c.x + 1.0f) << "kind " << c.kind;
    EXPECT_FLOAT_EQ(sprite.fGetTransform()->hot.y, c.y + 2.0f) << "kind " << c.kind;
  }
  // The loop's last case, kind 8, left hot.x at 10 + 1 = 11.
  sprite.fCalculateHotSpot(9);  // unknown kinds leave the hot spot alone
  EXPECT_FLOAT_EQ(sprite.fGetTransform()->hot.x, 11.0f);

  // The E form uses the texture size the sprite was made with, in whole pixels.
  KS_TEXTURE odd(8, 15, 9);
  KC_SPRITE glyph(&odd);
  glyph.fSetSize(100.0f, 100.0f);
  glyph.fCalculateHotSpotE(0, 0, 0);
  // The hot spot ignores the 100 by 100 size and halves the 15 by 9 texture in whole pixels: 15 /
  // 2 = 7 and 9 / 2 = 4.
  EXPECT_FLOAT_EQ(glyph.fGetTransform()->hot.x, 7.0f);
  EXPECT_FLOAT_EQ(glyph.fGetTransform()->hot.y, 4.0f);
}

// The 100.7 width counts as 100, so u reaches 100 / 32 and v reaches 50 / 32, repeating the
// 32-pixel tile.
TEST_F(SpriteTest, TilingRepeatsTheTextureOverTheQuadSize) {
  KS_TEXTURE tile(9, 32, 32);
  KC_SPRITE floor(&tile);
  floor.fSetSize(100.7f, 50.0f);
  floor.fTile();
  const Texels t = fTexels(floor);
  EXPECT_FLOAT_EQ(t.left, 0.0f);
  EXPECT_FLOAT_EQ(t.right, 100.0f / 32.0f);
  EXPECT_FLOAT_EQ(t.bottom, 50.0f / 32.0f);
}

// Index 4 is past the four corners and reads 0. Making the sprite transparent clears alpha but
// keeps RGB and leaves the draw set alone.
TEST_F(SpriteTest, CornerColoursGoInVertexOrderAndTransparencyKeepsTheDrawSet) {
  sprite.fSetColor(KS_COLOR(0xFF000001u), KS_COLOR(0xFF000002u), KS_COLOR(0xFF000003u), KS_COLOR(0xFF000004u));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite.fGetColor(i), 0xFF000001u + static_cast<uint32_t>(i));
  EXPECT_EQ(sprite.fGetColor(4), 0u);
  const KS_DRAWSET before = sprite.fGetDrawSet();
  sprite.fMakeTransparent();
  EXPECT_EQ(sprite.fGetColor(2), 0x00FFFFFFu);
  EXPECT_EQ(sprite.fGetDrawSet(), before);
  sprite.fSetColor(KS_COLOR(0xFFFFFFFFu));
  EXPECT_EQ(sprite.fGetColor(3), 0xFFFFFFFFu);
  sprite.fSetColor(0xFF00FF00u, 1);
  EXPECT_EQ(sprite.fGetColor(1), 0xFF00FF00u);
  sprite.fSetColor(0xFF00FF00u, 9);  // out of range: ignored
}

// A zero y scale takes the x value, giving (2, 2, 1).
TEST_F(SpriteTest, ScaleWithZeroYIsUniform) {
  sprite.fSetScale(2.0f, 0.0f, 1.0f);
  EXPECT_EQ(sprite.fGetTransform()->scale, KS_VECTOR3(2.0f, 2.0f, 1.0f));
}

// Vertex 0 sits at the hot spot (32, 16) scaled by 2, to the left of and above (200, 100).
// Afterwards rotation and the x, y position return, but pos.z comes back as 0 and scale.z as 1.
TEST_F(SpriteTest, RenderAtAPlaceDrawsThereAndPutsTheTransformBack) {
  KS_TRANSFORM3* t = sprite.fGetTransform();
  t->fSetPos(5.0f, 6.0f, 7.0f);
  t->fSetRotation(0.1f, 0.2f, 0.3f);
  t->fSetScale(3.0f, 4.0f, 5.0f);
  sprite.fRender(200.0f, 100.0f, 0.0f, 2.0f, 0.0f);
  const KS_VERTEX3* v = render.fGetBatchVertices();
  EXPECT_FLOAT_EQ(v[0].pos.x, 200.0f - 64.0f);  // hot (32, 16) scaled by 2 both ways
  EXPECT_FLOAT_EQ(v[0].pos.y, 100.0f - 32.0f);
  EXPECT_EQ(t->pos, KS_VECTOR3(5.0f, 6.0f, 0.0f));
  EXPECT_EQ(t->rot, KS_VECTOR3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(t->scale, KS_VECTOR3(3.0f, 4.0f, 1.0f));
}

// The child at (10, 0) turns to (0, 10), doubles to (0, 20) and lands at (100, 120). Vertex 1, at
// (20, 0) in the parent's frame, ends at (100, 140); vertex 3, at (10, 10), ends at (80, 120).
TEST_F(SpriteTest, AbsolutePlacementFollowsTheParentChain) {
  KS_TRANSFORM3 parent;
  parent.fSetPos(100.0f, 100.0f, 0.0f);
  parent.fSetRotation(kQuarterTurn);
  parent.fSetScale(2.0f, 2.0f, 1.0f);
  KS_TRANSFORM3 child;
  child.fSetPos(10.0f, 0.0f, 0.0f);
  child.fSetParent(&parent);
  KS_TEXTURE square(3, 10, 10);
  KC_SPRITE piece(&square, &child);
  piece.fRenderInAbsolutePos(true, true, true);  // the flags change nothing
  const KS_VERTEX3* v = render.fGetBatchVertices();
  EXPECT_NEAR(v[0].pos.x, 100.0f, 1e-3f);  // the child's origin: (100, 120)
  EXPECT_NEAR(v[0].pos.y, 120.0f, 1e-3f);
  EXPECT_NEAR(v[1].pos.x, 100.0f, 1e-3f);  // its right edge turned to point down, twice as long
  EXPECT_NEAR(v[1].pos.y, 140.0f, 1e-3f);
  EXPECT_NEAR(v[3].pos.x, 80.0f, 1e-3f);
  EXPECT_NEAR(v[3].pos.y, 120.0f, 1e-3f);
}

// The glyph is placed at (10, 20) under the line at x 300 and sized 16 by 16, so vertex 2 lands at
// (300 + 10 + 16, 20 + 16) = (326, 36).
TEST_F(SpriteTest, FontHelperPlacesSizesAndDrawsOneGlyph) {
  KS_TRANSFORM3 line;
  line.fSetPos(300.0f, 0.0f, 0.0f);
  sprite.fGetTransform()->fSetParent(&line);
  sprite.fGetTransform()->fSetHot(0.0f, 0.0f, 0.0f);
  sprite.CheatRender4Font(10.0f, 20.0f, 0.5f, 0.0f, 0.75f, 0.5f, 16.0f, 16.0f);
  EXPECT_FLOAT_EQ(sprite.fGetWidth(), 16.0f);
  EXPECT_FLOAT_EQ(fTexels(sprite).right, 0.75f);
  const KS_VERTEX3* v = render.fGetBatchVertices();
  EXPECT_FLOAT_EQ(v[2].pos.x, 326.0f);
  EXPECT_FLOAT_EQ(v[2].pos.y, 36.0f);
  EXPECT_FLOAT_EQ(v[2].u, 0.75f);
}

// Every corner gets its own position, texel and colour; the width follows the corners (8), and one
// quad enters the batch.
TEST_F(SpriteTest, QuadHelperWritesEveryCorner) {
  sprite.fGetTransform()->fSetHot(0.0f, 0.0f, 0.0f);
  const float x[4] = {0, 8, 8, 0};
  const float y[4] = {0, 0, 4, 4};
  const float u[4] = {0, 1, 1, 0};
  const float v[4] = {0, 0, 1, 1};
  const KS_COLOR c[4] = {KS_COLOR(0xFF0000FFu), KS_COLOR(0xFF00FF00u), KS_COLOR(0xFFFF0000u), KS_COLOR(0x80FFFFFFu)};
  sprite.CheatRender4Quad(x, y, u, v, c);
  EXPECT_FLOAT_EQ(sprite.fGetWidth(), 8.0f);
  EXPECT_EQ(sprite.fGetColor(3), 0x80FFFFFFu);
  EXPECT_EQ(render.fGetBatchVertexCount(), 4);
}

// A copy takes its own duplicate of an owned transform, but its size and frame go back to the
// texture's defaults; draw set and texture match the source. A copy of a sharing sprite points at
// the same outside transform.
TEST_F(SpriteTest, CopiesGetAFreshQuadAndTheirOwnCopyOfAnOwnTransform) {
  sprite.fSetFrame(2, 2, 3);
  sprite.fSetSize(5.0f, 5.0f);
  sprite.fSetBlendMultiply();
  sprite.fGetTransform()->fSetPos(1.0f, 2.0f, 3.0f);
  KC_SPRITE copy(sprite);
  EXPECT_TRUE(copy.fOwnsTransform());
  EXPECT_NE(copy.fGetTransform(), sprite.fGetTransform());
  EXPECT_EQ(copy.fGetTransform()->pos, KS_VECTOR3(1.0f, 2.0f, 3.0f));
  EXPECT_FLOAT_EQ(copy.fGetWidth(), 64.0f);        // size not copied
  EXPECT_FLOAT_EQ(fTexels(copy).left, 0.0f);       // frame not copied
  EXPECT_EQ(copy.fGetDrawSet(), sprite.fGetDrawSet());
  EXPECT_EQ(copy.fGetTexture(), &texture);

  KS_TRANSFORM3 shared;
  KC_SPRITE sharing(&texture, &shared);
  KC_SPRITE sharingCopy(sharing);
  EXPECT_EQ(sharingCopy.fGetTransform(), &shared);
}

// fSetAlienTransform returns the transform it replaces; handing back the sprite's own pointer
// makes it the owner again.
TEST_F(SpriteTest, SwappingTransformsNeverLeaksOrFreesTheWrongOne) {
  KS_TRANSFORM3 alien;
  KS_TRANSFORM3* own = sprite.fSetAlienTransform(&alien);
  EXPECT_EQ(sprite.fGetTransform(), &alien);
  EXPECT_FALSE(sprite.fOwnsTransform());
  sprite.fSetTransform(nullptr);  // ignored
  EXPECT_EQ(sprite.fGetTransform(), &alien);
  EXPECT_EQ(sprite.fSetAlienTransform(own), &alien);
  EXPECT_TRUE(sprite.fOwnsTransform());
  // (the sanitizer build checks the own transform is freed exactly once)
}

// With no transform, fCopyTransform makes one copying flag and position but not the parent; the 2D
// fSetPos sets z to 0.
TEST(MeshTest, CopyTransformMakesOneWhenMissingAndKeepsTheParent) {
  KC_RENDER render;
  KC_MESH mesh(3, nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(mesh.fGetRaster().fGetAmount(), 3);
  KS_TRANSFORM3 source;
  source.flag = 4;
  source.fSetPos(1.0f, 2.0f, 3.0f);
  KS_TRANSFORM3 other;
  source.fSetParent(&other);
  mesh.fCopyTransform(&source);
  ASSERT_NE(mesh.fGetTransform(), nullptr);
  EXPECT_EQ(mesh.fGetTransform()->flag, 4);
  EXPECT_EQ(mesh.fGetTransform()->pos, KS_VECTOR3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(mesh.fGetTransform()->parent, nullptr);
  mesh.fSetPos(KS_VECTOR2(7.0f, 8.0f));
  EXPECT_FLOAT_EQ(mesh.fGetPos().x, 7.0f);
  EXPECT_FLOAT_EQ(mesh.fGetTransform()->pos.z, 0.0f);
}

// The threadsafe style runs the death statement in a freshly started process; a mesh built with no
// arguments has no transform, so fSetPos aborts with a message naming its source path.
TEST(MeshDeathTest, SettingThePositionWithoutATransformStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  KC_MESH mesh;
  EXPECT_DEATH(mesh.fSetPos(1.0f, 2.0f, 0.0f), "framework/PRIMITIVES/KC_MESH");
}

// With no renderer alive, the sprite has no texture and zero width, and drawing it must not crash.
TEST(SpriteWithoutRendererTest, AMissingRendererGivesAnEmptyQuadInsteadOfACrash) {
  KC_SPRITE lonely("nothing.png");
  EXPECT_EQ(lonely.fGetTexture(), nullptr);
  EXPECT_FLOAT_EQ(lonely.fGetWidth(), 0.0f);
  lonely.fRenderInAbsolutePos();
}

}  // namespace
}  // namespace KOR
