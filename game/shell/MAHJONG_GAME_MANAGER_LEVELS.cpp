// The level page of the current pack: twenty level buttons with their
// thumbnails and stars on two pages over the pack's room, the glow on the
// player's next level, the flash of a level that just opened, and choosing
// a level (the board is dealt and the start panel comes next).
//
// Sections: building (LoadLevelButtons, FreeLevelThumbs, LoadLevelBtnsBacks, SetUpLevelPage),
// one step (UpdatePackScreen), drawing (RenderPackScreen).
#include <string>

#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KorGuiTypes.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PackProgress.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/MenuParts.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;

namespace {

// Where level n (1-20) waits off screen; page 2 stands 960 to the right.
KS_VECTOR2 fLoadedLevelPos(int level) {
  // Page slots form three columns by three rows, with the tenth centred below them. Level 14:
  // onPage 3 gives column 0, row 1, and the 960 shift, so (2550, 280). Levels 10 and 20 take the
  // bottom slot at x 1810 and 2770.
  const float xs[3] = {1590.0f, 1810.0f, 2030.0f};
  const float ys[3] = {130.0f, 280.0f, 430.0f};
  const int onPage = (level - 1) % 10;
  const float pageShift = level > 10 ? 960.0f : 0.0f;
  if (onPage == 9) return {1810.0f + pageShift, 580.0f};
  return {xs[onPage % 3] + pageShift, ys[onPage / 3]};
}

// Builds the page line, the Text "page" entry followed by " N/2", such as " 1/2" on page 1.
std::u16string fPageText(const MAHJONG_GAME_MANAGER& game, int page) {
  return game.Text("page") + u" " + KOR::TOOLS::STRINGS::fUtf8ToUtf16(std::to_string(page)) + u"/2";
}

// The page line's middle, under the level buttons.
KS_VECTOR2 fPageTextPos() {
  // 65 pixels right of the window's centre and 37 above its bottom.
  const KS_POINT window = fShellWindowSize();
  return {window.x / 2.0f + 65.0f, static_cast<float>(window.y) - 37.0f};
}

}  // namespace

// --- building -----------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LoadLevelButtons() {
  // Builds missing buttons and both arrows, parks every level button at its off-screen slot, and
  // records the page as hidden at kHiddenX. SetUpLevelPage slides it in from there.
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  screen.page = 1;
  if (screen.pageNext == nullptr) {
    screen.pageNext = fMakeButton(screen.images, std::string(res_btns_small) + "RightPoint_smoll.png", true);
  }
  if (screen.pagePrevious == nullptr) {
    screen.pagePrevious = fMakeButton(screen.images, std::string(res_btns_small) + "LeftPoint_smoll.png", true);
  }
  for (int n = 0; n < LEVELS_SCREEN_DATA::kLevels; ++n) {
    if (screen.buttons[n] == nullptr) {
      screen.buttons[n] = fMakeButton(screen.images, std::string(res_levelbtn) + "Levels_button.png", false);
    }
    const KS_VECTOR2 at = fLoadedLevelPos(n + 1);
    screen.buttons[n]->fSetPos(at.x, at.y);
  }
  screen.firstX = LEVELS_SCREEN_DATA::kHiddenX;
  if (screen.unlockFlash == nullptr) screen.unlockFlash = fStripSprite(screen.images, std::string(res_levelbtn) + "flash.png", 1);
}

// Deletes each thumbnail sprite and frees its image only when one was loaded, leaving every slot
// null for the next pack.
void MAHJONG_GAME_MANAGER::FreeLevelThumbs() {
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  for (int n = 0; n < LEVELS_SCREEN_DATA::kLevels; ++n) {
    delete screen.thumbs[n];
    screen.thumbs[n] = nullptr;
    if (screen.thumbImages[n] != nullptr) {
      fLog("unscribe image");
      fShellFreeImage(screen.thumbImages[n]);
      screen.thumbImages[n] = nullptr;
    }
  }
}

// Drops the previous pack's thumbnails before loading this pack's. For pack 3, level 7 the file is
// res_bgnd + "Levels/3/7.png".
void MAHJONG_GAME_MANAGER::LoadLevelBtnsBacks() {
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  FreeLevelThumbs();
  if (kcRESOUCES != nullptr) kcRESOUCES->fClear();
  for (int n = 0; n < LEVELS_SCREEN_DATA::kLevels; ++n) {
    const std::string name = std::string(res_bgnd) + "Levels/" + std::to_string(currentPack) + "/" +
                             std::to_string(n + 1) + ".png";
    screen.thumbImages[n] = fShellImage(name);
    screen.thumbs[n] = new KC_SPRITE(screen.thumbImages[n]);
    screen.thumbs[n]->fCalculateHotSpot(KETEC::HOT_CENTER);
  }
}

// Levels outside 1..20 are ignored. The glow moves with the buttons afterwards through
// UpdatePackScreen's fMoveBy.
void MAHJONG_GAME_MANAGER::GlowLevel(int level) {
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  if (level < 1 || level > LEVELS_SCREEN_DATA::kLevels) return;
  screen.glowLevel = level;
  if (screen.glow != nullptr && screen.buttons[level - 1] != nullptr) {
    const KS_VECTOR2 at = screen.buttons[level - 1]->fGetPos();
    screen.glow->fSetPos(at.x, at.y, 0.0f);
  }
}

// The page's arrow beside the page line: right of it on page 1, left of it
// on page 2. Placed when the page changes, not while drawing: the button
// takes its clicks where it stands, drawn or not.
void MAHJONG_GAME_MANAGER::PlaceLevelPageButton() {
  // The arrow stands 30 pixels beyond the page line's edge; half is half the line's pixel width,
  // or 0 without a font.
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  KC_AUTOBUTTON5* pageButton = screen.page == 1 ? screen.pageNext : screen.pagePrevious;
  if (pageButton == nullptr) return;
  const KS_VECTOR2 text = fPageTextPos();
  const float half =
      regularFont != nullptr ? static_cast<float>(regularFont->fGetLineLenPix(fPageText(*this, screen.page).c_str())) / 2.0f
                             : 0.0f;
  pageButton->fSetPos(screen.page == 1 ? text.x + 30.0f + half : text.x - 30.0f - half, text.y);
}

// Entering the level page: which levels are open, and the page it opens on.
void MAHJONG_GAME_MANAGER::SetUpLevelPage() {
  // Levels with a stored result (GetLevel not -1), the next open level and level 1 are active;
  // with no player only level 1 is. If the next open level is 11 or later, the page opens on page
  // 2 at -0.55 times the window width, which is -704 for a 1280-wide window.
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  if (screen.buttons[0] == nullptr) LoadLevelButtons();
  screen.page = 1;
  const KS_POINT window = fShellWindowSize();
  int offered = 0;
  for (int n = 0; n < LEVELS_SCREEN_DATA::kLevels; ++n) {
    const bool open = player != nullptr && player->GetLevel(currentPack, n + 1) != -1;
    if (open) {
      screen.buttons[n]->fActivate();
    } else {
      screen.buttons[n]->fSetNotActive();
    }
  }
  if (player != nullptr) {
    offered = fNextOpenLevel(*player, currentPack);
    if (offered > 0) screen.buttons[offered - 1]->fActivate();
  }
  screen.buttons[0]->fActivate();
  // The glow goes on the last played level only when that level belongs to this pack.
  if (player != nullptr && player->lastPack == currentPack) GlowLevel(player->lastLevel);
  if (offered >= 11) {
    screen.page = 2;
    pageSlide.Start(screen.firstX, -0.55f * static_cast<float>(window.x), fade_in_out_time);
  } else {
    pageSlide.Start(screen.firstX, LEVELS_SCREEN_DATA::kShownX, fade_in_out_time);
  }
  PlaceLevelPageButton();
}

// --- one step -------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdatePackScreen() {
  // Nothing runs until the buttons exist.
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  if (screen.buttons[0] == nullptr) return;
  if (pageSlide.active) {
    // Whoever started the slide may count from level 1's x or from 0: the
    // buttons move by the slide's change either way.
    if (pageSlide.elapsed == 0.0f) screen.slideLast = pageSlide.startValue;
    const float value = pageSlide.Update(sfDt);
    const float dx = value - screen.slideLast;
    screen.slideLast = value;
    screen.firstX += dx;
    // When a hiding slide ends, firstX is set exactly to its end value, so the test below holds
    // despite rounding in the summed steps.
    if (!pageSlide.active && pageSlide.endValue == LEVELS_SCREEN_DATA::kHiddenX) screen.firstX = value;
    for (KC_AUTOBUTTON5* button : screen.buttons) fMoveBy(button, dx, 0.0f);
    fMoveBy(screen.glow, dx, 0.0f);
    return;
  }
  // The page has finished hiding, which means a level was chosen or the screen is being left, so
  // the state switch happens now.
  if (screen.firstX >= LEVELS_SCREEN_DATA::kHiddenX - 0.5f) {
    screenFade.Start(blackMask, fade_in_out_time, false);
    SwitchTonewGameState();
    return;
  }

  // The opened levels flash one at a time. The flash grows from scale 1 to incrToScale over
  // incrTime, then fades from 255 to 0 over fadeTime, then the next entry starts. With 0.2 and
  // 0.3, the scale is halfway at 0.1, the alpha is 127 at 0.35, and the entry ends at 0.5. A zero
  // time skips its phase.
  if (!screen.justOpened.empty()) {
    screen.unlockTimer += sfDt;
    const FLASH_EFFECT& flash = levelUnblock;
    if (screen.unlockTimer < flash.incrTime) {
      const float grow = flash.incrTime > 0.0f ? screen.unlockTimer / flash.incrTime : 1.0f;
      fSetSpriteScale(screen.unlockFlash, 1.0f + grow * (flash.incrToScale - 1.0f));
      fSetSpriteAlpha(screen.unlockFlash, 255);
    } else if (screen.unlockTimer < flash.incrTime + flash.fadeTime) {
      const float fade = flash.fadeTime > 0.0f ? (screen.unlockTimer - flash.incrTime) / flash.fadeTime : 1.0f;
      fSetSpriteAlpha(screen.unlockFlash, static_cast<int>(255.0f * (1.0f - fade)));
    } else {
      screen.justOpened.erase(screen.justOpened.begin());
      screen.unlockTimer = 0.0f;
      fSetSpriteScale(screen.unlockFlash, 1.0f);
      fSetSpriteAlpha(screen.unlockFlash, 255);
    }
  }

  const KS_POINT window = fShellWindowSize();
  // A page turn slides over browseLevels seconds, flips the page, moves the arrow and ends the
  // step, so no level takes a click in that step.
  KC_AUTOBUTTON5* pageButton = screen.page == 1 ? screen.pageNext : screen.pagePrevious;
  if (pageButton != nullptr && pageButton->fUpdate() == GUI_CLICKED) {
    PlaySound("button_click.ogg");
    const float to = screen.page == 1 ? -0.55f * static_cast<float>(window.x) : LEVELS_SCREEN_DATA::kShownX;
    pageSlide.Start(screen.firstX, to, browseLevels);
    screen.page = screen.page == 1 ? 2 : 1;
    PlaceLevelPageButton();
    return;
  }

  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  // Each time a glow flicker run ends, another starts in the other direction, so the glow pulses
  // without end.
  if (screen.glowFlicker.active) {
    screen.glowFlicker.Update(sfDt);
  } else {
    screen.glowFlicker.Start(screen.glow, consts.pack_level_highlight, screen.glowFadingIn);
    screen.glowFadingIn = !screen.glowFadingIn;
  }

  // Inactive levels are not polled. The first clicked level is handled and the step ends.
  for (int n = 0; n < LEVELS_SCREEN_DATA::kLevels; ++n) {
    KC_AUTOBUTTON5* button = screen.buttons[n];
    if (button->fGetState() == KETEC::BTN_NOT_ACTIVE || button->fUpdate() != GUI_CLICKED) continue;
    const int level = n + 1;
    PlaySound("button_level_click.ogg");
    screen.justOpened.clear();
    screen.unlockTimer = 0.0f;
    // The board is made once and reused for every later level choice.
    if (board == nullptr && player != nullptr) {
      board = new MAHJONG_LAYOUT(player->tileSet, player, true, menuBack, darkBack2);
      board->prompt = Text("pleaseclickanywhere");
    }
    currentLevel = level;
    if (board != nullptr) {
      board->LoadFromXML(std::string(res_levels) + LevelFileName());
      board->StartGame(currentPack, level);
      board->menu->SetupAbilitiesAndBonuses(player);
    }
    LoadStartLevelScreen();
    ResetLevelCounters();
    // The last played level is recorded only once the end comics have been seen.
    if (player != nullptr && player->seenEndComics) {
      player->lastLevel = level;
      player->lastPack = currentPack;
    }
    tutorial.running = false;
    // The tutorial runs only for pack 1, level 1 while tutorialShow is set. It also empties the
    // second bonus's charge and disables the bonus slot.
    if (player != nullptr && player->tutorialShow && currentPack == 1 && level == 1) {
      LoadTutorial();
      if (player->bonuses.size() > 1) player->bonuses[1].charge = 0;
      if (board != nullptr) board->menu->bonusSlot.fSetNotActive();
    }
    if (boldFont != nullptr) boldFont->fSetColor(consts.golden_color);
    // The start and end panels both show the specials the dealt board began with, or 0 with no
    // board.
    startPanel.specials = board != nullptr ? board->specialsAtStart : 0;
    endPanel.specials = startPanel.specials;
    // Level 1 always ends up where the page's update hands over to the
    // start screen, whichever page the player was on.
    pageSlide.Start(screen.firstX, LEVELS_SCREEN_DATA::kHiddenX, fade_in_out_time);
    // The switch to the start screen happens in a later step, at the hidden-page check, once the
    // page's slide has ended.
    leftPanel.slide.Start(leftPanel.x, leftPanel.x + static_cast<float>(consts.panel_slide_offset), fade_in_out_time);
    requestedScreen = START_LEVEL_SCREEN;
    return;
  }
}

// --- drawing ---------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderPackScreen() {
  // Drawing order: room, mask, page arrow and page line, unlock flash, glow, then each level's
  // thumbnail, button and stars, with the left panel drawn last over everything.
  LEVELS_SCREEN_DATA& screen = levelsScreen;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  const KS_POINT window = fShellWindowSize();
  RenderRoomBackground();
  // The mask darkens the room only: the level buttons, the page line and
  // the column stay lit while the page fades in or out.
  RenderBlackMask();
  KC_AUTOBUTTON5* pageButton = screen.page == 1 ? screen.pageNext : screen.pagePrevious;
  if (pageButton != nullptr) pageButton->fRender();
  if (regularFont != nullptr) {
    const KS_VECTOR2 text = fPageTextPos();
    regularFont->fSetColor(consts.golden_color);
    regularFont->Render(text.x, text.y, fPageText(*this, screen.page).c_str());
  }
  // The unlock flash is hidden while the left panel slides.
  if (!screen.justOpened.empty() && !leftPanel.slide.active && screen.unlockFlash != nullptr) {
    const int opened = screen.justOpened.front();  // its successor is the level that opened
    // opened runs from 1 to 19, so its successor button exists.
    if (opened >= 1 && opened < LEVELS_SCREEN_DATA::kLevels && screen.buttons[opened] != nullptr) {
      const KS_VECTOR2 at = screen.buttons[opened]->fGetPos();
      screen.unlockFlash->fSetPos(at.x, at.y, 0.0f);
      screen.unlockFlash->fRender();
    }
  }
  if (screen.glow != nullptr && player != nullptr && player->lastPack == currentPack) screen.glow->fRender();
  KC_SPRITE* star = packsScreen.star;
  for (int n = 0; n < LEVELS_SCREEN_DATA::kLevels; ++n) {
    KC_AUTOBUTTON5* button = screen.buttons[n];
    if (button == nullptr) continue;
    const KS_VECTOR2 at = button->fGetPos();
    // Buttons more than 200 pixels beyond either window edge are skipped.
    if (at.x < -200.0f || at.x > static_cast<float>(window.x) + 200.0f) continue;  // the other page
    if (screen.thumbs[n] != nullptr) screen.thumbs[n]->fRender(at.x, at.y, 0.0f, 1.0f, 1.0f);
    button->fRender();
    if (star == nullptr) continue;
    // A locked level's -1 leaves every star empty. Cell 0 is an earned star and cell 1 an empty
    // one, so 2 stars show two earned and one empty, stacked 42 pixels apart.
    const int stars = player != nullptr ? player->GetLevel(currentPack, n + 1) : -1;
    for (int k = 0; k < 3; ++k) {
      fShowCell(star, 2, stars >= k + 1 ? 0 : 1);
      star->fRender(at.x + 90.0f, at.y - 42.0f + 42.0f * static_cast<float>(k), 0.0f, 1.0f, 1.0f);
    }
  }
  RenderLeftPanel();
}
