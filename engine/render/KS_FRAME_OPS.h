#pragma once
// The words a kept frame is made of (see KC_RENDER_DEVICE_FRAME.cpp): an op
// followed by its argument words, vertex, index and matrix data as raw words.
// Shared by the device, which writes and submits frames, and by
// KC_FRAME_REGIONS, which reads them to find what changed.
#include <cstdint>

namespace KOR {

enum KE_FRAME_OP : uint32_t {
  kOpBackBuffer = 1,  // width, height
  kOpClear,           // argb, depth bits, stencil
  kOpTransforms,      // world, view, projection: 16 floats each, row-major
  kOpBatch,           // kind, vertex count, index count, vertices, indices (padded)
  kOpPoints,          // count, first ring slot, discard, point vertices
  kOpBlend,           // on
  kOpAdditive,        // on
  kOpDepthTest,       // on
  kOpFilter,          // filter
  kOpPointSprites,    // on
  kOpTexture,         // texture, version low word, version high word
  kOpStencilBegin,
  kOpStencilLess,     // reference
  kOpStencilEnd,
  kOpStencilState,    // on, function (0 always, 1 less), reference, fail op
};

}  // namespace KOR
