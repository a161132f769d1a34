#pragma once
#include <cstdint>

#include "math/KS_VERTEX3.h"

namespace KOR {

struct KS_TRANSFORM3;

// A view of a vertex list and a 16-bit index list. It owns its arrays only
// when it made them itself (fCreateData, fGetOwnData); owned arrays are freed
// by fFree, by replacing them, or with the raster. A copy is always a plain
// view of the same arrays and never owns them, so copying a raster can never
// free an array twice.
//
// Sections: construction and ownership, access, vertex edits, texel edits.
struct KS_RASTER {
  KS_VERTEX3* vertices = nullptr;  // default null
  int vertexCount = 0;             // default 0
  uint16_t* indices = nullptr;     // default null
  int indexCount = 0;              // default 0

  KS_RASTER() = default;
  KS_RASTER(KS_VERTEX3* v, int vCount, uint16_t* i, int iCount)
      : vertices(v), vertexCount(vCount), indices(i), indexCount(iCount) {}
  KS_RASTER(const KS_RASTER& o);
  KS_RASTER& operator=(const KS_RASTER& o);
  KS_RASTER(KS_RASTER&& o) noexcept;
  KS_RASTER& operator=(KS_RASTER&& o) noexcept;
  ~KS_RASTER();

  // Point at arrays owned elsewhere (an owned array they replace is freed).
  void fSetData(KS_VERTEX3* v, int count);
  void fSetIndexes(uint16_t* i, int count);
  // Allocates `count` default vertices, freeing an earlier own allocation.
  void fCreateData(int count);
  // Own copies of the other raster's vertex and index arrays and counts.
  void fGetOwnData(const KS_RASTER* other);
  // Frees the vertex array when owned; either way the raster no longer
  // points at any vertices.
  void fFree();

  int fGetAmount() const { return vertexCount; }
  int fGetIndexAmount() const { return indexCount; }
  // The i-th vertex, or null when i is outside the vertex list.
  KS_VERTEX3* operator[](int i) const;

  void fSetColor(uint32_t packed);
  // The first vertex's colour; 0 when there are no vertices.
  uint32_t fGetColor() const;
  void fMove(float dx, float dy, float dz);
  // About the origin: z by az, then x by ax, then y by ay; zero angles skip.
  void fRotate(float ax, float ay, float az);
  // p <- c + (p - c) * s on each axis.
  void fScale(float cx, float cy, float cz, float sx, float sy, float sz);
  // Moves by -hot, rotates (roll, pitch, yaw), scales, then places at pos,
  // as the renderer's object matrix does. Null does nothing.
  void fSetTransform(const KS_TRANSFORM3* transform);
  // Copies the first vertex over the last one (closes line strips).
  void fCyclo();

  void fShiftTexels(float du, float dv);
  // Turns every (u, v) about (cu, cv); a zero angle does nothing.
  void fRotateTexels(float a, float cu, float cv);
  void fScaleTexels(float cu, float cv, float su, float sv);

 private:
  void releaseVertices();
  void releaseIndices();

  bool ownsVertices = false;  // default false
  bool ownsIndices = false;   // default false
};

}  // namespace KOR
