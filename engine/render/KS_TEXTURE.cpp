/*
 * Hands a texture's pixel upload to the current renderer, when one exists.
 */
#include "render/KS_TEXTURE.h"

#include "render/KC_RENDER.h"

namespace KOR {

void KS_TEXTURE::fWriteData(const void* bytes) {
  if (KC_RENDER::_context != nullptr) KC_RENDER::_context->fTextureWriteData(this, bytes);
}

}  // namespace KOR
