// The batching path, its flush points and counters, without a device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"

namespace KOR {
namespace {

// Fixture with a 64 by 32 and a 16 by 16 texture; spriteA and spriteA2 share textureA so their
// quads can join one batch, while spriteB's texture forces a flush. The renderer is declared
// first, so it is built before the sprites that draw into it and destroyed after them.
class BatchTest : public ::testing::Test {
 protected:
  BatchTest() : textureA(1, 64, 32), textureB(2, 16, 16), spriteA(&textureA), spriteA2(&textureA), spriteB(&textureB) {}

  KC_RENDER render;
  KS_TEXTURE textureA;
  KS_TEXTURE textureB;
  KC_SPRITE spriteA;
  KC_SPRITE spriteA2;
  KC_SPRITE spriteB;
};

// Each sprite quad adds 4 vertices and 6 indices, so two give 8 and 12. The draw count counts
// calls, while the batch count stays 0 until something flushes.
TEST_F(BatchTest, ConsecutiveSpritesWithOneTextureAndDrawSetShareOneDeviceDraw) {
  spriteA.fRenderInAbsolutePos();
  spriteA2.fRenderInAbsolutePos();
  EXPECT_EQ(render.fGetDrawCount(), 2);
  EXPECT_EQ(render.fGetBatchCount(), 0);
  EXPECT_EQ(render.fGetStateChangeCount(), 1);  // from the fresh state to the sprite's
  EXPECT_EQ(render.fGetBatchVertexCount(), 8);
  ASSERT_EQ(render.fGetBatchIndexCount(), 12);
  // The second quad's indices follow the first quad's vertices.
  const std::vector<uint16_t> indices(render.fGetBatchIndices(), render.fGetBatchIndices() + 12);
  // The second quad's indices are the first pattern shifted by its vertex offset, 4.
  EXPECT_EQ(indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  // Render flushes the open batch as one device draw and empties it.
  render.Render();
  EXPECT_EQ(render.fGetBatchCount(), 1);
  EXPECT_EQ(render.fGetBatchVertexCount(), 0);
  render.Render();  // an empty batch is not a device draw
  EXPECT_EQ(render.fGetBatchCount(), 1);
}

// A texture change alone flushes, giving 1. Then spriteA flushes spriteB's quad, giving 2, and
// spriteA2's multiply set flushes spriteA's, giving 3. That leaves only spriteA2's 4 vertices
// open, and only the multiply set counts as a second state change.
TEST_F(BatchTest, ATextureOrDrawSetChangeFlushesFirst) {
  spriteA.fRenderInAbsolutePos();
  spriteB.fRenderInAbsolutePos();  // another texture
  EXPECT_EQ(render.fGetBatchCount(), 1);
  EXPECT_EQ(render.fGetStateChangeCount(), 1);  // same draw set: no state sent
  EXPECT_EQ(render.fGetCurrentTexture(), &textureB);

  spriteA.fRenderInAbsolutePos();
  spriteA2.fSetBlendMultiply();  // same texture, another draw set
  spriteA2.fRenderInAbsolutePos();
  EXPECT_EQ(render.fGetBatchCount(), 3);
  EXPECT_EQ(render.fGetStateChangeCount(), 2);
  EXPECT_EQ(render.fGetCurrentDrawSet(), spriteA2.fGetDrawSet());
  EXPECT_EQ(render.fGetBatchVertexCount(), 4);
}

// capacity / 4 quads fill the vertex buffer exactly, so the next quad cannot fit; the full batch
// is flushed and the new one holds only that quad.
TEST_F(BatchTest, ADrawThatWouldPassTheVertexCapacityFlushesFirst) {
  const int quads = render.fGetVertexCapacity() / 4;
  for (int i = 0; i < quads; ++i) spriteA.fRenderInAbsolutePos();
  EXPECT_EQ(render.fGetBatchCount(), 0);
  EXPECT_EQ(render.fGetBatchVertexCount(), render.fGetVertexCapacity());
  spriteA.fRenderInAbsolutePos();
  EXPECT_EQ(render.fGetBatchCount(), 1);
  EXPECT_EQ(render.fGetBatchVertexCount(), 4);
  EXPECT_EQ(render.fGetBatchIndexCount(), 6);
}

// Each call adds 3 vertices but 3000 indices. After capacity / 3000 calls the index buffer is
// nearly full while the vertex buffer is almost empty, so the next call must flush on indices
// alone.
TEST_F(BatchTest, IndexCapacityIsAFlushPointToo) {
  // Many indices over few vertices (a caller with long index lists): the
  // index buffer must not overflow before the vertex buffer fills.
  KS_VERTEX3 vertices[3];
  std::vector<uint16_t> indices(3000, 0);
  // Indices cycle 0, 1, 2, so every one stays inside the 3-vertex list.
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i % 3);
  KS_DRAWSET set;
  set.primitive = KS_DRAWSET::PRIM_TRIANGLES;
  const int perBatch = render.fGetIndexCapacity() / 3000;
  for (int i = 0; i < perBatch; ++i) render.fDraw(vertices, nullptr, &set, 3, indices.data(), 3000);
  EXPECT_EQ(render.fGetBatchCount(), 0);
  render.fDraw(vertices, nullptr, &set, 3, indices.data(), 3000);
  EXPECT_EQ(render.fGetBatchCount(), 1);
  EXPECT_EQ(render.fGetBatchIndexCount(), 3000);
}

// Three refused calls: no draw set, index 4 in a 4-vertex list (valid 0..3), and capacity + 1
// vertices, which no batch could hold even after a flush. Stdout is captured to find the refusal
// messages.
TEST_F(BatchTest, UnusableListsAreRefusedAndNotCounted) {
  KS_VERTEX3 vertices[4];
  const uint16_t outside[3] = {0, 1, 4};
  KS_DRAWSET set;
  ::testing::internal::CaptureStdout();
  render.fDraw(vertices, nullptr, nullptr, 4, nullptr, 0);  // no draw set
  render.fDraw(vertices, nullptr, &set, 4, outside, 3);     // index past the list
  std::vector<KS_VERTEX3> huge(static_cast<size_t>(render.fGetVertexCapacity()) + 1);
  render.fDraw(huge.data(), nullptr, &set, static_cast<int>(huge.size()), nullptr, 0);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(render.fGetDrawCount(), 0);
  EXPECT_EQ(render.fGetBatchVertexCount(), 0);
  EXPECT_NE(log.find("index outside"), std::string::npos);
  EXPECT_NE(log.find("larger than a batch"), std::string::npos);
}

// fSetRenderOptions returns true only when the set differs from the current one; null and an
// identical set return false and are not counted.
TEST_F(BatchTest, DrawSetChangesAreCountedOnlyWhenTheWordDiffers) {
  KS_DRAWSET set = render.fGetCurrentDrawSet();
  EXPECT_FALSE(render.fSetRenderOptions(&set));
  EXPECT_FALSE(render.fSetRenderOptions(nullptr));
  set.depth = 1;
  EXPECT_TRUE(render.fSetRenderOptions(&set));
  EXPECT_FALSE(render.fSetRenderOptions(&set));
  EXPECT_EQ(render.fGetStateChangeCount(), 1);
}

// The hot centre of the 64 by 32 sprite is (32, 16). At position (100, 50), vertex 0 becomes (100
// - 32, 50 - 16) = (68, 34) and vertex 2 becomes (132, 66).
TEST_F(BatchTest, VerticesArriveMovedByTheObjectMatrix) {
  KS_TRANSFORM3 t;
  t.fSetPos(100.0f, 50.0f, 0.0f);
  spriteA.fSetTransform(&t);
  spriteA.fCalculateHotSpot(KETEC::HOT_CENTER);
  spriteA.fRenderInAbsolutePos();
  const KS_VERTEX3* v = render.fGetBatchVertices();
  EXPECT_FLOAT_EQ(v[0].pos.x, 68.0f);
  EXPECT_FLOAT_EQ(v[0].pos.y, 34.0f);
  EXPECT_FLOAT_EQ(v[2].pos.x, 132.0f);
  EXPECT_FLOAT_EQ(v[2].pos.y, 66.0f);
  // The sprite's own vertices are not touched.
  EXPECT_FLOAT_EQ(spriteA.fGetRaster()[2]->pos.x, 64.0f);
}

// A point of size 3 at (10, 20) becomes a quad from (10, 20) to (13, 23) at depth 1, with the
// colour on its vertices and no texture bound.
TEST_F(BatchTest, APointCoversItsSquareWithAnUntexturedUnblended2DSet) {
  render.fRenderPoint(10.0f, 20.0f, KS_COLOR(0xFF123456u), 3.0f);
  ASSERT_EQ(render.fGetBatchVertexCount(), 4);
  const KS_VERTEX3* v = render.fGetBatchVertices();
  EXPECT_FLOAT_EQ(v[0].pos.x, 10.0f);
  EXPECT_FLOAT_EQ(v[0].pos.y, 20.0f);
  EXPECT_FLOAT_EQ(v[2].pos.x, 13.0f);
  EXPECT_FLOAT_EQ(v[2].pos.y, 23.0f);
  EXPECT_FLOAT_EQ(v[2].pos.z, 1.0f);
  EXPECT_EQ(static_cast<uint32_t>(v[1].color), 0xFF123456u);
  const KS_DRAWSET& set = render.fGetCurrentDrawSet();
  EXPECT_EQ(set.primitive, KS_DRAWSET::PRIM_TRIANGLES);
  EXPECT_EQ(set.is2D, 1u);
  EXPECT_EQ(set.textured, 0u);
  EXPECT_EQ(set.blend, 0u);
  EXPECT_EQ(render.fGetCurrentTexture(), nullptr);
}

// The open sprite batch is flushed before particles are sent. Each draw of these 600 particles
// moves the ring cursor 1024 slots, so the fourth draw reaches 4096 and wraps to 0. A null list
// leaves the cursor where it is.
TEST_F(BatchTest, ParticlesAdvanceTheRingByChunksAndWrap) {
  std::vector<KS_PARTICLE> particles(600);
  // Links each particle to the next; the last keeps its constructed next.
  for (size_t i = 0; i + 1 < particles.size(); ++i) particles[i].next = &particles[i + 1];
  KS_DRAWSET set;
  set.blend = 1;
  set.primitive = KS_DRAWSET::PRIM_POINT_SPRITES;
  set.textured = 1;
  spriteA.fRenderInAbsolutePos();
  render.fDraw(particles.data(), &textureA, &set, 0);
  EXPECT_EQ(render.fGetBatchCount(), 1);  // the open batch went first
  EXPECT_EQ(render.fGetParticleCursor(), 1024);  // one full chunk, then the rest
  for (int i = 0; i < 3; ++i) render.fDraw(particles.data(), &textureA, &set, 0);
  EXPECT_EQ(render.fGetParticleCursor(), 0);  // 4096 slots: wrapped
  EXPECT_EQ(render.fGetCurrentTexture(), &textureA);
  render.fDraw(static_cast<const KS_PARTICLE*>(nullptr), &textureA, &set, 0);
  EXPECT_EQ(render.fGetParticleCursor(), 0);
}

}  // namespace
}  // namespace KOR
