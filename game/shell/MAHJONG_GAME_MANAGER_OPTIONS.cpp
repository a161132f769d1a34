// The options panel and the player's settings: volumes, full screen, the
// custom cursor, the tile-set carousel and the credits sheet.
//
// Sections: building | the carousel | opening | one step | drawing | settings
#include <pugixml.hpp>
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_AUTOCHECKBOX5.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_RENDER.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "service/KC_GAME.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/OptionsRules.h"
#include "shell/ResourceFolders.h"
#include "shell/SLIDER.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "sound/MAHJONG_MUSIC.h"
#include "sound/MAHJONG_SOUNDS.h"
#include "text/KorUtf.h"

using namespace KOR;

namespace {

// Key codes for Enter and Escape, matching their ASCII values.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
// Previews not in a carousel slot are moved to this far-off coordinate.
constexpr float kParked = -9000.0f;
// Previews off the current set are drawn at 0.8; the current one is drawn at 1.0.
constexpr float kPreviewScale = 0.8f;

// Adds only non-null textures to the list that FreeOptionsPanel later frees. A null result is
// still returned to the caller.
KS_TEXTURE* fTake(std::vector<KS_TEXTURE*>& images, const std::string& name) {
  KS_TEXTURE* texture = fShellImage(name);
  if (texture != nullptr) images.push_back(texture);
  return texture;
}

bool fKeyReleased(int key) { return kcINPUT != nullptr && kcINPUT->fKeyUp(key); }

// These helpers shift an item vertically by dy, keep x, and ignore null items.
void fMoveSprite(KC_SPRITE* sprite, float dy) {
  if (sprite == nullptr) return;
  const KS_VECTOR2 at = sprite->fGetPos();
  sprite->fSetPos(at.x, at.y + dy, 0.0f);
}

void fMoveButton(KC_AUTOBUTTON5* button, float dy) {
  if (button == nullptr) return;
  const KS_VECTOR2 at = button->fGetPos();
  button->fSetPos(at.x, at.y + dy);
}

void fMoveBox(KC_AUTOCHECKBOX5* box, float dy) {
  if (box == nullptr) return;
  const KS_VECTOR2 at = box->fGetPos();
  box->fSetPos(at.x, at.y + dy);
}

void fMoveSlider(SLIDER* slider, float dy) {
  if (slider == nullptr) return;
  const KS_VECTOR2 at = slider->fGetPos();
  slider->fSetPos(at.x, at.y + dy);
}

// The test runs the button's fUpdate. With the early returns in UpdateOptionsPanel, buttons after
// a clicked one are not updated in that frame.
bool fClicked(KC_AUTOBUTTON5* button) { return button != nullptr && button->fUpdate() == GUI_CLICKED; }

}  // namespace

// --- building ---------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::FreeOptionsPanel() {
  // Deletes every owned object and frees every collected texture, then resets the struct. The
  // pointers become null and the lists empty, so a second call deletes nothing.
  OPTIONS_PANEL_DATA& o = optionsPanel;
  delete o.panel;
  delete o.ok;
  delete o.creditsButton;
  delete o.fullScreenBox;
  delete o.cursorBox;
  delete o.soundSlider;
  delete o.musicSlider;
  delete o.leftArrow;
  delete o.rightArrow;
  delete o.creditsSheet;
  delete o.creditsOk;
  for (KC_SPRITE* preview : o.previews) delete preview;
  for (KS_TEXTURE* texture : o.images) fShellFreeImage(texture);
  o = OPTIONS_PANEL_DATA();
}

void MAHJONG_GAME_MANAGER::LoadOptionsPanel() {
  // Freeing first lets the panel be rebuilt any number of times.
  FreeOptionsPanel();
  OPTIONS_PANEL_DATA& o = optionsPanel;
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);

  o.panel = new KC_SPRITE(fTake(o.images, std::string(res_options) + "OptionsPanel_back.png"));
  o.panel->fSetPos(w / 2.0f, h / 2.0f, 0.0f);
  // o.y follows the panel's centre. UpdateOptionsPanel treats o.y < 0 as the panel having closed.
  o.y = h / 2.0f;
  o.ok = new KC_AUTOBUTTON5(fTake(o.images, std::string(res_msgbox) + "Ok_middle.png"), nullptr, UI_CIRCLE, 0.0f, 0.0f);
  o.ok->fSetPos(w / 2.0f, h / 2.0f + 285.0f);

  // The slider pictures may lie in a folder of their own beside the packs.
  if (kcGAME != nullptr) kcGAME->fResOpen("data/surfaces/options", nullptr);
  KS_TEXTURE* bar = fTake(o.images, std::string(res_options) + "sound_slider.png");
  KS_TEXTURE* runner = fTake(o.images, std::string(res_options) + "Runner_button.png");
  // Both sliders share one bar and runner texture, and each texture is kept in o.images once.
  o.soundSlider = new SLIDER(bar, runner);
  o.soundSlider->fSetPos(w / 2.0f + 35.0f, h / 2.0f - 145.0f);
  o.musicSlider = new SLIDER(bar, runner);
  o.musicSlider->fSetPos(w / 2.0f + 35.0f, h / 2.0f - 105.0f);
  // Volumes are stored as fractions. Example: 0.5 becomes 50 percent.
  if (player != nullptr) {
    o.soundSlider->fSetPercent(player->soundVolume * 100.0f);
    o.musicSlider->fSetPercent(player->musicVolume * 100.0f);
  }

  KS_TEXTURE* creditsImage = fTake(o.images, std::string(res_options) + "Credits_button.png");
  o.creditsButton = new KC_AUTOBUTTON5(creditsImage, nullptr, UI_RECTANGLE, 0.0f, 0.0f);
  o.creditsButton->fSetPos(w / 2.0f + 125.0f, h / 2.0f + 195.0f);
  KS_TEXTURE* box = fTake(o.images, std::string(res_options) + "Options_button.png");
  o.fullScreenBox = new KC_AUTOCHECKBOX5(box);
  o.fullScreenBox->fSetPos(w / 2.0f + 126.0f, h / 2.0f - 60.0f);
  // Both check boxes use the same texture.
  o.cursorBox = new KC_AUTOCHECKBOX5(box);
  o.cursorBox->fSetPos(w / 2.0f + 126.0f, h / 2.0f - 10.0f);
  o.rightArrow = new KC_AUTOBUTTON5(fTake(o.images, std::string(res_btns_small) + "RightPoint_smoll.png"), nullptr,
                                    UI_CIRCLE, 0.0f, 0.0f);
  o.rightArrow->fSetPos(w / 2.0f + 210.0f, h / 2.0f + 105.0f);
  o.leftArrow = new KC_AUTOBUTTON5(fTake(o.images, std::string(res_btns_small) + "LeftPoint_smoll.png"), nullptr,
                                   UI_CIRCLE, 0.0f, 0.0f);
  o.leftArrow->fSetPos(w / 2.0f - 210.0f, h / 2.0f + 105.0f);

  const pugi::xml_document* sets =
      kcRESOUCES != nullptr ? kcRESOUCES->fSubscribeXmlDocument(std::string(res_config) + "tiles.xml") : nullptr;
  if (sets != nullptr) {
    // A <set> gets a preview only if its options_btn is non-empty and loads as something other
    // than the renderer's default texture. previews and setNames grow together, so one index
    // serves both.
    for (pugi::xml_node set : sets->child("tiles").children("set")) {
      const char* picture = set.attribute("options_btn").as_string();
      if (*picture == '\0') continue;
      KS_TEXTURE* texture = fTake(o.images, picture);
      if (texture == nullptr || (kcRENDER != nullptr && texture == kcRENDER->fGetDefaultTexture())) continue;
      auto* preview = new KC_SPRITE(texture);
      // Previews start off to the side until fOptions_SetCurrentTileset places them.
      preview->fSetPos(kParked, -kParked, 0.0f);
      preview->fSetScale(kPreviewScale, kPreviewScale, 1.0f);
      o.previews.push_back(preview);
      o.setNames.emplace_back(set.attribute("name").as_string());
    }
    // The tiles document is released once the list has been read.
    kcRESOUCES->fUnscribeXmlDocument(sets);
  }
  const int count = static_cast<int>(o.previews.size());
  o.current = fTileSetIndexOfName(player != nullptr ? player->tileSet : std::string(), count);
  fOptions_SetCurrentTileset(o.current);
  // The panel is built at the centre, then shifted by panel_slide_offset. OpenOptionsPanel slides
  // it back to the centre from there.
  fMoveOptionsPanel(static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset));
  o.tileSetChanged = false;
}

// Moves the panel and everything on it by dy (the credits sheet has its own place).
void MAHJONG_GAME_MANAGER::fMoveOptionsPanel(float dy) {
  OPTIONS_PANEL_DATA& o = optionsPanel;
  // o.y moves with the panel so it always equals the panel's y.
  o.y += dy;
  fMoveSprite(o.panel, dy);
  fMoveButton(o.creditsButton, dy);
  fMoveBox(o.fullScreenBox, dy);
  fMoveBox(o.cursorBox, dy);
  fMoveSlider(o.soundSlider, dy);
  fMoveSlider(o.musicSlider, dy);
  fMoveButton(o.ok, dy);
  // Parked previews move too, keeping their offsets.
  for (KC_SPRITE* preview : o.previews) fMoveSprite(preview, dy);
  fMoveButton(o.rightArrow, dy);
  fMoveButton(o.leftArrow, dy);
}

// --- the carousel -------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::fOptions_SetCurrentTileset(int index) {
  OPTIONS_PANEL_DATA& o = optionsPanel;
  const int count = static_cast<int>(o.previews.size());
  // With no previews, or with either arrow missing, the carousel is left unchanged.
  if (count == 0 || o.leftArrow == nullptr || o.rightArrow == nullptr) return;
  o.current = fWrapTileSetIndex(index, count);
  // Every preview is first parked and shrunk. Only the slots from fCarouselSlots are then placed,
  // and the rest stay parked.
  for (KC_SPRITE* preview : o.previews) {
    preview->fSetScale(kPreviewScale, kPreviewScale, 1.0f);
    preview->fSetPos(kParked, kParked, 0.0f);
  }
  const KS_VECTOR2 left = o.leftArrow->fGetPos();
  const KS_VECTOR2 right = o.rightArrow->fGetPos();
  // Previews are centred between the arrows, on the arrows' y truncated to a whole pixel.
  const float x = left.x + (right.x - left.x) / 2.0f;
  const float y = static_cast<float>(static_cast<int>(left.y));
  for (const CAROUSEL_SLOT& slot : fCarouselSlots(count, o.current)) {
    o.previews[slot.index]->fSetPos(x + slot.dx, y, 0.0f);
  }
  // The current set is drawn at full size.
  o.previews[o.current]->fSetScale(1.0f, 1.0f, 1.0f);
}

// --- opening ---------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::OpenOptionsPanel() {
  // The panel slides from its current y to the window centre while darkBack fades in over the same
  // time.
  optionsPanel.slide.Start(optionsPanel.y, fShellWindowSize().y / 2.0f, fade_in_out_time);
  screenFade.Start(darkBack, fade_in_out_time, true);
  optionsOpen = true;
}

// --- one step -----------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdateOptionsPanel() {
  OPTIONS_PANEL_DATA& o = optionsPanel;
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);

  // While the credits are up, only the credits sheet is updated and the panel stays still.
  if (o.creditsShowing) {
    // The slide gives positions, so the sheet and its OK button are moved by the change since the
    // last frame.
    if (o.slide.active) {
      const float before = o.slide.Get();
      const float now = o.slide.Update(sfDt);
      fMoveSprite(o.creditsSheet, now - before);
      fMoveButton(o.creditsOk, now - before);
    } else if (o.creditsSheet == nullptr || o.creditsSheet->fGetPos().y < 0.0f) {
      o.creditsShowing = false;
    } else if (fClicked(o.creditsOk)) {
      PlaySound("button_click.ogg");
      // Closing sends the sheet back up to -300 and fades the black mask out.
      o.slide.Start(o.creditsSheet->fGetPos().y, -300.0f, fade_in_out_time);
      screenFade.Start(blackMask, fade_in_out_time, false);
    }
    return;
  }

  // The panel slide is applied as a change since the last frame, the same way as the credits
  // slide.
  if (o.slide.active) {
    const float before = o.slide.Get();
    const float now = o.slide.Update(sfDt);
    fMoveOptionsPanel(now - before);
    return;
  }
  // Once the closing slide has left o.y at -300, the panel counts as closed.
  if (o.y < 0.0f) {
    optionsOpen = false;
    return;
  }

  const bool ok = fClicked(o.ok);
  // OK, Enter and Escape all confirm and save in the same way.
  if (ok || fKeyReleased(kEnter) || fKeyReleased(kEscape)) {
    PlaySound("button_click.ogg");
    if (player != nullptr) {
      const std::string before = player->tileSet;
      // The set is stored as the 1-based position. Example: current 1 saves "2".
      if (!o.setNames.empty()) player->tileSet = std::to_string(o.current + 1);
      player->customCursor = o.cursorBox != nullptr && o.cursorBox->fIsChecked();
      // A changed set during a game starts the board hiding and flags tileSetChanged.
      if (currentScreen == GAME_SCREEN && player->tileSet != before) {
        fBoardStartHide();
        o.tileSetChanged = true;
      }
      if (o.soundSlider != nullptr) player->soundVolume = fVolumeFromPercent(o.soundSlider->fGetPercent());
      if (o.musicSlider != nullptr) player->musicVolume = fVolumeFromPercent(o.musicSlider->fGetPercent());
      player->fullScreen = o.fullScreenBox != nullptr && o.fullScreenBox->fIsChecked();
      // The profile is saved before SetUpSettings applies the same values.
      SavePlayer();
    }
    SetUpSettings();
    screenFade.Start(darkBack, fade_in_out_time, false);
    // The panel slides up to -300; the check on o.y < 0 then closes it.
    o.slide.Start(o.y, -300.0f, fade_in_out_time);
    fLeftPanelOptionsDone();
    return;
  }

  // Slider moves are heard at once. The sound volume changes and a click plays as a sample, but
  // nothing is saved until OK.
  if (o.soundSlider != nullptr && o.soundSlider->fUpdate() == 1) {
    if (sounds != nullptr) sounds->SetVolume(o.soundSlider->fGetPercent() / 100.0f);
    PlaySound("button_click.ogg");
  }
  // Music volume follows its slider only when MUSIC is on and a music object exists.
  if (o.musicSlider != nullptr && o.musicSlider->fUpdate() == 1 && MAHJONG_CONSTS::GetInstance().MUSIC &&
      music != nullptr) {
    music->SetVolume(o.musicSlider->fGetPercent() / 100.0f);
  }
  if (fClicked(o.creditsButton)) {
    PlaySound("button_click.ogg");
    // The sheet is created once and reset to y -300 each time it opens.
    if (o.creditsSheet == nullptr) o.creditsSheet = new KC_SPRITE(fTake(o.images, std::string(res_surfaces) + "Credits_back.png"));
    o.creditsSheet->fSetPos(w / 2.0f, -300.0f, 0.0f);
    if (o.creditsOk == nullptr) {
      o.creditsOk = new KC_AUTOBUTTON5(fTake(o.images, std::string(res_msgbox) + "Ok_middle.png"), nullptr, UI_CIRCLE,
                                       0.0f, 0.0f);
    }
    // The OK button sits at the sheet's start height plus 290 and 420 left of centre, so it moves
    // with the sheet during the slide.
    o.creditsOk->fSetPos(w / 2.0f - 420.0f, -300.0f + 290.0f);
    // The sheet slides from -300 to the window centre while the black mask fades in.
    o.slide.Start(-300.0f, h / 2.0f, fade_in_out_time);
    screenFade.Start(blackMask, fade_in_out_time, true);
    o.creditsShowing = true;
    return;
  }
  // Check-box clicks only play a sound; their state is read when OK is pressed.
  if (o.cursorBox != nullptr && o.cursorBox->fUpdate() == GUI_CLICKED) PlaySound("button_click.ogg");
  if (o.fullScreenBox != nullptr && o.fullScreenBox->fUpdate() == GUI_CLICKED) PlaySound("button_click.ogg");
  // Arrows step by one, and fOptions_SetCurrentTileset wraps past either end.
  if (fClicked(o.rightArrow)) {
    fOptions_SetCurrentTileset(o.current + 1);
  } else if (fClicked(o.leftArrow)) {
    fOptions_SetCurrentTileset(o.current - 1);
  }
}

// --- drawing ---------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderOptionsPanel() {
  OPTIONS_PANEL_DATA& o = optionsPanel;
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  // darkBack is drawn only when the top byte of its first colour, its alpha, is non-zero. Example:
  // 0x00FFFFFF is skipped.
  if (darkBack != nullptr && (darkBack->fGetColor(0) >> 24) != 0) darkBack->fRender();
  if (o.panel != nullptr) o.panel->fRender();
  if (o.ok != nullptr) o.ok->fRender();
  if (o.soundSlider != nullptr) o.soundSlider->fRender();
  if (o.musicSlider != nullptr) o.musicSlider->fRender();
  if (o.creditsButton != nullptr) o.creditsButton->fRender();
  if (o.cursorBox != nullptr) o.cursorBox->fRender();
  if (o.fullScreenBox != nullptr) o.fullScreenBox->fRender();
  // Every preview is drawn, including parked ones.
  for (KC_SPRITE* preview : o.previews) preview->fRender();
  // Arrows only where there is something to turn to.
  if (o.previews.size() > 1) {
    if (o.rightArrow != nullptr) o.rightArrow->fRender();
    if (o.leftArrow != nullptr) o.leftArrow->fRender();
  }

  // The fonts are set back to gold on each frame.
  if (boldFont != nullptr) boldFont->fSetColor(consts.golden_color);
  if (regularFont != nullptr) regularFont->fSetColor(consts.golden_color);
  // Labels follow the panel sprite, or w / 2 and o.y when there is no sprite.
  const KS_VECTOR2 panel = o.panel != nullptr ? o.panel->fGetPos() : KS_VECTOR2(w / 2.0f, o.y);
  if (boldFont != nullptr) boldFont->Render(panel.x, panel.y - 225.0f, Text("options").c_str());
  if (regularFont != nullptr) {
    // Labels are anchored top-left at a fixed x beside each control's y. The hot spot is then set
    // back to centre for the other text.
    regularFont->fSetHotSpot(KETEC::HOT_TOP_LEFT);
    const float labelX = w / 2.0f - 160.0f;
    if (o.soundSlider != nullptr) regularFont->Render(labelX, o.soundSlider->fGetPos().y, Text("sound").c_str());
    if (o.musicSlider != nullptr) regularFont->Render(labelX, o.musicSlider->fGetPos().y, Text("music").c_str());
    if (o.fullScreenBox != nullptr) regularFont->Render(labelX, o.fullScreenBox->fGetPos().y, Text("fullscr").c_str());
    if (o.cursorBox != nullptr) regularFont->Render(labelX, o.cursorBox->fGetPos().y, Text("customcursor").c_str());
    regularFont->fSetHotSpot(KETEC::HOT_CENTER);
  }
  if (boldFont != nullptr && !o.previews.empty()) boldFont->Render(panel.x, panel.y + 50.0f, Text("fronts").c_str());
  if (regularFont != nullptr && o.creditsButton != nullptr) {
    const KS_VECTOR2 at = o.creditsButton->fGetPos();
    regularFont->Render(at.x, at.y, Text("credits").c_str());
  }

  if (!o.creditsShowing) return;
  // The credits are drawn over the finished panel, behind the black mask.
  RenderBlackMask();
  if (o.creditsSheet != nullptr) o.creditsSheet->fRender();
  if (o.creditsOk != nullptr) o.creditsOk->fRender();
  for (KC_FONT* font : {regularFont, boldFont, strokeFont}) {
    if (font != nullptr) font->fSetHotSpot(KETEC::HOT_CENTER);
  }
  // Company lines, drawn in the stroke font, are white.
  if (strokeFont != nullptr) strokeFont->fSetColor(0xFFFFFFFFu);
  if (o.creditsSheet == nullptr) return;
  // Lines start from the sheet's top edge.
  float y = o.creditsSheet->fGetPos().y - o.creditsSheet->fGetHeight() / 2.0f;
  // A plain line sits 24 below the previous one and other kinds sit 40 below. After a bold line y
  // is truncated and given +7; after a company line it is given -7. Example from top 100: plain
  // 124, bold 164, plain int(188)+7=195, company 235, then plain 235+24-7=252.
  for (size_t i = 0; i < credits.size(); ++i) {
    const int kind = credits[i].first;
    const float t = y + (kind == 1 ? 24.0f : 40.0f);
    if (i == 0) {
      y = t;
    } else {
      const int previous = credits[i - 1].first;
      y = previous == 2 ? static_cast<float>(static_cast<int>(t)) + 7.0f : t;
      if (previous == 3) y -= 7.0f;
    }
    // A line of unknown kind is not drawn, but it still takes up its spacing.
    KC_FONT* font = kind == 1 ? regularFont : kind == 2 ? boldFont : kind == 3 ? strokeFont : nullptr;
    if (font != nullptr) font->Render(w / 2.0f, y, credits[i].second.c_str());
  }
}

// --- settings ------------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::SetUpSettings() {
  // Without a player nothing is applied.
  if (player == nullptr) return;
  OPTIONS_PANEL_DATA& o = optionsPanel;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();

  // A set the tile list no longer has would ask the loader for a missing
  // picture at every level start.
  if (!o.setNames.empty()) {
    bool known = false;
    bool hasDefault = false;
    for (const std::string& name : o.setNames) {
      known = known || name == player->tileSet;
      // Set "2" is the preferred fallback; without it the first listed set is used.
      hasDefault = hasDefault || name == "2";
    }
    if (!known) {
      const std::string fallback = hasDefault ? "2" : o.setNames[0];
      fLog("tile set \"" + player->tileSet + "\" is not in tiles.xml: set " + fallback + " is used");
      player->tileSet = fallback;
    }
    // The carousel is moved to the checked set.
    fOptions_SetCurrentTileset(fTileSetIndexOfName(player->tileSet, static_cast<int>(o.setNames.size())));
  }

  // The custom cursor hides the system cursor, and the check box is set to match.
  if (player->customCursor) {
    if (kcGAME != nullptr) kcGAME->fCursorHide();
    if (o.cursorBox != nullptr) o.cursorBox->fSetState(KETEC::BTN_SELECTED);
  } else {
    if (kcGAME != nullptr) kcGAME->fCursorShow();
    if (o.cursorBox != nullptr) o.cursorBox->fSetState(KETEC::BTN_NORMAL);
  }

  if (sounds != nullptr) sounds->SetVolume(player->soundVolume);
  if (o.soundSlider != nullptr) o.soundSlider->fSetPercent(fPercentFromVolume(player->soundVolume));
  // Music volume is applied only when MUSIC is on.
  if (consts.MUSIC && music != nullptr) music->SetVolume(player->musicVolume);
  if (o.musicSlider != nullptr) o.musicSlider->fSetPercent(fPercentFromVolume(player->musicVolume));

  if (kcGAME != nullptr) {
    kcGAME->desktopResolution = true;
    const KS_POINT desktop = kcGAME->systemResolution;
    bool wanted = player->fullScreen;
    // The player's full-screen choice is kept in the profile even when the window is kept here.
    if (wanted && !fFullScreenPossible(desktop.x, desktop.y)) {
      fLog("full screen: the desktop's size is unknown; the game stays in its window");
      wanted = false;
    }
    // The mode changes only when the renderer's state differs. On entering full screen the mouse
    // goes to the desktop centre, using integer halves. Example: 1366x768 gives 683, 384.
    if (kcRENDER != nullptr && kcRENDER->fIsFullScreen() != wanted) {
      kcGAME->fResolutionChange(kcGAME->resolution.x, kcGAME->resolution.y, wanted);
      if (wanted) kcGAME->fSetMousePos(static_cast<float>(desktop.x / 2), static_cast<float>(desktop.y / 2));
    }
    // Bars are cleared and then chosen by fFullScreenBars only in full screen; in a window they
    // keep their earlier values.
    if (wanted) {
      sideBars = false;
      topBars = false;
      const FULL_SCREEN_BARS bars = fFullScreenBars(desktop.x, desktop.y, kcGAME->resolution.x, kcGAME->resolution.y);
      topBars = bars == FULL_SCREEN_BARS::top;
      sideBars = bars == FULL_SCREEN_BARS::side;
    }
  }
  // The box shows the player's saved choice, even when the game stayed in its window.
  if (o.fullScreenBox != nullptr) {
    o.fullScreenBox->fSetState(player->fullScreen ? KETEC::BTN_SELECTED : KETEC::BTN_NORMAL);
  }
}
