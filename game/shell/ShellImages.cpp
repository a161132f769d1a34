/*
 * Wraps two texture sources: subscriptions through the resource loader, and files the renderer
 * reads directly. The renderer's default texture serves as a fallback that the free functions
 * never hand back. Also sets sprite alpha and reads font file keys.
 */
#include "shell/ShellImages.h"

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "render/KC_RENDER.h"
#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"

using namespace KOR;

namespace {
KS_TEXTURE* fDefaultTexture() { return KC_RENDER::_context != nullptr ? KC_RENDER::_context->fGetDefaultTexture() : nullptr; }
}  // namespace

KS_TEXTURE* fShellImage(const std::string& name) {
  if (kcRESOUCES != nullptr) return kcRESOUCES->fSubscribeImage(name);
  return fDefaultTexture();
}

void fShellFreeImage(KS_TEXTURE* texture) {
  // The default texture is returned without a subscription when no loader exists, so it is never
  // given back.
  if (texture == nullptr || texture == fDefaultTexture() || kcRESOUCES == nullptr) return;
  kcRESOUCES->fUnscribeImage(texture);
}

KS_TEXTURE* fShellFileImage(const char* fileName) {
  if (KC_RENDER::_context == nullptr) return nullptr;
  KS_TEXTURE* texture = KC_RENDER::_context->fTextureLoad(fileName);
  // Turning the default texture into null lets callers see a failed read.
  return texture == fDefaultTexture() ? nullptr : texture;
}

void fShellFreeFileImage(KS_TEXTURE* texture) {
  if (texture == nullptr || texture == fDefaultTexture() || KC_RENDER::_context == nullptr) return;
  KC_RENDER::_context->fTextureRelease(texture);
}

void fSetSpriteAlpha(KC_SPRITE* sprite, int alpha) {
  if (sprite == nullptr) return;
  // Example: 300 clamps to 255, giving 0xFF000000; -5 gives 0.
  const uint32_t a = static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha) << 24;
  KS_COLOR corners[4];
  // The low 24 colour bits of each corner are kept and only the top byte changes.
  for (int corner = 0; corner < 4; ++corner) corners[corner] = (sprite->fGetColor(corner) & 0x00FFFFFFu) | a;
  sprite->fSetColor(corners[0], corners[1], corners[2], corners[3]);
}

std::string fFontFile(const KC_LOCALIZATION_MANAGER* texts, const char* key) {
  const std::string value = texts != nullptr ? texts->fGetValue(key) : std::string(KC_LOCALIZATION_MANAGER::kNotFound);
  if (value != KC_LOCALIZATION_MANAGER::kNotFound) return value;
  fLog(std::string("The text table names no ") + key);
  return std::string();
}
