/*
 * Draws a vertex and index list through the renderer held in KC_RENDER::_context, under a
 * transform that is shared, made by the mesh on demand, or absent. fRender makes the transform the
 * renderer's object matrix and then calls fDraw, which adds the raster to the renderer's open
 * batch. The one-off fRender overload borrows the transform, draws, and puts it back. Setters act
 * on whatever transform is in place, so a shared one is changed for everyone holding it.
 */
#include "render/KC_MESH.h"

#include <cstdio>
#include <cstdlib>

#include "render/KC_RENDER.h"

namespace KOR {

namespace {
// Prints the operation's name to stderr, flushes so the message is not lost, then aborts; it never
// returns.
[[noreturn]] void fTransformMissing(const char* operation) {
  std::fprintf(stderr, "\nassertion failed [framework/PRIMITIVES/KC_MESH]: %s on a mesh without a transform\n",
               operation);
  std::fflush(stderr);
  std::abort();
}
}  // namespace

KC_MESH::KC_MESH() = default;

KC_MESH::KC_MESH(KS_VERTEX3* vertices, int count, KS_TEXTURE* texture, KS_TRANSFORM3* transform, uint16_t* indices,
                 int indexCount)
    : m_raster(vertices, count, indices, indexCount), m_texture(texture), m_transform(transform) {}

KC_MESH::KC_MESH(int count, KS_TEXTURE* texture, KS_TRANSFORM3* transform, uint16_t* indices, int indexCount)
    : m_texture(texture), m_transform(transform) {
  m_raster.fCreateData(count);
  m_raster.fSetIndexes(indices, indexCount);
}

// Only the transform the mesh made is freed; a shared one, even if it is the current one, is left
// to its owner.
KC_MESH::~KC_MESH() { delete m_ownTransform; }

KS_TRANSFORM3* KC_MESH::fMakeOwnTransform() {
  // Made once and then reused, so repeated calls never leak.
  if (m_ownTransform == nullptr) m_ownTransform = new KS_TRANSFORM3();
  return m_ownTransform;
}

void KC_MESH::fDraw() {
  // With no renderer nothing is drawn and nothing fails.
  if (KC_RENDER::_context == nullptr) return;
  KC_RENDER::_context->fDraw(m_raster.vertices, m_texture, &m_drawSet, m_raster.vertexCount, m_raster.indices,
                             m_raster.indexCount);
}

void KC_MESH::fRender() {
  if (KC_RENDER::_context == nullptr) return;
  // With no transform the object matrix stays as the last draw left it.
  if (m_transform != nullptr) KC_RENDER::_context->fSetLocalTransform(m_transform);
  fDraw();
}

void KC_MESH::fRender(float x, float y, float angle, float sx, float sy) {
  if (m_transform == nullptr) {
    // Nothing to borrow: draw with a transform made for this one call.
    KS_TRANSFORM3 once;
    once.fSetPos(x, y, 0.0f);
    once.fSetRotation(0.0f, 0.0f, angle);
    once.fSetScale(sx, sy == 0.0f ? sx : sy, 1.0f);
    if (KC_RENDER::_context != nullptr) KC_RENDER::_context->fSetLocalTransform(&once);
    fDraw();
    return;
  }
  // Only x and y of the position are saved, so afterwards z is 0; scale z is put back as 1.
  const float px = m_transform->pos.x;
  const float py = m_transform->pos.y;
  const KS_VECTOR3 rot = m_transform->rot;
  const float scx = m_transform->scale.x;
  const float scy = m_transform->scale.y;
  m_transform->fSetPos(x, y, 0.0f);
  m_transform->fSetRotation(0.0f, 0.0f, angle);
  // Goes through the mesh's own fSetScale, so an sy of exactly 0 is taken as sx.
  fSetScale(sx, sy, 1.0f);
  fRender();
  m_transform->fSetPos(px, py, 0.0f);
  m_transform->rot = rot;
  m_transform->fSetScale(scx, scy, 1.0f);
}

void KC_MESH::fRender(KS_VECTOR2 pos, float angle, float sx, float sy) { fRender(pos.x, pos.y, angle, sx, sy); }

void KC_MESH::fSetPos(float x, float y, float z) {
  if (m_transform == nullptr) fTransformMissing("fSetPos");
  m_transform->fSetPos(x, y, z);
}

void KC_MESH::fSetPos(KS_VECTOR2 pos) { fSetPos(pos.x, pos.y, 0.0f); }

KS_VECTOR2 KC_MESH::fGetPos() const {
  return m_transform != nullptr ? m_transform->fGetPosPoint() : KS_VECTOR2();
}

void KC_MESH::fSetRotation(float angle) {
  if (m_transform != nullptr) m_transform->fSetRotation(angle);
}

void KC_MESH::fSetScale(float x, float y, float z) {
  if (m_transform != nullptr) m_transform->fSetScale(x, y == 0.0f ? x : y, z);
}

void KC_MESH::fSetColor(KS_COLOR colour) { m_raster.fSetColor(colour); }

void KC_MESH::fSetColor(const KS_COLOR* colour) {
  if (colour != nullptr) m_raster.fSetColor(*colour);
}

void KC_MESH::fSetColor(uint32_t packed, int index) {
  KS_VERTEX3* vertex = m_raster[index];
  if (vertex != nullptr) vertex->fSetColor(packed);
}

void KC_MESH::fSetTransform(KS_TRANSFORM3* transform) {
  if (transform != nullptr) m_transform = transform;
}

void KC_MESH::fCopyTransform(const KS_TRANSFORM3* transform) {
  // A mesh with a shared transform copies into that shared one; only a mesh with none gets a
  // transform of its own, even when the source is null.
  if (m_transform == nullptr) m_transform = fMakeOwnTransform();
  if (transform == nullptr) return;
  m_transform->flag = transform->flag;
  m_transform->hot = transform->hot;
  m_transform->rot = transform->rot;
  m_transform->scale = transform->scale;
  m_transform->pos = transform->pos;
}

// The transform the mesh made stays owned and is still freed in the destructor, whatever pointer
// is swapped in.
KS_TRANSFORM3* KC_MESH::fSetAlienTransform(KS_TRANSFORM3* transform) {
  KS_TRANSFORM3* previous = m_transform;
  m_transform = transform;
  return previous;
}

}  // namespace KOR
