/*
 * Loads a board texture by resource name: null without a name or render context, the renderer's
 * default texture when loading fails.
 */
#include "board/BoardResources.h"
#include "core/KorLog.h"
#include "render/KC_RENDER.h"

KOR::KS_TEXTURE* GetBoardTexture(const std::string& name) {
  if (name.empty() || !KOR::KC_RENDER::_context) return nullptr;
  KOR::KS_TEXTURE* texture = KOR::KC_RENDER::_context->fTextureLoad(GetBoardResourcePath(name).c_str());
  return texture ? texture : KOR::KC_RENDER::_context->fGetDefaultTexture();
}
