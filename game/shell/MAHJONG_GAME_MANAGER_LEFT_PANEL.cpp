// The left panel beside the pack, level and trophy screens: money, rank and
// experience, the Career, Trophies, Options, Help and Back buttons, and the
// counting of won money and experience into the shown totals.
//
// Sections: building | one step | drawing
#include <string>

#include "core/KorGlobals.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/ResourceFolders.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"

using namespace KOR;

namespace {

// Loads a shell image and records it in the panel's list only when the load returned a texture.
// FreeLeftPanel then hands each recorded texture back exactly once. A null result is still
// returned to the caller.
KS_TEXTURE* fTake(std::vector<KS_TEXTURE*>& images, const std::string& name) {
  KS_TEXTURE* texture = fShellImage(name);
  if (texture != nullptr) images.push_back(texture);
  return texture;
}

// Positions the sprite at z 0 and does nothing for a null sprite, so a piece that failed to build
// can be placed without a check.
void fPlace(KC_SPRITE* sprite, float x, float y) {
  if (sprite != nullptr) sprite->fSetPos(x, y, 0.0f);
}

// The three arrays share index i: the picture, the label key passed to Text, and the y of button
// i. UpdateLeftPanel reads clicks through the LEFT_PANEL_DATA indices, so this order must agree
// with kCareer, kTrophies, kOptions and kHelp.
constexpr const char* kButtonImages[4] = {"MainMenu_CareerButton.png", "MainMenu_TrophiesButton.png",
                                          "MainMenu_OptionsButton.png", "MainMenu_HelpButton.png"};
constexpr const char* kButtonLabels[4] = {"career", "trophies", "options", "help"};
// Consecutive buttons stand 68 pixels apart, all at the same x.
constexpr float kButtonY[4] = {373.0f, 441.0f, 509.0f, 577.0f};

}  // namespace

// --- building ------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::FreeLeftPanel() {
  // Sprites and buttons are deleted before the textures they show are freed.
  LEFT_PANEL_DATA& l = leftPanel;
  for (KC_SPRITE* sprite :
       {l.background, l.buttonBack, l.upLayer, l.experienceBack, l.experienceBar, l.moneyBack, l.glow}) {
    delete sprite;
  }
  // The button is taken by reference so its slot is nulled in the same pass. The null slot lets
  // LoadLeftPanel rebuild that button.
  for (KC_AUTOBUTTON5*& button : l.buttons) {
    delete button;
    button = nullptr;
  }
  delete l.back;
  // Clearing the list keeps a second FreeLeftPanel call from freeing the same textures again.
  for (KS_TEXTURE* texture : l.images) fShellFreeImage(texture);
  l.images.clear();
  // The reset pointers make the null checks in LoadLeftPanel create these sprites anew.
  l.background = l.buttonBack = l.upLayer = l.experienceBack = l.experienceBar = l.moneyBack = l.glow = nullptr;
  l.back = nullptr;
}

// Each call builds only the pieces still missing but places every piece again, starting from x = P
// (the panel_slide_offset constant). Calling it a second time therefore also undoes any slide the
// panel has made.
void MAHJONG_GAME_MANAGER::LoadLeftPanel() {
  LEFT_PANEL_DATA& l = leftPanel;
  const float h = static_cast<float>(fShellWindowSize().y);
  const float P = static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset);
  // Skips a sprite that already exists, so a second load reuses it along with its texture.
  auto sprite = [&l](KC_SPRITE*& made, const char* folder, const char* name, int hotSpot) {
    if (made != nullptr) return;
    made = new KC_SPRITE(fTake(l.images, std::string(folder) + name));
    made->fCalculateHotSpot(hotSpot);
  };
  sprite(l.background, res_leftpanel_surf, "MainMenu_back.png", KETEC::HOT_LEFT_CENTER);
  sprite(l.buttonBack, res_leftpanel_surf, "MainMenu_ButtonBack.png", KETEC::HOT_LEFT_CENTER);
  sprite(l.upLayer, res_leftpanel_surf, "MainMenu_UpLayer.png", KETEC::HOT_LEFT_CENTER);
  sprite(l.experienceBack, res_leftpanel_surf, "Experience_back.png", KETEC::HOT_CENTER);
  // Read before the bar is built, so only a newly made bar is emptied. An existing bar keeps the
  // fraction the rank check gave it.
  const bool newBar = l.experienceBar == nullptr;
  sprite(l.experienceBar, res_leftpanel_surf, "Experience_color.png", KETEC::HOT_CENTER);
  sprite(l.moneyBack, res_leftpanel_surf, "Money_back.png", KETEC::HOT_CENTER);
  sprite(l.glow, res_leftpanel, "Glow.png", KETEC::HOT_CENTER);
  for (int i = 0; i < 4; ++i) {
    if (l.buttons[i] == nullptr) {
      l.buttons[i] = new KC_AUTOBUTTON5(fTake(l.images, std::string(res_leftpanel) + kButtonImages[i]), nullptr,
                                        UI_RECTANGLE, 0.0f, 0.0f);
    }
    l.buttons[i]->fSetPos(P + 110.0f, kButtonY[i]);
  }
  if (l.back == nullptr) {
    l.back = new KC_AUTOBUTTON5(fTake(l.images, std::string(res_leftpanel) + "Back_button.png"), nullptr, UI_CIRCLE,
                                0.0f, 0.0f);
  }
  l.back->fSetPos(P + 145.0f, 45.0f);
  // The background's hot spot is its left centre, so it is centred on half the window height.
  fPlace(l.background, P - 2.0f, h / 2.0f);
  fPlace(l.buttonBack, P, 475.0f);
  fPlace(l.upLayer, P - 2.0f, 475.0f);
  fPlace(l.experienceBack, P + 110.0f, 140.0f);
  fPlace(l.experienceBar, P + 110.0f, 162.0f);
  fPlace(l.moneyBack, P + 110.0f, 235.0f);
  // Empty until the rank check measures the player's way to the next rank.
  if (newBar) fSetExperienceBar(0.0f);
  // l.x tracks the background's x and moves with it in fMoveLeftPanel. UpdateLeftPanel tests l.x +
  // 2 against 0 to tell that the panel has slid out.
  l.x = P - 2.0f;
}

// Moves the panel and its buttons by dx. The glow is left out because RenderLeftPanel draws it at
// the marked button's position every frame.
void MAHJONG_GAME_MANAGER::fMoveLeftPanel(float dx) {
  LEFT_PANEL_DATA& l = leftPanel;
  l.x += dx;
  for (KC_SPRITE* sprite : {l.background, l.buttonBack, l.upLayer, l.experienceBack, l.experienceBar, l.moneyBack}) {
    if (sprite == nullptr) continue;
    const KS_VECTOR2 at = sprite->fGetPos();
    sprite->fSetPos(at.x + dx, at.y, 0.0f);
  }
  for (KC_AUTOBUTTON5* button : {l.buttons[0], l.buttons[1], l.buttons[2], l.buttons[3], l.back}) {
    if (button == nullptr) continue;
    const KS_VECTOR2 at = button->fGetPos();
    button->fSetPos(at.x + dx, at.y);
  }
}

// Indices outside 0..3 are ignored. Options and Help get the selected look but do not become
// selectedButton, so the glow and the remembered mark stay on Career or Trophies.
void MAHJONG_GAME_MANAGER::SelectBtn(int button) {
  if (button < 0 || button > 3) return;
  if (leftPanel.buttons[button] != nullptr) leftPanel.buttons[button]->fSelect();
  if (button == LEFT_PANEL_DATA::kCareer || button == LEFT_PANEL_DATA::kTrophies) leftPanel.selectedButton = button;
}

void MAHJONG_GAME_MANAGER::UnSelectBtns() {
  for (KC_AUTOBUTTON5* button : leftPanel.buttons) {
    if (button != nullptr) button->fUnSelect();
  }
}

void MAHJONG_GAME_MANAGER::fLeftPanelOptionsDone() {
  KC_AUTOBUTTON5* options = leftPanel.buttons[LEFT_PANEL_DATA::kOptions];
  if (options != nullptr) options->fUnSelect();
}

// Shows the left part of the bar texture in proportion to fraction, clamped to 0..1 (-0.3 shows
// nothing, 1.7 shows the whole bar). With a 200-pixel texture and 0.25, the bar shows the first
// quarter of the texels at 50 pixels wide.
void MAHJONG_GAME_MANAGER::fSetExperienceBar(float fraction) {
  KC_SPRITE* bar = leftPanel.experienceBar;
  if (bar == nullptr) return;
  fraction = fraction < 0.0f ? 0.0f : fraction > 1.0f ? 1.0f : fraction;
  const float width = static_cast<float>(bar->fGetTextureWidth());
  const float height = static_cast<float>(bar->fGetTextureHeight());
  const KS_VECTOR2 at = bar->fGetPos();
  bar->fSetTexelCoord(0.0f, 0.0f, fraction, 1.0f);
  bar->fSetSize(width * fraction, height);
  // The bar keeps its left end where the full bar's left end is.
  bar->fCalculateHotSpot(KETEC::HOT_LEFT_CENTER, width / 2.0f, 0.0f);
  // Re-applies the anchor read before the resize, so the changed hot spot takes effect at the same
  // position.
  bar->fSetPos(at.x, at.y, 0.0f);
}

// --- one step --------------------------------------------------------------------------------------

int MAHJONG_GAME_MANAGER::UpdateLeftPanel() {
  // Every path returns 0.
  LEFT_PANEL_DATA& l = leftPanel;
  // The column, the counting and the rank flash wait while a box shows.
  if (generalBox != nullptr && generalBox->IsShowing()) return 0;
  // The flash lasts rankFlashTime and then switches itself off. RenderLeftPanel uses timer /
  // rankFlashTime for the title's fade and growth.
  if (l.rankFlash) {
    l.rankFlashTimer += sfDt;
    if (l.rankFlashTimer > rankFlashTime) {
      l.rankFlashTimer = 0.0f;
      l.rankFlash = false;
    }
  }
  // When Advance reports progress, the money sound plays only if money changed, then the rank and
  // the trophies are checked again.
  bool moneyMoved = false;
  if (counting.Advance(sfDt, &moneyMoved)) {
    if (moneyMoved) PlaySound("money.ogg");
    CheckRankAndXP(true);
    CheckTrophies(47);
  }
  // The panel moves by the change between successive slide values, so it follows the slide from
  // wherever it stands. No button is polled while it slides.
  if (l.slide.active) {
    const float before = l.slide.Get();
    const float now = l.slide.Update(sfDt);
    fMoveLeftPanel(now - before);
    return 0;
  }
  // Slid out for another screen (Back to the title, a level chosen).
  if (l.x + 2.0f < 0.0f && requestedScreen != currentScreen) {
    SwitchTonewGameState();
    return 0;
  }
  // The selection mark follows the screen (entering the pack screen marks
  // Career). A selected button takes no clicks, so on the level page Career
  // stays active: there it leads back to the packs.
  KC_AUTOBUTTON5* marked = l.buttons[l.selectedButton];
  if (currentScreen == PACK_SCREEN) {
    if (requestedScreen == currentScreen && marked != nullptr && marked->fGetState() == KETEC::BTN_SELECTED) marked->fUnSelect();
  } else if (marked != nullptr && marked->fGetState() != KETEC::BTN_SELECTED) {
    UnSelectBtns();
    SelectBtn(l.selectedButton);
  }

  // Each button is polled once per step, before any click is handled.
  int polled[4] = {};
  for (int i = 0; i < 4; ++i) polled[i] = l.buttons[i] != nullptr ? l.buttons[i]->fUpdate() : 0;
  const int backPoll = l.back != nullptr ? l.back->fUpdate() : 0;
  bool leaving = false;
  // A selected Career button takes no clicks, so this fires only on screens where Career is not
  // marked.
  if (polled[LEFT_PANEL_DATA::kCareer] == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    UnSelectBtns();
    SelectBtn(LEFT_PANEL_DATA::kCareer);
    requestedScreen = PACKS_SCREEN;
    leaving = true;
  }
  if (polled[LEFT_PANEL_DATA::kHelp] == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    OpenHelpPanel();
  }
  // LoadTrophies runs even when the trophies screen is already showing; in that case nothing is
  // requested and the panel stays.
  if (polled[LEFT_PANEL_DATA::kTrophies] == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    LoadTrophies();
    if (currentScreen == TROPHIES_SCREEN) return 0;
    if (regularFont != nullptr) regularFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
    UnSelectBtns();
    SelectBtn(LEFT_PANEL_DATA::kTrophies);
    trophyShelf.page = 1;
    requestedScreen = TROPHIES_SCREEN;
    leaving = true;
  }
  // Returns at once, so a Back click in the same step is dropped and the content does not slide
  // away.
  if (polled[LEFT_PANEL_DATA::kOptions] == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    OpenOptionsPanel();
    return 0;
  }
  // On the level page, Back returns to the packs. Elsewhere it fades to black, slides the panel by
  // the offset, asks for the title screen and finishes any counting so the totals are final.
  if (backPoll == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    if (currentScreen == PACK_SCREEN) {
      requestedScreen = PACKS_SCREEN;
    } else {
      if (boldFont != nullptr) boldFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
      screenFade.Start(blackMask, fade_in_out_time, true);
      l.slide.Start(l.x, l.x + static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset),
                    fade_in_out_time);
      requestedScreen = TITLE_SCREEN;
      if (counting.on) counting.Finish();
    }
    leaving = true;
  }
  // The content is slid away once, even if several buttons asked for it.
  if (leaving) SlideMenuContentAway();
  return 0;
}

// --- drawing ------------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderLeftPanel() {
  LEFT_PANEL_DATA& l = leftPanel;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  // Drawing order: background and button plate first, then the glow under the marked button, then
  // the buttons, then the upper layer and the plates over them.
  for (KC_SPRITE* sprite : {l.background, l.buttonBack}) {
    if (sprite != nullptr) sprite->fRender();
  }
  KC_AUTOBUTTON5* marked = l.buttons[l.selectedButton];
  if (l.glow != nullptr && marked != nullptr) l.glow->fRender(marked->fGetPos(), 0.0f, 1.0f, 1.0f);
  for (KC_AUTOBUTTON5* button : l.buttons) {
    if (button != nullptr) button->fRender();
  }
  if (l.back != nullptr) l.back->fRender();
  for (KC_SPRITE* sprite : {l.upLayer, l.experienceBack, l.experienceBar, l.moneyBack}) {
    if (sprite != nullptr) sprite->fRender();
  }
  if (regularFont != nullptr && player != nullptr && l.moneyBack != nullptr) {
    const KS_VECTOR2 money = l.moneyBack->fGetPos();
    regularFont->fSetHotSpot(KETEC::HOT_CENTER);
    // While counting runs, the shown money is the counted value in counting's colour, not the
    // stored total.
    regularFont->fSetColor(counting.on ? counting.colour : consts.money_color);
    regularFont->Render(money.x, money.y + 3.0f, std::to_string(counting.Money(player->money)).c_str());
    if (l.experienceBack != nullptr) {
      const KS_VECTOR2 plate = l.experienceBack->fGetPos();
      // share grows from 0 to 1 over the flash. Alpha falls from 255 to 0 and the size grows from
      // 0 to rankFlashScale. At half time the alpha is 127 and the size is half of rankFlashScale.
      // The black title is then drawn over it at normal size.
      if (l.rankFlash && rankFlashTime > 0.0f) {
        const float share = l.rankFlashTimer / rankFlashTime;
        const int alpha = static_cast<int>((1.0f - share) * 255.0f);
        regularFont->fSetColor((static_cast<uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha) << 24) | 0x00FFFFFFu);
        regularFont->fSetSize(share * rankFlashScale);
        regularFont->Render(plate.x + 3.0f, plate.y - 10.0f, l.rankTitle.c_str());
        regularFont->fSetSize(1.0f);
      }
      regularFont->fSetColor(0xFF000000u);
      regularFont->Render(plate.x + 3.0f, plate.y - 10.0f, l.rankTitle.c_str());
    }
    // Shows "counted/needed", such as 350/500, and only once the next rank's experience is known
    // (non-zero).
    if (l.nextRankXp != 0 && l.experienceBar != nullptr) {
      const KS_VECTOR2 bar = l.experienceBar->fGetPos();
      const std::string numbers = std::to_string(counting.Experience(static_cast<int>(player->experience))) + "/" +
                                  std::to_string(l.nextRankXp);
      regularFont->fSetColor(consts.golden_color);
      regularFont->Render(bar.x, bar.y + 2.0f, numbers.c_str());
    }
    // The font is left golden for whoever draws with it next.
    regularFont->fSetColor(consts.golden_color);
  }
  if (boldFont != nullptr) {
    boldFont->fSetColor(consts.golden_color);
    for (int i = 0; i < 4; ++i) {
      if (l.buttons[i] == nullptr) continue;
      const KS_VECTOR2 at = l.buttons[i]->fGetPos();
      // Each label is looked up through Text and drawn 20 pixels right of its button's centre.
      boldFont->Render(at.x + 20.0f, at.y, Text(kButtonLabels[i]).c_str());
    }
  }
}
