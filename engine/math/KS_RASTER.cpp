/*
 * Each array pointer has a private owns flag, and every path that replaces or drops an array first
 * calls releaseVertices or releaseIndices, which delete only when the flag is set and then clear
 * it. Copies share pointers without taking flags, moves hand the flags across and clear them on
 * the source, and fCreateData and fGetOwnData are the only functions that allocate. Vertex and
 * texel edits go through forEach, so a null array does nothing.
 */
#include "math/KS_RASTER.h"

#include <algorithm>
#include <cmath>

#include "math/KS_MATRIX4.h"
#include "math/KS_TRANSFORM3.h"

namespace KOR {

// --- construction and ownership --------------------------------------------

KS_RASTER::KS_RASTER(const KS_RASTER& o)
    : vertices(o.vertices), vertexCount(o.vertexCount), indices(o.indices), indexCount(o.indexCount) {}

KS_RASTER& KS_RASTER::operator=(const KS_RASTER& o) {
  if (this == &o) return *this;
  // Keep the other's arrays alive even if they are ours (a view of ourselves).
  if (vertices != o.vertices) releaseVertices();
  if (indices != o.indices) releaseIndices();
  // Ownership survives only when both rasters already point at the same array, so the flag stays
  // with its existing owner; an array taken from o is never owned here.
  ownsVertices = ownsVertices && vertices == o.vertices;
  ownsIndices = ownsIndices && indices == o.indices;
  vertices = o.vertices;
  vertexCount = o.vertexCount;
  indices = o.indices;
  indexCount = o.indexCount;
  return *this;
}

KS_RASTER::KS_RASTER(KS_RASTER&& o) noexcept
    : vertices(o.vertices), vertexCount(o.vertexCount), indices(o.indices),
      indexCount(o.indexCount), ownsVertices(o.ownsVertices), ownsIndices(o.ownsIndices) {
  // Clearing the source's flags makes this raster the only one that will delete the arrays, so the
  // moved-from destructor frees nothing.
  o.ownsVertices = o.ownsIndices = false;
}

KS_RASTER& KS_RASTER::operator=(KS_RASTER&& o) noexcept {
  if (this == &o) return *this;
  if (vertices != o.vertices) releaseVertices();
  if (indices != o.indices) releaseIndices();
  vertices = o.vertices;
  vertexCount = o.vertexCount;
  indices = o.indices;
  indexCount = o.indexCount;
  // If the arrays differed, ours was released and our flag is now false, so o's flag is taken
  // over; if they were the same, ownership on either side is kept.
  ownsVertices = ownsVertices || o.ownsVertices;
  ownsIndices = ownsIndices || o.ownsIndices;
  o.ownsVertices = o.ownsIndices = false;
  return *this;
}

KS_RASTER::~KS_RASTER() {
  releaseVertices();
  releaseIndices();
}

void KS_RASTER::releaseVertices() {
  if (ownsVertices) delete[] vertices;
  ownsVertices = false;
}

void KS_RASTER::releaseIndices() {
  if (ownsIndices) delete[] indices;
  ownsIndices = false;
}

void KS_RASTER::fSetData(KS_VERTEX3* v, int count) {
  // Passing the array already held keeps it and its flag, so changing only the count on an owned
  // array does not free it.
  if (v != vertices) releaseVertices();
  vertices = v;
  vertexCount = count;
}

void KS_RASTER::fSetIndexes(uint16_t* i, int count) {
  if (i != indices) releaseIndices();
  indices = i;
  indexCount = count;
}

void KS_RASTER::fCreateData(int count) {
  releaseVertices();
  // A negative count becomes 0, which leaves a null array that is not owned.
  if (count < 0) count = 0;
  vertices = count > 0 ? new KS_VERTEX3[count] : nullptr;
  vertexCount = count;
  ownsVertices = vertices != nullptr;
}

void KS_RASTER::fGetOwnData(const KS_RASTER* other) {
  if (other == nullptr || other == this) return;
  KS_VERTEX3* v = nullptr;
  uint16_t* i = nullptr;
  // A null array or a negative count is copied as an empty list.
  const int vCount = other->vertices != nullptr ? std::max(other->vertexCount, 0) : 0;
  const int iCount = other->indices != nullptr ? std::max(other->indexCount, 0) : 0;
  if (vCount > 0) {
    v = new KS_VERTEX3[vCount];
    std::copy(other->vertices, other->vertices + vCount, v);
  }
  if (iCount > 0) {
    i = new uint16_t[iCount];
    std::copy(other->indices, other->indices + iCount, i);
  }
  // The copies are made before our arrays are released, so an other that views this raster's
  // arrays can still be read while copying.
  releaseVertices();
  releaseIndices();
  vertices = v;
  vertexCount = vCount;
  indices = i;
  indexCount = iCount;
  ownsVertices = v != nullptr;
  ownsIndices = i != nullptr;
}

// The index array and its ownership are left as they are.
void KS_RASTER::fFree() {
  releaseVertices();
  vertices = nullptr;
  vertexCount = 0;
}

// --- access -----------------------------------------------------------------

KS_VERTEX3* KS_RASTER::operator[](int i) const {
  if (vertices == nullptr || i < 0 || i >= vertexCount) return nullptr;
  return vertices + i;
}

// --- vertex edits -------------------------------------------------------------

namespace {

// Runs f on every vertex; a null array or a negative count is an empty list.
template <typename F>
void forEach(KS_VERTEX3* vertices, int count, F f) {
  if (vertices == nullptr) return;
  for (int i = 0; i < count; ++i) f(vertices[i]);
}

}  // namespace

void KS_RASTER::fSetColor(uint32_t packed) {
  forEach(vertices, vertexCount, [packed](KS_VERTEX3& v) { v.color = packed; });
}

uint32_t KS_RASTER::fGetColor() const {
  if (vertices == nullptr || vertexCount <= 0) return 0u;
  return vertices[0].color;
}

void KS_RASTER::fMove(float dx, float dy, float dz) {
  const KS_VECTOR3 d(dx, dy, dz);
  forEach(vertices, vertexCount, [&d](KS_VERTEX3& v) { v.pos += d; });
}

void KS_RASTER::fRotate(float ax, float ay, float az) {
  // Example: az = pi/2 turns (1, 0, 0) into (0, 1, 0).
  if (az != 0.0f) {
    const float c = std::cos(az), s = std::sin(az);
    forEach(vertices, vertexCount, [c, s](KS_VERTEX3& v) {
      const float x = v.pos.x, y = v.pos.y;
      v.pos.x = x * c - y * s;
      v.pos.y = x * s + y * c;
    });
  }
  // Example: ax = pi/2 turns (0, 1, 0) into (0, 0, -1).
  if (ax != 0.0f) {
    const float c = std::cos(ax), s = std::sin(ax);
    forEach(vertices, vertexCount, [c, s](KS_VERTEX3& v) {
      const float y = v.pos.y, z = v.pos.z;
      v.pos.z = z * c - y * s;
      v.pos.y = z * s + y * c;
    });
  }
  // Example: ay = pi/2 turns (1, 0, 0) into (0, 0, 1).
  if (ay != 0.0f) {
    const float c = std::cos(ay), s = std::sin(ay);
    forEach(vertices, vertexCount, [c, s](KS_VERTEX3& v) {
      const float x = v.pos.x, z = v.pos.z;
      v.pos.x = x * c - z * s;
      v.pos.z = x * s + z * c;
    });
  }
}

void KS_RASTER::fScale(float cx, float cy, float cz, float sx, float sy, float sz) {
  const KS_VECTOR3 c(cx, cy, cz), s(sx, sy, sz);
  // Example: a centre of 1 and a scale of 2 on x send x = 3 to 1 + (3 - 1) * 2 = 5.
  forEach(vertices, vertexCount, [&c, &s](KS_VERTEX3& v) { v.pos = c + (v.pos - c) * s; });
}

void KS_RASTER::fSetTransform(const KS_TRANSFORM3* t) {
  if (t == nullptr) return;
  KS_MATRIX4 toHot, scaling, placing;
  toHot.fTranslate(-t->hot);
  scaling.fScale(t->scale);
  placing.fTranslate(t->pos);
  // With row vectors the leftmost factor applies first, so the product runs in the order the steps
  // are applied; yaw comes from rot.y and pitch from rot.x.
  const KS_MATRIX4 m =
      toHot * KS_MATRIX4::fRotationYawPitchRoll(t->rot.y, t->rot.x, t->rot.z) * scaling * placing;
  forEach(vertices, vertexCount, [&m](KS_VERTEX3& v) { v.fApplyMatrix(m); });
}

void KS_RASTER::fCyclo() {
  if (vertices == nullptr || vertexCount <= 0) return;
  // With four vertices, vertex 3 becomes a full copy of vertex 0, colour and texels included; a
  // single vertex is copied onto itself.
  vertices[vertexCount - 1] = vertices[0];
}

// --- texel edits --------------------------------------------------------------

void KS_RASTER::fShiftTexels(float du, float dv) {
  forEach(vertices, vertexCount, [du, dv](KS_VERTEX3& v) {
    v.u += du;
    v.v += dv;
  });
}

void KS_RASTER::fRotateTexels(float a, float cu, float cv) {
  if (a == 0.0f) return;
  const float c = std::cos(a), s = std::sin(a);
  // Example: a = pi/2 about (0, 0) sends (1, 0) to (0, 1).
  forEach(vertices, vertexCount, [=](KS_VERTEX3& v) {
    const float du = v.u - cu, dv = v.v - cv;
    v.u = cu + du * c - dv * s;
    v.v = cv + du * s + dv * c;
  });
}

void KS_RASTER::fScaleTexels(float cu, float cv, float su, float sv) {
  forEach(vertices, vertexCount, [=](KS_VERTEX3& v) {
    // A factor of 1 leaves that coordinate unchanged; a factor of 0 collapses every value onto the
    // centre.
    v.u = cu + (v.u - cu) * su;
    v.v = cv + (v.v - cv) * sv;
  });
}

}  // namespace KOR
