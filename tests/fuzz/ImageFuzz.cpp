// Pictures on arbitrary bytes: decoded as the renderer decodes them (any
// picture must come out as whole rows of 32-bit pixels), then loaded through
// the resource loader from a folder pack into a renderer without a GL
// context, so the way runs through the decode and the size checks up to the
// upload, which then fails as on a machine without a display and gives the
// loader's failure path.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzWorkspace.h"
#include "core/KorGlobals.h"
#include "render/KC_RENDER.h"
#include "render/KorImage.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace {

void fCheck(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FUZZ::fStartWorkspace();
  std::filesystem::create_directories(FUZZ::fResourceDirectory() + "pictures");
  static KOR::KC_RENDER render;  // no window: no context
  KOR::kcRENDER = &render;
  // SDL makes its error buffer at a thread's first error and keeps it.
  SDL_SetError("start");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KOR::IMAGE::KS_IMAGE image;
  if (KOR::IMAGE::fDecode(data, size, image)) {
    fCheck(image.width > 0 && image.height > 0);
    fCheck(image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  } else {
    fCheck(image.width == 0 && image.height == 0 && image.pixels.empty());
  }

  FUZZ::fWriteFile(FUZZ::fResourceDirectory() + "pictures/picture.png", data, size);
  KOR::KC_RESOURCE_LOADER loader;
  if (loader.fOpenRepository("pictures", nullptr) != 1) return 0;
  KOR::KS_TEXTURE* texture = loader.fSubscribeImage("pictures picture.png");
  fCheck(texture == KOR::kcRENDER->fGetDefaultTexture());
  loader.fClear();
  return 0;
}
