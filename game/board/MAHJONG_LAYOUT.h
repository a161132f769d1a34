#pragma once
// The board of one level: its tiles in drawing order and the rules played
// on them.
//
// Sections (the class is spread over several sources so that the rules
// build and test without a window):
//   MAHJONG_LAYOUT.cpp         construction, free test, moves, hint, sort
//   MAHJONG_LAYOUT_LOAD.cpp    tiles.xml geometry and level files
//   MAHJONG_LAYOUT_DEAL.cpp    the solvable deal, specials, reshuffle
//   MAHJONG_LAYOUT_PLAY.cpp    level start, the per-step update, pairs,
//                              score and multiplier, clock, bonus, level end
//   MAHJONG_LAYOUT_CHEATS.cpp  the developer cheat keys
//   MAHJONG_LAYOUT_EFFECTS.cpp effect parameters, fades, twitch, slides,
//                              the special-tile reveal
//   MAHJONG_LAYOUT_RENDER.cpp  (game_board_draw) the game's constructor,
//                              tile-set sprites and drawing the board
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/FADE_IN_OUT_ROBOT.h"
#include "board/GAME_MENU.h"
#include "board/MAHJONG_CHIP.h"
#include "board/QUAD_BEZIER_ROBOT.h"
#include "board/SLIDE_ROBOT.h"
#include "math/KS_VECTOR2.h"

namespace KOR {
class KC_SPRITE;
class KC_FONT;
class KC_BASE;
class KC_RANDOM;
}  // namespace KOR
struct Bonus;
namespace pugi {
class xml_document;
}
class PLAYER_PROFILE;

// Suit switches of a level, in the order of the level file's attributes.
enum BOARD_SUIT { suit_digits, suit_dots, suit_bamboo, suit_dragons, suit_winds, suit_flowers, suit_seasons, suit_count };

// Kinds of the extra tasks of a level.
enum BOARD_TASK { task_none = 0, task_time = 1, task_moves = 2, task_money = 3 };

// Scoring values of balance.xml; the multiplier ones already times 10.
struct BOARD_BALANCE {
  int multiBonus = 0;        // progress (and points shown) for one tile removed alone
  int multiPair = 0;         // progress per pair
  int multiIncrAp = 0;       // progress per multiplier step
  int multiTimeDecr = 0;     // tenths of a second per point of decay
  int scoreOne = 0;
  int scorePair = 0;
  int scoreOneSpec = 0;
  int scorePairSpec = 0;
  int scoreAllClickable = 0; // kept, not used in play
  int scoreEndLevel = 0;     // per tile left when the last special goes
  int xp1 = 0, xp2 = 0, xp3 = 0;  // kept, not used in play
};

class MAHJONG_LAYOUT {
 public:
  using CHIPS = std::vector<MAHJONG_CHIP*>;

  // A board without sprites, laid out with the geometry globals as they
  // stand. Tools and tests use it; the game uses the constructor below.
  explicit MAHJONG_LAYOUT(bool editorFlag = true);
  // The game's board: loads the tile set and its sprites (drawing library).
  // The fourth argument is not used.
  MAHJONG_LAYOUT(const std::string& tileSet, PLAYER_PROFILE* profile, bool editorFlag,
                 KOR::KC_SPRITE* sprite, KOR::KC_SPRITE* dimmingSource);
  ~MAHJONG_LAYOUT();
  MAHJONG_LAYOUT(const MAHJONG_LAYOUT&) = delete;
  // The player whose bonuses, stars and totals the level pays into.
  void SetPlayer(PLAYER_PROFILE* profile);
  MAHJONG_LAYOUT& operator=(const MAHJONG_LAYOUT&) = delete;

  // --- tile set and level files -------------------------------------------
  // Geometry and sprites of a tile set from "XML/config/tiles.xml" and the
  // set's sheet, both through the resource loader (drawing library). The two
  // integers are not used.
  void fLoadChipSet(const std::string& setName, int columns, int rows);
  // The geometry part: reads the globals from a tiles.xml document and
  // answers the named set's sheet image ("" when the set is not listed). A
  // null or empty document changes nothing.
  static std::string fLoadChipGeometry(const pugi::xml_document* doc, const std::string& setName);
  // Top-left corner of the board frame for the present geometry.
  static KOR::KS_VECTOR2 fCalcOrigin();
  // Replaces the tiles and level settings from the named level document,
  // read through the resource loader (kcRESOUCES); without a loader the
  // level reads as missing.
  void LoadFromXML(const std::string& name);
  // The same from a document already at hand (null: the file is missing).
  void LoadFromXML(const std::string& name, const pugi::xml_document* doc);

  // --- board rules ---------------------------------------------------------
  bool fCheckIsFree(MAHJONG_CHIP* tile, const CHIPS& list);
  void UpdatebFreeStatus(const CHIPS& list);
  void fCheckIsFreeForAll();
  int CalcAvailableMoves();
  void FindTipChips();
  void Action();
  void fSortChips(int direction, bool byDistance, CHIPS* list);
  void CalcSpecsLeft();
  bool IsSuitEnabled(int type) const;

  // --- deal ------------------------------------------------------------------
  void BuildPath(bool reshuffle);
  bool fScatterSpecials();
  int AssignTwoTiles(MAHJONG_CHIP* first, MAHJONG_CHIP* second);
  void TossChips();
  // When the deal got stuck: deals the tiles again in a searched order that
  // clears them (see DEAL_SEARCH). `undealt` are the tiles the deal started
  // with, `counters` the pair counters before it, `settled` how many tiles
  // of `result` (fixed or in flight) stay. False (and nothing changed) when
  // no clearing order was found within the budget.
  bool DealClearingOrder(const CHIPS& undealt, const int* counters, size_t settled, CHIPS& result,
                         CHIPS& dropped, bool reshuffle);
  // The generator and pair counters the deal uses (see dealRandom).
  KOR::KC_RANDOM* Dealer() const;
  int* Counters() const;
  void DealLog(const std::string& text) const;

  // --- level play ---------------------------------------------------------------
  void StartGame(int pack, int level);
  void RestartGame(const std::string& name);
  // One update step; a result code of BoardResults.h.
  int fUpdate();
  // After the level's end: the tiles still flying off finish their way (the
  // last gold pair can land while the pair taken after it has just left).
  void UpdateLeavingTiles(float dt);
  bool PlayerBonus(int id);
  void CalcAvailableBonuses();
  bool LevelComplete();
  void OnLevelCompleteEvent();
  void UpdateTimers();
  int UpdateCheats();
  void ReadBalanceSetups();
  // The scoring values from a balance document (null: all 0).
  void ReadBalanceSetups(const pugi::xml_document* doc);
  void RemovePair(MAHJONG_CHIP* first, MAHJONG_CHIP* second);
  void RemoveSingle(MAHJONG_CHIP* chip);
  // The player's shuffle bonus (id 2), or null.
  Bonus* ShuffleBonus() const;
  int ScoreGet() const { return menu->ScoreGet(); }
  int MultiplierGet() const { return menu->MultiplierGet(); }
  // The multiplier ring's fill for the present progress, 0..100.
  float MultiplierPercent() const;
  static std::string fTimeText(float seconds);

  // --- effects ----------------------------------------------------------------------
  void SetUpEffects();
  // From a document already at hand (null reads every value as 0).
  void SetUpEffects(const pugi::xml_document* doc);
  void UpdateEffects();
  void fUpdateBots();
  void fTwitchUnfreeTile(MAHJONG_CHIP* chip);
  void DarkenTiles(bool on);
  void fStartPauseFade(bool open);
  void ShowSpecial();
  void StartShowLevel();
  void UpdateShowRobot();
  void StartHideRobot();
  // Advances the slide-out; false while it runs, else true (after a pending
  // re-deal has run).
  bool UpdateHideLvlRobot();
  bool IsSliding() const { return showSlide.active || hideSlide.active; }
  // Deletes the twitch bots, putting the twitched tile back unless it is
  // the one going away.
  void ClearBots(const MAHJONG_CHIP* dying = nullptr);

  // --- drawing (drawing library) -------------------------------------------
  // Levels bottom to top with their shadows, then the tiles in flight, the
  // floating scores, the pause dimming, the pause menu and the reveal prompt.
  void fRender(bool renderMenu, KOR::KC_FONT* font, KOR::KC_SPRITE* pointsSprite);
  void fRenderChip(MAHJONG_CHIP* chip, bool highlighted, bool overlay);
  // The in-level menu's display.
  void fRenderGUI(KOR::KC_FONT* font);
  // A removed tile's floating score: the points sprite beside it when one
  // is given, the figure itself when `figure`.
  void fRenderPoints(MAHJONG_CHIP* chip, KOR::KC_FONT* font, KOR::KC_SPRITE* pointsSprite, bool figure);

  // --- tiles and board state -------------------------------------------------
  CHIPS chips;                        // the board list, owned, in drawing order; default empty
  KOR::KS_VECTOR2 origin;             // top-left of the board frame; default from the geometry
  int topLevel = 0;                   // highest level present; default 0
  MAHJONG_CHIP* hovered = nullptr;    // not owned; default null
  MAHJONG_CHIP* selected = nullptr;   // not owned; default null
  MAHJONG_CHIP* tip1 = nullptr;       // hint pair, not owned; default null
  MAHJONG_CHIP* tip2 = nullptr;       // default null
  int availableMoves = 0;             // default 0
  int specsLeft = 0;                  // special tiles not removing; default 0
  bool editor = true;                 // set by the game manager, cleared by StartGame; default true
  PLAYER_PROFILE* player = nullptr;   // not owned; default null

  // --- level settings (level file) -------------------------------------------
  int packNumber = 0;                 // from the file name; default 0
  int specsTotal = 0;                 // specials kept by the deal, 0 = all; default 0
  bool suits[suit_count] = {true, true, true, true, true, true, true};  // default all on
  int task1Kind = task_none;          // default off
  int task1Value = 0;                 // default 0
  int task2Kind = task_none;          // default off
  int task2Value = 0;                 // default 0

  // --- deal state --------------------------------------------------------------
  CHIPS specCandidates;               // tiles the level file marked special; default empty
  int movesForGold = 0;               // pairs the first deal needed for all specials; default 0
  bool pendingShuffle = false;        // a re-deal waits for the slide-out; default false
  // Pairs of the last deal in dealing order (first, second) and how many
  // times it had to pair blocked tiles; read by the level checker and tests.
  std::vector<std::pair<MAHJONG_CHIP*, MAHJONG_CHIP*>> dealPairs;  // default empty
  int dealUnresolved = 0;             // default 0
  // The last deal got stuck and was replaced by a searched clearing order
  // (then dealUnresolved still tells how the greedy deal fared).
  bool dealFallback = false;          // default false
  long dealSearchBudget = 60000;      // states the search may expand; default DEAL_SEARCH's default
  // A board dealt away from the game (a measure on a thread of its own) draws
  // from its own generator and counts its own pairs, so that the game's
  // generator and pair counters are neither read nor changed; it also keeps
  // the deal's log lines to itself. Null: the game's kcRANDOM and
  // tilescounter, and the deal logs.
  KOR::KC_RANDOM* dealRandom = nullptr;  // not owned; default null
  int* dealCounters = nullptr;           // layout_chipset counters, not owned; default null
  bool dealQuiet = false;                // default false

  // --- play state the constructor sets ---------------------------------------
  bool revealRunning = false;         // special-tile reveal; default off
  bool revealShowing = false;         // default off
  bool singleRemoval = false;         // next click removes one tile; default off
  int multiplierProgress = 0;         // default 0
  float timeSinceLastMatch = 0.0f;    // seconds; default 0
  float hintTimer = 0.0f;             // seconds since the last action; default 0

  // --- level play state ---------------------------------------------------------
  int levelNumber = 0;                // default 0
  static inline int gamesStarted = 0; // StartGame calls of all boards so far (each a new deal)
  float levelTime = 0.0f;             // seconds played; default 0
  std::string timeText = "00:00";     // levelTime as mm:ss; default "00:00"
  int pairsRemoved = 0;               // the "moves" of the tasks; default 0
  int highestMultiplier = 1;          // kept across levels; default 1
  float hintInterval = 0.0f;          // automatic hint after this pause, 0 off; default 0
  int scoreFactor = 1;                // multiplies pair scores; default 1
  bool bonusReady = false;            // the bonus slot is active; default false
  bool darkening = false;             // darkening of blocked tiles wanted; default false
  MAHJONG_CHIP* blockedUnderMouse = nullptr;  // not owned, recomputed each step; default null
  BOARD_BALANCE balance;              // default all 0
  int specialsAtStart = 0;            // special tiles the deal left; default 0
  bool gameBoard = false;             // made by the game's constructor (reads fx_params.xml); default false
  int starsWon = 0;                   // stars of the last level end; default 0
  int experienceWon = 0;              // experience the last level end paid; default 0
  std::unique_ptr<GAME_MENU> menu;    // the in-level menu, owned; default a menu without images

  // --- effect parameters (fx_params.xml) ------------------------------------------
  float revealHideFade = 0.0f, revealHideHold = 0.0f;  // default 0
  float revealShowFade = 0.0f, revealShowHold = 0.0f;  // default 0
  float slideSpeedUp = 0.0f;          // share of a level's slide saved after a click; default 0
  float layerDelay = 0.0f;            // wait before each level slides in; default 0
  float highlightTime = 0.0f;         // default 0
  float darkenTime = 0.0f;            // default 0
  float selectionFadeTime = 0.0f;     // default 0
  QUAD_BEZIER_ROBOT flight;           // shared by every removed tile
  float pointsFadeTime = 0.0f;        // default 0
  float pointsHoldTime = 0.0f;        // default 0
  int pointsRise = 0;                 // pixels; default 0

  // --- effect state ------------------------------------------------------------------
  FADE_IN_OUT_ROBOT overlayFade;      // darkening overlay or pause dimming
  FADE_IN_OUT_ROBOT selectionFade;    // the selection frame
  SLIDE_ROBOT showSlide;              // slide-in, one level at a time
  SLIDE_ROBOT hideSlide;              // slide-out, all levels together
  int slideLevel = 0;                 // level sliding in; default 0
  float slideMoved = 0.0f;            // how far it has moved the tiles so far; default 0
  float layerDelayTimer = 0.0f;       // default 0
  float speedup = 0.0f;               // added to later levels' slide time after a click; default 0
  std::vector<KOR::KC_BASE*> bots;    // running twitch bots, owned; default empty
  MAHJONG_CHIP* twitchTile = nullptr; // tile the bots move, not owned; default null
  float twitchHomeX = 0.0f;           // its x before the twitch; default 0
  int revealLayer = 0;                // default 0
  int revealTop = 0;                  // default 0
  float revealFadeTimer = 0.0f;       // default 0
  float revealHoldTimer = 0.0f;       // default 0
  uint8_t revealAlpha = 255;          // default 255
  std::u16string prompt;              // shown while the reveal waits; default empty

  // --- sprites of the tile set (drawing library makes them) ---------------
  std::shared_ptr<KOR::KC_SPRITE> spriteChip;     // body frame 42; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteBonus;    // body frame 43; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteSpecial;  // body frame 44; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteShadow;   // frame 45; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteFaces;    // the face sheet every tile points at; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteBoard;    // selection frame "Board.png"; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteOverlay;  // darkening of blocked tiles; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteDimming;  // full-screen pause dimming; default null

 private:
  // Pictures the board subscribed from the loader, each given back exactly
  // once (the sheet when another set replaces it, all with the board), so
  // the loader can let them go at its next clear. Null for a fallback
  // picture, which nobody subscribes.
  KOR::KS_TEXTURE* heldSheet = nullptr;    // default null
  KOR::KS_TEXTURE* heldFrame = nullptr;    // "Board.png"; default null
  KOR::KS_TEXTURE* heldDimming = nullptr;  // "Dark_back.png" unless a dimming sprite was given; default null
  // Unsubscribes the picture (null: nothing) and forgets it.
  static void GiveBack(KOR::KS_TEXTURE*& texture);

  void ClearChips();
  void RedealAfterSlide();
  void ForgetDropped(const CHIPS& dropped);
  // Every remembered pointer to the tile is dropped before it is deleted.
  void ForgetChip(const MAHJONG_CHIP* chip);
  void UpdateHover(float mouseX, float mouseY, bool inFrame);
  void UpdateRemoving(float dt, bool& erased, bool& complete);
  void UpdateReveal(float dt);
  void MoveChipsY(const CHIPS& list, float dy);
};
