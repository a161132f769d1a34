/*
 * Builds one trophy card. It finds the first trophy node whose id equals the card's number,
 * chooses a picture (the concealed picture for a negative number), subscribes it, and reads the
 * title and the "tr" + number description through game_loc_manager. It then places the card at its
 * shelf place for the present window. fRender draws the picture and puts both texts to its upper
 * right.
 */
#include "shell/TROPHY.h"

#include <pugixml.hpp>

#include <cstdlib>

#include "font/KC_FONT.h"
#include "progress/TrophyRules.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

namespace {

std::u16string fLocalized(const std::string& key) {
  // A missing manager, an empty key or a key the table lacks all give empty text, so the not-found
  // marker is never shown.
  if (game_loc_manager == nullptr || key.empty()) return std::u16string();
  const std::string& value = game_loc_manager->fGetValue(key);
  return value == KC_LOCALIZATION_MANAGER::kNotFound ? std::u16string() : fUtf8ToUtf16(value);
}

}  // namespace

// The number is stored positive: -5 makes card 5, concealed.
TROPHY::TROPHY(int signedNumber, const pugi::xml_document* trophies) : number(std::abs(signedNumber)) {
  pugi::xml_node entry;
  if (trophies != nullptr) {
    for (pugi::xml_node node : trophies->children("trophy")) {
      if (node.attribute("id").as_int(0) == number) {
        entry = node;
        break;
      }
    }
  }
  const std::string pictureName =
      signedNumber < 0 ? std::string(res_trophies) + "concealed.png" : std::string(entry.attribute("pic").as_string(""));
  // An empty name leaves texture null; the sprite is still made, and fRender skips drawing it.
  texture = pictureName.empty() ? nullptr : fShellImage(pictureName);
  picture = new KC_SPRITE(texture);
  picture->fCalculateHotSpot(KETEC::HOT_BOTTOM_CENTER);
  title = fLocalized(entry.attribute("title").as_string(""));
  // A concealed card uses the positive number here too, so it keeps its own description.
  description = fLocalized("tr" + std::to_string(number));
  const KS_POINT window = fShellWindowSize();
  float x = 0.0f;
  float y = 0.0f;
  TROPHY_SHELF::CardPos(number, window.x, window.y, &x, &y);
  fSetPos(x, y);
}

TROPHY::~TROPHY() {
  delete picture;
  fShellFreeImage(texture);
}

void TROPHY::fSetPos(float x, float y) { picture->fSetPos(x, y, 0.0f); }

void TROPHY::fGetPos(float* x, float* y) const {
  const KS_VECTOR2 at = picture->fGetPos();
  *x = at.x;
  *y = at.y;
}

void TROPHY::fRender(KC_FONT* titleFont, KC_FONT* textFont) {
  if (texture != nullptr) picture->fRender();
  if (title.empty() && description.empty()) return;
  if (titleFont == nullptr || textFont == nullptr) return;
  const KS_VECTOR2 at = picture->fGetPos();
  const float left = at.x + 90.0f;
  const float top = at.y - 145.0f;
  titleFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
  textFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
  titleFont->Render(left, top, title.c_str());
  const float space = MAHJONG_CONSTS::GetInstance().trophies_store_header_text_space;
  const float lines = static_cast<float>(titleFont->GetLinesCount(title.c_str()));
  // Example: header space 1, a two-line title and line height 30 put the description 90 below top.
  textFont->Render(left, top + (space + lines) * static_cast<float>(titleFont->fGetLineHeight()), description.c_str());
  // Hot spots go back to centre for the fonts' other users.
  titleFont->fSetHotSpot(KETEC::HOT_CENTER);
  textFont->fSetHotSpot(KETEC::HOT_CENTER);
}
