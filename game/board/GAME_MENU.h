#pragma once
// The display around the board during a level: the top bar (special tiles
// left, pairs removed, time, score), the multiplier digit in its progress
// ring, the ability and bonus slots with the bonus charge ring, and the pause
// menu that drops from the menu button. The board owns one, keeps the score
// and the multiplier in it and forwards clicks and results.
//
// Sources: GAME_MENU.cpp (state, images, effects, clicks; no window needed),
//          GAME_MENU_RENDER.cpp (drawing library).
#include <string>
#include <vector>

#include "board/GAME_ITEM.h"
#include "math/KS_COLOR.h"

namespace KOR {
class KC_SPRITE;
class KC_AUTOBUTTON5;
class KC_GUI_ANIMATION_BAR;
class KC_FONT;
struct KS_TEXTURE;
}  // namespace KOR
class PLAYER_PROFILE;

class GAME_MENU {
 public:
  // Which entry of the pause menu was clicked (UpdateMenuButtons).
  enum ENTRY { entry_none = 0, entry_replay, entry_main_menu, entry_options, entry_tutorials };

  // With images false nothing is loaded (tools, tests): buttons exist with
  // no picture and no area, sprites are null, every operation still works.
  GAME_MENU(PLAYER_PROFILE* profile, bool images);
  ~GAME_MENU();
  GAME_MENU(const GAME_MENU&) = delete;
  GAME_MENU& operator=(const GAME_MENU&) = delete;

  void SetupAbilitiesAndBonuses(PLAYER_PROFILE* profile);
  void SetPositonsOfAbilititesAndBonuses();
  int ScoreGet() const { return score; }
  void ScoreSet(int value);
  int MultiplierGet() const { return multiplier; }
  void MultiplierSet(int value);
  void StartMultiplierBlur();
  // The multiplier ring's fill, 0..100.
  void SetMultiplierPercent(float percent);
  float GetMultiplierPercent() const { return multiplierPercent; }
  void Reactivate();
  void SwitchShowMenu(bool shown);
  // Effects, then true (after the click sound) when the menu button was
  // clicked or Escape released.
  bool Update(float dt);
  void UpdateEffects(float dt);
  // Polls the four pause-menu entries; the first one clicked.
  ENTRY UpdateMenuButtons();
  // Moves the top bar and the menu button by dy (the game manager's slides).
  void fMoveBy(float dy);
  // Percent of the charge ring: an empty ring when nothing is required.
  static float fBonusPercent(int charge, int requirement);
  // Slot backgrounds drawn: the profile's count held to the slots that exist.
  static int fSlotCount(int fromProfile);

  // Drawing library.
  void Render(KOR::KC_FONT* font, int pairsRemoved, const std::string& timeText, int specialsLeft,
              PLAYER_PROFILE* profile);
  void RenderMenu();

  int score = 0;                                    // default 0
  int multiplier = 1;                               // never below 1; default 1
  KOR::KC_SPRITE* blurSprite = nullptr;             // "Multiplier_green.png", never drawn; default null
  KOR::KS_COLOR blurColor{0xFF00FF00u};             // carries the blink's alpha; default opaque green
  bool blurOn = false;                              // default false
  float blinkFade = 0.0f;                           // s; default 0 until the effects set-up
  float blinkTimerA = 0.0f;                         // default 0
  float blinkHold = 0.0f;                           // s; default 0
  float blinkTimerB = 0.0f;                         // default 0
  int blinkCycles = 0;                              // default 0
  int blinkCycleCount = 0;                          // default 0
  float pulseGrowth = 0.0f;                         // default 0
  float pulseScaleTime = 0.0f;                      // s; default 0
  float pulseFadeTime = 0.0f;                       // s; default 0
  float pulseDelay = 0.0f;                          // s; default 0
  int pulseCountLimit = 0;                          // default 0
  KOR::KC_GUI_ANIMATION_BAR* bonusRing = nullptr;   // "Bonus_progres.png"; default null
  KOR::KC_SPRITE* fullBonus = nullptr;              // "full_bonus_pbar.png"; default null
  KOR::KC_SPRITE* slotsBack = nullptr;              // "Slots_back.png"; default null
  float slideOffset = 300.0f;                       // slots pushed off screen by this; default 300
  float barY = -300.0f;                             // y of the top bar; default -300
  KOR::KC_SPRITE* leftBar = nullptr;                // "Left_back.png"; default null
  KOR::KC_SPRITE* rightBar = nullptr;               // "Right_back.png"; default null
  KOR::KC_SPRITE* specialBox = nullptr;             // "Special_back.png"; default null
  KOR::KC_SPRITE* movesBox = nullptr;               // "Step_back.png"; default null
  KOR::KC_SPRITE* timeBox = nullptr;                // "Time_back.png"; default null
  KOR::KC_SPRITE* moneyBox = nullptr;               // "Money.png"; default null
  KOR::KC_SPRITE* digits = nullptr;                 // "Multiplier_numbers.png"; default null
  KOR::KC_SPRITE* digitsSelected = nullptr;         // "Multiplier_numbers_select.png"; default null
  KOR::KC_GUI_ANIMATION_BAR* multiplierRing = nullptr;  // "mult_back.png"; default null
  float multiplierPercent = 0.0f;                   // ring fill; default 0
  KOR::KC_SPRITE* bonusSlotBack = nullptr;          // "Bonus_Slot1.png"; default null
  KOR::KC_SPRITE* abilitySlotBack = nullptr;        // "Skill_Slot1.png"; default null
  KOR::KC_SPRITE* menuBack = nullptr;               // "Menu_back.png"; default null
  bool menuShown = false;                           // default false
  std::string scoreText = "0";                      // default "0"
  GAME_ITEM abilitySlot;                            // id 3
  GAME_ITEM bonusSlot;                              // id 2
  KOR::KC_AUTOBUTTON5* menuButton = nullptr;        // owned
  KOR::KC_AUTOBUTTON5* replayButton = nullptr;      // owned
  KOR::KC_AUTOBUTTON5* optionsButton = nullptr;     // owned
  KOR::KC_AUTOBUTTON5* mainMenuButton = nullptr;    // owned
  KOR::KC_AUTOBUTTON5* tutorialsButton = nullptr;   // owned
  PLAYER_PROFILE* player = nullptr;                 // not owned; the charge ring reads it

 private:
  KOR::KS_TEXTURE* Image(const std::string& name);
  KOR::KC_SPRITE* Sprite(const std::string& name, int hotSpot);
  KOR::KC_AUTOBUTTON5* Button(const std::string& name, float x, float y);

  bool withImages = false;
  std::vector<KOR::KS_TEXTURE*> subscribed;  // released with the menu
};
