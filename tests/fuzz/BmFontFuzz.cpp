// BMFont descriptions on arbitrary documents. The first byte picks the size
// of the font's texture (none, small, as the game's fonts, or large); the
// rest is the description. The font is loaded over a texture record of that
// size (no renderer: nothing is uploaded or drawn), then measured and laid
// out with every hot spot on narrow and wide text, as labels and text boxes
// do.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>

#include "font/KC_FONT.h"
#include "math/KETEC.h"
#include "render/KS_TEXTURE.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const int sides[4] = {0, 16, 512, 4096};
  KOR::KS_TEXTURE texture(1, sides[data[0] & 3], sides[(data[0] >> 2) & 3]);
  pugi::xml_document document;
  document.load_buffer(data + 1, size - 1);

  KOR::KC_FONT font(document.child("font"), &texture, 64);
  static const char16_t wide[] = u"Ag %% 9|\n\x00e9\xffff!";
  static const char narrow[] = "Ag 9|\n%%~";
  for (int kind = 0; kind <= 8; ++kind) {
    font.fSetHotSpot(static_cast<KETEC::HOT_SPOT>(kind));
    font.fSetSize(kind == 3 ? 0.5f : 1.0f);
    font.fGetLineLenPix(wide);
    font.GetLineLen(wide);
    font.GetLineLen(narrow);
    font.Render(10.0f, 20.0f, wide);
    font.Render(10.0f, 20.0f, narrow);
    font.fRender(0.0f, 0.0f, u"%i:%s", kind, u"x");
  }
  font.fRenderInTransform(nullptr, KETEC::HOT_CENTER, wide);
  return 0;
}
