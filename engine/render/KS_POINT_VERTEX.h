#pragma once

#include "math/KS_COLOR.h"
#include "math/KS_VECTOR3.h"

namespace KOR {

// The 20-byte point-sprite vertex the renderer's particle ring holds.
struct KS_POINT_VERTEX {
  KS_VECTOR3 pos;             // default 0, 0, 0; logical pixels
  float size = 1.0f;          // default 1; pixels
  KS_COLOR color{0xFFFFFFFFu};  // default 0xFFFFFFFF

  float fGetSize() const { return size; }
  void fSetSize(float s) { size = s; }
};

static_assert(sizeof(KS_POINT_VERTEX) == 20, "KS_POINT_VERTEX must match the 20-byte point layout");

}  // namespace KOR
