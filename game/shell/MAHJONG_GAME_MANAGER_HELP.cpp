// The help panel: four illustrated pages (matching tiles, special tiles and
// the multiplier, the level tasks, the ability and the bonus) on a sheet
// that slides down over the black mask.
#include <pugixml.hpp>
#include <string>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_CHIP.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
// The y of the sheet's centre while hidden; the buttons and tiles are placed relative to it and
// move with the slide.
constexpr float kAbove = -300.0f;

// Only textures that loaded are recorded, and FreeHelpPanel frees exactly the recorded ones.
KS_TEXTURE* fTake(std::vector<KS_TEXTURE*>& images, const std::string& name) {
  KS_TEXTURE* texture = fShellImage(name);
  if (texture != nullptr) images.push_back(texture);
  return texture;
}

// Returns false when no input system exists.
bool fKeyReleased(int key) { return kcINPUT != nullptr && kcINPUT->fKeyUp(key); }

void fMoveButton(KC_AUTOBUTTON5* button, float dy) {
  if (button == nullptr) return;
  const KS_VECTOR2 at = button->fGetPos();
  button->fSetPos(at.x, at.y + dy);
}

// The header and text keys of each page.
struct HELP_PAGE {
  const char* header;
  std::vector<const char*> texts;
};

const HELP_PAGE& fHelpPage(int page) {
  static const HELP_PAGE kPages[HELP_PANEL_DATA::kPages] = {
      {"help_header_1", {"help_text_1", "help_text_2", "help_text_3"}},
      {"help_header_1", {"help_text_4", "help_text_5", "help_text_6"}},
      {"help_header_2", {"help_text_7", "help_text_8", "help_text_9", "help_text_10"}},
      {"help_header_3", {"help_text_11", "help_text_12"}}};
  // Pages are numbered from 1; any page outside 1..kPages shows the first entry, so page 0 and
  // page 9 both give page 1's keys.
  return kPages[(page >= 1 && page <= HELP_PANEL_DATA::kPages ? page : 1) - 1];
}

}  // namespace

// --- building -----------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::FreeHelpPanel() {
  HELP_PANEL_DATA& p = helpPanel;
  delete p.sheet;
  delete p.next;
  delete p.previous;
  delete p.ok;
  for (KC_SPRITE* picture : p.pictures) delete picture;
  for (MAHJONG_CHIP* tile : p.tiles) delete tile;
  for (KS_TEXTURE* texture : p.images) fShellFreeImage(texture);
  // Resetting to a default makes every pointer null and empties the lists, so a later free or
  // reload never deletes these objects twice.
  p = HELP_PANEL_DATA();
}

void MAHJONG_GAME_MANAGER::LoadHelpPanel() {
  // Starts from empty, so loading the panel again does not leak the earlier one.
  FreeHelpPanel();
  HELP_PANEL_DATA& p = helpPanel;
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);

  p.sheet = new KC_SPRITE(fTake(p.images, std::string(res_surfaces) + "Credits_back.png"));
  p.sheet->fSetPos(w / 2.0f, kAbove, 0.0f);
  // p.y mirrors the y of the sheet's centre; the update moves both together and tests p.y to tell
  // open from closed.
  p.y = kAbove;
  const float sx = w / 2.0f;
  const float sw = p.sheet->fGetWidth();
  const float sh = p.sheet->fGetHeight();
  p.next = new KC_AUTOBUTTON5(fTake(p.images, std::string(res_btns_small) + "RightPoint_smoll.png"), nullptr,
                              UI_CIRCLE, 0.0f, 0.0f);
  // The page arrows sit 40 above the sheet's bottom edge; OK sits 80 above it and 80 in from the
  // left edge.
  p.next->fSetPos(sx + 85.0f, kAbove + sh / 2.0f - 40.0f);
  p.previous = new KC_AUTOBUTTON5(fTake(p.images, std::string(res_btns_small) + "LeftPoint_smoll.png"), nullptr,
                                  UI_CIRCLE, 0.0f, 0.0f);
  p.previous->fSetPos(sx - 80.0f, kAbove + sh / 2.0f - 40.0f);
  p.ok = new KC_AUTOBUTTON5(fTake(p.images, std::string(res_msgbox) + "Ok_middle.png"), nullptr, UI_CIRCLE, 0.0f,
                            0.0f);
  p.ok->fSetPos(sx - sw / 2.0f + 80.0f, kAbove + sh / 2.0f - 80.0f);
  p.page = 1;

  // The tile pictures come from the player's tile set; tiles.xml also gives
  // the tile geometry the pictures are sized by.
  std::string sheetName;
  const pugi::xml_document* sets =
      kcRESOUCES != nullptr ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "tiles.xml") : nullptr;
  if (sets != nullptr) {
    const pugi::xml_node tiles = sets->child("tiles");
    // With no player, the set named "2" is wanted.
    const std::string wanted = player != nullptr ? player->tileSet : std::string("2");
    for (pugi::xml_node set : tiles.children("set")) {
      // The last set whose name matches wins; with no match, the picture of the first set is used.
      if (wanted == set.attribute("name").as_string()) sheetName = set.attribute("pic").as_string();
    }
    if (sheetName.empty()) sheetName = tiles.child("set").attribute("pic").as_string();
    // The tile geometry globals change only when the file gives sizeX; otherwise they keep their
    // earlier values.
    if (tiles.attribute("sizeX")) {
      _layout_chip_width = tiles.attribute("sizeX").as_int();
      _layout_chip_height = tiles.attribute("sizeY").as_int();
      _chip_offset_x = tiles.attribute("layer_offsetX").as_int();
      _chip_offset_y = tiles.attribute("layer_offsetY").as_int();
    }
    kcRESOUCES->fUnscribeXmlDocument(sets);
  }
  const float W = static_cast<float>(_layout_chip_width);
  const float H = static_cast<float>(_layout_chip_height);
  const float OX = static_cast<float>(_chip_offset_x);
  const float OY = static_cast<float>(_chip_offset_y);

  // Every sprite is pushed, even one with a null texture, so the indices the drawing uses stay
  // fixed: 0 is the ring, 1 to 3 the tile bodies, 4 the faces, 5 to 8 the time, step, special and
  // money icons, 9 and 10 the skill and bonus slots, and 11 and 12 their small icons.
  auto add = [&p](KS_TEXTURE* texture) {
    auto* sprite = new KC_SPRITE(texture);
    sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
    p.pictures.push_back(sprite);
    return sprite;
  };
  KC_SPRITE* ring = add(fTake(p.images, std::string(res_gamescreen) + "mult_back.png"));
  ring->fSetFrame(5, 7, 32);
  ring->fSetSize(66.0f, 66.0f);
  ring->fCalculateHotSpot(KETEC::HOT_CENTER);
  KS_TEXTURE* tileSheet = sheetName.empty() ? nullptr : fTake(p.images, sheetName);
  for (int frame = 42; frame <= 44; ++frame) {
    KC_SPRITE* body = add(tileSheet);
    body->fSetFrame(9, 6, frame);
    // A body is one tile plus its layer offset on each side: a 60 by 80 tile with offsets 8 and 10
    // gives 76 by 100.
    body->fSetSize(W + 2.0f * OX, H + 2.0f * OY);
    body->fCalculateHotSpot(KETEC::HOT_CENTER);
  }
  KC_SPRITE* faces = add(tileSheet);
  if (tileSheet != nullptr) {
    // The faces sprite is one cell of the sheet's 9 by 6 grid, the same grid the bodies are cut
    // from.
    faces->fSetSize(tileSheet->fGetWidth() / 9.0f, tileSheet->fGetHeight() / 6.0f);
    faces->fCalculateHotSpot(KETEC::HOT_CENTER);
  }
  for (const char* icon : {"Time_icon.png", "Step_icon.png", "Special_icon.png", "Money_icon.png"}) {
    add(fTake(p.images, std::string(res_gamescreen) + icon));
  }
  for (const char* slot : {"Skill_01_small.png", "Bonus_01_small.png"}) {
    KS_TEXTURE* texture = fTake(p.images, std::string(res_game_gui) + slot);
    KC_SPRITE* button = add(texture);
    button->fSetFrame(5, 1, 1);
    // Each slot is one fifth of its strip's width, matching its five frames.
    if (texture != nullptr) button->fSetSize(texture->fGetWidth() / 5.0f, static_cast<float>(texture->fGetHeight()));
    button->fCalculateHotSpot(KETEC::HOT_CENTER);
  }
  add(fTake(p.images, std::string(res_game_gui) + "Skill3_s.png"));
  add(fTake(p.images, std::string(res_game_gui) + "Bonus1_2s.png"));
  fLog("layout_chip_width= " + std::to_string(_layout_chip_width));

  // Loads page 1's texts, since p.page was just set to 1.
  fHelpPageTexts();

  static const int kTypes[12] = {4, 14, 14, 4, 41, 40, 39, 38, 37, 36, 35, 34};
  // Tiles go in four columns one tile width apart, starting three widths in from the sheet's left
  // edge, and in three rows two tile heights apart around the hidden sheet's y. Tile 5 lands in
  // column 1, row 1, at x0 + W and y kAbove.
  const float x0 = w / 2.0f - sw / 2.0f + 3.0f * W;
  for (int i = 0; i < 12; ++i) {
    const float x = x0 + static_cast<float>(i % 4) * W;
    const float y = kAbove - 2.0f * H + static_cast<float>(i / 4) * 2.0f * H;
    auto* tile = new MAHJONG_CHIP(faces, KS_VECTOR2(x, y), 0, false, false);
    tile->SetType(kTypes[i]);
    p.tiles.push_back(tile);
  }
}

void MAHJONG_GAME_MANAGER::fHelpPageTexts() {
  HELP_PANEL_DATA& p = helpPanel;
  const HELP_PAGE& page = fHelpPage(p.page);
  // Header and texts are resolved through Text once per page change, not on every frame.
  p.header = Text(page.header);
  p.texts.clear();
  for (const char* key : page.texts) p.texts.push_back(Text(key));
}

// --- opening ----------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::OpenHelpPanel() {
  helpOpen = true;
  // The sheet slides from wherever it is to the window's middle while the black mask fades in.
  helpPanel.slide.Start(helpPanel.y, fShellWindowSize().y / 2.0f, fade_in_out_time);
  screenFade.Start(blackMask, fade_in_out_time, true);
}

// --- one step ------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdateHelpPanel() {
  HELP_PANEL_DATA& p = helpPanel;
  if (p.slide.active) {
    // The slide yields absolute values; everything is moved by the change since the last frame, so
    // the buttons and tiles keep their places on the sheet.
    const float before = p.slide.Get();
    const float now = p.slide.Update(sfDt);
    const float dy = now - before;
    p.y += dy;
    if (p.sheet != nullptr) p.sheet->fSetPos(p.sheet->fGetPos().x, p.y, 0.0f);
    fMoveButton(p.next, dy);
    fMoveButton(p.previous, dy);
    fMoveButton(p.ok, dy);
    for (MAHJONG_CHIP* tile : p.tiles) tile->SetPos(tile->GetPos().x, tile->GetPos().y + dy);
    return;
  }
  // A slide that finished above the window top means the panel was closed, so the help state ends.
  if (p.y < 0.0f) {
    helpOpen = false;
    return;
  }
  const bool okClicked = p.ok != nullptr && p.ok->fUpdate() == GUI_CLICKED;
  // The sheet slides back to kAbove while the mask fades out; helpOpen stays true until the slide
  // ends.
  if (okClicked || fKeyReleased(kEnter) || fKeyReleased(kEscape)) {
    PlaySound("button_click.ogg");
    p.slide.Start(p.y, kAbove, fade_in_out_time);
    screenFade.Start(blackMask, fade_in_out_time, false);
    return;
  }
  // Only the buttons drawn are polled, so a hidden one never takes a click.
  const bool nextClicked = p.page <= 3 && p.next != nullptr && p.next->fUpdate() == GUI_CLICKED;
  const bool previousClicked = p.page > 1 && p.previous != nullptr && p.previous->fUpdate() == GUI_CLICKED;
  int page = p.page;
  // Pages run from 1 to 4: next goes no further than page 4 and previous no lower than page 1.
  if (nextClicked && page <= 3) {
    PlaySound("button_click.ogg");
    ++page;
  } else if (previousClicked && page > 1) {
    PlaySound("button_click.ogg");
    --page;
  }
  // Texts are reloaded only when the page actually changed.
  if (page != p.page) {
    p.page = page;
    fHelpPageTexts();
  }
}

// --- drawing --------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderHelpPanel() {
  HELP_PANEL_DATA& p = helpPanel;
  if (p.sheet == nullptr) return;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  const float w = static_cast<float>(fShellWindowSize().x);
  const float W = static_cast<float>(_layout_chip_width);
  const float H = static_cast<float>(_layout_chip_height);
  RenderBlackMask();
  p.sheet->fRender();
  // The arrows are drawn under the same page conditions under which they are polled.
  if (p.page <= 3 && p.next != nullptr) p.next->fRender();
  if (p.page > 1 && p.previous != nullptr) p.previous->fRender();
  if (p.ok != nullptr) p.ok->fRender();

  const KS_VECTOR2 s = p.sheet->fGetPos();
  const float sw = p.sheet->fGetWidth();
  const float sh = p.sheet->fGetHeight();
  if (boldFont != nullptr) {
    boldFont->fSetColor(consts.golden_color);
    boldFont->fSetHotSpot(KETEC::HOT_CENTER);
    // The header is centred 100 below the sheet's top edge.
    boldFont->Render(w / 2.0f, s.y - sh / 2.0f + 100.0f, p.header.c_str());
  }
  if (regularFont == nullptr) return;
  regularFont->fSetColor(consts.golden_color);
  regularFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
  // The text and picture helpers skip any missing index, so a short page or a failed sprite draws
  // nothing.
  auto text = [this, &p](size_t i, float x, float y) {
    if (i < p.texts.size()) regularFont->Render(x, y, p.texts[i].c_str());
  };
  auto picture = [&p](size_t i, float x, float y) {
    if (i < p.pictures.size()) p.pictures[i]->fRender(x, y, 0.0f, 1.0f, 1.0f);
  };
  switch (p.page) {
    case 1:
      // Tiles are drawn from last to first, so earlier tiles overlap later ones; each uses tile
      // body 1.
      for (auto it = p.tiles.rbegin(); it != p.tiles.rend(); ++it) {
        (*it)->fRender(p.pictures.size() > 1 ? p.pictures[1] : nullptr, false, nullptr);
      }
      // Each row's text starts two tile widths to the right of that row's fourth tile.
      for (size_t row = 0; row < 3 && 4 * row + 3 < p.tiles.size(); ++row) {
        const KS_VECTOR2 last = p.tiles[4 * row + 3]->GetPos();
        text(row, last.x + 2.0f * W, last.y - W / 2.0f);
      }
      break;
    case 2: {
      // Page 2 shows the ring labelled x3, then tile bodies 2 and 3, in rows two tile heights
      // apart, each with one text beside it.
      const float x = s.x - sw / 4.0f;
      float y = s.y - sh / 4.0f + H;
      picture(0, x, y);
      regularFont->fSetColor(consts.money_color);
      regularFont->fSetHotSpot(KETEC::HOT_CENTER);
      regularFont->Render(x, y, "x3");
      regularFont->fSetColor(consts.golden_color);
      regularFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
      text(0, x + H, y - W / 2.0f);
      y += 2.0f * H;
      picture(2, x, y);
      text(1, x + H, y - W / 2.0f);
      y += 2.0f * H;
      picture(3, x, y);
      text(2, x + H, y - W / 2.0f);
      break;
    }
    case 3: {
      const float x = s.x - sw / 4.0f;
      float y = s.y - sh / 4.0f + H + W;
      // d is a quarter of the time icon's height, cut to whole pixels; a 50 high icon gives 12,
      // and the texts are raised by it.
      const float d = p.pictures.size() > 5 ? static_cast<float>(static_cast<int>(p.pictures[5]->fGetHeight() / 4.0f)) : 0.0f;
      picture(5, x, y);
      // The step, special and money icons follow the time icon one tile height apart; four texts
      // sit beside the four icons.
      for (size_t i = 0; i < 3; ++i) {
        text(i, x + H, y - d);
        y += H;
        picture(6 + i, x, y);
      }
      text(3, x + H, y - d);
      break;
    }
    default: {
      // Page 4 draws the skill slot with its small icon over it, then the bonus slot with its icon
      // lower down, at 1.5 times the bonus slot's height below the sheet's centre.
      const float x = s.x - sw / 5.0f;
      float y = s.y - sh / 5.0f;
      text(0, x + H, y - W / 2.0f);
      picture(9, x, y);
      picture(11, x, y);
      y = s.y + 1.5f * (p.pictures.size() > 10 ? p.pictures[10]->fGetHeight() : 0.0f);
      picture(10, x, y);
      picture(12, x, y);
      text(1, x + H, y - W / 2.0f);
      break;
    }
  }
  // The page count is centred 40 above the sheet's bottom edge and reads, for example, "page 3/4"
  // after the translated word.
  regularFont->fSetHotSpot(KETEC::HOT_CENTER);
  const std::u16string line = Text("page") + KOR::TOOLS::STRINGS::fUtf8ToUtf16(" " + std::to_string(p.page) + "/4");
  regularFont->Render(s.x, s.y + sh / 2.0f - 40.0f, line.c_str());
}
