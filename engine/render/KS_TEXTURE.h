#pragma once
#include <cstdint>

#include "math/KS_POINT.h"

namespace KOR {

// A device texture and its size in pixels. The renderer makes and releases
// these; everyone else only points at them. A texture record may also be
// laid over a render target's texture to draw what was rendered into it.
struct KS_TEXTURE {
  uint32_t texture = 0;  // default 0 (none); the device's texture name
  KS_POINT size;         // default 0, 0; width and height in pixels

  KS_TEXTURE() = default;
  KS_TEXTURE(uint32_t deviceTexture, int width, int height) : texture(deviceTexture), size(width, height) {}

  int fGetWidth() const { return size.x; }
  int fGetHeight() const { return size.y; }
  operator KS_POINT() const { return size; }
  // Copies width x height x 4 bytes (A8R8G8B8, rows packed) into the texture
  // through the current renderer.
  void fWriteData(const void* bytes);
};

}  // namespace KOR
