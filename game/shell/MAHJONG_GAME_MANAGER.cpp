// The game manager's life, its update and render dispatch, the post-render
// overlays, focus changes, entering a screen and the exit link.
#include "shell/MAHJONG_GAME_MANAGER.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/KC_APP.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "input/KC_INPUT.h"
#include "platform/Platform.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSaveFile.h"
#include "render/KC_SPRITE.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "service/KC_GAME.h"
#include "shell/ExitLink.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MenuParts.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "sound/MAHJONG_SOUNDS.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf16ToUtf8;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

// The table is indexed by the state value, so its order follows GAME_STATE. Any value outside 0 to
// GAME_STATE_COUNT-1, negative included, is logged as "unknown screen".
const char* fGameStateName(int state) {
  static const char* const kNames[GAME_STATE_COUNT] = {
      "GAME_SCREEN",  "START_COMICS",       "END_COMICS",       "TITLE_SCREEN", "SELECT_PLAYER_SCREEN",
      "PACKS_SCREEN", "TROPHIES_SCREEN",    "START_LEVEL_SCREEN", "END_LEVEL_SCREEN", "PACK_SCREEN"};
  return state >= 0 && state < GAME_STATE_COUNT ? kNames[state] : "unknown screen";
}

// The save path, resources and texts are set up before the link check, since the warning text
// comes from the loaded texts. A failed check only sets urlMissing, unless exitWithoutUrl is set;
// then the process ends with -1 after a message box.
MAHJONG_GAME_MANAGER::MAHJONG_GAME_MANAGER(MAHJONG_SOUNDS* soundBank, MAHJONG_MUSIC* musicPlayer,
                                           bool exitWithoutUrl)
    : sounds(soundBank), music(musicPlayer) {
  savePath = PlayerSavePath();
  OpenResources();
  LoadStrings();
  if (!CheckUrl()) {
    urlMissing = true;
    if (exitWithoutUrl) {
      std::string warning = fUtf16ToUtf8(Text("resources_warning"));
      // An empty text, or one equal to its own key, is treated as missing, and the built-in
      // English warning is shown instead.
      if (warning.empty() || warning == "resources_warning") warning = "game's resources are corrupted.\nReinstall the game.";
      PLATFORM::fMessageBox(warning.c_str(), "warning");
      if (kcGAME != nullptr) kcGAME->fExit();
      std::exit(-1);
    }
  }
  optionsOpen = false;
  showGameMenu = true;
}

// Screen groups are freed first, then the boxes, board, player and loose sprites. The textures in
// ownImages are returned only after every sprite made from them is deleted, and the fonts and
// texts go last.
MAHJONG_GAME_MANAGER::~MAHJONG_GAME_MANAGER() {
  FreeTitleScreen();
  FreePlayerList();
  FreeProgressScreens();
  FreeOptionsPanel();
  FreeHelpPanel();
  FreeLeftPanel();
  FreeComics();
  FreeTutorial();
  delete generalBox;
  delete trophyBox;
  delete board;
  delete player;
  for (KC_SPRITE* sprite : {blackMask, darkBack, darkBack2, menuBack, roomPicture, cursor, filler, stripe, pageRight,
                            pageLeft, hintFrames.frame, pointsSprite}) {
    delete sprite;
  }
  for (KS_TEXTURE* texture : ownImages) fShellFreeImage(texture);
  delete regularFont;
  delete boldFont;
  delete strokeFont;
  delete locManager;
}

// --- helpers ------------------------------------------------------------------------

KC_SPRITE* MAHJONG_GAME_MANAGER::fMakeSprite(const std::string& name) {
  // A picture that does not load is not recorded, but a sprite is still made around the null
  // texture. Callers therefore always get a sprite back, and fDropSprite later frees it.
  KS_TEXTURE* texture = fShellImage(name);
  if (texture != nullptr) ownImages.push_back(texture);
  return new KC_SPRITE(texture);
}

// Deletes and nulls the sprite, then returns its texture only if ownImages holds it, so textures
// taken by other code are left alone. One entry goes per drop: a picture recorded by two
// fMakeSprite calls is returned once for each sprite dropped.
void MAHJONG_GAME_MANAGER::fDropSprite(KC_SPRITE*& sprite) {
  if (sprite == nullptr) return;
  KS_TEXTURE* texture = sprite->fGetTexture();
  delete sprite;
  sprite = nullptr;
  auto it = std::find(ownImages.begin(), ownImages.end(), texture);
  if (it != ownImages.end()) {
    ownImages.erase(it);
    fShellFreeImage(texture);
  }
}

// Stretches the sprite to the window's size with a centre hot spot and puts that spot at the
// window's centre, so it covers the window exactly.
void MAHJONG_GAME_MANAGER::fWindowSprite(KC_SPRITE* sprite) {
  if (sprite == nullptr) return;
  const KS_POINT window = fShellWindowSize();
  sprite->fSetSize(static_cast<float>(window.x), static_cast<float>(window.y));
  sprite->fCalculateHotSpot(KETEC::HOT_CENTER);
  sprite->fSetPos(window.x / 2.0f, window.y / 2.0f, 0.0f);
}

// Logs each name only the first time it is passed, so a screen asked for on every step is logged
// once.
void MAHJONG_GAME_MANAGER::fNotBuilt(const char* what) {
  if (std::find(notBuiltLogged.begin(), notBuiltLogged.end(), what) != notBuiltLogged.end()) return;
  notBuiltLogged.emplace_back(what);
  fLog(std::string("screen not built yet: ") + what);
}

void MAHJONG_GAME_MANAGER::RenderMenuBackground() {
  if (menuBack != nullptr) menuBack->fRender();
}

void MAHJONG_GAME_MANAGER::RenderRoomBackground() {
  if (roomPicture != nullptr) roomPicture->fRender();
  if (darkBack2 != nullptr) darkBack2->fRender();
}

// Packs 2 to 6 have rooms of their own; any other number, 1 included, gives the Lotus room.
const char* MAHJONG_GAME_MANAGER::RoomPicture(int pack) {
  switch (pack) {
    case 2: return "Crane_room2.jpg";
    case 3: return "Bamboo_room3.jpg";
    case 4: return "Phoenix_room.jpg";
    case 5: return "CherryTree_room.jpg";
    case 6: return "Dragon_room6.jpg";
    default: return "Lotus_room.jpg";
  }
}

void MAHJONG_GAME_MANAGER::LoadRoomPicture() {
  // The previous room is dropped first, so its texture is returned before the next pack's is
  // taken.
  fDropSprite(roomPicture);
  roomPicture = fMakeSprite(std::string(res_bgnd) + RoomPicture(currentPack));
  const KS_POINT window = fShellWindowSize();
  roomPicture->fSetPos(window.x / 2.0f, window.y / 2.0f, 0.0f);
}

// Returns false with no player or save path. While a level file is played it returns true without
// writing, so nothing reports a failure. Otherwise the result of the write also goes to fNoteSave.
bool MAHJONG_GAME_MANAGER::SavePlayer() {
  if (player == nullptr || savePath.empty()) return false;
  // A level of the player's own earns nothing that is kept.
  if (!levelFile.empty()) {
    fLog("level file " + levelFile + ": progress not saved");
    return true;
  }
  const bool saved = player->SaveToXML(savePath.c_str());
  fNoteSave(saved);
  return saved;
}

// A success clears both flags, so the next failure is told again. A failure marks the progress
// unsaved and asks for the notice only at the first failure of a run; three failed saves in a row
// show one box.
void MAHJONG_GAME_MANAGER::fNoteSave(bool saved) {
  if (saved) {
    progressUnsaved = false;
    saveFailTold = false;
    return;
  }
  progressUnsaved = true;
  fLog("the player's progress could not be saved; the game keeps it and saves it again with the next save");
  if (saveFailTold) return;
  saveFailTold = true;
  saveNoticeDue = true;
}

bool MAHJONG_GAME_MANAGER::fUpdateSaveNotice() {
  // The player list tells in its own box, over the list.
  if (generalBox == nullptr || currentScreen == SELECT_PLAYER_SCREEN) return false;
  // The notice waits while the box shows something else and takes the box once it is free;
  // saveNoticeDue is cleared as soon as the notice is shown.
  if (saveNoticeDue && !generalBox->IsShowing()) {
    const KS_POINT window = fShellWindowSize();
    generalBox->ShowOK(msg_save_failed, Text("savefailed"), window.x / 2.0f, window.y / 2.0f);
    saveNoticeDue = false;
  }
  // Returns true only while the box shows this notice, which makes fUpdate skip every screen's
  // step; an update result of 1 closes it.
  if (!generalBox->IsShowing() || generalBox->GetQuestion() != msg_save_failed) return false;
  if (generalBox->Update() == 1) generalBox->Hide();
  return true;
}

void MAHJONG_GAME_MANAGER::PlaySound(const std::string& name) {
  if (sounds != nullptr) sounds->Play(name);
}

// --- update -------------------------------------------------------------------------

int MAHJONG_GAME_MANAGER::fUpdate() {
  // The screen fade advances before any early return, so a fade keeps running under the panels and
  // boxes.
  if (screenFade.active) screenFade.Update(sfDt);
  // The overlays are tried in a fixed order (help, options, trophy box, save notice), and the
  // first one open takes the whole step.
  if (helpOpen) {
    UpdateHelpPanel();
    return 0;
  }
  if (optionsOpen) {
    UpdateOptionsPanel();
    return 0;
  }
  if (trophyBox != nullptr && trophyBox->IsShowing()) {
    if (trophyBox->Update() == 1) OnTrophyOK();
    return 0;
  }
  // Like the trophy box, the notice of a failed save holds every screen.
  if (fUpdateSaveNotice()) return 0;
  UpdateTutorial(false);
  switch (currentScreen) {
    case GAME_SCREEN: UpdateGame(); break;
    case START_COMICS:
    case END_COMICS: UpdateComics(); break;
    // Only the title screen's result is passed up; every other screen makes fUpdate return 0.
    case TITLE_SCREEN: return UpdateTitleScreen();
    case SELECT_PLAYER_SCREEN: UpdateSelectPlayerScreen(); break;
    // The column's update may enter the next screen (its slide-out ended);
    // the screen it left then has no step of its own any more.
    case PACKS_SCREEN:
      UpdateLeftPanel();
      if (currentScreen == PACKS_SCREEN) UpdatePacksScreen();
      break;
    case TROPHIES_SCREEN:
      UpdateLeftPanel();
      if (currentScreen == TROPHIES_SCREEN) UpdateTrophiesScreen();
      break;
    case START_LEVEL_SCREEN:
      UpdateStartLevelScreen();
      if (generalBox != nullptr && generalBox->IsShowing()) generalBox->Update();
      break;
    case END_LEVEL_SCREEN: UpdateEndLevelScreen(); break;
    case PACK_SCREEN:
      UpdateLeftPanel();
      if (currentScreen == PACK_SCREEN) UpdatePackScreen();
      break;
    default: break;
  }
  // Cheat keys are read only after a screen's step, never while an overlay holds the step.
  CheckCheats();
  return 0;
}

// --- render -------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::fRender() {
  switch (currentScreen) {
    case GAME_SCREEN: RenderGame(); break;
    case START_COMICS:
    case END_COMICS: RenderComics(); break;
    case TITLE_SCREEN: RenderTitleScreen(); break;
    case SELECT_PLAYER_SCREEN:
      // The player list is drawn over the title screen, which stays visible behind it.
      RenderTitleScreen();
      RenderSelectPlayerScreen();
      break;
    case PACKS_SCREEN: RenderPacksScreen(); break;
    case TROPHIES_SCREEN: RenderTrophiesScreen(); break;
    case START_LEVEL_SCREEN: RenderStartLevelScreen(); break;
    case END_LEVEL_SCREEN: RenderEndLevelScreen(); break;
    case PACK_SCREEN: RenderPackScreen(); break;
    default: break;
  }
  // Overlays are drawn after the screen in the reverse of fUpdate's order, so the help panel,
  // which takes input first, lies on top.
  RenderTutorial();
  if (trophyBox != nullptr && trophyBox->IsShowing()) RenderTrophyBox();
  if (generalBox != nullptr) generalBox->Render(regularFont);
  if (optionsOpen) RenderOptionsPanel();
  if (helpOpen) RenderHelpPanel();
}

void MAHJONG_GAME_MANAGER::RenderBlackMask() {
  // The mask is drawn only when the top byte of its first colour, its alpha, is non-zero, so a
  // fully transparent mask is skipped.
  if (blackMask != nullptr && (blackMask->fGetColor(0) >> 24) != 0) blackMask->fRender();
}

// Covers the desktop outside a smaller window. With sideBars, a tiled filler three halves of the
// side margin wide is drawn left and right of the window, and a stripe marks each side edge. With
// topBars, fillers one margin high go below and above, and stripes mark the top and bottom edges.
// For example, a desktop 1920 wide with a window 1024 wide gives a filler 1344 wide, drawn at x
// -1344 and at x 1024.
void MAHJONG_GAME_MANAGER::fRenderFullScreenBars() {
  if (kcGAME == nullptr || filler == nullptr || stripe == nullptr) return;
  const KS_POINT desktop = kcGAME->systemResolution;
  const KS_POINT window = kcGAME->resolution;
  if (sideBars) {
    filler->fSetSize((desktop.x - window.x) / 2.0f * 3.0f, desktop.y * 2.0f);
    filler->fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
    filler->fTile();
    filler->fSetPos(-filler->fGetWidth(), 0.0f, 0.0f);
    filler->fRender();
    filler->fSetPos(static_cast<float>(window.x), 0.0f, 0.0f);
    filler->fRender();
    stripe->fSetSize(static_cast<float>(stripe->fGetTextureWidth()), static_cast<float>(window.y));
    stripe->fCalculateHotSpot(KETEC::HOT_TOP_CENTER);
    stripe->fTile();
    stripe->fSetPos(0.0f, 0.0f, 0.0f);
    stripe->fRender();
    stripe->fSetPos(static_cast<float>(window.x), 0.0f, 0.0f);
    stripe->fRender();
  } else if (topBars) {
    filler->fSetSize(static_cast<float>(desktop.x), (desktop.y - window.y) / 2.0f);
    filler->fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
    filler->fTile();
    filler->fSetPos(0.0f, static_cast<float>(window.y), 0.0f);
    filler->fRender();
    filler->fSetPos(0.0f, -filler->fGetHeight(), 0.0f);
    filler->fRender();
    stripe->fSetSize(static_cast<float>(window.x), static_cast<float>(stripe->fGetTextureHeight()));
    stripe->fCalculateHotSpot(KETEC::HOT_LEFT_CENTER);
    stripe->fTile();
    stripe->fSetPos(0.0f, 0.0f, 0.0f);
    stripe->fRender();
    stripe->fSetPos(0.0f, static_cast<float>(window.y), 0.0f);
    stripe->fRender();
  }
}

void MAHJONG_GAME_MANAGER::fPostRender() {
  // Bars and cursor follow the player's settings; without a player neither is drawn.
  if (player != nullptr && player->fullScreen) fRenderFullScreenBars();
  if (player != nullptr && player->customCursor && cursor != nullptr && kcINPUT != nullptr) {
    float x = 0.0f;
    float y = 0.0f;
    kcINPUT->fGetMousePos(&x, &y);
    cursor->fSetPos(x, y, 0.0f);
    cursor->fRender();
  }
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  if (consts.show_fps && strokeFont != nullptr && kcGAME != nullptr) {
    // The stroke font turns opaque white only for this line, then goes back to golden, the colour
    // other text expects.
    strokeFont->fSetColor(0xFFFFFFFFu);
    strokeFont->fRender(80.0f, 80.0f, "FPS: %i\nUPS:%i", kcGAME->measuredFps, kcGAME->measuredUps);
    strokeFont->fSetColor(consts.golden_color);
  }
}

// --- focus --------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::fMahjongFocusGet() {
  // Pausing and resuming the board happen only on the game screen and only with a board built.
  if (currentScreen == GAME_SCREEN && board != nullptr) fBoardPauseFade(false);
}

void MAHJONG_GAME_MANAGER::fMahjongFocusLost() {
  if (currentScreen == GAME_SCREEN && board != nullptr) fBoardPauseFade(true);
}

// --- entering a screen ------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::SwitchTonewGameState() {
  // A request is entered once. On the menu screens the left panel's slide
  // and the content's slide may end in the same step, and each hands over;
  // the second call finds the request already entered.
  if (requestedScreen == currentScreen) return;
  // Leaving the title, the level end, the closing comics, the game or the level start slides the
  // left panel 300 px right from wherever it is; leaving the title also fades the black mask.
  const float time = fade_in_out_time;
  const int offset = MAHJONG_CONSTS::GetInstance().panel_slide_offset;
  const GAME_STATE from = currentScreen;
  if (from == TITLE_SCREEN || from == END_LEVEL_SCREEN || from == END_COMICS || from == GAME_SCREEN ||
      from == START_LEVEL_SCREEN) {
    leftPanel.slide.Start(leftPanel.x, leftPanel.x + 300.0f, time);
    if (from == TITLE_SCREEN) screenFade.Start(blackMask, time, false);
  }
  // After a level or the closing comics, when either total rose and the next screen is not the
  // game, the shown money and experience count up from the figures remembered at the level's
  // start.
  if ((from == END_LEVEL_SCREEN || from == END_COMICS) && requestedScreen != GAME_SCREEN && player != nullptr &&
      (player->money > rememberedMoney || static_cast<int>(player->experience) > rememberedExperience)) {
    // The profile keeps its true totals; only the shown figures count up.
    counting.Start(rememberedMoney, rememberedExperience, player->money, static_cast<int>(player->experience));
  }
  fLog(std::string("screen ") + fGameStateName(requestedScreen) + " from " + fGameStateName(from));
  switch (requestedScreen) {
    case GAME_SCREEN:
      if (tutorial.running) NextTutMessage();
      if (player != nullptr) {
        // These are the starting figures the count-up after the level uses.
        rememberedMoney = player->money;
        rememberedExperience = static_cast<int>(player->experience);
      }
      if (boldFont != nullptr) boldFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
      fMakeHintFrame();
      break;
    case TITLE_SCREEN:
      // Only leaving the packs or trophies screen lets go of the level and panel pictures before
      // the title.
      if (from == PACKS_SCREEN || from == TROPHIES_SCREEN) ReleaseForTitle();
      screenFade.Start(blackMask, time, false);
      title.panelSlide.Start(title.panelY, title.panelY + static_cast<float>(offset), time);
      if (boldFont != nullptr) boldFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
      break;
    case PACKS_SCREEN:
      // Coming back from a level or the comics, the menus are rebuilt and the board is deleted, so
      // the board is gone once the packs page shows.
      if (from == END_LEVEL_SCREEN || from == END_COMICS) {
        fLog("loadMenus from case PACKS_SCREEN:");
        LoadMenus();
        delete board;
        board = nullptr;
      }
      if (from == START_COMICS) CheckRankAndXP(true);
      packsScreen.pageSlide.Start(packsScreen.firstX, 450.0f, time);
      leftPanel.selectedButton = LEFT_PANEL_DATA::kCareer;
      break;
    case TROPHIES_SCREEN:
      if (regularFont != nullptr) regularFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
      SlideTrophyShelfIn();
      break;
    case START_LEVEL_SCREEN:
      ResetStartPanel();
      startPanel.shown = true;
      startSlide.Start(static_cast<float>(offset), 0.0f, time);
      fBoardMenuSlideIn();
      break;
    case PACK_SCREEN:
      // From the packs page the menus are already loaded; from any other screen they are rebuilt
      // and the board is deleted.
      if (from != PACKS_SCREEN) {
        LoadMenus();
        delete board;
        board = nullptr;
      }
      SetUpLevelPage();
      LoadRoomPicture();
      // From the level end, the game or the level start, any running fade is stopped and the black
      // mask is cleared at once instead of fading.
      if (from == END_LEVEL_SCREEN || from == GAME_SCREEN || from == START_LEVEL_SCREEN) {
        screenFade.Stop();
        fSetSpriteAlpha(blackMask, 0);
      } else {
        screenFade.Start(blackMask, time, false);
      }
      break;
    default: break;
  }
  // Set last, so every case above still sees the old screen in currentScreen; a later call with
  // the same request then returns at once.
  currentScreen = requestedScreen;
}

void MAHJONG_GAME_MANAGER::LoadMenus() {
  LoadLeftPanel();
  LoadTitleScreen();
  LoadSelectPlayerScreeen();
  // The page arrows move to x 510 and 310, keeping their y.
  if (pageRight != nullptr) pageRight->fSetPos(510.0f, pageRight->fGetPos().y, 0.0f);
  if (pageLeft != nullptr) pageLeft->fSetPos(310.0f, pageLeft->fGetPos().y, 0.0f);
  // A fresh message box replaces any old one on each load.
  delete generalBox;
  generalBox = new STORE_MESSAGE_BOX(sounds);
  // The shelf is built when it is opened (it holds the pictures of every
  // trophy won); a stale one is let go here.
  FreeShelf();
  LoadPacks();
}

void MAHJONG_GAME_MANAGER::ReleaseForTitle() {
  FreeLevelThumbs();
  START_PANEL_DATA& start = startPanel;
  for (KC_SPRITE** sprite : {&start.panel, &start.timeIcon, &start.stepIcon, &start.specialIcon, &start.moneyIcon}) {
    delete *sprite;
    *sprite = nullptr;
  }
  delete start.ok;
  delete start.second;
  start.ok = start.second = nullptr;
  fGiveBackImages(start.images);
  END_PANEL_DATA& end = endPanel;
  delete end.panel;
  delete end.next;
  end.panel = nullptr;
  end.next = nullptr;
  fGiveBackImages(end.images);
  // The last trophy announced, once its box is closed.
  if (trophyBox == nullptr || !trophyBox->IsShowing()) FreeTrophyShelf();
  else FreeShelf();
  delete board;
  board = nullptr;
  // The flickers hold the hint frame; they start again on it when it is made anew.
  tutorial.flicker.Stop();
  hintFrames.tipActive = false;
  fDropSprite(hintFrames.frame);
  fDropSprite(pointsSprite);
  fDropSprite(roomPicture);
  // The loader is cleared last, after every picture of these screens has been given back.
  if (kcRESOUCES != nullptr) kcRESOUCES->fClear();
}

void MAHJONG_GAME_MANAGER::RunUrl() {
  // Runs at most once, and only when the link check is on; urlOpened is set before any reading.
  if (!urlCheck || urlOpened) return;
  urlOpened = true;
  const std::string directory = kcFILESYS != nullptr ? kcFILESYS->fGetGameDirectory() : std::string();
  // The shortcut is a few lines; reading stops well past any sane one.
  constexpr std::streamsize kMostRead = 64 * 1024;
  std::ifstream in(directory + "play.url", std::ios::binary);
  // Reads at most 64 KiB into a zero-filled buffer, then shrinks it to what was read, so a missing
  // or empty file leaves an empty string.
  std::string shortcut(static_cast<size_t>(kMostRead), '\0');
  in.read(shortcut.data(), kMostRead);
  shortcut.resize(static_cast<size_t>(in.gcount()));
  std::string url, why;
  if (shortcut.empty()) {
    fLog("exit link: play.url cannot be read, nothing opened");
  } else if (!EXIT_LINK::fWebLinkOf(shortcut, url, why)) {
    fLog("exit link: play.url has " + why + ", nothing opened");
  } else {
    fLog("exit link: " + url);
    KC_APP::fOpenURL(url.c_str());
  }
}
