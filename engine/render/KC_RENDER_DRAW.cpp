// KC_RENDER: the batching path, draw-set changes, particles and primitives.
#include <array>
#include <string>

#include "core/KorLog.h"
#include "render/KC_RENDER.h"

namespace KOR {

namespace {
// Particles are copied into a stack chunk of this many points, and each chunk goes to the device
// at the ring cursor, which steps by one chunk. With a capacity of 2048 the cursor runs 0, 512,
// 1024, 1536 and then back to 0.
constexpr int kParticleChunk = 512;

// Blending is on only when no-blend is clear and blend is set: noBlend 0 with blend 1 blends,
// while noBlend 1 never blends, whatever blend holds.
bool fBlends(const KS_DRAWSET& set) { return set.noBlend == 0 && set.blend != 0; }
}  // namespace

// The texture is recorded so that fDraw can compare the next list's texture with it; null binds 0,
// which unbinds stage 0.
void KC_RENDER::fBindStageTexture(KS_TEXTURE* texture) {
  m_currentTexture = texture;
  m_device.fBindTexture(texture != nullptr ? texture->texture : 0u);
}

// --- batching ---------------------------------------------------------------------

void KC_RENDER::fDraw(const KS_VERTEX3* vertices, KS_TEXTURE* texture, const KS_DRAWSET* drawSet, int vertexCount,
                      const uint16_t* indices, int indexCount) {
  // A null draw set leaves the pending batch untouched.
  if (drawSet == nullptr) return;
  // A list that cannot fit a batch, or indices that point outside the
  // caller's vertices, would reach past the device buffers: refuse them.
  if (vertices == nullptr || vertexCount <= 0) return;
  if (indexCount < 0 || (indexCount > 0 && indices == nullptr)) return;
  if (vertexCount > m_vertexCapacity || indexCount > m_indexCapacity) {
    fLog("KC_RENDER::fDraw list larger than a batch: " + std::to_string(vertexCount) + " vertices, " +
         std::to_string(indexCount) + " indices");
    return;
  }
  // Each index is checked against this list's own count before anything is copied, so rebased
  // indices stay inside the batch. With 4 vertices, index 4 refuses the whole list.
  for (int i = 0; i < indexCount; ++i) {
    if (indices[i] >= vertexCount) {
      fLog("KC_RENDER::fDraw index outside the vertex list");
      return;
    }
  }
  // Only accepted lists are counted.
  ++m_drawCount;

  // One device draw carries one state and one texture, so a change of either flushes the batch. So
  // does a list that would overflow it: with capacity 1000, 990 pending and 20 more, the batch is
  // flushed first. The capacity check above guarantees the list then fits.
  if (*drawSet != m_currentDrawSet || texture != m_currentTexture ||
      m_batchVertexCount + vertexCount > m_vertexCapacity || m_batchIndexCount + indexCount > m_indexCapacity) {
    // The flush must come before the options change, or the pending vertices would be drawn with
    // the new state.
    Render();
    fSetRenderOptions(drawSet);
    fBindStageTexture(drawSet->textured != 0 ? texture : nullptr);
  }

  // Vertices are moved by the object matrix here so that objects with
  // different transforms still share one device draw.
  KS_VERTEX3* out = m_batchVertices.data() + m_batchVertexCount;
  for (int i = 0; i < vertexCount; ++i) {
    out[i] = vertices[i];
    out[i].fApplyMatrix(m_object);
  }
  if (indexCount > 0) {
    uint16_t* outIndex = m_batchIndices.data() + m_batchIndexCount;
    // Indices are shifted past the vertices already batched: with 8 pending, list index 2 becomes
    // 10.
    const auto base = static_cast<uint16_t>(m_batchVertexCount);
    for (int i = 0; i < indexCount; ++i) outIndex[i] = static_cast<uint16_t>(indices[i] + base);
    m_batchIndexCount += indexCount;
  }
  m_batchVertexCount += vertexCount;
}

// The draw set's primitive is passed as the device kind, and null goes in place of indices when
// the batch has none. Both counts are reset afterwards; an empty batch sends nothing.
void KC_RENDER::Render() {
  if (m_batchVertexCount == 0) return;
  ++m_batchCount;
  m_device.fDrawBatch(static_cast<int>(m_currentDrawSet.primitive), m_batchVertices.data(), m_batchVertexCount,
                      m_batchIndexCount > 0 ? m_batchIndices.data() : nullptr, m_batchIndexCount);
  m_batchVertexCount = 0;
  m_batchIndexCount = 0;
}

// Only fields that differ reach the device. It returns false for null or for an unchanged set,
// which leaves the counter and the device alone.
bool KC_RENDER::fSetRenderOptions(const KS_DRAWSET* drawSet) {
  if (drawSet == nullptr || *drawSet == m_currentDrawSet) return false;
  ++m_stateChangeCount;
  const KS_DRAWSET next = *drawSet;
  const KS_DRAWSET previous = m_currentDrawSet;
  // Blending follows both bits together: comparing them one at a time would
  // leave blending off when no-blend is cleared while blend stays set.
  if (fBlends(next) != fBlends(previous)) m_device.fSetBlend(fBlends(next));
  if (next.additive != previous.additive) m_device.fSetAdditive(next.additive != 0);
  if (next.depth != previous.depth) m_device.fSetDepthTest(next.depth != 0);
  if (next.filter != previous.filter) m_device.fSetFilter(static_cast<int>(next.filter));
  if (next.primitive != previous.primitive) m_device.fSetPointSprites(next.primitive == KS_DRAWSET::PRIM_POINT_SPRITES);
  // A change between 2D and 3D switches the scene through fSetScene2D or fSetScene3D.
  if (next.is2D != previous.is2D) {
    if (next.is2D != 0)
      fSetScene2D();
    else
      fSetScene3D();
  }
  m_currentDrawSet = next;
  return true;
}

// --- particles ------------------------------------------------------------------------

void KC_RENDER::fDraw(const KS_PARTICLE* first, KS_TEXTURE* texture, const KS_DRAWSET* drawSet, int) {
  // Particles bypass the batch, so the pending vertices are drawn first, under the state they were
  // batched with.
  Render();
  if (first == nullptr || drawSet == nullptr) return;
  fSetRenderOptions(drawSet);
  fBindStageTexture(drawSet->textured != 0 && texture != nullptr ? texture : nullptr);
  // A cursor at or beyond the capacity restarts the ring at slot 0.
  if (m_particleCursor >= m_particleCapacity) m_particleCursor = 0;

  std::array<KS_POINT_VERTEX, kParticleChunk> chunk;
  int filled = 0;
  auto advance = [this]() {
    m_particleCursor += kParticleChunk;
    if (m_particleCursor >= m_particleCapacity) m_particleCursor = 0;
  };
  for (const KS_PARTICLE* p = first; p != nullptr; p = p->next) {
    chunk[static_cast<size_t>(filled++)] = p->vertex;
    if (filled == kParticleChunk) {
      // Writing at slot 0 passes discard, which orphans the ring before it is refilled.
      m_device.fDrawPoints(chunk.data(), filled, m_particleCursor, m_particleCursor == 0);
      advance();
      filled = 0;
    }
  }
  if (filled > 0) m_device.fDrawPoints(chunk.data(), filled, m_particleCursor, m_particleCursor == 0);
  // The cursor moves on one chunk after the last partial chunk as well, so the next call starts on
  // a fresh chunk.
  advance();
}

// --- primitives ---------------------------------------------------------------------------

void KC_RENDER::fRenderPoint(float x, float y, KS_COLOR colour, float size) {
  // Identity makes fDraw's per-vertex transform leave these screen coordinates unchanged; the
  // matrix stays identity for later draws too.
  m_object.fIdentity();
  KS_VERTEX3 v[4];
  v[0].fSetPos(x, y, 1.0f);
  v[1].fSetPos(x + size, y, 1.0f);
  v[2].fSetPos(x + size, y + size, 1.0f);
  v[3].fSetPos(x, y + size, 1.0f);
  for (auto& vertex : v) {
    vertex.fSetColor(colour);
    vertex.fSetTexels(0.0f, 0.0f);
  }
  // Two triangles, 0-1-2 and 2-3-0, cover the square from (x, y) to (x+size, y+size).
  static const uint16_t kIndices[6] = {0, 1, 2, 2, 3, 0};
  KS_DRAWSET set;
  set.noBlend = 1;
  set.primitive = KS_DRAWSET::PRIM_TRIANGLES;
  set.is2D = 1;
  fDraw(v, nullptr, &set, 4, kIndices, 6);
}

void KC_RENDER::fRenderLine(int x1, int y1, int x2, int y2, KS_COLOR colour) {
  m_object.fIdentity();
  KS_VERTEX3 v[2];
  v[0].fSetPos(static_cast<float>(x1), static_cast<float>(y1), 1.0f);
  v[1].fSetPos(static_cast<float>(x2), static_cast<float>(y2), 1.0f);
  v[0].fSetColor(colour);
  v[1].fSetColor(colour);
  static const uint16_t kIndices[2] = {0, 1};
  KS_DRAWSET set;
  set.noBlend = 1;
  set.primitive = KS_DRAWSET::PRIM_LINES;
  set.is2D = 1;
  fDraw(v, nullptr, &set, 2, kIndices, 2);
}

// is2D keeps the draw set's default here, unlike the 2D line above it.
void KC_RENDER::fRenderLine(float x1, float y1, float z1, float x2, float y2, float z2, KS_COLOR colour) {
  m_object.fIdentity();
  KS_VERTEX3 v[2];
  v[0].fSetPos(x1, y1, z1);
  v[1].fSetPos(x2, y2, z2);
  v[0].fSetColor(colour);
  v[1].fSetColor(colour);
  static const uint16_t kIndices[2] = {0, 1};
  KS_DRAWSET set;
  set.noBlend = 1;
  set.primitive = KS_DRAWSET::PRIM_LINES;
  fDraw(v, nullptr, &set, 2, kIndices, 2);
}

}  // namespace KOR
