/*
 * Shows the loading screen: the constructor builds centred sprites for two splash pictures and the
 * title picture, plus an outlined font. fUpdate advances a clamped clock, fShowing maps that clock
 * to a picture, and fRender draws it. The destructor deletes the sprites and font, returns each
 * texture by the route it was taken, then clears the resource loader.
 */
#include "shell/LOADING_SCREEN.h"

#include <pugixml.hpp>
#include <string>

#include "core/KorGlobals.h"
#include "font/KC_FONT.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"

using namespace KOR;

namespace {

// Gives null for a missing picture, so fShowing can test the sprite; otherwise the sprite sits at
// the window's centre.
KC_SPRITE* fCentred(KS_TEXTURE* texture) {
  if (texture == nullptr) return nullptr;
  KC_SPRITE* sprite = new KC_SPRITE(texture);
  const KS_POINT window = fShellWindowSize();
  sprite->fSetPos(window.x / 2.0f, window.y / 2.0f, 0.0f);
  return sprite;
}

}  // namespace

LOADING_SCREEN::LOADING_SCREEN(const KC_LOCALIZATION_MANAGER* texts) {
  splashTexture1 = fShellFileImage("spl1.jpg");
  splashTexture2 = fShellFileImage("spl2.jpg");
  splash1 = fCentred(splashTexture1);
  splash2 = fCentred(splashTexture2);
  const std::string descriptor = fFontFile(texts, "bold_font_fnt");
  const std::string picture = fFontFile(texts, "bold_font_stroke_png");
  // Without a loader or a descriptor name, the font is built from an empty node.
  const pugi::xml_document* document =
      kcRESOUCES != nullptr && !descriptor.empty() ? kcRESOUCES->fSubscribeXmlDocument(descriptor) : nullptr;
  fontTexture = picture.empty() ? nullptr : fShellImage(picture);
  font = new KC_FONT(document != nullptr ? document->child("font") : pugi::xml_node(), fontTexture, 600);
  font->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
  font->letterSpacing = -3;
  font->fSetHotSpot(static_cast<KETEC::HOT_SPOT>(0));
  titleTexture = fShellImage(std::string(res_bgnd) + "title_screen.jpg");
  title = fCentred(titleTexture);
}

LOADING_SCREEN::~LOADING_SCREEN() {
  delete splash1;
  delete splash2;
  delete title;
  delete font;
  // The splashes were made from their files here, not by the loader: they
  // go back to the renderer here (never the default texture).
  fShellFreeFileImage(splashTexture1);
  fShellFreeFileImage(splashTexture2);
  fShellFreeImage(titleTexture);
  fShellFreeImage(fontTexture);
  if (kcRESOUCES != nullptr) kcRESOUCES->fClear();
}

int LOADING_SCREEN::fUpdate() {
  if (sfDt > kLongestStep) sfDt = kLongestStep;
  elapsed += sfDt;
  return 1;
}

int LOADING_SCREEN::fShowing() const {
  // Tested from the latest phase back: past splashtime the title, past 1.5 s the second splash,
  // before that the first, or the second when the first is missing. A missing picture shows
  // nothing; for example, elapsed 2.0 with splash2 null gives 0.
  if (elapsed > splashtime) return font != nullptr ? 3 : 0;
  if (elapsed > 1.5f) return splash2 != nullptr ? 2 : 0;
  if (elapsed > 0.0f) return splash1 != nullptr ? 1 : splash2 != nullptr ? 2 : 0;
  return 0;
}

void LOADING_SCREEN::fRender(int percent) {
  switch (fShowing()) {
    // fShowing returns 1, 2 or 3 only when that sprite or the font exists, so these calls need no
    // check.
    case 1: splash1->fRender(); break;
    case 2: splash2->fRender(); break;
    case 3: {
      if (title != nullptr) title->fRender();
      const KS_POINT window = fShellWindowSize();
      font->fRender(window.x / 2.0f + 95.0f, window.y / 2.0f + 95.0f, "%i%%", percent);
      break;
    }
    default: break;
  }
}
