// The start-of-level panel: it drops in over the dealt board once the board
// has slid in, lists the special tiles and the level's tasks, and OK (or
// Enter, or Escape) starts play. After a quit from play it is the way back:
// the in-level menu and the board slide away, then the level page comes.
//
// The update is one chain: slides running, panel to bring in, panel
// sliding, panel away (leave or play), panel up and waiting for OK.
#include <string>

#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KorGuiTypes.h"
#include "progress/LevelTasks.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/MenuParts.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"
#include "text/kStringFormat.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

namespace {

// Key codes tested with fKeyReleased in UpdateStartLevelScreen; releasing either key does the same
// as clicking OK.
constexpr int kEnter = 13;
constexpr int kEscape = 27;

}  // namespace

// --- building -----------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LoadStartLevelScreen() {
  START_PANEL_DATA& panel = startPanel;
  const KS_POINT window = fShellWindowSize();
  const float cx = window.x / 2.0f;
  fShowCell(packsScreen.star, 2, 1);
  // The task list is rebuilt from the board's two task kinds and values on every call; with no
  // board it is empty, and only the special-tiles line is drawn.
  panel.tasks = board != nullptr
                    ? fStartPanelTasks(board->task1Kind, board->task1Value, board->task2Kind, board->task2Value)
                    : std::vector<LEVEL_TASK>();
  // The panel sprite and its two buttons are made only on the first call and reused afterwards.
  // The panel starts 500 above the window centre; UpdateStartLevelScreen slides it from wherever
  // it stands to the centre.
  if (panel.panel == nullptr) {
    panel.panel = fStripSprite(panel.images, std::string(res_gamescreen) + "FinishPanel_back.png", 1);
    panel.panel->fSetPos(cx, window.y / 2.0f - 500.0f, 0.0f);
    panel.ok = fMakeButton(panel.images, std::string(res_msgbox) + "Ok_middle.png", false);
    panel.second = fMakeButton(panel.images, std::string(res_msgbox) + "Delete_middle.png", false);
    // Both buttons sit 10 above the panel's bottom edge, 80 to the left and right of centre.
    const float bottom = panel.panel->fGetPos().y + panel.panel->fGetHeight() / 2.0f;
    const float y = bottom - 10.0f - panel.ok->fGetHeight() / 2.0f;
    panel.ok->fSetPos(cx - 80.0f, y);
    panel.second->fSetPos(cx + 80.0f, y);
  }
  {
    // On every call OK is moved back to the horizontal centre, using the panel's current y, so it
    // lines up even after the panel has been slid.
    const float bottom = panel.panel->fGetPos().y + panel.panel->fGetHeight() / 2.0f;
    panel.ok->fSetPos(cx, bottom - 10.0f - panel.ok->fGetHeight() / 2.0f);
  }
  // The four icons are deleted and made again on each call; on the first call the pointers are
  // null, and delete on null does nothing.
  for (KC_SPRITE* icon : {panel.timeIcon, panel.stepIcon, panel.specialIcon, panel.moneyIcon}) delete icon;
  panel.timeIcon = fStripSprite(panel.images, std::string(res_gamescreen) + "Time_icon.png", 1);
  panel.stepIcon = fStripSprite(panel.images, std::string(res_gamescreen) + "Step_icon.png", 1);
  panel.specialIcon = fStripSprite(panel.images, std::string(res_gamescreen) + "Special_icon.png", 1);
  panel.moneyIcon = fStripSprite(panel.images, std::string(res_gamescreen) + "Money_icon.png", 1);
  if (board != nullptr) {
    GAME_MENU& menu = *board->menu;
    // The ability slot keeps its button's x when it has a button, otherwise x is 60. The bonus
    // slot goes 60 from the right edge. Both go 70 above the bottom edge.
    menu.abilitySlot.fSetPos(menu.abilitySlot.button != nullptr ? menu.abilitySlot.button->fGetPos().x : 60.0f,
                             static_cast<float>(window.y) - 70.0f);
    menu.bonusSlot.fSetPos(static_cast<float>(window.x) - 60.0f, static_cast<float>(window.y) - 70.0f);
  }
}

void MAHJONG_GAME_MANAGER::ResetStartPanel() {
  // Every marker goes back to -1, and the leave-then-switch sequence is cleared.
  for (int& marker : startPanel.markers) marker = -1;
  startPanel.leaving = false;
}

// The panel and its two buttons move together.
static void fMoveStartPanel(START_PANEL_DATA& panel, float dy) {
  fMoveBy(panel.panel, 0.0f, dy);
  fMoveBy(panel.ok, 0.0f, dy);
  fMoveBy(panel.second, 0.0f, dy);
}

// --- one step -------------------------------------------------------------------------

// The in-level menu follows the panel slides: its top bar stands where the
// start slide is, its slots are pushed away by the menu slide.
bool MAHJONG_GAME_MANAGER::fAdvancePanelSlides() {
  // Returns true while the start slide, the menu slide or the board's slide still runs; the caller
  // then skips the panel for that frame. The start slide yields an absolute bar y, so the menu is
  // moved by its distance from the current barY. The menu slide's value is stored as the slot
  // offset directly.
  const bool boardSliding = board != nullptr && board->IsSliding();
  if (!startSlide.active && !menuSlide.active && !boardSliding) return false;
  if (startSlide.active) {
    const float y = startSlide.Update(sfDt);
    if (board != nullptr) board->menu->fMoveBy(y - board->menu->barY);
  }
  if (menuSlide.active) {
    const float offset = menuSlide.Update(sfDt);
    if (board != nullptr) board->menu->slideOffset = offset;
  }
  // While the board's hide slide is active, fBoardHideOver is called on each step.
  if (board != nullptr && board->hideSlide.active) fBoardHideOver();
  return true;
}

// The menu and the board leave; the screen asked for comes after.
void MAHJONG_GAME_MANAGER::fHideLevel() {
  const float time = fade_in_out_time;
  // All three slides use the same fade time. The menu bar goes from 0 to panel_slide_offset, and
  // the slots go from their current offset to 300. fAdvancePanelSlides keeps returning true until
  // all of them end.
  startSlide.Start(0.0f, static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset), time);
  menuSlide.Start(board != nullptr ? board->menu->slideOffset : 0.0f, 300.0f, time);
  fBoardStartHide();
}

void MAHJONG_GAME_MANAGER::UpdateStartLevelScreen() {
  START_PANEL_DATA& panel = startPanel;
  const KS_POINT window = fShellWindowSize();
  const float centre = window.y / 2.0f;
  const float time = fade_in_out_time;
  // Board animation and menu effects run before any early return, so they keep moving while the
  // panel slides.
  fBoardAnimate();
  if (board != nullptr) board->menu->UpdateEffects(sfDt);

  if (fAdvancePanelSlides()) {
    // Clearing shown makes the panel be decided again from requestedScreen once every slide has
    // ended.
    panel.shown = false;
    return;
  }
  if (panel.panel == nullptr) return;
  const float panelY = panel.panel->fGetPos().y;
  if (!panel.shown) {
    // START_LEVEL_SCREEN brings the panel in and fades the dark back in. PACK_SCREEN takes two
    // passes: the first sets leaving and starts fHideLevel. Once those slides end, the second pass
    // sees leaving and switches screens. Any other request waits here.
    if (requestedScreen == START_LEVEL_SCREEN) {
      panel.shown = true;
      panel.slide.Start(panelY, centre, time);
      screenFade.Start(darkBack, time, true);
    } else if (requestedScreen == PACK_SCREEN) {
      if (panel.leaving) {
        panel.shown = true;
        panel.leaving = false;
        SwitchTonewGameState();
      } else {
        panel.leaving = true;
        fHideLevel();
      }
    }
    return;
  }
  if (panel.slide.active) {
    // The slide gives an absolute y, so the panel and its buttons move by the difference from
    // where the panel stands now.
    const float y = panel.slide.Update(sfDt);
    fMoveStartPanel(panel, y - panelY);
    return;
  }
  // A panel above y 0 has slid out. A pending GAME_SCREEN switches now. START_LEVEL_SCREEN brings
  // the panel back. Anything else first hides the level, then switches through the leaving path
  // above.
  if (panelY < 0.0f) {
    if (requestedScreen == GAME_SCREEN) {
      SwitchTonewGameState();
    } else if (requestedScreen == START_LEVEL_SCREEN) {
      panel.shown = false;  // a panel still waiting above: bring it in
    } else {
      panel.shown = false;
      panel.leaving = true;
      fHideLevel();
    }
    return;
  }

  // OK is polled only while the panel stands still in view.
  const bool ok = panel.ok != nullptr && panel.ok->fUpdate() == GUI_CLICKED;
  if (ok || fKeyReleased(kEnter) || fKeyReleased(kEscape)) {
    if (board != nullptr) {
      // Tile darkening is applied only when the player's tilesShadowing option is set. The score
      // factor and hint interval are reset for the new level.
      if (player != nullptr && player->tilesShadowing) board->DarkenTiles(true);
      board->scoreFactor = 1;
      board->hintInterval = MAHJONG_CONSTS::GetInstance().ability_tip_lvl3;
      board->darkening = true;
    }
    PlaySound("button_click.ogg");
    // The profile is saved before the panel leaves and play begins.
    SavePlayer();
    screenFade.Start(darkBack, time, false);
    panel.slide.Start(panelY, static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset), time);
    // Once the slide has taken the panel above 0, the panelY branch above sees GAME_SCREEN and
    // switches.
    requestedScreen = GAME_SCREEN;
  }
}

// --- drawing ---------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderStartLevelScreen() {
  START_PANEL_DATA& panel = startPanel;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  RenderRoomBackground();
  fBoardRender(showGameMenu);
  // The dark back is drawn only while the top byte of its first colour is not zero.
  if (darkBack != nullptr && (darkBack->fGetColor(0) >> 24) != 0) darkBack->fRender();
  if (panel.panel == nullptr) return;
  panel.panel->fRender();
  const KS_VECTOR2 at = panel.panel->fGetPos();
  if (boldFont != nullptr) {
    boldFont->fSetColor(consts.golden_color);
    // The heading sits a third of the panel's height above its centre. Each text line below uses
    // the panel's current position, so the text moves with the slide.
    boldFont->Render(at.x - 3.0f, at.y - panel.panel->fGetHeight() / 3.0f, Text("level_start").c_str());
  }
  // The first line is 89 below the heading, and each task adds 45. For example, with two tasks the
  // lines are at +89, +134 and +179.
  float y = at.y - panel.panel->fGetHeight() / 3.0f + 89.0f;
  KC_SPRITE* star = packsScreen.star;
  // y is captured by reference, so the star (cell 2,1, 195 to the right) and the icon (165 to the
  // left) follow the line just drawn.
  const auto line = [&](KC_SPRITE* icon) {
    if (star != nullptr) {
      fShowCell(star, 2, 1);
      star->fRender(at.x + 195.0f, y, 0.0f, 1.0f, 1.0f);
    }
    if (icon != nullptr) icon->fRender(at.x - 165.0f, y, 0.0f, 1.0f, 1.0f);
  };
  if (regularFont != nullptr) {
    regularFont->fSetColor(consts.golden_color);
    // The texts are translations: formatted with checked arguments only.
    regularFont->Render(at.x, y, kStringFormatArgs(Text("task_special"), {panel.specials}).c_str());
    line(panel.specialIcon);
    for (const LEVEL_TASK& task : panel.tasks) {
      y += 45.0f;
      // Kind 3 is money and kind 2 is moves; every other kind is shown as a time task.
      const char* key = task.kind == 3 ? "task_money" : task.kind == 2 ? "task_moves" : "task_time";
      KC_SPRITE* icon = task.kind == 3 ? panel.moneyIcon : task.kind == 2 ? panel.stepIcon : panel.timeIcon;
      // The task text is UTF-8 and is converted so it can be passed to the UTF-16 formatter.
      const std::u16string value = fUtf8ToUtf16(task.text);
      regularFont->Render(at.x, y, kStringFormatArgs(Text(key), {value.c_str()}).c_str());
      line(icon);
    }
    // The font is left in the money colour for whatever draws next.
    regularFont->fSetColor(consts.money_color);
  }
  // Only OK is drawn; the second button made in LoadStartLevelScreen is not drawn here.
  if (panel.ok != nullptr) panel.ok->fRender();
}
