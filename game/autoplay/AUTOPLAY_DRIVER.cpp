// The scripted player: one decision per step from what the game shows.
//
// Sections: life | screens | the board | input | shots and log
#include "autoplay/AUTOPLAY_DRIVER.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "autoplay/AutoplayBoard.h"
#include "board/GAME_MENU.h"
#include "board/MAHJONG_CHIP.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "input/KWndProc.h"
#include "progress/PLAYER_PROFILE.h"
#include "service/KC_SESSION.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/SELECT_PLAYER_MSG_BOX.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/ShellGlobals.h"

using namespace KOR;
using KOR::PLATFORM::WindowEventKind;

namespace {
constexpr int kEnter = 13;
constexpr int kMouseLeft = 1;
constexpr int kStillLooks = 4;        // a button clicked once it stood still this many looks
constexpr int64_t kStuckSteps = 6000; // no progress for this long ends the run
constexpr int64_t kShotDelay = 30;    // steps after a screen's entry: its slides are in
}  // namespace

// --- life ---------------------------------------------------------------------------------------

AUTOPLAY_DRIVER::AUTOPLAY_DRIVER(MAHJONG_GAME_MANAGER* owner, const AUTOPLAY_PLAN& what)
    : manager(owner), plan(what) {
  // The window's own input (a pointer resting over it) must not mix in.
  fSetLiveInputIgnored(true);
  if (plan.mode == AUTOPLAY_PLAN::random) StartRandom();
}

void AUTOPLAY_DRIVER::Step() {
  ++step;
  while (!pending.empty() && pending.front().first <= step) {
    PLATFORM::fPushWindowEvent(pending.front().second);
    pending.pop_front();
  }
  if (manager == nullptr || closing) return;
  if (manager->currentScreen != screen) {
    screen = manager->currentScreen;
    lastChange = step;
    OnScreenEntered(screen);
  }
  if (plan.mode == AUTOPLAY_PLAN::random) {
    if (RandomStep()) Decide();
    return;
  }
  if (step - lastChange > kStuckSteps) {
    fLog(std::string("autoplay: stuck on ") + fGameStateName(screen));
    Close();
    return;
  }
  if (!pending.empty() || step < waitUntil) return;
  Decide();
}

void AUTOPLAY_DRIVER::OnScreenEntered(int entered) {
  fLog(std::string("autoplay: screen ") + fGameStateName(entered) + " at step " + std::to_string(step));
  if (plan.mode == AUTOPLAY_PLAN::random) {
    // The first sight of each screen is enough to look at.
    if (screensSeen.insert(entered).second) Shot(fGameStateName(entered), kShotDelay);
    return;
  }
  Shot(fGameStateName(entered), kShotDelay);
  stillFor = 0;
  const bool sameLevel = manager->currentPack == levelPack && manager->currentLevel == levelNumber;
  if (entered == START_LEVEL_SCREEN && sameLevel && !levelEnded) {
    ++restarts;
    fLog("autoplay: restart " + LevelName());
    if (restarts > plan.maxRestarts) {
      fLog("autoplay: lost " + LevelName() + " restarts " + std::to_string(restarts));
      levelEnded = true;
      Close();
    }
  } else if ((entered == START_LEVEL_SCREEN || entered == GAME_SCREEN) && (!sameLevel || levelEnded)) {
    // A level begins (a developer start goes straight to play).
    levelPack = manager->currentPack;
    levelNumber = manager->currentLevel;
    levelStart = step;
    shuffles = restarts = 0;
    levelEnded = false;
  }
}

// --- screens ------------------------------------------------------------------------------------

void AUTOPLAY_DRIVER::Decide() {
  if (plan.mode == AUTOPLAY_PLAN::random) {
    DecideRandom();
    return;
  }
  if (AnswerBox()) return;
  switch (manager->currentScreen) {
    case TITLE_SCREEN: OnTitle(); break;
    case START_COMICS:
    case END_COMICS: ClickButton(manager->comics.next, 10); break;
    case PACKS_SCREEN: OnPacks(); break;
    case PACK_SCREEN: OnLevelPage(); break;
    case START_LEVEL_SCREEN: OnStartPanel(); break;
    case GAME_SCREEN: OnBoard(); break;
    case END_LEVEL_SCREEN: OnEndPanel(); break;
    case TROPHIES_SCREEN:
    case SELECT_PLAYER_SCREEN: ClickButton(manager->leftPanel.back, 10); break;
    default: break;
  }
}

// A box over any screen is answered first: OK, Yes, or the name typed.
bool AUTOPLAY_DRIVER::AnswerBox() {
  STORE_MESSAGE_BOX* boxes[3] = {manager->trophyBox, manager->generalBox, manager->players.box};
  for (STORE_MESSAGE_BOX* box : boxes) {
    if (box == nullptr || !box->IsShowing()) continue;
    if (box->IsHiding() || box->slide.active) return true;
    const MSG_QUESTION question = box->GetQuestion();
    if (box == manager->players.box && manager->players.box->nameEntry) {
      Shot("name-entry", 0);
      TypeText(plan.playerName);
      Queue(static_cast<int64_t>(plan.playerName.size()) + 3, EVENT{WindowEventKind::KeyDown, kEnter});
      Queue(static_cast<int64_t>(plan.playerName.size()) + 5, EVENT{WindowEventKind::KeyUp, kEnter});
      lastChange = step;
      return true;
    }
    if (question == msg_no_moves_but_bonus) {
      ++shuffles;
      fLog("autoplay: no moves, shuffling " + LevelName());
    }
    if (question == msg_level_fail) fLog("autoplay: no moves and no shuffle " + LevelName());
    Shot("box-" + std::to_string(static_cast<int>(question)), 0);
    PressKey(kEnter, 20);
    lastChange = step;
    return true;
  }
  return false;
}

void AUTOPLAY_DRIVER::OnTitle() {
  ClickButton(PlanDone() ? manager->title.quit : manager->title.play, 20);
}

void AUTOPLAY_DRIVER::OnPacks() {
  // The won money and experience count up first (a rank reached opens a pack).
  if (manager->counting.on) return;
  if (PlanDone() || plan.mode != AUTOPLAY_PLAN::whole_pack) {
    ClickButton(manager->leftPanel.back, 20);
    return;
  }
  ClickButton(manager->packsScreen.packs[plan.pack - 1].button, 20);
}

void AUTOPLAY_DRIVER::OnLevelPage() {
  if (manager->counting.on) return;
  if (PlanDone() || plan.mode != AUTOPLAY_PLAN::whole_pack) {
    ClickButton(manager->leftPanel.back, 20);
    return;
  }
  const LEVELS_SCREEN_DATA& page = manager->levelsScreen;
  const KC_AUTOBUTTON5* button = page.buttons[levelsWon];
  if (button == nullptr) return;
  const KS_POINT window = fShellWindowSize();
  const KS_VECTOR2 at = button->fGetPos();
  const bool shown = at.x > 0.0f && at.x < static_cast<float>(window.x);
  if (shown) {
    ClickButton(button, 20);
  } else {
    ClickButton(page.page == 1 ? page.pageNext : page.pagePrevious, 20);
  }
}

void AUTOPLAY_DRIVER::OnStartPanel() {
  if (!manager->startPanel.shown || manager->startPanel.leaving) return;
  ClickButton(manager->startPanel.ok, 10);
}

void AUTOPLAY_DRIVER::OnEndPanel() {
  if (!levelEnded && manager->board != nullptr) {
    levelEnded = true;
    ++levelsWon;
    fLog("autoplay: won " + LevelName() + " stars " + std::to_string(manager->board->starsWon) + " steps " +
         std::to_string(step - levelStart) + " shuffles " + std::to_string(shuffles) + " restarts " +
         std::to_string(restarts));
    if (plan.mode == AUTOPLAY_PLAN::level) {
      // The end panel in the picture, then out.
      waitUntil = step + kShotDelay + 5;
      return;
    }
  }
  if (plan.mode == AUTOPLAY_PLAN::level) {
    fLog("autoplay: done at step " + std::to_string(step));
    Close();
    return;
  }
  ClickButton(manager->endPanel.next, 20);
}

// --- the board ------------------------------------------------------------------------------------

void AUTOPLAY_DRIVER::OnBoard() {
  MAHJONG_LAYOUT* board = manager->board;
  if (board == nullptr || board->IsSliding() || board->menu->menuShown) return;
  const TUTORIAL_DATA& tutorial = manager->tutorial;
  if (tutorial.running && tutorial.bandSlide.running) return;
  int selected = -1;
  const std::vector<AUTOPLAY_TILE> tiles = BoardTiles(selected);
  // Only the board's answer counts as progress: a click that takes no tile
  // (and a shuffle that never comes) ends the run as stuck.
  if (tiles.size() != boardTiles) {
    boardTiles = tiles.size();
    lastChange = step;
  }
  const AUTOPLAY_PAIR pair = fAutoplayFindPair(tiles, selected);
  if (pair.found()) {
    const int target = selected == pair.first ? pair.second : pair.first;
    const AUTOPLAY_POINT point = fAutoplayClickPoint(tiles, target);
    if (point.found) {
      shuffleTries = 0;
      ClickAt(point.x, point.y, 2);
      return;
    }
  }
  // No pair to take. In the tutorial every tile is held until the slot its
  // arrow points at is used; otherwise the shuffle when the game offers it
  // (twice at most without a pair between: the game then reports no moves).
  if (tutorial.running && tutorial.step == 3) {
    ClickButton(board->menu->abilitySlot.button, 10);
    return;
  }
  if (board->menu->bonusSlot.IsActive() && shuffleTries < 2) {
    ClickButton(board->menu->bonusSlot.button, 10);
    if (stillFor == 0 && waitUntil > step) {
      ++shuffleTries;
      ++shuffles;
      fLog("autoplay: shuffle " + LevelName());
    }
  }
}

std::vector<AUTOPLAY_TILE> AUTOPLAY_DRIVER::BoardTiles(int& selected) const {
  std::vector<AUTOPLAY_TILE> tiles;
  selected = -1;
  const MAHJONG_LAYOUT* board = manager->board;
  if (board == nullptr) return tiles;
  tiles.reserve(board->chips.size());
  for (MAHJONG_CHIP* chip : board->chips) {
    if (chip->removing) continue;
    AUTOPLAY_TILE tile;
    chip->GetHitFrame(tile.x, tile.y, tile.width, tile.height);
    tile.face = chip->GetType();
    tile.level = chip->GetLevel();
    tile.free = chip->IsFree();
    tile.special = chip->GetIsSpecial();
    tile.bonus = chip->GetIsBonus();
    if (chip == board->selected) selected = static_cast<int>(tiles.size());
    tiles.push_back(tile);
  }
  return tiles;
}

// --- input -------------------------------------------------------------------------------------------

void AUTOPLAY_DRIVER::Queue(int64_t delay, const EVENT& event) {
  EVENT copy = event;
  copy.logical = true;
  // Kept in step order: later events never overtake earlier ones.
  const int64_t at = step + delay;
  auto place = pending.end();
  while (place != pending.begin() && std::prev(place)->first > at) --place;
  pending.insert(place, {at, copy});
  // The game sees an event in the step after it is queued: no decision
  // before then, or the next one would answer a screen that is out of date.
  if (waitUntil < at + 2) waitUntil = at + 2;
  if (delay == 0) {
    while (!pending.empty() && pending.front().first <= step) {
      PLATFORM::fPushWindowEvent(pending.front().second);
      pending.pop_front();
    }
  }
}

void AUTOPLAY_DRIVER::ClickAt(float x, float y, int settle) {
  // The screen as the player saw it before acting: this step's frame.
  if (!shotName.empty()) shotAt = step;
  EVENT move{WindowEventKind::MouseMove};
  move.x = static_cast<int>(x);
  move.y = static_cast<int>(y);
  Queue(0, move);
  Queue(1, EVENT{WindowEventKind::ButtonDown, kMouseLeft});
  Queue(2, EVENT{WindowEventKind::ButtonUp, kMouseLeft});
  waitUntil = step + 4 + settle;
}

void AUTOPLAY_DRIVER::ClickButton(const KC_AUTOBUTTON5* button, int settle) {
  if (button == nullptr || button->fGetState() == KETEC::BTN_NOT_ACTIVE) return;
  const KS_VECTOR2 at = button->fGetPos();
  if (at.x != lastX || at.y != lastY) {
    lastX = at.x;
    lastY = at.y;
    stillFor = 0;
    return;
  }
  if (++stillFor < kStillLooks) return;
  stillFor = 0;
  ClickAt(at.x, at.y, settle);
}

void AUTOPLAY_DRIVER::PressKey(int key, int settle) {
  Queue(0, EVENT{WindowEventKind::KeyDown, key});
  Queue(2, EVENT{WindowEventKind::KeyUp, key});
  waitUntil = step + 4 + settle;
}

void AUTOPLAY_DRIVER::TypeText(const std::string& text) {
  // One character a step, as a replayed log types it.
  int64_t delay = 0;
  for (const char c : text) {
    EVENT typed{WindowEventKind::Text};
    typed.character = static_cast<unsigned char>(c);
    Queue(delay++, typed);
  }
}

void AUTOPLAY_DRIVER::Close() {
  closing = true;
  Queue(0, EVENT{WindowEventKind::Close});
}

// --- shots and log -------------------------------------------------------------------------------------

void AUTOPLAY_DRIVER::Shot(const std::string& what, int64_t delay) {
  if (plan.shotFolder.empty()) return;
  shotName = what;
  shotAt = step + delay;
}

void AUTOPLAY_DRIVER::FrameDrawn() {
  if (plan.mode == AUTOPLAY_PLAN::random) WatchForBlack();
  if (shotName.empty() || step < shotAt || kcRENDER == nullptr) return;
  char number[16];
  std::snprintf(number, sizeof number, "%03d-", ++shotCount);
  std::string name = shotName;
  if (levelNumber > 0 && (screen == START_LEVEL_SCREEN || screen == GAME_SCREEN || screen == END_LEVEL_SCREEN)) {
    name = LevelName() + "-" + name;
  }
  const std::string path = plan.shotFolder + "/" + number + name + ".png";
  if (!KC_SESSION::fWriteShot(kcRENDER, path)) fLog("autoplay: cannot write " + path);
  shotName.clear();
}

std::string AUTOPLAY_DRIVER::LevelName() const {
  return "pk" + std::to_string(levelPack) + "lv" + std::to_string(levelNumber);
}

bool AUTOPLAY_DRIVER::PlanDone() const {
  return plan.mode == AUTOPLAY_PLAN::whole_pack && levelsWon >= 20;
}
