// KC_RESOURCE_LOADER: images. Every failure hands out the renderer's default
// texture, so a missing picture is drawn as the fallback instead of nothing.
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "platform/Platform.h"
#include "render/KC_RENDER.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "text/KOR_TOOLS.h"

namespace KOR {

using TOOLS::STRINGS::fGetSpaseCount;

// Null when no renderer exists; every caller then hands out null as the fallback.
KS_TEXTURE* KC_RESOURCE_LOADER::fDefaultTexture() {
  return kcRENDER != nullptr ? kcRENDER->fGetDefaultTexture() : nullptr;
}

// Reads the resource's bytes through the file system and has the renderer decode them from memory.
// Subscriptions are left to the callers. A failure leaves ready and kind as they were.
KS_TEXTURE* KC_RESOURCE_LOADER::LoadImage(KS_RESOURCE* resource, bool* decodeFailed) {
  if (decodeFailed != nullptr) *decodeFailed = false;
  KC_FILESYS* files = KC_FILESYS::fGet();
  if (files->fGetResourceContent(resource) != KC_FILESYS::RES_DONE) {
    fLog("Cant load image content " + resource->name);
    return nullptr;
  }
  KS_TEXTURE* texture = nullptr;
  if (kcRENDER != nullptr) {
    texture = kcRENDER->fTextureLoadMemory(resource->value, static_cast<size_t>(resource->byteCount), "unnamed");
  }
  // The read bytes are handed back whether or not decoding worked, so a failed image keeps no
  // content.
  files->fReleseResourceContetn(resource);
  // The renderer answers undecodable bytes with its default texture. That
  // one belongs to nobody: holding it would let every other failed image
  // unsubscribe this resource.
  if (texture == nullptr || texture == fDefaultTexture()) {
    fLog(kcRENDER != nullptr ? "Cant decode image " + resource->name : "No renderer for image " + resource->name);
    if (decodeFailed != nullptr) *decodeFailed = true;
    return nullptr;
  }
  // The texture replaces the bytes pointer as the resource's value, which is what
  // FindResourceByValue later matches.
  resource->value = texture;
  resource->kind = KS_RESOURCE::kTexture;
  resource->ready = true;
  return texture;
}

// The lookup depends on the count of spaces. "button.png" goes through GetResource. "ui
// button.png" looks for entry "button.png" in pack "ui" only. A name with two or more spaces is
// not looked up and gets the fallback.
KS_TEXTURE* KC_RESOURCE_LOADER::fSubscribeImage(const std::string& name) {
  KS_TEXTURE* const fallback = fDefaultTexture();
  KS_RESOURCE* resource = nullptr;
  switch (fGetSpaseCount(name)) {
    case 0:
      resource = GetResource(name);
      break;
    case 1: {
      std::string pack, entry;
      if (!fSplitPackName(name, pack, entry)) {
        fLog("image_ident= " + name);
      } else if (KC_PACK_HANDLER* handler = fCheckPack(pack)) {
        resource = handler->fFind(entry);
        if (resource == nullptr) PLATFORM::fMessageBox(entry, "Not find");
      }
      break;
    }
    default:
      break;
  }
  // Records the resource last looked up, null included.
  scratch = resource;
  if (resource == nullptr) return fallback;
  if (resource->ready && resource->kind == KS_RESOURCE::kTexture) {
    ++resource->subscriptions;
    return static_cast<KS_TEXTURE*>(resource->value);
  }
  if (resource->ready) {
    // Loading over another kind would lose the object it holds.
    fLog("Resource is not an image " + name);
    return fallback;
  }
  // Both counters rise even when LoadImage failed and the fallback goes to the caller.
  KS_TEXTURE* texture = LoadImage(resource);
  ++subscribedLoads;
  ++resource->subscriptions;
  return texture != nullptr ? texture : fallback;
}

// Lowers the count only. Unscribe reports true when this call took it to zero. The texture stays
// loaded until fImageFree or fClear releases it.
void KC_RESOURCE_LOADER::fUnscribeImage(const KS_TEXTURE* texture) {
  KS_RESOURCE* resource = FindResourceByValue(texture);
  if (resource == nullptr || resource->kind != KS_RESOURCE::kTexture) {
    fLog("Resource error in fUnscribeImage");
    return;
  }
  if (resource->Unscribe()) {
    ++unscribedCount;
    fLog("Fully unscribe " + resource->name);
  }
}

// Releases only a ready texture nobody subscribes to. A texture the loader does not hold, such as
// the default one, gives 0.
int KC_RESOURCE_LOADER::fImageFree(const KS_TEXTURE* texture) {
  if (texture == nullptr) {
    PLATFORM::fMessageBox("KC_RESOURCE_LOADER::fFreeImage", kSourcePath);
    return kMissing;
  }
  KS_RESOURCE* resource = FindResourceByValue(texture);
  if (resource == nullptr || resource->kind != KS_RESOURCE::kTexture || !resource->ready ||
      resource->subscriptions > 0)
    return 0;
  fReleseResource(resource);
  return 1;
}

// Loads without subscribing. A resource that is already ready gives 0 as a texture and -1 as any
// other kind. Unreadable bytes give -1. Read bytes that did not decode, or no renderer, give -112.
int KC_RESOURCE_LOADER::fImageLoad(const std::string& name) {
  KS_RESOURCE* resource = fGetResource(name);
  if (resource == nullptr) return kMissing;
  if (resource->ready) return resource->kind == KS_RESOURCE::kTexture ? kAlreadyLoaded : kMissing;
  bool decodeFailed = false;
  if (LoadImage(resource, &decodeFailed) != nullptr) return kDone;
  return decodeFailed ? kDecodeFailed : kMissing;
}

// Only looks at what is loaded: no loading, no subscription, no message box.
KS_TEXTURE* KC_RESOURCE_LOADER::fImageFind(const std::string& name) {
  const KS_RESOURCE* resource = fQuietLookup(name);
  if (resource != nullptr && resource->ready && resource->kind == KS_RESOURCE::kTexture)
    return static_cast<KS_TEXTURE*>(resource->value);
  return fDefaultTexture();
}

}  // namespace KOR
