#pragma once
// One trophy card: its picture (bottom-centre hot spot), title and
// description, drawn on the shelf or beside the trophy box.
#include <string>

namespace pugi {
class xml_document;
}
namespace KOR {
class KC_FONT;
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR

class TROPHY {
 public:
  // The card of trophy |number| from the trophies document (null: no
  // picture name, empty texts). A negative number gives the concealed card
  // of that trophy: "concealed.png" with the trophy's own texts. Placed at
  // its shelf place for the present window (outside 1-26: (-1000, -1000)).
  TROPHY(int number, const pugi::xml_document* trophies);
  ~TROPHY();
  TROPHY(const TROPHY&) = delete;
  TROPHY& operator=(const TROPHY&) = delete;

  // The picture, then, unless both texts are empty, the title in the title
  // font with its top-left at (x + 90, y - 145) and the description below
  // the title's lines.
  void fRender(KOR::KC_FONT* titleFont, KOR::KC_FONT* textFont);
  void fSetPos(float x, float y);
  void fGetPos(float* x, float* y) const;

  KOR::KC_SPRITE* picture = nullptr;  // owned; default null
  std::u16string title;               // localized; default empty
  std::u16string description;         // localized "tr" + number; default empty
  int number = 0;                     // 1-26; default 0

 private:
  KOR::KS_TEXTURE* texture = nullptr;  // subscribed, given back on destruction
};
