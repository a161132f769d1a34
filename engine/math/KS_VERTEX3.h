#pragma once

#include "math/KS_COLOR.h"
#include "math/KS_VECTOR3.h"

namespace KOR {

struct KS_MATRIX4;

// One vertex as the renderer uploads it: position, normal, colour, texture
// coordinates, 36 bytes with no padding (the GL vertex layout reads the
// offsets of these fields).
struct KS_VERTEX3 {
  KS_VECTOR3 pos;                // default 0, 0, 0; the object's own pixels
  KS_VECTOR3 normal;             // default 0, 0, 0; lighting is off, never read
  KS_COLOR color{0xFFFFFFFFu};   // default 0xFFFFFFFF; multiplied with the texture
  float u = 0.0f;                // default 0; 0..1 across the texture
  float v = 0.0f;                // default 0

  void fSetPos(float x, float y, float z) { pos.fSet(x, y, z); }
  void fSetColor(KS_COLOR c) { color = c; }
  void fSetTexels(float tu, float tv) { u = tu; v = tv; }
  // pos <- pos x M, translation included.
  void fApplyMatrix(const KS_MATRIX4& m);
};

static_assert(sizeof(KS_VERTEX3) == 36, "KS_VERTEX3 must match the 36-byte vertex layout");

}  // namespace KOR
