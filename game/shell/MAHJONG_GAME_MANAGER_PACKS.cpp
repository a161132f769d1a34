// The pack selection screen: six pack buttons sliding in from the right,
// their pictures, average stars, name plates or lock and rank plates, the
// glow on the player's last pack and the flashes of a pack that opens.
//
// Sections: building (LoadPacks, FreeProgressScreens), one step
// (UpdatePacksScreen and its flashes), drawing (RenderPacksScreen).
#include <string>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KorGuiTypes.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/RankLadder.h"
#include "render/KC_SPRITE.h"
#include "scene/KC_BOT_BLOB.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/MenuParts.h"
#include "shell/ResourceFolders.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

namespace {

// Packs sit in two columns: pack n goes to column n % 2 and row n / 2, so pack 3 (n = 2) lands at
// x = kHiddenX, y = 192 + 210 = 402, and pack 6 (n = 5) at x = kHiddenX + 350, y = 192 + 420 =
// 612.
constexpr float kPackPitchX = 350.0f;
constexpr float kPackPitchY = 210.0f;
constexpr float kFirstPackY = 192.0f;

// Maps a 1-based pack number to its picture in the pack button folder; a number outside 1..6 gets
// the first picture instead of reading past the table.
std::string fPackPicture(int pack) {
  static const char* const kPictures[6] = {"1_back.png", "2_back.png", "3_back.png",
                                           "4_back.png", "5_back.png", "6_back.png"};
  return std::string(res_packbtn) + kPictures[pack >= 1 && pack <= 6 ? pack - 1 : 0];
}

// A pack counts as locked while its button is in the not-active state; a pack with no button is
// never locked.
bool fLocked(const PACK_BTN& pack) {
  return pack.button != nullptr && pack.button->fGetState() == KETEC::BTN_NOT_ACTIVE;
}

// Grow from 1 to the flash's scale over its first part, then fade out; true
// once the whole flash is over.
bool fFlashStep(KC_SPRITE* sprite, float timer, const MAHJONG_GAME_MANAGER::FLASH_EFFECT& effect, bool growAll) {
  // With incrTime 0.25 and incrToScale 1.5, at timer 0.125 grow is 0.5 and the scale is 1 + 0.5 *
  // 0.5 = 1.25; a zero incrTime counts the growing as already done.
  const float grow = effect.incrTime > 0.0f ? timer / effect.incrTime : 1.0f;
  // With growAll the scale keeps being set after incrTime, so grow passes 1 and the sprite goes on
  // growing while it fades; without it the scale stays at the last value set before incrTime.
  if (growAll || timer < effect.incrTime) fSetSpriteScale(sprite, 1.0f + grow * (effect.incrToScale - 1.0f));
  if (timer >= effect.incrTime) {
    // fade runs from 0 to 1 over fadeTime: with incrTime 0.25, fadeTime 0.5 and timer 0.5, fade is
    // 0.5 and alpha is 127, since the cast truncates 127.5.
    const float fade = effect.fadeTime > 0.0f ? (timer - effect.incrTime) / effect.fadeTime : 1.0f;
    fSetSpriteAlpha(sprite, static_cast<int>(255.0f * (1.0f - fade)));
  }
  // The callers reset their own timer once this turns true, so the next flash starts again from
  // zero.
  return timer >= effect.incrTime + effect.fadeTime;
}

}  // namespace

// --- building -----------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LoadPacks() {
  PACKS_SCREEN_DATA& screen = packsScreen;
  std::vector<KS_TEXTURE*>& images = screen.images;
  // Built anew each time (the menus are rebuilt after every level): what the
  // last build subscribed is given back first.
  FreePacksPage();
  // FreePacksPage has just nulled every one of these shared sprites, so each is made anew here.
  if (screen.lock == nullptr) screen.lock = fStripSprite(images, std::string(res_packbtn) + "Lock.png", 1);
  if (screen.lockFlash == nullptr) screen.lockFlash = fStripSprite(images, std::string(res_packbtn) + "Lock_flash.png", 1);
  if (screen.buttonFlash == nullptr) {
    screen.buttonFlash = fStripSprite(images, std::string(res_packbtn) + "pcbtn_flash.png", 1);
  }

  // The ladder supplies each pack's name, rank, price and required XP, indexed in the same order
  // as the buttons.
  const RankLadder ladder = fLadderOfSaveFile(savePath);
  for (int n = 0; n < PACKS_SCREEN_DATA::kPacks; ++n) {
    PACK_BTN& pack = screen.packs[n];
    const PACK_ENTRY& entry = ladder.packs[n];
    const float x = PACKS_SCREEN_DATA::kHiddenX + kPackPitchX * static_cast<float>(n % 2);
    const float y = kFirstPackY + kPackPitchY * static_cast<float>(n / 2);
    pack.button = fMakeButton(images, std::string(res_packbtn) + "Pack_button.png", false);
    pack.button->fSetPos(x, y);
    pack.background = fStripSprite(images, fPackPicture(n + 1), 1);
    pack.background->fSetPos(x, y, 0.0f);
    // A name found in packNames is used; otherwise the ladder's UTF-8 name is converted and shown
    // as it is.
    auto name = packNames.find(entry.name);
    pack.name = name != packNames.end() ? name->second : fUtf8ToUtf16(entry.name);
    pack.rankKey = entry.rank;
    pack.rankTitle = RankName(entry.rank);
    pack.price = entry.price;
    pack.requiredXp = entry.requiredXp;
    // Pack 1 is always open, and any other pack only when the player's flag for it is 1, so with
    // no player every pack but the first is locked.
    const bool open = n == 0 || (player != nullptr && player->packs[n] == 1);
    if (!open) pack.button->fSetNotActive();
  }
  // firstX records the first column's x. UpdatePacksScreen moves everything by the change in it,
  // so it must match where the buttons were just placed.
  screen.firstX = PACKS_SCREEN_DATA::kHiddenX;
  // Stopping a slide left over from the last build keeps it from moving the new buttons.
  screen.pageSlide.Stop();

  if (screen.rankBack == nullptr) {
    screen.rankBack = fStripSprite(images, std::string(res_packbtn) + "Exp_back.png", 2, KETEC::HOT_LEFT_CENTER);
  }
  if (screen.moneyBack == nullptr) screen.moneyBack = fStripSprite(images, std::string(res_leftpanel_surf) + "Money_back.png", 1);
  if (screen.nameBack == nullptr) screen.nameBack = fStripSprite(images, std::string(res_packbtn) + "PackName_button.png", 2);

  SetUpLevelPage();  // the page state and the twenty level buttons, placed off screen

  if (screen.star == nullptr) {
    screen.star = fStripSprite(images, std::string(res_levelbtn) + "star_active_passive.png", 2, KETEC::HOT_RIGHT_CENTER);
  }
  if (screen.glow == nullptr) screen.glow = fStripSprite(images, std::string(res_packbtn) + "Pack_button_glow.png", 1);
  if (levelsScreen.glow == nullptr) {
    levelsScreen.glow = fStripSprite(levelsScreen.images, std::string(res_levelbtn) + "Levels_button_glow.png", 1);
  }
  leftPanel.selectedButton = LEFT_PANEL_DATA::kCareer;

  // lastLevel and lastPack are raised to at least 1 before glowing, because GlowPack ignores
  // numbers outside 1..kPacks.
  if (player != nullptr) {
    if (player->lastLevel < 1) player->lastLevel = 1;
    if (player->lastPack < 1) player->lastPack = 1;
    GlowLevel(player->lastLevel);
    GlowPack(player->lastPack);
  }
  CheckRankAndXP(false);
}

void MAHJONG_GAME_MANAGER::GlowPack(int pack) {
  PACKS_SCREEN_DATA& screen = packsScreen;
  // An out-of-range number leaves both glowPack and the glow's position unchanged.
  if (pack < 1 || pack > PACKS_SCREEN_DATA::kPacks) return;
  screen.glowPack = pack;
  // The glow is put at the button's current position; after that it moves with the packs only
  // through the slide in UpdatePacksScreen.
  if (screen.glow != nullptr && screen.packs[pack - 1].button != nullptr) {
    const KS_VECTOR2 at = screen.packs[pack - 1].button->fGetPos();
    screen.glow->fSetPos(at.x, at.y, 0.0f);
  }
}

void MAHJONG_GAME_MANAGER::SlideMenuContentAway() {
  // Starts the slide that takes the current page off screen over fade_in_out_time; any other
  // screen starts nothing.
  const float time = fade_in_out_time;
  switch (currentScreen) {
    case PACKS_SCREEN: packsScreen.pageSlide.Start(packsScreen.firstX, PACKS_SCREEN_DATA::kHiddenX, time); break;
    case PACK_SCREEN:
      // Level 1 is at 390 on page 1 and left of the window on page 2: the
      // slide ends where the page hands over, whichever page it starts from.
      pageSlide.Start(levelsScreen.firstX, LEVELS_SCREEN_DATA::kHiddenX, time);
      // Only the level page also fades to the black mask while it slides.
      screenFade.Start(blackMask, time, true);
      break;
    case TROPHIES_SCREEN:
      if (trophyShelf.shelf != nullptr) {
        // The shelf slides from its current x to 1200 px past the window's right edge; without a
        // shelf nothing moves.
        pageSlide.Start(trophyShelf.shelf->fGetPos().x, static_cast<float>(fShellWindowSize().x) + 1200.0f, time);
      }
      break;
    default: break;
  }
}

void MAHJONG_GAME_MANAGER::FreePacksPage() {
  PACKS_SCREEN_DATA& packs = packsScreen;
  // Each entry is reset to a default PACK_BTN after its button and picture are deleted, so no
  // pointer or flash flag carries over into the next build.
  for (PACK_BTN& pack : packs.packs) {
    delete pack.button;
    delete pack.background;
    pack = PACK_BTN{};
  }
  // The flicker holds the glow.
  packs.glowFlicker.Stop();
  for (KC_SPRITE** sprite : {&packs.glow, &packs.lock, &packs.lockFlash, &packs.buttonFlash, &packs.rankBack,
                             &packs.nameBack, &packs.moneyBack, &packs.star}) {
    delete *sprite;
    *sprite = nullptr;
  }
  // The textures go back only after every sprite drawn with them has been deleted.
  fGiveBackImages(packs.images);
}

void MAHJONG_GAME_MANAGER::FreeProgressScreens() {
  // Every pointer freed below is also nulled, so calling this twice deletes nothing twice.
  FreePacksPage();

  LEVELS_SCREEN_DATA& levels = levelsScreen;
  for (int n = 0; n < LEVELS_SCREEN_DATA::kLevels; ++n) {
    delete levels.buttons[n];
    delete levels.thumbs[n];
    fShellFreeImage(levels.thumbImages[n]);
    levels.buttons[n] = nullptr;
    levels.thumbs[n] = nullptr;
    levels.thumbImages[n] = nullptr;
  }
  delete levels.glow;
  delete levels.unlockFlash;
  delete levels.pageNext;
  delete levels.pagePrevious;
  levels.glow = levels.unlockFlash = nullptr;
  levels.pageNext = levels.pagePrevious = nullptr;
  fGiveBackImages(levels.images);

  START_PANEL_DATA& start = startPanel;
  delete start.panel;
  delete start.ok;
  delete start.second;
  for (KC_SPRITE* icon : {start.timeIcon, start.stepIcon, start.specialIcon, start.moneyIcon}) delete icon;
  start.panel = start.timeIcon = start.stepIcon = start.specialIcon = start.moneyIcon = nullptr;
  start.ok = start.second = nullptr;
  fGiveBackImages(start.images);

  END_PANEL_DATA& end = endPanel;
  delete end.panel;
  delete end.next;
  delete end.wobble;
  end.panel = nullptr;
  end.next = nullptr;
  end.wobble = nullptr;
  fGiveBackImages(end.images);

  FreeTrophyShelf();
}

// --- one step -------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdatePacksScreen() {
  PACKS_SCREEN_DATA& screen = packsScreen;
  fTitleScreen_Update_Particles();
  // While sliding, each button, picture and the glow moves by this step's change in x, and nothing
  // else runs: with firstX 390 and an update giving 370, dx is -20.
  if (screen.pageSlide.active) {
    const float x = screen.pageSlide.Update(sfDt);
    const float dx = x - screen.firstX;
    screen.firstX = x;
    for (PACK_BTN& pack : screen.packs) {
      fMoveBy(pack.button, dx, 0.0f);
      fMoveBy(pack.background, dx, 0.0f);
    }
    fMoveBy(screen.glow, dx, 0.0f);
    return;
  }
  // A page resting at the hidden x hands over to the next game state.
  if (screen.firstX == PACKS_SCREEN_DATA::kHiddenX) {
    SwitchTonewGameState();
    return;
  }
  // An open message box takes the whole step, and an answer of 1 closes it.
  if (generalBox != nullptr && generalBox->IsShowing()) {
    if (generalBox->Update() == 1) generalBox->Hide();
    return;
  }

  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  // Each time a flicker ends, the next one starts in the other direction, so the glow fades in and
  // out in turn.
  if (screen.glowFlicker.active) {
    screen.glowFlicker.Update(sfDt);
  } else {
    screen.glowFlicker.Start(screen.glow, consts.pack_level_highlight, screen.glowFadingIn);
    screen.glowFadingIn = !screen.glowFadingIn;
  }

  const KS_POINT window = fShellWindowSize();
  // rankNotPassed turns false after the pack whose rank matches the trophy shelf's rank. A locked
  // pack after it shows the msg_rank2low box; a locked pack at or before it shows
  // msg_lastlevelpack.
  bool rankNotPassed = true;
  for (int n = 0; n < PACKS_SCREEN_DATA::kPacks; ++n) {
    PACK_BTN& pack = screen.packs[n];
    if (pack.button == nullptr) continue;
    // All the packs share buttonFlashTimer. When the flash ends, the button is activated and the
    // timer goes back to zero.
    if (pack.flash) {
      screen.buttonFlashTimer += sfDt;
      if (fFlashStep(screen.buttonFlash, screen.buttonFlashTimer, packButtonFlash, false)) {
        pack.button->fActivate();
        pack.flash = false;
        screen.buttonFlashTimer = 0.0f;
      }
    }
    // lockFlashTimer is also shared, and it is exactly 0 only on the first step of an opening.
    if (pack.openedNow) {
      // The breaking lock sounds once, as the flash begins.
      if (screen.lockFlashTimer == 0.0f) PlaySound("pack_lock_broken.ogg");
      screen.lockFlashTimer += sfDt;
      if (fFlashStep(screen.lockFlash, screen.lockFlashTimer, packLockFlash, true)) {
        screen.lockFlashTimer = 0.0f;
        pack.openedNow = false;
        pack.button->fActivate();
        // The lock flash goes back to scale 1 and opaque white, so the next opening starts from
        // the same look.
        fSetSpriteScale(screen.lockFlash, 1.0f);
        if (screen.lockFlash != nullptr) screen.lockFlash->fSetColor(KS_COLOR(0xFFFFFFFFu));
      }
    }
    // A locked button is never updated as a button: a release over it only opens a message.
    if (fLocked(pack) && !pack.flash && !pack.openedNow) {
      if (fReleasedOver(pack.button) && generalBox != nullptr) {
        PlaySound("button_click.ogg");
        if (!rankNotPassed) {
          generalBox->ShowOK(msg_rank2low, Text("rank2low"), window.x / 2.0f, window.y / 2.0f);
          // The break skips the remaining packs for this step.
          break;
        }
        generalBox->ShowOK(msg_lastlevelpack, Text("lastlevelpack"), window.x / 2.0f, window.y / 2.0f);
      }
    } else if (!fLocked(pack) && pack.button->fUpdate() == GUI_CLICKED) {
      PlaySound("button_pack_click.ogg");
      leftPanel.selectedButton = LEFT_PANEL_DATA::kCareer;
      currentPack = n + 1;
      // Choosing a pack slides the page off and fades to black. When the slide reaches the hidden
      // x, the check above switches the state.
      screen.pageSlide.Start(screen.firstX, PACKS_SCREEN_DATA::kHiddenX, fade_in_out_time);
      screenFade.Start(blackMask, fade_in_out_time, true);
      LoadLevelBtnsBacks();
      requestedScreen = PACK_SCREEN;
      break;
    }
    if (pack.rankKey == trophyShelf.rankKey) rankNotPassed = false;
  }
}

// --- drawing ---------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderPacksScreen() {
  PACKS_SCREEN_DATA& screen = packsScreen;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  RenderMenuBackground();
  fTitleScreen_Render_Particles();
  // The glow is drawn first, under the buttons, and only while there is a player.
  if (screen.glow != nullptr && player != nullptr) screen.glow->fRender();
  bool rankNotPassed = true;
  for (const PACK_BTN& pack : screen.packs) {
    if (pack.button == nullptr) continue;
    const KS_VECTOR2 at = pack.button->fGetPos();
    const float hw = pack.button->fGetWidth() / 2.0f;
    const float hh = pack.button->fGetHeight() / 2.0f;
    // The button flash is drawn under the pack picture and button.
    if (pack.flash && screen.buttonFlash != nullptr) {
      screen.buttonFlash->fSetPos(at.x, at.y, 0.0f);
      screen.buttonFlash->fRender();
    }
    if (pack.background != nullptr) pack.background->fRender();
    pack.button->fRender();
    if (screen.star != nullptr) {
      // Three stars sit in a column at the button's right edge, 45 px apart. Star k shows cell 0
      // when averageStars is at least k + 1, so averageStars 2 lights the top two.
      for (int k = 0; k < 3; ++k) {
        fShowCell(screen.star, 2, pack.averageStars >= k + 1 ? 0 : 1);
        screen.star->fRender(at.x + hw - 18.0f, at.y - hh + 45.0f + 45.0f * static_cast<float>(k), 0.0f, 1.0f, 1.0f);
      }
    }
    if (fLocked(pack)) {
      if (screen.rankBack != nullptr) {
        // rankNotPassed follows the same rule as in UpdatePacksScreen: packs after the one
        // matching the trophy shelf's rank show the plate's second cell.
        fShowCell(screen.rankBack, 2, rankNotPassed ? 0 : 1);
        screen.rankBack->fRender(at.x - hw - 5.0f, at.y + hh, 0.0f, 1.0f, 1.0f);
      }
      // While a pack is opening it is still locked, and the flashing lock takes the plain lock's
      // place.
      KC_SPRITE* lock = pack.openedNow ? screen.lockFlash : screen.lock;
      if (lock != nullptr) {
        lock->fSetPos(at.x, at.y, 0.0f);
        lock->fRender();
      }
      if (regularFont != nullptr) {
        regularFont->fSetColor(consts.money_color);
        // Our font centres its text on the point: the plate's middle.
        regularFont->Render(at.x - hw + 90.0f, at.y + hh, pack.rankTitle.c_str());
      }
    } else {
      if (screen.nameBack != nullptr) {
        fShowCell(screen.nameBack, 2, 0);
        screen.nameBack->fRender(at.x, at.y + hh, 0.0f, 1.0f, 1.0f);
      }
      if (regularFont != nullptr) {
        regularFont->fSetColor(0xFF000000u);  // dark on the light plate
        regularFont->Render(at.x, at.y + hh, pack.name.c_str());
      }
    }
    if (pack.rankKey == trophyShelf.rankKey) rankNotPassed = false;
  }
  // The font is set back to golden so that later text drawn with it does not keep the plate
  // colours.
  if (regularFont != nullptr) regularFont->fSetColor(consts.golden_color);
  RenderBlackMask();
  // Over the mask: the column stays lit while the packs fade to the level
  // page, where it is drawn lit too.
  RenderLeftPanel();
}

void MAHJONG_GAME_MANAGER::fCheatOpenPacks() {
  // Only the buttons are activated, not the player's pack flags, so the next LoadPacks locks the
  // packs again.
  for (PACK_BTN& pack : packsScreen.packs) {
    if (pack.button != nullptr) pack.button->fActivate();
  }
}
