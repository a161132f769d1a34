// The in-level menu's state, images, effects and clicks.
#include "board/GAME_MENU.h"

#include <algorithm>

#include "board/BoardConsts.h"
#include "board/BoardScreen.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KC_GUI_ANIMATION_BAR.h"
#include "gui/KorGuiInput.h"
#include "gui/KorGuiTypes.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/ResourceFolders.h"

using KOR::KC_AUTOBUTTON5;
using KOR::KC_GUI_ANIMATION_BAR;
using KOR::KC_SPRITE;
using KOR::KS_TEXTURE;

namespace {

// Key code given to fKeyUp for Escape.
constexpr int kEscape = 27;
// Gap from the top bar's y to the menu button, which sits 4 further down; with barY at -300 the
// button is at -267.
constexpr float kBarToBoxes = 29.0f;

uint8_t fAlpha(float fraction) {
  // A step past the end of a fade would otherwise wrap to a dark flash.
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  // Truncates; e.g. 0.5 gives 127.
  return static_cast<uint8_t>(fraction * 255.0f);
}

}  // namespace

// Null without images or a resource loader; a texture that belongs to a resource is remembered so
// the destructor can release it.
KS_TEXTURE* GAME_MENU::Image(const std::string& name) {
  if (!withImages || !KOR::kcRESOUCES) return nullptr;
  KS_TEXTURE* texture = KOR::kcRESOUCES->fSubscribeImage(name);
  // A missing picture comes back as the renderer's default texture, which is
  // no resource's and so nothing to give back.
  if (texture && KOR::kcRESOUCES->FindResourceByValue(texture)) subscribed.push_back(texture);
  return texture;
}

KC_SPRITE* GAME_MENU::Sprite(const std::string& name, int hotSpot) {
  if (!withImages) return nullptr;
  // Without a resource loader the sprite is still made, from a null texture.
  auto* sprite = new KC_SPRITE(Image(name));
  sprite->fCalculateHotSpot(hotSpot);
  return sprite;
}

KC_AUTOBUTTON5* GAME_MENU::Button(const std::string& name, float x, float y) {
  // Made even when images are off, from a null texture, so every button is always present.
  auto* button = new KC_AUTOBUTTON5(Image(name), nullptr, KOR::UI_RECTANGLE, 0.0f, 0.0f);
  button->fSetPos(x, y);
  return button;
}

GAME_MENU::GAME_MENU(PLAYER_PROFILE* profile, bool images) : player(profile), withImages(images) {
  const KOR::KS_POINT screen = fBoardScreenSize();
  const float w = static_cast<float>(screen.x);
  const std::string gs = res_gamescreen;
  const std::string gui = res_game_gui;
  blurSprite = Sprite(gs + "Multiplier_green.png", KETEC::HOT_CENTER);
  if (withImages) {
    // Without images both rings stay null.
    bonusRing = new KC_GUI_ANIMATION_BAR(0, Image(gs + "Bonus_progres.png"), 5, 7, 33);
    bonusRing->fSetSize(70.0f, 70.0f);
    multiplierRing = new KC_GUI_ANIMATION_BAR(0, Image(gs + "mult_back.png"), 5, 7, 33);
    multiplierRing->fSetSize(66.0f, 66.0f);
  }
  fullBonus = Sprite(gs + "full_bonus_pbar.png", KETEC::HOT_CENTER);
  slotsBack = Sprite(gs + "Slots_back.png", KETEC::HOT_BOTTOM_LEFT);
  leftBar = Sprite(gs + "Left_back.png", KETEC::HOT_TOP_LEFT);
  rightBar = Sprite(gs + "Right_back.png", KETEC::HOT_TOP_RIGHT);
  specialBox = Sprite(gs + "Special_back.png", KETEC::HOT_CENTER);
  movesBox = Sprite(gs + "Step_back.png", KETEC::HOT_CENTER);
  timeBox = Sprite(gs + "Time_back.png", KETEC::HOT_CENTER);
  moneyBox = Sprite(gs + "Money.png", KETEC::HOT_CENTER);
  digits = Sprite(gs + "Multiplier_numbers.png", KETEC::HOT_CENTER);
  digitsSelected = Sprite(gs + "Multiplier_numbers_select.png", KETEC::HOT_CENTER);
  for (KC_SPRITE* strip : {digits, digitsSelected}) {
    if (!strip) continue;
    // Twenty cells drawn one nineteenth of the strip wide, as the art expects.
    strip->fSetSize(static_cast<float>(strip->fGetTextureWidth() / 19),
                    static_cast<float>(strip->fGetTextureHeight()));
    strip->fCalculateHotSpot(KETEC::HOT_CENTER);
    // Starts on cell 0, the cell MultiplierSet picks for a multiplier of 1.
    strip->fSetFrame(20, 1, 0);
  }
  bonusSlotBack = Sprite(gs + "Bonus_Slot1.png", KETEC::HOT_CENTER);
  abilitySlotBack = Sprite(gs + "Skill_Slot1.png", KETEC::HOT_CENTER);
  menuBack = Sprite(gs + "Menu_back.png", KETEC::HOT_TOP_CENTER);
  if (menuBack) menuBack->fSetPos(37.0f, 33.0f, 0.0f);
  // Placed from barY, so fMoveBy moves it with the bar; the four pause entries keep fixed places.
  menuButton = Button(gui + "GUI_menu_button.png", 37.0f, barY + kBarToBoxes + 4.0f);
  replayButton = Button(gui + "Replay.png", 37.0f, 176.0f);
  optionsButton = Button(gui + "Options.png", 37.0f, 132.0f);
  mainMenuButton = Button(gui + "MainMenu.png", 37.0f, 88.0f);
  tutorialsButton = Button(gui + "Tutorials.png", 37.0f, 220.0f);
  (void)w;
  // Set through the setters so scoreText and the digit cells match the stored values.
  ScoreSet(0);
  KOR::fLog(" score = 0");
  MultiplierSet(1);
  KOR::fLog(" multiplier = 1");
  menuShown = false;
  // Passes the same profile, so a null one leaves player as the initializer set it.
  SetupAbilitiesAndBonuses(profile);
}

// Deletes the owned sprites, rings and buttons, then releases each subscribed texture if a
// resource loader exists; the two slots delete their own button and icon afterwards, as members.
GAME_MENU::~GAME_MENU() {
  for (KC_SPRITE* s : {blurSprite, fullBonus, slotsBack, leftBar, rightBar, specialBox, movesBox, timeBox,
                       moneyBox, digits, digitsSelected, bonusSlotBack, abilitySlotBack, menuBack}) {
    delete s;
  }
  delete bonusRing;
  delete multiplierRing;
  for (KC_AUTOBUTTON5* b : {menuButton, replayButton, optionsButton, mainMenuButton, tutorialsButton}) delete b;
  if (KOR::kcRESOUCES) {
    for (KS_TEXTURE* t : subscribed) KOR::kcRESOUCES->fUnscribeImage(t);
  }
}

void GAME_MENU::SetupAbilitiesAndBonuses(PLAYER_PROFILE* profile) {
  // A null profile keeps the player already held.
  if (profile) player = profile;
  const std::string gui = res_game_gui;
  abilitySlot.id = 3;
  // Each button and icon is made only once, so a second call only resets ids and positions.
  if (!abilitySlot.button) abilitySlot.button = Button(gui + "Skill_01_small.png", 0.0f, 0.0f);
  if (!abilitySlot.icon && withImages) abilitySlot.icon = Sprite(gui + "Skill3_s.png", KETEC::HOT_CENTER);
  bonusSlot.id = 2;
  if (!bonusSlot.button) bonusSlot.button = Button(gui + "Bonus_01_small.png", 0.0f, 0.0f);
  if (!bonusSlot.icon && withImages) bonusSlot.icon = Sprite(gui + "Bonus1_2s.png", KETEC::HOT_CENTER);
  SetPositonsOfAbilititesAndBonuses();
}

void GAME_MENU::SetPositonsOfAbilititesAndBonuses() {
  KOR::fLog("-----------------------------------------************************************************************************************************");
  const KOR::KS_POINT screen = fBoardScreenSize();
  // Both slots sit 70 above the bottom, 60 in from their side; at 1024 x 768 they land at (60,
  // 698) and (964, 698).
  abilitySlot.fSetPos(60.0f, static_cast<float>(screen.y - 70));
  bonusSlot.fSetPos(static_cast<float>(screen.x - 60), static_cast<float>(screen.y - 70));
}

void GAME_MENU::ScoreSet(int value) {
  score = value;
  scoreText = std::to_string(value);
}

void GAME_MENU::MultiplierSet(int value) {
  // Zero or below becomes 1; above 20 the value is kept but the strips keep their last cell, since
  // only 20 cells exist.
  multiplier = value <= 0 ? 1 : value;
  if (multiplier > 20) return;
  for (KC_SPRITE* strip : {digits, digitsSelected}) {
    if (strip) strip->fSetFrame(20, 1, multiplier - 1);
  }
}

void GAME_MENU::StartMultiplierBlur() {
  // Restarts the blink from its first cycle.
  blinkTimerA = blinkTimerB = 0.0f;
  blinkCycleCount = 0;
  blurOn = true;
}

void GAME_MENU::SetMultiplierPercent(float percent) {
  multiplierPercent = std::clamp(percent, 0.0f, 100.0f);
  if (multiplierRing) multiplierRing->fSetPercent(multiplierPercent);
}

void GAME_MENU::Reactivate() {
  // Only the button is reactivated; the pulse is not restarted, unlike GAME_ITEM::fActivate.
  if (bonusSlot.button) bonusSlot.button->fActivate();
}

void GAME_MENU::SwitchShowMenu(bool shown) {
  menuShown = shown;
  if (!menuButton) return;
  if (shown) {
    menuButton->fSelect();
  } else {
    menuButton->fUnSelect();
  }
}

bool GAME_MENU::Update(float dt) {
  UpdateEffects(dt);
  // The button is polled before Escape is checked; either one plays the click sound once.
  const bool clicked = menuButton && menuButton->fUpdate() == KOR::GUI_CLICKED;
  if (clicked || KOR::GUI::fKeyUp(kEscape)) {
    fBoardPlaySound("button_click.ogg");
    return true;
  }
  return false;
}

GAME_MENU::ENTRY GAME_MENU::UpdateMenuButtons() {
  // Every entry is polled each step so that each follows the mouse.
  const bool replay = replayButton && replayButton->fUpdate() == KOR::GUI_CLICKED;
  const bool mainMenu = mainMenuButton && mainMenuButton->fUpdate() == KOR::GUI_CLICKED;
  const bool options = optionsButton && optionsButton->fUpdate() == KOR::GUI_CLICKED;
  const bool tutorials = tutorialsButton && tutorialsButton->fUpdate() == KOR::GUI_CLICKED;
  // When several are clicked in one step, replay wins, then main menu, options and tutorials.
  if (replay) return entry_replay;
  if (mainMenu) return entry_main_menu;
  if (options) return entry_options;
  if (tutorials) return entry_tutorials;
  return entry_none;
}

void GAME_MENU::UpdateEffects(float dt) {
  // Each pulse lasts scale plus fade plus delay seconds; at its end the full-bonus sprite returns
  // to normal size and opaque white, any overshoot is dropped, and pulsing stops after
  // pulseCountLimit pulses.
  if (bonusSlot.pulseOn) {
    bonusSlot.pulseTimer += dt;
    if (bonusSlot.pulseTimer >= pulseScaleTime + pulseFadeTime + pulseDelay) {
      ++bonusSlot.pulseCount;
      bonusSlot.pulseTimer = 0.0f;
      if (fullBonus) {
        fullBonus->fSetScale(1.0f, 1.0f, 1.0f);
        fullBonus->fSetColor(KOR::KS_COLOR(0xFFFFFFFFu));
      }
      if (bonusSlot.pulseCount >= pulseCountLimit) bonusSlot.pulseOn = false;
    }
  }
  if (!blurOn) return;
  const float f = blinkFade;
  const float h = blinkHold;
  // Hold phases and the final steps keep the alpha they found.
  uint8_t alpha = blurColor.a;
  // A cycle fades in over blinkFade, holds for blinkHold, fades out over another blinkFade, then
  // holds again; timer A counts fade time and timer B hold time, each up to twice its length.
  if (blinkTimerA <= f) {
    blinkTimerA += dt;
    // With zero fade length the alpha jumps straight to full.
    alpha = fAlpha(f > 0.0f ? blinkTimerA / f : 1.0f);
  } else if (blinkTimerB < h) {
    blinkTimerB += dt;
  } else if (blinkTimerA <= 2.0f * f) {
    blinkTimerA += dt;
    alpha = fAlpha(f > 0.0f ? 1.0f - (blinkTimerA - f) / f : 0.0f);
  } else if (blinkTimerB < 2.0f * h) {
    blinkTimerB += dt;
  } else if (blinkCycleCount < blinkCycles - 1) {
    ++blinkCycleCount;
    blinkTimerA = blinkTimerB = 0.0f;
  } else {
    blurOn = false;
  }
  blurColor.a = alpha;
  if (blurSprite) blurSprite->fSetColor(blurColor);
}

void GAME_MENU::fMoveBy(float dy) {
  // Only barY and the menu button move here.
  barY += dy;
  if (menuButton) menuButton->fSetPos(37.0f, barY + kBarToBoxes + 4.0f);
}

float GAME_MENU::fBonusPercent(int charge, int requirement) {
  // e.g. charge 30 of 40 gives 75; overcharge is capped at 100.
  if (requirement <= 0) return 0.0f;
  return std::clamp(static_cast<float>(charge) / static_cast<float>(requirement) * 100.0f, 0.0f, 100.0f);
}

// e.g. a count above kSlots draws kSlots backgrounds; a negative one draws none.
int GAME_MENU::fSlotCount(int fromProfile) { return std::clamp(fromProfile, 0, PLAYER_PROFILE::kSlots); }
