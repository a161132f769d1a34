// The game's board constructor, the tile-set sprites and drawing the board.
#include <pugixml.hpp>

#include <algorithm>

#include "board/BoardConsts.h"
#include "board/BoardGlobals.h"
#include "board/BoardScreen.h"
#include "font/KC_FONT.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/ResourceFolders.h"

using KOR::KC_SPRITE;
using KOR::KS_TEXTURE;
using KOR::kcRESOUCES;

namespace {

KS_TEXTURE* fDefaultTexture() { return KOR::kcRENDER ? KOR::kcRENDER->fGetDefaultTexture() : nullptr; }

// A picture subscribed through the loader (the game service's fResGetImage):
// a missing one is reported there and comes back as the default texture.
// `held` gets the subscribed picture, to be given back later; null for the
// default texture, which is nobody's subscription.
KS_TEXTURE* fBoardImage(const std::string& name, KS_TEXTURE*& held) {
  KS_TEXTURE* texture = kcRESOUCES ? kcRESOUCES->fSubscribeImage(name) : fDefaultTexture();
  held = kcRESOUCES && texture != fDefaultTexture() ? texture : nullptr;
  return texture;
}

// Frame `index` of the 9 x 6 sheet, at the size of one sheet cell, centred.
void fSetCell(KC_SPRITE& sprite, int index, float width, float height) {
  sprite.fSetFrame(9, 6, index);
  sprite.fSetSize(width, height);
  sprite.fCalculateHotSpot(KETEC::HOT_CENTER);
}

// Makes the sprite, or points the existing one at the new picture: tiles
// keep pointers to the bodies they were drawn with.
void fSheetSprite(std::shared_ptr<KC_SPRITE>& sprite, KS_TEXTURE* texture) {
  if (sprite) {
    sprite->fTexInit(texture);
  } else {
    sprite = std::make_shared<KC_SPRITE>(texture);
  }
}

}  // namespace

MAHJONG_LAYOUT::MAHJONG_LAYOUT(const std::string& tileSet, PLAYER_PROFILE* profile, bool editorFlag,
                               KC_SPRITE* /*sprite*/, KC_SPRITE* dimmingSource)
    : MAHJONG_LAYOUT(editorFlag) {
  player = profile;
  gameBoard = true;
  fLoadChipSet(tileSet, 9, 5);
  menu = std::make_unique<GAME_MENU>(profile, true);
  origin = fCalcOrigin();
  spriteBoard = std::make_shared<KC_SPRITE>(fBoardImage(std::string(res_tiles) + "Board.png", heldFrame));
  spriteBoard->fSetSize(static_cast<float>(2 * _chip_offset_x + _layout_chip_width),
                        static_cast<float>(_layout_chip_height));
  spriteBoard->fCalculateHotSpot(KETEC::HOT_CENTER);
  // Finds nothing when the tiles come as a zip pack.
  if (kcRESOUCES) kcRESOUCES->fOpenRepository(res_tiles, nullptr);
  spriteOverlay = std::make_shared<KC_SPRITE>(spriteShadow->fGetTexture());
  fSetCell(*spriteOverlay, 45, static_cast<float>(2 * _chip_offset_x + _layout_chip_width + 2),
           static_cast<float>(_layout_chip_height + 10));
  topLevel = 0;
  // The dimming behind the pause menu: the given sprite's picture, or the
  // game's own darkening picture when none is given.
  KS_TEXTURE* dim = dimmingSource ? dimmingSource->fGetTexture() : fBoardImage(std::string(res_surfaces) + "Dark_back.png", heldDimming);
  spriteDimming = std::make_shared<KC_SPRITE>(dim);
  const KOR::KS_POINT screen = fBoardScreenSize();
  spriteDimming->fSetSize(static_cast<float>(screen.x), static_cast<float>(screen.y));
  spriteDimming->fCalculateHotSpot(KETEC::HOT_CENTER);
  spriteDimming->fSetPos(static_cast<float>(screen.x) / 2.0f, static_cast<float>(screen.y) / 2.0f, 0.0f);
  spriteDimming->fSetColor(KOR::KS_COLOR(0x00FFFFFFu));
}

void MAHJONG_LAYOUT::fLoadChipSet(const std::string& setName, int /*columns*/, int /*rows*/) {
  // A missing tiles.xml is reported by the loader and keeps the geometry.
  pugi::xml_document* doc =
      kcRESOUCES ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "tiles.xml") : nullptr;
  const std::string pic = fLoadChipGeometry(doc, setName);
  if (doc) kcRESOUCES->fUnscribeXmlDocument(doc);
  // An unknown set asks for the empty name: the loader's fallback picture.
  // The old sheet is given back after the new one is held, so a set chosen
  // again keeps its picture.
  KS_TEXTURE* previous = heldSheet;
  KS_TEXTURE* sheet = fBoardImage(pic, heldSheet);
  GiveBack(previous);

  const float cellW = static_cast<float>(2 * _chip_offset_x + _layout_chip_width);
  const float cellH = static_cast<float>(2 * _chip_offset_y + _layout_chip_height);
  std::shared_ptr<KC_SPRITE>* bodies[4] = {&spriteChip, &spriteBonus, &spriteSpecial, &spriteShadow};
  for (int i = 0; i < 4; ++i) {
    fSheetSprite(*bodies[i], sheet);
    fSetCell(**bodies[i], 42 + i, cellW, cellH);
  }

  if (spriteFaces) {
    spriteFaces->fSetTexture(sheet);
  } else {
    spriteFaces = std::make_shared<KC_SPRITE>(sheet);
    const int w = sheet ? sheet->fGetWidth() : 0;
    const int h = sheet ? sheet->fGetHeight() : 0;
    spriteFaces->fSetSize(static_cast<float>(w / 9), static_cast<float>(h / 6));
    spriteFaces->fCalculateHotSpot(KETEC::HOT_CENTER);
  }
  for (MAHJONG_CHIP* chip : chips) chip->sprite = spriteFaces.get();
}

void MAHJONG_LAYOUT::fRenderChip(MAHJONG_CHIP* chip, bool highlighted, bool overlay) {
  KC_SPRITE* body = chip->special ? spriteSpecial.get() : chip->bonus ? spriteBonus.get() : spriteChip.get();
  chip->SetSpriteColor(0xFFFFFFFFu);
  chip->fRender(body, highlighted, overlay ? spriteOverlay.get() : nullptr);
}

namespace {

uint8_t fFadeAlpha(float share) { return static_cast<uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255.0f); }

}  // namespace

void MAHJONG_LAYOUT::fRender(bool renderMenu, KOR::KC_FONT* font, KC_SPRITE* pointsSprite) {
  const bool revealing = revealRunning || revealShowing;
  // No darkening while the board slides, nor when it is fully transparent.
  const bool overlays = !IsSliding() && spriteOverlay && (spriteOverlay->fGetColor(0) >> 24) != 0;
  for (int level = 0; level <= topLevel; ++level) {
    for (MAHJONG_CHIP* chip : chips) {
      if (chip->level != level) continue;
      if (revealing && !chip->special && level >= revealLayer) continue;
      chip->fRenderShadow(spriteShadow.get());
    }
    for (MAHJONG_CHIP* chip : chips) {
      if (chip->level != level) continue;
      const bool hidden = revealing && !chip->special;
      if (hidden && level > revealLayer) continue;
      const bool lit = (chip == hovered || chip == selected) && !hidden;
      const bool overlay = overlays && !chip->bFree;
      if (hidden && level == revealLayer) {
        const KOR::KS_COLOR faded(revealAlpha, 255, 255, 255);
        KC_SPRITE* body = chip->bonus ? spriteBonus.get() : spriteChip.get();
        if (body) body->fSetColor(faded);
        chip->SetSpriteColor(faded);
        chip->fRender(body, false, overlay ? spriteOverlay.get() : nullptr);
        chip->SetSpriteColor(0xFFFFFFFFu);
        if (body) body->fSetColor(KOR::KS_COLOR(0xFFFFFFFFu));
      } else {
        fRenderChip(chip, lit, overlay);
      }
      if (chip == selected && spriteBoard) {
        spriteBoard->fSetPos(chip->GetFacePos().x, chip->GetFacePos().y, 0.0f);
        spriteBoard->fRender();
      }
    }
  }
  // Flying tiles first, then every coin, then every figure: each picture is
  // drawn in one run instead of switching pictures once per tile in flight.
  for (MAHJONG_CHIP* chip : chips) {
    if (chip->removing) fRenderChip(chip, false, false);
  }
  if (font) {
    if (pointsSprite) {
      for (MAHJONG_CHIP* chip : chips) {
        if (chip->removing && chip->points != 0) fRenderPoints(chip, font, pointsSprite, false);
      }
    }
    for (MAHJONG_CHIP* chip : chips) {
      if (chip->removing && chip->points != 0) fRenderPoints(chip, font, nullptr, true);
    }
  }
  if (spriteDimming && (spriteDimming->fGetColor(0) >> 24) != 0) spriteDimming->fRender();
  if (renderMenu && menu->menuShown) menu->RenderMenu();
  if (revealShowing && !revealRunning && font && !prompt.empty()) {
    const KOR::KS_POINT screen = fBoardScreenSize();
    const uint32_t before = font->fGetColor();
    font->fSetColor(board_consts.golden_color);
    font->Render(static_cast<float>(screen.x) / 2.0f, static_cast<float>(screen.y - 50), prompt.c_str());
    font->fSetColor(before);
  }
}

void MAHJONG_LAYOUT::fRenderPoints(MAHJONG_CHIP* chip, KOR::KC_FONT* font, KC_SPRITE* pointsSprite, bool figure) {
  const float t = chip->pointsTime;
  const float f = pointsFadeTime;
  const float h = pointsHoldTime;
  KOR::KS_COLOR colour(font->fGetColor());
  if (f > t) {
    colour.a = fFadeAlpha(f > 0.0f ? t / f : 1.0f);
  } else if (t > h + f) {
    colour.a = fFadeAlpha(f > 0.0f ? 1.0f - (t - h - f) / f : 0.0f);
  }
  const uint32_t before = font->fGetColor();
  const float life = h + 2.0f * f;
  const float y = chip->removeStart.y - (life > 0.0f ? t / life : 1.0f) * static_cast<float>(pointsRise);
  if (pointsSprite) {
    pointsSprite->fSetColor(colour);
    pointsSprite->fSetPos(chip->removeStart.x - 40.0f, y, 0.0f);
    pointsSprite->fRender();
  }
  if (!figure) return;
  font->fSetColor(colour);
  const std::string text = std::to_string(chip->points);
  const int x = static_cast<int>(chip->removeStart.x) + font->GetLineLen(text.c_str()) / 3;
  font->Render(static_cast<float>(x), static_cast<float>(static_cast<int>(y)), text.c_str());
  font->fSetColor(before);
}

void MAHJONG_LAYOUT::fRenderGUI(KOR::KC_FONT* font) {
  menu->Render(font, pairsRemoved, timeText, specsLeft, player);
}
