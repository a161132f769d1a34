// The scripted player's random plan: random but plausible input through
// every screen, and a watch for a screen left black.
//
// Sections: life | choosing | input of each kind | watching
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "autoplay/AUTOPLAY_DRIVER.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_RENDER.h"
#include "service/KC_GAME.h"
#include "service/KC_SESSION.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/SELECT_PLAYER_MSG_BOX.h"
#include "shell/STORE_MESSAGE_BOX.h"
#include "shell/ShellGlobals.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::PLATFORM::WindowEventKind;
using KOR::TOOLS::STRINGS::fUtf16ToUtf8;

namespace {

constexpr int kMouseLeft = 1, kMouseRight = 2;
constexpr int kShift = 16, kEscape = 27, kEnter = 13;
constexpr float kBlackSeconds = 3.0f;  // longer than any fade between screens
constexpr int kBlackLevel = 12;        // a channel at most this bright is black

// Keys a player reaches for, and some a player hits by mistake.
constexpr int kKeys[] = {27, 13, 32, 8, 9, 37, 38, 39, 40, 46, 36, 35, 33, 34, 45, 112, 113, 122,
                         'A', 'E', 'I', 'M', 'N', 'O', 'P', 'Q', 'S', 'U', 'W', 'Z', '0', '1', '5', '9'};

// Names a player might type, and texts that attack the way names are
// written, drawn and saved.
const std::u32string& hostileText(int which) {
  static const std::u32string texts[] = {
      U"%s%n%x%p%s%n",
      std::u32string(300, U'W'),
      U"Mei Lin abc",
      U"<player name=\"x\"/>&amp;&lt;",
      U"../../../etc/passwd",
      U"\u00e9\u00df\u00f1 \u4e2d\u6587 \U0001F600",
      U"\t\n\r\x7f\x01\x1b",
      U"\u202e\u0301\u200b\ufeff",
      U"     ",
      U"'\"\\;--",
      U"Ann",
  };
  constexpr int count = static_cast<int>(sizeof texts / sizeof texts[0]);
  return texts[((which % count) + count) % count];
}

}  // namespace

// --- life ---------------------------------------------------------------------------------------

void AUTOPLAY_DRIVER::StartRandom() {
  // A generator of its own: constructing one makes it the engine's current
  // generator, which the game's own draws must keep.
  KC_RANDOM* gameRandom = KC_RANDOM::_context;
  random.fSetSeed(kcGAME != nullptr ? kcGAME->session.fSeedValue() * 2654435761u + 12345u : 12345u);
  KC_RANDOM::_context = gameRandom;
  KC_AUTOBUTTON5::fRecordPolls(true);
  fLog("random: seed " + std::to_string(random.state) + ", " + std::to_string(plan.steps) + " steps");
}

// What the step leaves to the choosing; false when it is taken already.
bool AUTOPLAY_DRIVER::RandomStep() {
  buttons = KC_AUTOBUTTON5::fTakePolls();
  if (step >= plan.steps) {
    FinishRandom();
    return false;
  }
  if (GuardQuit()) return false;
  return pending.empty() && step >= waitUntil;
}

void AUTOPLAY_DRIVER::FinishRandom() {
  std::string seen = "random: screens";
  for (int s : screensSeen) seen += std::string(" ") + fGameStateName(s);
  fLog(seen);
  for (const PLAYER_NAME& row : manager->players.rows) fLog("random: player " + fUtf16ToUtf8(row.name));
  if (manager->player != nullptr) fLog("random: current player " + fUtf16ToUtf8(manager->player->name));
  fLog("random: done at step " + std::to_string(step));
  KC_AUTOBUTTON5::fRecordPolls(false);
  Close();
}

// The run is meant to last its steps: the title's quit question is always
// answered No, and the clicks and keys still queued are dropped (their
// releases and focus changes still go, so nothing stays held).
bool AUTOPLAY_DRIVER::GuardQuit() {
  STORE_MESSAGE_BOX* boxes[3] = {manager->trophyBox, manager->generalBox, manager->players.box};
  for (STORE_MESSAGE_BOX* box : boxes) {
    if (box == nullptr || !box->IsShowing() || box->IsHiding() || box->GetQuestion() != msg_quit_game) continue;
    if (step < waitUntil) return true;
    std::deque<std::pair<int64_t, EVENT>> kept;
    for (const auto& queued : pending) {
      const WindowEventKind kind = queued.second.kind;
      if (kind == WindowEventKind::ButtonUp || kind == WindowEventKind::KeyUp ||
          kind == WindowEventKind::FocusGained || kind == WindowEventKind::FocusLost)
        kept.push_back(queued);
    }
    pending.swap(kept);
    PressKey(kEscape, 5);
    return true;
  }
  return false;
}

// --- choosing -----------------------------------------------------------------------------------

void AUTOPLAY_DRIVER::DecideRandom() {
  const bool onBoard = manager->currentScreen == GAME_SCREEN && manager->board != nullptr;
  const SELECT_PLAYER_MSG_BOX* names = manager->players.box;
  const bool naming = names != nullptr && names->IsShowing() && names->nameEntry;
  const float r = Chance();
  if (naming) {
    if (r < 0.45f) TypeHostileText();
    else if (r < 0.65f) PressRandomKeys();
    else if (r < 0.85f) ClickRandomButton();
    else ClickAnywhere();
  } else if (onBoard) {
    if (r < 0.60f) ClickRandomTile();
    else if (r < 0.72f) ClickRandomButton();
    else if (r < 0.78f) ClickAnywhere();
    else if (r < 0.86f) PressRandomKeys();
    else if (r < 0.90f) TypeHostileText();
    else if (r < 0.93f) LoseFocus();
  } else {
    if (r < 0.50f) ClickRandomButton();
    else if (r < 0.62f) ClickAnywhere();
    else if (r < 0.74f) PressRandomKeys();
    else if (r < 0.82f) TypeHostileText();
    else if (r < 0.86f) LoseFocus();
  }
  // A moment's thought now and then, as a person has.
  waitUntil = std::max(waitUntil, step + 1 + Pick(8));
}

// --- input of each kind -------------------------------------------------------------------------

void AUTOPLAY_DRIVER::ClickRandomButton() {
  const KS_POINT window = fShellWindowSize();
  std::vector<KC_AUTOBUTTON5::KS_POLL> onScreen;
  for (const KC_AUTOBUTTON5::KS_POLL& b : buttons) {
    if (b.active && b.x >= 0.0f && b.y >= 0.0f && b.x < static_cast<float>(window.x) &&
        b.y < static_cast<float>(window.y))
      onScreen.push_back(b);
  }
  if (onScreen.empty()) {
    ClickAnywhere();
    return;
  }
  const KC_AUTOBUTTON5::KS_POLL& b = onScreen[static_cast<size_t>(Pick(static_cast<int>(onScreen.size())))];
  ClickAt(b.x + static_cast<float>(Pick(9) - 4), b.y + static_cast<float>(Pick(9) - 4), Pick(6));
}

void AUTOPLAY_DRIVER::ClickRandomTile() {
  int selected = -1;
  const std::vector<AUTOPLAY_TILE> tiles = BoardTiles(selected);
  if (tiles.empty()) {
    ClickAnywhere();
    return;
  }
  // Mostly a tile of a pair, so levels get won and their ends are seen.
  if (Chance() < 0.75f) {
    const AUTOPLAY_PAIR pair = fAutoplayFindPair(tiles, selected);
    if (pair.found()) {
      const AUTOPLAY_POINT point = fAutoplayClickPoint(tiles, selected == pair.first ? pair.second : pair.first);
      if (point.found) {
        ClickAt(point.x, point.y, Pick(3));
        return;
      }
    }
  }
  const AUTOPLAY_TILE& t = tiles[static_cast<size_t>(Pick(static_cast<int>(tiles.size())))];
  ClickAt(t.x + random.fRandomF(0.0f, t.width), t.y + random.fRandomF(0.0f, t.height), Pick(3));
}

void AUTOPLAY_DRIVER::ClickAnywhere() {
  const KS_POINT window = fShellWindowSize();
  EVENT move{WindowEventKind::MouseMove};
  move.x = Pick(window.x + 40) - 20;  // now and then just outside
  move.y = Pick(window.y + 40) - 20;
  Queue(0, move);
  const float r = Chance();
  if (r < 0.3f) return;  // only a move
  const int button = r < 0.85f ? kMouseLeft : kMouseRight;
  Queue(1, EVENT{WindowEventKind::ButtonDown, button});
  Queue(2, EVENT{WindowEventKind::ButtonUp, button});
  if (Chance() < 0.15f) {  // a double click
    Queue(3, EVENT{WindowEventKind::ButtonDown, button});
    Queue(3, EVENT{WindowEventKind::ButtonUp, button});
  }
}

void AUTOPLAY_DRIVER::PressRandomKeys() {
  // One to four keys, often within one step, as a fast typist's burst.
  const int count = 1 + Pick(4);
  for (int i = 0; i < count; ++i) {
    const int key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
    const bool shifted = key >= 'A' && key <= 'Z' && Chance() < 0.3f;
    const int64_t when = Chance() < 0.6f ? 0 : i;
    if (shifted) Queue(when, EVENT{WindowEventKind::KeyDown, kShift});
    Queue(when, EVENT{WindowEventKind::KeyDown, key});
    Queue(when + (Chance() < 0.5f ? 0 : 1), EVENT{WindowEventKind::KeyUp, key});
    if (shifted) Queue(when + 1, EVENT{WindowEventKind::KeyUp, kShift});
  }
}

void AUTOPLAY_DRIVER::TypeHostileText() {
  const std::u32string& text = hostileText(Pick(1000));
  // Up to six characters a step: several arrive in one step as a fast
  // typist's do.
  const int perStep = 1 + Pick(6);
  int64_t delay = 0;
  int inStep = 0;
  for (char32_t c : text) {
    EVENT typed{WindowEventKind::Text};
    typed.character = c;
    Queue(delay, typed);
    if (++inStep == perStep) {
      inStep = 0;
      ++delay;
    }
  }
  if (Chance() < 0.3f) {
    Queue(delay + 2, EVENT{WindowEventKind::KeyDown, kEnter});
    Queue(delay + 3, EVENT{WindowEventKind::KeyUp, kEnter});
  }
}

void AUTOPLAY_DRIVER::LoseFocus() {
  Queue(0, EVENT{WindowEventKind::FocusLost});
  // Back within two seconds: a longer absence would only wait.
  Queue(5 + Pick(30), EVENT{WindowEventKind::FocusGained});
}

// --- watching -----------------------------------------------------------------------------------

// Three rows across the screen right of the left panel, read back from the
// frame just drawn: all of them black for longer than any fade means the
// player looks at a black screen.
void AUTOPLAY_DRIVER::WatchForBlack() {
  if (kcRENDER == nullptr || !kcRENDER->fHasDevice()) return;
  int width = 0, height = 0;
  kcRENDER->fGetDevice().fBackBufferSize(width, height);
  if (width < 16 || height < 16) return;
  const int left = width * 3 / 10;
  bool black = true;
  std::vector<uint8_t> row;
  for (int y : {height / 4, height / 2, height * 3 / 4}) {
    if (!kcRENDER->fReadBackBuffer(left, y, width - left, 1, row)) return;
    for (size_t i = 0; i + 2 < row.size() && black; i += 4) {
      black = row[i] <= kBlackLevel && row[i + 1] <= kBlackLevel && row[i + 2] <= kBlackLevel;
    }
    if (!black) break;
  }
  if (!black) {
    blackSince = -1;
    blackReported = false;
    return;
  }
  if (blackSince < 0) blackSince = step;
  if (blackReported || static_cast<float>(step - blackSince) < kBlackSeconds * static_cast<float>(plan.rate)) return;
  blackReported = true;
  fLog(std::string("random: black screen for 3 s on ") + fGameStateName(manager->currentScreen) + " from step " +
       std::to_string(blackSince));
  if (!plan.shotFolder.empty()) {
    KC_SESSION::fWriteShot(kcRENDER, plan.shotFolder + "/black-step" + std::to_string(step) + ".png");
  }
}
