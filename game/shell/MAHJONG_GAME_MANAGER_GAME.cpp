// Level play: the board's update and drawing on the level-play screen, the
// manager's reaction to each result the board reports, and the answers to
// the questions the general box asks during play.
#include <pugixml.hpp>

#include "board/MAHJONG_LAYOUT.h"
#include "board/BoardConsts.h"
#include "board/BoardGlobals.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/ResourceFolders.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PlayerSetup.h"
#include "shell/MAHJONG_CONSTS.h"

using namespace KOR;

namespace {
// Result codes returned by the board's step; OnBoardResult acts on these, and any other code only
// reaches CheckTrophies.
constexpr int kPairRemoved = 100501;
constexpr int kShuffleUsed = 100502;
constexpr int kLevelComplete = 100503;
constexpr int kMenuOptions = 100504;
constexpr int kMenuReplay = 100505;
constexpr int kMenuTutorials = 100506;
constexpr int kNoMoves = 100507;
constexpr int kNoMovesBonusReady = 100508;
constexpr int kShadowingToggled = 100512;
constexpr int kMenuMain = -108;
}  // namespace

void MAHJONG_GAME_MANAGER::UpdateGame() {
  // Without a board nothing runs, not even the general box.
  if (board == nullptr) return;
  fBoardAnimate();
  if (hintFrames.tipActive) UpdateTip();
  // fBoardHideOver reports that the board's hide animation has finished; what follows depends on
  // why it was hidden.
  if (fBoardHideOver()) {
    if (requestedScreen == START_LEVEL_SCREEN) {
      // A restart: the hidden board is dealt again from its level file.
      currentScreen = START_LEVEL_SCREEN;
      fBoardRestart(LevelFileName());
      ResetLevelCounters();
      LoadStartLevelScreen();
    } else if (optionsPanel.tileSetChanged) {
      optionsPanel.tileSetChanged = false;
      fBoardReloadTiles();
    }
  }
  // An open general box takes the frame, and the board does not step until the box is answered.
  if (generalBox != nullptr && generalBox->IsShowing()) {
    // A result of 1 from Update counts as an answer. The question is read before Hide, so
    // OnGameAnswer still knows which box it was.
    if (generalBox->Update() == 1) {
      const MSG_QUESTION question = generalBox->GetQuestion();
      generalBox->Hide();
      OnGameAnswer(question);
    }
    return;
  }
  OnBoardResult(fBoardStep());
}

void MAHJONG_GAME_MANAGER::RenderGame() {
  RenderRoomBackground();
  fBoardRender(showGameMenu);
  if (hintFrames.tipActive) RenderTip();
}

void MAHJONG_GAME_MANAGER::OnBoardResult(int result) {
  const KS_POINT window = fShellWindowSize();
  const float cx = window.x / 2.0f;
  const float cy = window.y / 2.0f;
  // Any result that opens a box skips CheckTrophies for this frame.
  bool boxOpened = false;
  switch (result) {
    case kPairRemoved: UpdateTutorial(true); break;
    case kLevelComplete: LevelComplete(); break;
    case kMenuOptions:
      // Options: the dark layer fades in while the options sheet slides from its y to the window's
      // middle.
      screenFade.Start(darkBack, fade_in_out_time, true);
      optionsPanel.slide.Start(optionsPanel.y, cy, fade_in_out_time);
      optionsOpen = true;
      break;
    case kMenuReplay:
      if (generalBox != nullptr) generalBox->ShowYN(msg_restartlevel, nullptr, Text("restartlevel"), cx, cy);
      boxOpened = true;
      break;
    // Tutorials opens the help panel the same way OpenHelpPanel does.
    case kMenuTutorials:
      helpOpen = true;
      helpPanel.slide.Start(helpPanel.y, cy, fade_in_out_time);
      screenFade.Start(blackMask, fade_in_out_time, true);
      break;
    case kNoMoves:
      // While the tutorial holds every tile for its ability or bonus step,
      // the board has no pair by design; a pair's flight landing then must
      // not end the level (the button's use frees the tiles again).
      if (!(tutorial.running && (tutorial.step == 3 || tutorial.step == 7))) {
        if (generalBox != nullptr) generalBox->ShowOK(msg_level_fail, Text("level_fail"), cx, cy);
        boxOpened = true;
      }
      break;
    case kNoMovesBonusReady:
      if (!(tutorial.running && (tutorial.step == 3 || tutorial.step == 7))) {
        if (generalBox != nullptr) generalBox->ShowOK(msg_no_moves_but_bonus, Text("no_moves_but_bonus"), cx, cy);
        boxOpened = true;
      }
      break;
    case kMenuMain:
      if (generalBox != nullptr) generalBox->ShowYN(msg_want2quit, nullptr, Text("want2quit"), cx, cy);
      boxOpened = true;
      break;
    default: break;
  }
  // Tutorial steps 3 and 7 wait for the shadow toggle and the shuffle. The matching result closes
  // the hint and makes the board recompute its free tiles and available moves.
  if (tutorial.running && ((result == kShadowingToggled && tutorial.step == 3) ||
                           (result == kShuffleUsed && tutorial.step == 7))) {
    HideTut();
    if (board != nullptr) {
      board->fCheckIsFreeForAll();
      board->CalcAvailableMoves();
    }
  }
  if (!boxOpened) CheckTrophies(result);
}

void MAHJONG_GAME_MANAGER::OnGameAnswer(MSG_QUESTION question) {
  switch (question) {
    // Quitting goes back to the level page. The start-level screen is current with shown false,
    // and any tutorial stops.
    case msg_want2quit:
      currentScreen = START_LEVEL_SCREEN;
      requestedScreen = PACK_SCREEN;
      startPanel.shown = false;
      tutorial.running = false;
      break;
    case msg_level_fail:
      // A failed level is answered like a replay, after availableMoves is set to 100.
      if (board != nullptr) board->availableMoves = 100;
      [[fallthrough]];
    case msg_restartlevel:
      fBoardStartHide();
      // The tutorial reruns from step 0 only on pack 1, level 1, and only when the profile has it
      // enabled.
      tutorial.running = currentPack == 1 && currentLevel == 1 && player != nullptr && player->tutorialShow;
      if (tutorial.running) tutorial.step = 0;
      LoadStartLevelScreen();
      // Requesting START_LEVEL_SCREEN makes UpdateGame deal the level again once the hide
      // animation ends.
      requestedScreen = START_LEVEL_SCREEN;
      break;
    case msg_no_moves_but_bonus:
      fBoardUseBonus();
      if (board != nullptr) board->availableMoves = 100;
      break;
    default: break;
  }
}

std::string MAHJONG_GAME_MANAGER::LevelFileName() const {
  // Pack 2, level 5 gives "pk2lv5.xml"; callers add the levels folder.
  return "pk" + std::to_string(currentPack) + "lv" + std::to_string(currentLevel) + ".xml";
}

void MAHJONG_GAME_MANAGER::fMakeHintFrame() {
  // The frame is made once. It spans six layer offsets plus one tile in width and four offsets
  // plus one tile in height: offsets 8 and 10 with a 60 by 80 tile give 108 by 120.
  if (board == nullptr || hintFrames.frame != nullptr) return;
  hintFrames.frame = fMakeSprite(std::string(res_gamescreen) + "board.png");
  hintFrames.frame->fSetSize(6.0f * _chip_offset_x + _layout_chip_width, 4.0f * _chip_offset_y + _layout_chip_height);
}

// --- the board's side (its play, effects and in-level menu) --------------------------------

void MAHJONG_GAME_MANAGER::fBoardAnimate() {
  if (board == nullptr) return;
  // Every screen that draws the board calls this, so its effects and show animation keep running
  // under panels.
  board->UpdateEffects();
  board->UpdateShowRobot();
}

bool MAHJONG_GAME_MANAGER::fBoardHideOver() { return board != nullptr && board->UpdateHideLvlRobot(); }

void MAHJONG_GAME_MANAGER::fBoardRestart(const std::string& name) {
  if (board == nullptr) return;
  // A level given by StartLevelFile is reloaded from that file. Its parsed document is passed only
  // when it has a tiles root, otherwise nullptr.
  if (!levelFile.empty()) {
    pugi::xml_document doc;
    doc.load_file(levelFile.c_str());
    board->LoadFromXML(levelFile, doc.child("tiles") ? &doc : nullptr);
    board->StartGame(currentPack, currentLevel);
    return;
  }
  // A bare name gets the levels folder: "pk1lv3.xml" becomes res_levels followed by that name,
  // while a name containing a slash is used as given.
  board->RestartGame(name.find('/') == std::string::npos ? std::string(res_levels) + name : name);
}

void MAHJONG_GAME_MANAGER::fBoardReloadTiles() {
  if (board == nullptr || player == nullptr) return;
  board->fLoadChipSet(player->tileSet, 9, 5);
  // The tiles slid off the screen to change their faces; without sliding
  // back in they would stay below it and the level could not go on.
  board->StartShowLevel();
}

// Returns 0 without a board, which OnBoardResult passes only to CheckTrophies.
int MAHJONG_GAME_MANAGER::fBoardStep() { return board != nullptr ? board->fUpdate() : 0; }

void MAHJONG_GAME_MANAGER::fBoardRender(bool withMenu) {
  if (board == nullptr) return;
  // Made on first use: whichever screen starts the level, the floating
  // scores get their coin.
  if (pointsSprite == nullptr) pointsSprite = fMakeSprite(std::string(res_gamescreen) + "Money_icon.png");
  board->fRender(withMenu, regularFont, pointsSprite);
  // The in-level GUI is drawn only together with the menu.
  if (withMenu) board->fRenderGUI(regularFont);
}

void MAHJONG_GAME_MANAGER::fBoardPauseFade(bool pause) {
  if (board != nullptr) board->fStartPauseFade(pause);
}

void MAHJONG_GAME_MANAGER::fBoardStartHide() {
  if (board != nullptr) board->StartHideRobot();
}

void MAHJONG_GAME_MANAGER::fBoardUseBonus() {
  if (board != nullptr) board->PlayerBonus(2);
}

void MAHJONG_GAME_MANAGER::fCheatLevelScore(int points) {
  if (board == nullptr) return;
  // Adds the points to the menu's score and logs the new total.
  board->menu->ScoreSet(board->menu->ScoreGet() + points);
  fLog("score + 100  == " + std::to_string(board->menu->ScoreGet()));
}

void MAHJONG_GAME_MANAGER::fApplyLevelTimes() {
  show_level_time = showLevelTime;
  hide_level_time = hideLevelTime;
}

void MAHJONG_GAME_MANAGER::fBoardMenuSlideIn() {
  if (board == nullptr) return;
  board->menu->slideOffset = 0.0f;
  board->menu->fMoveBy(-board->menu->barY);
}

bool MAHJONG_GAME_MANAGER::StartLevelDirect(int pack, int level) {
  // Without a player, nothing starts and false is returned.
  if (player == nullptr) return false;
  // An unnamed profile is first set up through AddNewPlayer under the name "Player".
  if (player->name.empty()) AddNewPlayer(*player, u"Player", savePath);
  currentPack = pack;
  currentLevel = level;
  LoadRoomPicture();
  // The board is created once and reused; later levels only reload it from XML.
  if (board == nullptr) {
    board = new MAHJONG_LAYOUT(player->tileSet, player, true, nullptr, darkBack);
    board->prompt = Text("pleaseclickanywhere");
  }
  board->SetPlayer(player);
  // Built-in levels load by name from the levels folder; a file given by StartLevelFile is loaded
  // together with its parsed document.
  if (levelFile.empty()) {
    board->LoadFromXML(std::string(res_levels) + LevelFileName());
  } else {
    pugi::xml_document doc;
    doc.load_file(levelFile.c_str());
    board->LoadFromXML(levelFile, &doc);
  }
  board->StartGame(pack, level);
  board->menu->SetupAbilitiesAndBonuses(player);
  board->scoreFactor = 1;
  board->hintInterval = MAHJONG_CONSTS::GetInstance().ability_tip_lvl3;
  board->darkening = true;
  if (player->tilesShadowing) board->DarkenTiles(true);
  fBoardMenuSlideIn();
  rememberedMoney = player->money;
  rememberedExperience = static_cast<int>(player->experience);
  // Any running fade is stopped and the black mask set fully transparent, so the level starts
  // uncovered.
  screenFade.Stop();
  if (blackMask != nullptr) blackMask->fSetColor(KS_COLOR(0x00000000u));
  fMakeHintFrame();
  // The first level teaches the game; with no start panel to point at, its
  // first step counts as shown and the pairs come next.
  if (pack == 1 && level == 1 && player->tutorialShow) {
    LoadTutorial();
    tutorial.step = 1;
    // Every bonus with id 2 starts empty and the bonus slot inactive; the available bonuses are
    // then recomputed.
    for (Bonus& bonus : player->bonuses) {
      if (bonus.id == 2) bonus.charge = 0;
    }
    board->menu->bonusSlot.fSetNotActive();
    board->CalcAvailableBonuses();
  }
  currentScreen = requestedScreen = GAME_SCREEN;
  fLog("--level: " + (levelFile.empty() ? LevelFileName() : levelFile));
  return true;
}

bool MAHJONG_GAME_MANAGER::StartLevelFile(const std::string& path) {
  pugi::xml_document doc;
  // A file counts as a level only if it parses and its tiles element has at least one child.
  if (!doc.load_file(path.c_str()) || !doc.child("tiles").first_child()) {
    fLog("--level: " + path + " is not a level file");
    return false;
  }
  // levelFile is set before StartLevelDirect, which reads it to choose what to load and what to
  // log.
  levelFile = path;
  // The file plays as pack 1, level 2, so the tutorial, which needs pack 1, level 1, never starts.
  if (StartLevelDirect(1, 2)) return true;
  // On failure the path is cleared, so later starts use the built-in level names again.
  levelFile.clear();
  return false;
}
