#pragma once
#include <cstdint>

#include "math/KS_MATRIX4.h"

namespace KOR {

// An offscreen picture the renderer can draw into: a colour texture with a
// depth-stencil buffer, and the view and projection that make one unit one
// pixel of it. Made and released by KC_RENDER. To draw the result, lay a
// KS_TEXTURE over `texture` with the target's size.
struct KS_RENDER_TARGET {
  uint32_t id = 0;           // default 0; given by the renderer
  int width = 0;             // default 0
  int height = 0;            // default 0
  uint32_t texture = 0;      // default 0; the device texture drawn into
  KS_MATRIX4 view;           // default identity
  KS_MATRIX4 projection;     // default identity
  uint32_t surface = 0;      // default 0; the framebuffer over the texture
  uint32_t depthStencil = 0; // default 0; its depth-stencil buffer
};

}  // namespace KOR
