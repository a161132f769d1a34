// The tutorial of the first level: ten messages in a band near the bottom,
// an arrow at what a message explains, flickering frames around the pair
// to take, and a board on which only that pair can be taken.
//
// Sections: building | steps | one step | drawing
#include <string>

#include "board/BoardGlobals.h"
#include "board/GAME_MENU.h"
#include "board/MAHJONG_CHIP.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_GUI_ANIMATION_BAR.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "shell/TutorialSteps.h"

using namespace KOR;

namespace {

constexpr float kRight = 0.0f;
constexpr float kDown = 1.57f;
constexpr float kDownLeft = 2.355f;
constexpr float kUpLeft = 3.6633f;

}  // namespace

// --- building ----------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::FreeTutorial() {
  TUTORIAL_DATA& t = tutorial;
  delete t.band;
  delete t.arrow;
  t.band = nullptr;
  t.arrow = nullptr;
  for (KS_TEXTURE* texture : t.images) fShellFreeImage(texture);
  t.images.clear();
}

void MAHJONG_GAME_MANAGER::LoadTutorial() {
  TUTORIAL_DATA& t = tutorial;
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  t.step = 0;
  t.running = true;
  t.bandSlide.running = false;
  t.bandSlide.value = nullptr;
  t.flicker.Stop();
  t.arrowTargets.clear();
  t.framePositions.clear();
  if (t.band == nullptr) {
    KS_TEXTURE* texture = fShellImage(std::string(res_surfaces) + "black_mask.png");
    if (texture != nullptr) t.images.push_back(texture);
    t.band = new KC_SPRITE(texture);
  }
  const float line = regularFont != nullptr ? static_cast<float>(regularFont->fGetLineHeight()) : 28.0f;
  t.band->fSetSize(w, 3.0f * line);
  t.band->fCalculateHotSpot(KETEC::HOT_CENTER);
  t.band->fSetColor(KS_COLOR(0x7FFFFFFFu));
  if (t.arrow == nullptr) {
    KS_TEXTURE* texture = fShellImage(std::string(res_gamescreen) + "arrow_tutorial.png");
    if (texture != nullptr) t.images.push_back(texture);
    t.arrow = new KC_SPRITE(texture);
    t.arrow->fCalculateHotSpot(KETEC::HOT_TOP_LEFT);
  }
  fMakeHintFrame();
  t.messages.clear();
  for (int i = 1; i <= kTutorialSteps; ++i) t.messages.push_back(Text("tut" + std::to_string(i)));
  t.bandX = w / 2.0f;
  t.bandY = h + 300.0f;
}

void MAHJONG_GAME_MANAGER::HideTut() {
  TUTORIAL_DATA& t = tutorial;
  const float h = static_cast<float>(fShellWindowSize().y);
  if (t.bandY > h || t.bandSlide.running || !t.running) return;
  t.bandSlide.Start(&t.bandY, h + 300.0f, fade_in_out_time);
}

void MAHJONG_GAME_MANAGER::EndTutorial() {
  TUTORIAL_DATA& t = tutorial;
  t.running = false;
  t.bandSlide.running = false;
  t.bandY = static_cast<float>(fShellWindowSize().y) + 300.0f;
  t.flicker.Stop();
  t.arrowTargets.clear();
  t.framePositions.clear();
  if (player != nullptr && player->tutorialShow) {
    player->tutorialShow = false;
    fLog(std::string("player->tutorial_show= ") + (player->tutorialShow ? "1" : "0"));
    // A win ends the tutorial after the level's saves have run: without a
    // save of its own the next start would teach the first level again.
    SavePlayer();
  }
}

// --- steps ---------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::NextTutMessage() {
  TUTORIAL_DATA& t = tutorial;
  const KS_POINT window = fShellWindowSize();
  const float w = static_cast<float>(window.x);
  const float h = static_cast<float>(window.y);
  if (t.bandY < h || t.bandSlide.running || !t.running) return;
  ++t.step;
  fLog("tut_curr_msg= " + std::to_string(t.step));
  t.arrowTargets.clear();
  t.framePositions.clear();
  if (t.step > kTutorialSteps) {
    EndTutorial();
    return;
  }

  const TUTORIAL_KIND kind = fTutorialKind(t.step);
  auto clearFree = [this](const MAHJONG_CHIP* keepA, const MAHJONG_CHIP* keepB) {
    if (board == nullptr) return;
    for (MAHJONG_CHIP* tile : board->chips) {
      if (tile != keepA && tile != keepB) tile->bFree = false;
    }
  };
  switch (t.step) {
    case 1:
      t.arrowTargets.emplace_back(w / 2.0f - 180.0f, h / 2.0f);
      t.arrowAngle = kDownLeft;
      break;
    case 3:
      t.arrowTargets.emplace_back(60.0f, h - 90.0f);
      t.arrowAngle = kUpLeft;
      clearFree(nullptr, nullptr);
      break;
    case 7: {
      t.arrowTargets.emplace_back(w - 60.0f, h - 90.0f);
      t.arrowAngle = kUpLeft;
      if (player != nullptr) {
        for (Bonus& bonus : player->bonuses) {
          if (bonus.id == 2) bonus.charge = bonus.recover;
        }
      }
      if (board != nullptr) {
        board->menu->bonusSlot.fActivate();
        board->CalcAvailableBonuses();
      }
      clearFree(nullptr, nullptr);
      break;
    }
    case 10: {
      KS_VECTOR2 ring(w - 37.0f, 45.0f);
      if (board != nullptr && board->menu->multiplierRing != nullptr) ring = board->menu->multiplierRing->fGetPos();
      t.arrowTargets.push_back(ring);
      t.arrowAngle = kDown;
      break;
    }
    default: break;
  }
  if (kind != TUTORIAL_KIND::none) {
    const TUTORIAL_PAIR pair = board != nullptr ? fTutorialPair(board->chips, kind) : TUTORIAL_PAIR();
    if (pair.found()) {
      for (const MAHJONG_CHIP* tile : {pair.a, pair.b}) {
        t.arrowTargets.push_back(tile->GetPos());
        const TUTORIAL_POINT frame = fTileFramePos(tile);
        t.framePositions.emplace_back(frame.x, frame.y);
      }
      t.arrowAngle = t.arrowTargets.front().x < w / 2.0f ? kDown : kRight;
      clearFree(pair.a, pair.b);
      const KS_VECTOR2 a = pair.a->GetBodyPos();
      const KS_VECTOR2 b = pair.b->GetBodyPos();
      fLog("tutorial pair at " + std::to_string(static_cast<int>(a.x)) + "," + std::to_string(static_cast<int>(a.y)) +
           " and " + std::to_string(static_cast<int>(b.x)) + "," + std::to_string(static_cast<int>(b.y)));
    } else {
      fLog("tutorial: no free pair for step " + std::to_string(t.step));
    }
    t.flicker.Start(hintFrames.frame, MAHJONG_CONSTS::GetInstance().tutorial_flickering, false);
  }
  t.bandSlide.Start(&t.bandY, 0.95f * h, fade_in_out_time);
}

// --- one step --------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdateTutorial(bool pairRemoved) {
  // The board's hint pair is shown whenever it has one (the tutorial's own
  // frames stand in for it while the tutorial runs).
  hintFrames.tipActive = currentScreen == GAME_SCREEN && board != nullptr && board->tip1 != nullptr &&
                         board->tip2 != nullptr && !tutorial.running;
  TUTORIAL_DATA& t = tutorial;
  if (!t.running) return;
  // The tutorial belongs to the play of its level: a win, which can come
  // at any step once the gold tiles are gone, ends it, rather than leaving
  // a message over the end panel and the screens after it.
  if (currentScreen == END_LEVEL_SCREEN) {
    fLog("tutorial ends with the level won at step " + std::to_string(t.step));
    EndTutorial();
    return;
  }
  const float h = static_cast<float>(fShellWindowSize().y);
  t.bandSlide.Update(sfDt);
  t.flicker.Update(sfDt);
  if (!t.flicker.active && !t.framePositions.empty()) {
    t.flicker.Start(hintFrames.frame, MAHJONG_CONSTS::GetInstance().tutorial_flickering, !t.flicker.fadeIn);
  }
  if (t.step == 9 && board != nullptr) {
    board->multiplierProgress = board->balance.multiIncrAp * board->MultiplierGet();
  }
  // A restart puts the step back to 0 with the band perhaps still up: it
  // goes down first, so the start panel can show step 1 again.
  if (t.step == 0 && !t.bandSlide.running && t.bandY < h) HideTut();
  // The start screen shows the first message; once play has begun the
  // start panel it points at is gone.
  if (currentScreen == START_LEVEL_SCREEN && (t.step == 0 || t.step == 7)) NextTutMessage();
  if (currentScreen == GAME_SCREEN && t.step == 1) HideTut();
  const bool waitsForHide = t.step == 1 || t.step == 2 || t.step == 3 || t.step == 6 || t.step >= 9;
  // A step waiting for one more pair moves on once no such pair is left on
  // the board; the next message then marks nothing and leaves every tile free.
  const bool pairGone = board != nullptr && fNextTutorialPairGone(board->chips, t.step);
  if (!t.bandSlide.running && t.bandY > h && (waitsForHide || pairGone)) NextTutMessage();
  if (pairRemoved) {
    HideTut();
    if (board != nullptr && fNextTutorialPairReady(board->chips, t.step)) NextTutMessage();
  }
}

// --- drawing ------------------------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderTutorial() {
  const TUTORIAL_DATA& t = tutorial;
  if (!t.running || t.step < 1 || t.bandY > fShellWindowSize().y) return;
  if (t.band != nullptr) {
    t.band->fSetPos(t.bandX, t.bandY, 0.0f);
    t.band->fRender();
  }
  if (hintFrames.frame != nullptr) {
    for (const KS_VECTOR2& at : t.framePositions) hintFrames.frame->fRender(at, 0.0f, 1.0f, 1.0f);
  }
  if (t.arrow != nullptr) {
    const float angle = t.step > kTutorialSteps ? 0.0f : t.arrowAngle;
    for (const KS_VECTOR2& at : t.arrowTargets) t.arrow->fRender(at, angle, 1.0f, 1.0f);
  }
  if (regularFont != nullptr && t.step <= static_cast<int>(t.messages.size())) {
    regularFont->fSetColor(0xFFFFFFFFu);
    regularFont->fSetHotSpot(KETEC::HOT_CENTER);
    regularFont->Render(t.bandX, t.bandY, t.messages[t.step - 1].c_str());
    regularFont->fSetColor(MAHJONG_CONSTS::GetInstance().golden_color);
  }
}
