#pragma once
// The board of one level: its tiles in drawing order and the rules played
// on them.
//
// Sections (the class is spread over several sources so that the rules
// build and test without a window):
//   MAHJONG_LAYOUT.cpp         construction, free test, moves, hint, sort
//   MAHJONG_LAYOUT_LOAD.cpp    tiles.xml geometry and level files
//   MAHJONG_LAYOUT_DEAL.cpp    the solvable deal, specials, reshuffle
//   MAHJONG_LAYOUT_RENDER.cpp  (game_board_draw) the game's constructor,
//                              tile-set sprites and drawing the board
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/MAHJONG_CHIP.h"
#include "math/KS_VECTOR2.h"

namespace KOR {
class KC_SPRITE;
class KC_FONT;
}  // namespace KOR
namespace pugi {
class xml_document;
}
class PLAYER_PROFILE;

// Suit switches of a level, in the order of the level file's attributes.
enum BOARD_SUIT { suit_digits, suit_dots, suit_bamboo, suit_dragons, suit_winds, suit_flowers, suit_seasons, suit_count };

// Kinds of the extra tasks of a level.
enum BOARD_TASK { task_none = 0, task_time = 1, task_moves = 2, task_money = 3 };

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
  // Runs a pending re-deal once the slide-out is over; false while it runs.
  bool UpdateHideLvlRobot();

  // --- drawing (drawing library) -------------------------------------------
  // Levels bottom to top with their shadows, then the tiles in flight.
  void fRender(bool renderMenu, KOR::KC_FONT* font, KOR::KC_SPRITE* pointsSprite);
  void fRenderChip(MAHJONG_CHIP* chip, bool highlighted, bool overlay);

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

  // --- play state the constructor sets ---------------------------------------
  bool revealRunning = false;         // special-tile reveal; default off
  bool revealShowing = false;         // default off
  bool singleRemoval = false;         // next click removes one tile; default off
  int multiplierProgress = 0;         // default 0
  float timeSinceLastMatch = 0.0f;    // seconds; default 0
  float hintTimer = 0.0f;             // seconds since the last action; default 0

  // --- sprites of the tile set (drawing library makes them) ---------------
  std::shared_ptr<KOR::KC_SPRITE> spriteChip;     // body frame 42; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteBonus;    // body frame 43; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteSpecial;  // body frame 44; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteShadow;   // frame 45; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteFaces;    // the face sheet every tile points at; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteBoard;    // selection frame "Board.png"; default null
  std::shared_ptr<KOR::KC_SPRITE> spriteOverlay;  // darkening of blocked tiles; default null

 private:
  void ClearChips();
  void RedealAfterSlide();
  void ForgetDropped(const CHIPS& dropped);
};
