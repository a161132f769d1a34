#pragma once
// The game's top-level object: owns the current player, the board of the
// running level, the texts, the fonts, the message boxes and every screen
// around the level, and runs the screen state machine.
//
// Sections (one source file per screen; the members of a screen are one
// record below, declared in a header of its own):
//   MAHJONG_GAME_MANAGER.cpp              life, update and render dispatch,
//                                         post-render overlays, focus,
//                                         SwitchTonewGameState, LoadMenus, RunUrl
//   MAHJONG_GAME_MANAGER_LOAD.cpp         packs, texts, fonts, exit-link check,
//                                         staged initialisation, fade quads,
//                                         effect values
//   MAHJONG_GAME_MANAGER_CHEATS.cpp       developer cheat keys, frame-rate overlay
//   MAHJONG_GAME_MANAGER_GAME.cpp         level play: board results and answers  (GAME_SCREEN)
//   MAHJONG_GAME_MANAGER_TITLE.cpp        title screen                           (TITLE_SCREEN, title)
//   MAHJONG_GAME_MANAGER_PLAYERS.cpp      player list                            (SELECT_PLAYER_SCREEN, players)
//   MAHJONG_GAME_MANAGER_COMICS.cpp       opening and closing comics             (START_COMICS, END_COMICS, comics)
//   MAHJONG_GAME_MANAGER_LEFT_PANEL.cpp   left panel and the counting            (leftPanel, counting)
//   MAHJONG_GAME_MANAGER_PACKS.cpp        pack selection                         (PACKS_SCREEN, packsScreen)
//   MAHJONG_GAME_MANAGER_LEVELS.cpp       level page of a pack                   (PACK_SCREEN, levelsScreen)
//   MAHJONG_GAME_MANAGER_START_LEVEL.cpp  start-of-level panel                   (START_LEVEL_SCREEN, startPanel)
//   MAHJONG_GAME_MANAGER_END_LEVEL.cpp    end-of-level panel                     (END_LEVEL_SCREEN, endPanel)
//   MAHJONG_GAME_MANAGER_TROPHIES.cpp     trophy shelf, rank and trophy checks   (TROPHIES_SCREEN, trophyShelf)
//   MAHJONG_GAME_MANAGER_OPTIONS.cpp      options panel and settings             (optionsPanel)
//   MAHJONG_GAME_MANAGER_HELP.cpp         help panel                             (helpPanel)
//   MAHJONG_GAME_MANAGER_TUTORIAL.cpp     tutorial of the first level            (tutorial)
//   MAHJONG_GAME_MANAGER_HINT.cpp         hint frames and the board's tip        (hintFrames)
//
// Adding a screen (or filling one in):
//   1. Its members go in its record (TITLE_SCREEN_DATA.h and the like); add
//      fields there, not to this class.
//   2. Its operations live in its own source file, listed above. The hooks
//      the manager calls are declared in the "screens" section below:
//      Load... (during loading and from LoadMenus), Update...Screen (each
//      step while the screen is current; the title's result is fUpdate's),
//      Render...Screen (each frame while current). Replace the body in your
//      file; a helper only your screen needs is a function of your file or a
//      declaration added under your screen's line here.
//   3. To leave your screen, set requestedScreen and, once your closing
//      animation is over, call SwitchTonewGameState(); its enter actions for
//      the next screen run there.
//   4. Questions go through the general box: generalBox->ShowYN(id, ...) with
//      an id of MSG_QUESTION.h, and act on generalBox->GetQuestion() when it
//      answers. Never compare the box's text.
//   5. Texts: Text("key"). Pictures: fShellImage/fShellFreeImage
//      (ShellImages.h); give back what you take in your screen's unload.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/FADE_IN_OUT_ROBOT.h"
#include "board/SLIDE_ROBOT.h"
#include "shell/COMICS_DATA.h"
#include "shell/COUNTING_EFFECT.h"
#include "shell/END_PANEL_DATA.h"
#include "shell/GAME_STATE.h"
#include "shell/HELP_PANEL_DATA.h"
#include "shell/HINT_FRAMES_DATA.h"
#include "shell/LEFT_PANEL_DATA.h"
#include "shell/LEVELS_SCREEN_DATA.h"
#include "shell/MSG_QUESTION.h"
#include "shell/OPTIONS_PANEL_DATA.h"
#include "shell/PACKS_SCREEN_DATA.h"
#include "shell/SELECT_PLAYER_DATA.h"
#include "shell/START_PANEL_DATA.h"
#include "shell/TITLE_SCREEN_DATA.h"
#include "shell/TROPHY_SHELF_DATA.h"
#include "shell/TUTORIAL_DATA.h"

namespace KOR {
class KC_FONT;
class KC_LOCALIZATION_MANAGER;
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR
class MAHJONG_LAYOUT;
class MAHJONG_MUSIC;
class MAHJONG_SOUNDS;
class PLAYER_PROFILE;
class STORE_MESSAGE_BOX;
class TROPHY;

class MAHJONG_GAME_MANAGER {
 public:
  // What fUpdate answers when the player confirmed quitting.
  static constexpr int kQuit = -108;

  // --- life (MAHJONG_GAME_MANAGER.cpp, _LOAD.cpp) ------------------------------
  // Opens the game's packs, reads the texts and checks the exit link. Without
  // "play.url" and with exitWithoutUrl the game shows the warning box and
  // ends with code -1; otherwise urlMissing tells. sounds and music are the
  // game's (not owned, either may be null).
  MAHJONG_GAME_MANAGER(MAHJONG_SOUNDS* sounds, MAHJONG_MUSIC* music, bool exitWithoutUrl = true);
  ~MAHJONG_GAME_MANAGER();
  MAHJONG_GAME_MANAGER(const MAHJONG_GAME_MANAGER&) = delete;
  MAHJONG_GAME_MANAGER& operator=(const MAHJONG_GAME_MANAGER&) = delete;

  // One loading stage per call: the stage named by percent, which advances
  // (0, 10, 20, 30, 50, 60, 70, 80, 90, 100); 100 is done.
  void Initialize(int& percent);
  // One step of the current screen; kQuit when the player confirmed quitting.
  int fUpdate();
  void fRender();
  void fPostRender();
  void fMahjongFocusGet();
  void fMahjongFocusLost();
  KOR::KC_LOCALIZATION_MANAGER* getLocManager() const { return locManager; }
  // Enters the requested screen (its enter actions), see the source.
  void SwitchTonewGameState();
  void LoadMenus();
  void UnloadMenus() {}
  // Hands the web link of "play.url" (game directory) to the desktop; once
  // per run. Only an http or https link opens; otherwise the log says why.
  void RunUrl();
  void CheckCheats();
  void SetUpEffects();
  void LoadFadeQuads();

  // --- loading (MAHJONG_GAME_MANAGER_LOAD.cpp) ---------------------------------
  void OpenResources();
  void LoadStrings();
  void LoadFonts();
  bool CheckUrl();
  // The looked-up text of a key: the table's text, or the key itself when
  // the table has no such row (a missing text never leaves a screen blank).
  std::u16string Text(const std::string& key) const;
  // The localized rank or pack name of an English key (the key when missing).
  std::u16string RankName(const std::string& key) const;
  std::u16string PackName(int pack) const;

  // --- level play (MAHJONG_GAME_MANAGER_GAME.cpp) -------------------------------
  void UpdateGame();
  void RenderGame();
  // The manager's reaction to one result of the board's update.
  void OnBoardResult(int result);
  // The answer (Yes or OK) to a question of the general box during play.
  void OnGameAnswer(MSG_QUESTION question);
  // The room picture of a pack (any other value: pack 1's).
  static const char* RoomPicture(int pack);
  // The board's pause fade on focus changes during play.
  void fBoardPauseFade(bool pause);
  // Hands the show and hide times to the board's globals.
  void fApplyLevelTimes();
  // Cheat key L: adds to the running level's score.
  void fCheatLevelScore(int points);
  // "pk" + pack + "lv" + level + ".xml" of the current level.
  std::string LevelFileName() const;
  // The board's own parts: its effects and show animation; whether its
  // hide animation is over (advancing it); dealing it again from a level
  // file; reloading the player's tile set and showing it again; one update
  // (its result); drawing; starting its hide animation; using the shuffle
  // bonus.
  void fBoardAnimate();
  bool fBoardHideOver();
  void fBoardRestart(const std::string& levelFile);
  void fBoardReloadTiles();
  int fBoardStep();
  void fBoardRender(bool withMenu);
  void fBoardStartHide();
  void fBoardUseBonus();
  // The in-level menu's parts slide into place (entering the start screen).
  void fBoardMenuSlideIn();
  // The hint frame around the hint pair, made once when a level starts.
  void fMakeHintFrame();
  // Developer start (--level): the level straight after loading, with the
  // current player or a new one named "Player"; false when there is no player.
  bool StartLevelDirect(int pack, int level);
  // The same with a level file of the player's own (--level FILE.xml, the
  // editor's Try): played in the first pack's room as its second level (the
  // first one's tutorial stays away), restarted from the same file, and
  // nothing of the player's progress is saved while it is set (levelFile).
  // False when the file is not a level file or there is no player.
  bool StartLevelFile(const std::string& path);

  // --- screens (one file each, see the index above) ----------------------------
  // Title (MAHJONG_GAME_MANAGER_TITLE.cpp)
  void LoadTitleScreen();
  int UpdateTitleScreen();
  void RenderTitleScreen();
  void FreeTitleScreen();
  void fTitleScreen_Load_Particles();
  void fTitleScreen_Update_Particles();
  void fTitleScreen_Render_Particles();
  void fMoveTitlePanel(float dy);
  // Player list (MAHJONG_GAME_MANAGER_PLAYERS.cpp)
  void LoadSelectPlayerScreeen();
  void UpdateSelectPlayerScreen();
  void RenderSelectPlayerScreen();
  void FreePlayerList();
  void OpenPlayerList();
  void ClosePlayerList();
  void DeleteSelectedPlayer();
  // The current player becomes a new player of that name, saved to the file;
  // false when the save failed (the player is then kept in memory).
  bool CreatePlayer(const std::u16string& name);
  bool PlayerListHasRoom() const;
  float NextPlayerRowY() const;
  void AddPlayerRow(const std::u16string& name, float y);
  void PlacePlusButton();
  void ClearPlayerRows();
  const PLAYER_NAME* SelectedPlayerRow() const;
  // Comics (MAHJONG_GAME_MANAGER_COMICS.cpp)
  void LoadStartComics();
  void UpdateComics();
  void RenderComics();
  void UpdateStartComics();
  void RenderStartComics();
  // The closing comics after the last level of the last pack.
  void LoadEndComics();
  void UpdateEndComics();
  void RenderEndComics();
  void FreeComics();
  // The pictures and the caption (the Next button and particles stay).
  void FreeComicsPictures();
  void fMakeComicsNext();
  void fMakeComicsCaption();
  void fComicsPicture(int index, const std::string& name, int hotSpot, float x, float y);
  void fComicsScreen_Load_Particles();
  void fComicsScreen_Update_Particles();
  void fComicsScreen_Render_Particles();
  // Left panel (MAHJONG_GAME_MANAGER_LEFT_PANEL.cpp)
  void LoadLeftPanel();
  int UpdateLeftPanel();
  void RenderLeftPanel();
  void FreeLeftPanel();
  // Moves every part of the column by dx.
  void fMoveLeftPanel(float dx);
  void SelectBtn(int button);
  void UnSelectBtns();
  // The options panel closed: its button on the column is no longer marked.
  void fLeftPanelOptionsDone();
  // The experience bar shows this share (0-1) of its picture, from the
  // left; the rank check calls it. The rank title, the next rank's
  // experience and the rank flash are leftPanel's fields, written by the
  // rank check too.
  void fSetExperienceBar(float fraction);
  // Packs (MAHJONG_GAME_MANAGER_PACKS.cpp)
  void LoadPacks();
  void UpdatePacksScreen();
  void RenderPacksScreen();
  // The pack glow onto that pack's button.
  void GlowPack(int pack);
  // Career, Trophies or Back asked for another screen: the current menu
  // screen's content (pack buttons, level buttons or the shelf) slides from
  // wherever it is (either page) to where that screen's update hands over,
  // and that update calls SwitchTonewGameState() once it has arrived.
  void SlideMenuContentAway();
  // Frees every part of the pack, level, panel and shelf screens.
  void FreeProgressScreens();
  // The pack page's buttons, pictures and sprites, their images given back.
  void FreePacksPage();
  // Going back to the title: the screens left behind (level thumbnails and
  // room, start and end panels, shelf, the level's frames) give back their
  // pictures and the loader lets go of every picture nobody holds. Each of
  // those screens builds them again when it is entered next.
  void ReleaseForTitle();
  // Level page (MAHJONG_GAME_MANAGER_LEVELS.cpp)
  void SetUpLevelPage();
  // The page button of the present page beside the page line.
  void PlaceLevelPageButton();
  void UpdatePackScreen();
  void RenderPackScreen();
  // The twenty level buttons and the page buttons, placed off screen.
  void LoadLevelButtons();
  // The level thumbnails deleted and their pictures given back.
  void FreeLevelThumbs();
  // The current pack's twenty thumbnails (the previous ones given back).
  void LoadLevelBtnsBacks();
  // The level glow onto that level's button.
  void GlowLevel(int level);
  // Start panel (MAHJONG_GAME_MANAGER_START_LEVEL.cpp)
  void LoadStartLevelScreen();
  // Entering the start screen: the panel back to its first state.
  void ResetStartPanel();
  void UpdateStartLevelScreen();
  void RenderStartLevelScreen();
  // Advances the start slide (the in-level menu's top bar follows it), the
  // menu slide (its slots) and the board's hide; false when none runs.
  bool fAdvancePanelSlides();
  // The in-level menu and the board slide away.
  void fHideLevel();
  // End panel (MAHJONG_GAME_MANAGER_END_LEVEL.cpp)
  void LevelComplete();
  void UpdateEndLevelScreen();
  void RenderEndLevelScreen();
  // The wobble onto the star being shown.
  void fStartStarWobble();
  // Trophies, ranks (MAHJONG_GAME_MANAGER_TROPHIES.cpp)
  void LoadTrophies();
  void UpdateTrophiesScreen();
  void RenderTrophiesScreen();
  void CheckTrophies(int result);
  // A level (re)starts: the trophies' per-level counters go back to 0.
  void ResetLevelCounters();
  void CheckRankAndXP(bool withMessage);
  // Announces a trophy in the trophy box (the player has it once OK is pressed).
  void ShowTrophyMSG(int number);
  void FreeTrophyShelf();
  // The shelf, its cards, page buttons and font; an announced trophy stays.
  void FreeShelf();
  bool HaveTrophy(int number) const;
  // The rank check writes the rank the left panel shows into leftPanel
  // (rankTitle, nextRankXp, rankFlash, rankFlashTimer) and sizes its
  // experienceBar; trophyShelf.barShare keeps the share (0..1).
  // Entering the shelf: it slides in.
  void SlideTrophyShelfIn();
  void RenderTrophyBox();
  // Cheat key O: every pack button shows as open.
  void fCheatOpenPacks();
  // The trophy box answered OK: the shown trophy is the player's.
  void OnTrophyOK();
  // Options (MAHJONG_GAME_MANAGER_OPTIONS.cpp)
  void LoadOptionsPanel();
  void UpdateOptionsPanel();
  void RenderOptionsPanel();
  void SetUpSettings();
  void FreeOptionsPanel();
  // Slides the panel in over the darkening (left panel's Options, pause menu).
  void OpenOptionsPanel();
  void fMoveOptionsPanel(float dy);
  void fOptions_SetCurrentTileset(int index);
  // Help (MAHJONG_GAME_MANAGER_HELP.cpp)
  void LoadHelpPanel();
  void UpdateHelpPanel();
  void RenderHelpPanel();
  void FreeHelpPanel();
  // Slides the sheet in over the black mask (left panel's Help, pause menu).
  void OpenHelpPanel();
  // The header and texts of the present page.
  void fHelpPageTexts();
  // Tutorial (MAHJONG_GAME_MANAGER_TUTORIAL.cpp)
  void UpdateTutorial(bool pairRemoved);
  void RenderTutorial();
  void NextTutMessage();
  // Arms the tutorial at step 0 with the band hidden (level 1 of pack 1
  // while the player's tutorial flag is set).
  void LoadTutorial();
  // Slides the band out (start panel OK, the ability or bonus used, a pair taken).
  void HideTut();
  // Past its last step, or the level won: the tutorial stops, its band and
  // marks go, and the player's flag is cleared.
  void EndTutorial();
  void FreeTutorial();
  // Hint frames and tip (MAHJONG_GAME_MANAGER_HINT.cpp)
  void UpdateTip();
  void RenderTip();

  // --- helpers for every screen -------------------------------------------------
  // Logs "screen not built yet: <name>" once per name; a screen that is not
  // built yet calls it and draws its background.
  void fNotBuilt(const char* what);
  // Draws the menu background / the room picture with its darkening.
  void RenderMenuBackground();
  void RenderRoomBackground();
  // The black mask of the screen fades, while it shows at all.
  void RenderBlackMask();
  // Replaces the room picture by the current pack's.
  void LoadRoomPicture();
  // Saves the current player to the save file (atomic); false when nothing
  // was written. Every save of progress goes through here or reports to
  // fNoteSave: a failure keeps the progress in memory (the next save writes
  // it whole) and tells the player once.
  bool SavePlayer();
  // A save ended. A failure, the first since the last save that worked,
  // makes the notice due; a save that works ends the failure.
  void fNoteSave(bool saved);
  // Shows a due notice in the general box once that box is free, and runs
  // the box while it shows the notice; true while it holds the screen.
  bool fUpdateSaveNotice();
  void PlaySound(const std::string& name);
  // A sprite of the named picture (centred hot spot); the manager gives the
  // picture back to the loader when it ends. The caller owns the sprite.
  KOR::KC_SPRITE* fMakeSprite(const std::string& name);
  // Deletes a sprite made by fMakeSprite and gives back its picture.
  void fDropSprite(KOR::KC_SPRITE*& sprite);

  // --- state ----------------------------------------------------------------------
  int currentPack = 1;                        // 1-6; default 1
  int currentLevel = 1;                       // 1-20; default 1
  bool showGameMenu = true;                   // board draws its in-level menu; cheat key H; default true
  bool optionsOpen = false;                   // options overlay up; default false
  bool helpOpen = false;                      // help overlay up; default false
  GAME_STATE currentScreen = TITLE_SCREEN;    // default title (set at the end of loading)
  GAME_STATE requestedScreen = TITLE_SCREEN;  // default title
  FADE_IN_OUT_ROBOT screenFade;               // the black mask (or a darkening sprite)
  SLIDE_ROBOT panelSlide;                     // left panel and centred panels
  SLIDE_ROBOT pageSlide;                      // pages of packs, levels, trophies
  SLIDE_ROBOT menuSlide;                      // the in-level menu's parts
  SLIDE_ROBOT startSlide;                     // the start-of-level panel
  bool urlMissing = false;                    // "play.url" was not there; default false
  bool urlOpened = false;                     // RunUrl ran; default false
  bool urlCheck = true;                       // the exit link is checked and opened; default true
  bool progressUnsaved = false;               // the last save failed: memory holds more than the file; default false
  bool saveFailTold = false;                  // the player was told of that failure; default false
  bool saveNoticeDue = false;                 // the notice waits for its box; default false
  std::string levelFile;                      // a level file being played, progress not saved; default none
  std::string savePath;                       // the save file; default PlayerSavePath()

  // --- owned objects ---------------------------------------------------------------
  PLAYER_PROFILE* player = nullptr;                    // default null until loading stage 10
  MAHJONG_LAYOUT* board = nullptr;                     // the running level's; default null
  KOR::KC_LOCALIZATION_MANAGER* locManager = nullptr;  // default made by LoadStrings
  KOR::KC_FONT* regularFont = nullptr;                 // default null until LoadFonts
  KOR::KC_FONT* boldFont = nullptr;                    // default null
  KOR::KC_FONT* strokeFont = nullptr;                  // outlined bold; default null
  KOR::KC_SPRITE* blackMask = nullptr;                 // "black_mask.png", window-sized; default null
  KOR::KC_SPRITE* darkBack = nullptr;                  // "Dark_back.png" behind panels; default null
  KOR::KC_SPRITE* darkBack2 = nullptr;                 // "Dark_back.png" over the room in play; default null
  KOR::KC_SPRITE* menuBack = nullptr;                  // "screen_back.jpg" centred; default null
  KOR::KC_SPRITE* roomPicture = nullptr;               // the current pack's room; default null
  KOR::KC_SPRITE* cursor = nullptr;                    // "Cursor.png", top-left hot spot; default null
  KOR::KC_SPRITE* filler = nullptr;                    // "pazz.png", full-screen bars; default null
  KOR::KC_SPRITE* stripe = nullptr;                    // "golden_stripe.png"; default null
  KOR::KC_SPRITE* pageRight = nullptr;                 // "RightPoint_smoll.png"; default null
  KOR::KC_SPRITE* pageLeft = nullptr;                  // "LeftPoint_smoll.png"; default null
  KOR::KC_SPRITE* pointsSprite = nullptr;              // "Money_icon.png" beside floating scores; default null
  bool sideBars = false;                               // full screen: bars left and right; default false
  bool topBars = false;                                // full screen: bars above and below; default false
  STORE_MESSAGE_BOX* generalBox = nullptr;             // level play, packs, start panel; default null
  STORE_MESSAGE_BOX* trophyBox = nullptr;              // trophy announcements; default null
  TROPHY* shownTrophy = nullptr;                       // trophy being announced, not owned; default null
  MAHJONG_SOUNDS* sounds = nullptr;                    // the game's effect bank, not owned; default null
  MAHJONG_MUSIC* music = nullptr;                      // the game's music, not owned; default null

  // --- texts (LoadStrings) -------------------------------------------------------------
  std::map<std::string, std::u16string> texts;          // key -> looked-up text
  std::map<std::string, std::u16string> rankNames;      // English rank -> localized
  std::map<std::string, std::u16string> packNames;      // English pack -> localized
  std::vector<std::pair<int, std::u16string>> credits;  // (1 plain, 2 bold, 3 company, text)

  // --- effect values (SetUpEffects) -------------------------------------------------------
  struct FLASH_EFFECT {
    float incrToScale = 0.0f;  // grow-to scale; default 0
    float incrTime = 0.0f;     // s; default 0
    float fadeTime = 0.0f;     // s; default 0
  };
  struct STARS_BLOB {
    float duration = 0.0f, amplitude = 0.0f, frequency = 0.0f, decay = 0.0f, delayTime = 0.0f;  // default 0
  };
  FLASH_EFFECT levelUnblock;     // lvlbtn_unblock
  FLASH_EFFECT packLockFlash;    // flash_pack_lock
  FLASH_EFFECT packButtonFlash;  // flash_pack_btn
  float browseTrophies = 0.0f;   // browse_screens_speed/trophy, s; default 0
  float browseLevels = 0.0f;     // browse_screens_speed/levels, s; default 0
  float rankFlashTime = 0.0f;    // flashrank/duration, s; default 0
  float rankFlashScale = 0.0f;   // flashrank/scale; default 0
  STARS_BLOB starsBlob;          // stars_blob
  float showLevelTime = 0.0f;    // s, the board's show animation (show_level_time); default 0
  float hideLevelTime = 0.0f;    // s, the board's hide animation (hide_level_time); default 0

  // --- screens ------------------------------------------------------------------------------
  TITLE_SCREEN_DATA title;
  SELECT_PLAYER_DATA players;
  COMICS_DATA comics;
  LEFT_PANEL_DATA leftPanel;
  COUNTING_EFFECT counting;      // with the two remembered totals below
  int rememberedMoney = 0;       // the player's money when the level started; default 0
  int rememberedExperience = 0;  // the same for experience (whole points); default 0
  PACKS_SCREEN_DATA packsScreen;
  LEVELS_SCREEN_DATA levelsScreen;
  START_PANEL_DATA startPanel;
  END_PANEL_DATA endPanel;
  TROPHY_SHELF_DATA trophyShelf;
  OPTIONS_PANEL_DATA optionsPanel;
  HELP_PANEL_DATA helpPanel;
  TUTORIAL_DATA tutorial;
  HINT_FRAMES_DATA hintFrames;

 private:
  std::vector<std::string> notBuiltLogged;           // screens that logged their line
  std::vector<KOR::KS_TEXTURE*> ownImages;           // subscribed by the manager itself
  void fWindowSprite(KOR::KC_SPRITE* sprite);
  void fRenderFullScreenBars();
};
