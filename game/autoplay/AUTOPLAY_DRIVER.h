#pragma once
// The scripted player (--autoplay PLAN). Each update step it looks at what
// the game shows (the current screen, its buttons where they are drawn, the
// boxes, the tiles of the board with their faces and whether they are drawn
// clickable) and answers with input events queued where the window system's
// events enter the engine, so its clicks, keys and typing travel the same
// path as a player's and take effect in the next step.
//
// It writes one log line per screen entered and per level ended:
//   "autoplay: screen <NAME>"
//   "autoplay: won pkNlvM stars S steps T shuffles H restarts R"
//   "autoplay: lost pkNlvM restarts R"            (given up)
//   "autoplay: stuck on <NAME>"                   (nothing changed for long)
//   "autoplay: done"                              (the plan is over)
// and, with a shot folder, a picture of every screen it passes.
//
// The random plan (AUTOPLAY_DRIVER_RANDOM.cpp) draws its input from a
// generator of its own seeded with the session's seed, and writes
//   "random: black screen for 3 s on <NAME> from step N"
//   "random: screens <NAME> <NAME> ..."           (every screen it saw)
//   "random: player <NAME>"                       (one a player of the list)
//   "random: done at step N"
// and, with a shot folder, the first sight of each screen and any black one.
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoplayBoard.h"
#include "autoplay/AutoplayPlan.h"
#include "core/KC_RANDOM.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "platform/PlatformEvents.h"

class MAHJONG_GAME_MANAGER;
class STORE_MESSAGE_BOX;

class AUTOPLAY_DRIVER {
 public:
  AUTOPLAY_DRIVER(MAHJONG_GAME_MANAGER* manager, const AUTOPLAY_PLAN& plan);

  // After each update step once loading is over.
  void Step();
  // Inside each drawn frame, after the game drew it: the pending shot.
  void FrameDrawn();

 private:
  using EVENT = KOR::PLATFORM::WindowEvent;

  // --- what it does on each screen --------------------------------------------
  void Decide();
  bool AnswerBox();
  void OnTitle();
  void OnPacks();
  void OnLevelPage();
  void OnStartPanel();
  void OnBoard();
  void OnEndPanel();
  void OnScreenEntered(int screen);
  // The board's tiles in play as the player sees them; `selected` is the
  // selected tile's index (-1 none).
  std::vector<AUTOPLAY_TILE> BoardTiles(int& selected) const;

  // --- random input (AUTOPLAY_DRIVER_RANDOM.cpp) ----------------------------------
  void StartRandom();
  bool RandomStep();
  void DecideRandom();
  bool GuardQuit();
  void ClickRandomButton();
  void ClickRandomTile();
  void ClickAnywhere();
  void PressRandomKeys();
  void TypeHostileText();
  void LoseFocus();
  void WatchForBlack();
  void FinishRandom();
  float Chance() { return random.fRandomF(0.0f, 1.0f); }
  int Pick(int count) { return random.fRandomI(0, count); }

  // --- input ------------------------------------------------------------------------
  void Queue(int64_t delay, const EVENT& event);
  void ClickAt(float x, float y, int settle);
  // Clicks the button once it has stood still for a few steps (slides over).
  void ClickButton(const KOR::KC_AUTOBUTTON5* button, int settle);
  void PressKey(int key, int settle);
  void TypeText(const std::string& text);
  void Close();

  // --- shots and log -------------------------------------------------------------------
  void Shot(const std::string& what, int64_t delay);
  std::string LevelName() const;
  bool PlanDone() const;

  MAHJONG_GAME_MANAGER* manager;            // not owned
  AUTOPLAY_PLAN plan;
  int64_t step = 0;                         // steps seen
  int64_t waitUntil = 0;                    // no decision before this step
  std::deque<std::pair<int64_t, EVENT>> pending;  // events and the step to queue them in
  int screen = -1;                          // the screen last seen; -1 none yet
  int64_t lastChange = 0;                   // step of the last sign of progress
  float lastX = -1.0f, lastY = -1.0f;       // a button's place at the last look
  int stillFor = 0;                         // looks it stood there
  bool closing = false;                     // the window's close was sent
  // the level in play
  int levelPack = 0, levelNumber = 0;       // 0: none
  int64_t levelStart = 0;
  int shuffles = 0;
  int shuffleTries = 0;                     // shuffle clicks since the last pair
  size_t boardTiles = 0;                    // tiles in play at the last look; a change is progress
  int restarts = 0;
  bool levelEnded = false;                  // its end was logged
  int levelsWon = 0;                        // pack mode: levels of the pack won in this run
  // random input
  KOR::KC_RANDOM random{1};                 // the random plan's own draws; seeded at its start
  std::vector<KOR::KC_AUTOBUTTON5::KS_POLL> buttons;  // what the screen polled in the last step
  std::set<int> screensSeen;                // screens entered so far
  int64_t blackSince = -1;                  // first step of a black stretch; -1 none
  bool blackReported = false;               // this stretch was logged
  // shots
  std::string shotName;                     // pending shot; empty none
  int64_t shotAt = 0;
  int shotCount = 0;
};
