#pragma once
// Small pieces the pack, level, panel and trophy screens share: pictures
// taken into a screen's own list, sprites cut from strips, moving sprites
// and buttons by a slide's change, and the keys and clicks they poll.
#include <string>
#include <vector>

namespace KOR {
class KC_AUTOBUTTON5;
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR

// Subscribes the picture and remembers it in images (given back by
// fGiveBackImages); null only without a loader and a renderer.
KOR::KS_TEXTURE* fTakeImage(std::vector<KOR::KS_TEXTURE*>& images, const std::string& name);
void fGiveBackImages(std::vector<KOR::KS_TEXTURE*>& images);
// A sprite of one cell of a horizontal strip of `cells` frames, sized to
// the cell, with the hot spot of that kind.
KOR::KC_SPRITE* fStripSprite(std::vector<KOR::KS_TEXTURE*>& images, const std::string& name, int cells,
                             int hotSpot = 0);
// Shows cell `index` of a sprite made by fStripSprite.
void fShowCell(KOR::KC_SPRITE* sprite, int cells, int index);
// A five-state button of the picture (a fifth of its width each), its hit
// area a rectangle of the cell, or a circle.
KOR::KC_AUTOBUTTON5* fMakeButton(std::vector<KOR::KS_TEXTURE*>& images, const std::string& name, bool circle);
void fMoveBy(KOR::KC_SPRITE* sprite, float dx, float dy);
void fMoveBy(KOR::KC_AUTOBUTTON5* button, float dx, float dy);
// The left mouse button was released in this step over the button's area
// (whatever state the button shows).
bool fReleasedOver(const KOR::KC_AUTOBUTTON5* button);
// The key (a virtual-key number) was released in this step.
bool fKeyReleased(int key);
// A sprite's own scale, kept across frames (the flashes).
void fSetSpriteScale(KOR::KC_SPRITE* sprite, float scale);
