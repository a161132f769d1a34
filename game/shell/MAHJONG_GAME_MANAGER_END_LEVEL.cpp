// The end-of-level panel: it drops in over the cleared board with the
// special tiles, each task's achieved value against its target and the
// stars, lit one after another with a wobble. OK (or Enter, or Escape)
// leads back to the level page, to the packs after a pack's last level, or
// to the closing comics after the very last one.
//
// The update is one chain: leaving through the black mask, slides running,
// panel gone (switch), panel sliding, panel up (stars and OK), panel away.
#include <cmath>
#include <string>

#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "font/KC_FONT.h"
#include "gui/KC_AUTOBUTTON5.h"
#include "gui/KorGuiTypes.h"
#include "progress/LevelTasks.h"
#include "progress/PLAYER_PROFILE.h"
#include "progress/PackProgress.h"
#include "render/KC_SPRITE.h"
#include "scene/KC_BOT_BLOB.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/MenuParts.h"
#include "shell/ResourceFolders.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellImages.h"
#include "text/KorUtf.h"

using namespace KOR;
using KOR::TOOLS::STRINGS::fUtf8ToUtf16;

namespace {

// The character codes of Enter and Escape; releasing either acts like clicking OK on the panel.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
// The last pack and the level that closes every pack: level 20 of any pack leads to the packs
// page, and level 20 of pack 6 leads to the closing comics while the profile has not seen them.
constexpr int kLastPack = 6;
constexpr int kLastLevel = 20;

// Time and moves are limits, met when the level used no more than the target: a time target of 120
// against a levelTime of 95.5 is met. Money is a goal, met once the score reaches the target. A
// task of any other kind is never met.
bool fTaskMet(int kind, int target, const MAHJONG_LAYOUT& board) {
  switch (kind) {
    case task_time: return static_cast<float>(target) >= board.levelTime;
    case task_moves: return target >= board.pairsRemoved;
    case task_money: return board.ScoreGet() >= target;
    default: return false;
  }
}

}  // namespace

// --- level complete ---------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::LevelComplete() {
  END_PANEL_DATA& end = endPanel;
  const KS_POINT window = fShellWindowSize();
  const float cx = window.x / 2.0f;
  // The board has saved the level's result already, but its save answers
  // nobody: this one (the same profile, plus a level that opened) is the
  // one whose failure the player hears of.
  if (player != nullptr) {
    fNoteLevelFinished(*player, currentPack, currentLevel, levelsScreen.justOpened);
    SavePlayer();
  }
  // end.star counts the stars reached so far, from 1 to 3; the first star, for finishing, is
  // always lit and wobbles first, and the update raises the count.
  end.star = 1;
  levelsScreen.unlockTimer = 0.0f;
  // The panel sprite is made once and kept; it first sits at panel_slide_offset, and the slide
  // below moves it from wherever it is to the middle of the window.
  if (end.panel == nullptr) {
    end.panel = fStripSprite(end.images, std::string(res_gamescreen) + "FinishPanel_back.png", 1);
    end.panel->fSetPos(cx, static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset), 0.0f);
  }
  // A task with a zero target counts as absent: it gets no row, no star step, and it is never met.
  end.hasTask1 = board != nullptr && board->task1Value != 0;
  end.hasTask2 = board != nullptr && board->task2Value != 0;
  end.task1Met = end.hasTask1 && fTaskMet(board->task1Kind, board->task1Value, *board);
  end.task2Met = end.hasTask2 && fTaskMet(board->task2Kind, board->task2Value, *board);
  if (board != nullptr) end.specials = board->specialsAtStart;
  // Star slots follow the text rows RenderEndLevelScreen draws: the first sits 25 above the
  // panel's centre, and each present task is 45 lower. With panelY 300 and both tasks, the stars
  // sit at 275, 320 and 365. With only task 2, its star takes 320, which is the second row.
  const float panelY = end.panel->fGetPos().y;
  float y = std::round(panelY - 25.0f);
  end.stars[0].fSetPos(cx + 120.0f, y, 0.0f);
  if (end.hasTask1) y += 45.0f;
  end.stars[1].fSetPos(cx + 120.0f, y, 0.0f);
  if (end.hasTask2) y += 45.0f;
  end.stars[2].fSetPos(cx + 120.0f, y, 0.0f);
  // Every star starts at unit scale, whatever an earlier panel left behind.
  for (KS_TRANSFORM3& star : end.stars) star.fSetScale(1.0f, 1.0f, 1.0f);
  fStartStarWobble();

  // The OK button belongs to the start panel; loading that screen creates it when it does not
  // exist yet.
  KC_AUTOBUTTON5* ok = startPanel.ok;
  if (ok == nullptr) {
    LoadStartLevelScreen();
    ok = startPanel.ok;
  }
  if (ok != nullptr) ok->fSetPos(cx, panelY + 155.0f);
  if (end.next == nullptr) {
    end.next = fMakeButton(end.images, std::string(res_btns) + "nextbtn.png", true);
    end.next->fSetPos(cx + 45.0f, panelY + 155.0f);
  }
  // shown is set before the drop, so the update's panel-gone branch does not fire while the panel
  // slides in.
  startPanel.shown = true;
  // The dark layer fades in over the same time the panel takes to slide to the middle.
  screenFade.Start(darkBack, fade_in_out_time, true);
  end.slide.Start(panelY, window.y / 2.0f, fade_in_out_time);
  currentScreen = END_LEVEL_SCREEN;
  fLog("LevelComplete end");
}

void MAHJONG_GAME_MANAGER::fStartStarWobble() {
  END_PANEL_DATA& end = endPanel;
  // Only one wobble runs at a time; the previous one is freed before a new one is made for the
  // current star.
  delete end.wobble;
  // Maps the count 1..3 to star slots 0..2 and clamps anything else: 0 or less wobbles slot 0, and
  // 4 or more wobbles slot 2.
  const int index = end.star < 1 ? 0 : end.star > 3 ? 2 : end.star - 1;
  end.wobble = new KC_BOT_BLOB(&end.stars[index], starsBlob.duration, starsBlob.amplitude, starsBlob.frequency,
                               starsBlob.decay, 1.0f, 1.0f, starsBlob.delayTime, false);
}

// --- one step -------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::UpdateEndLevelScreen() {
  END_PANEL_DATA& end = endPanel;
  const KS_POINT window = fShellWindowSize();
  const float time = fade_in_out_time;
  // The board keeps animating its leaving tiles and menu effects under the panel.
  fBoardAnimate();
  if (board != nullptr) {
    board->UpdateLeavingTiles(sfDt);
    board->menu->UpdateEffects(sfDt);
  }
  // Going to the comics or the packs page passes through the black mask; going back to the level
  // page switches directly.
  const bool throughMask = requestedScreen == END_COMICS || requestedScreen == PACKS_SCREEN;

  // Second half of the mask path: once the mask has fully faded in, the state switches behind it
  // and the mask starts fading out.
  if (throughMask && end.maskIn) {
    if (screenFade.active) return;
    screenFade.Start(blackMask, time, false);
    // For the comics, the next button moves to the lower-right corner, 50 in from the right edge
    // and 60 up from the bottom.
    if (requestedScreen == END_COMICS && end.next != nullptr) {
      end.next->fSetPos(static_cast<float>(window.x) - 50.0f, static_cast<float>(window.y) - 60.0f);
    }
    end.maskIn = false;
    SwitchTonewGameState();
    return;
  }
  // While fAdvancePanelSlides reports a slide still running, shown is held false, so the
  // panel-gone branch below fires on the first frame after the slides stop.
  if (fAdvancePanelSlides()) {
    startPanel.shown = false;
    return;
  }
  if (end.panel == nullptr) return;
  // The panel-gone branch runs once per leave, because shown is set again at once. The level page
  // is switched to here; the mask path only starts the mask and leaves the switch to the first
  // branch.
  if (!startPanel.shown) {
    startPanel.shown = true;
    if (!throughMask) {
      SwitchTonewGameState();
    } else {
      screenFade.Start(blackMask, time, true);
      end.maskIn = true;
    }
    return;
  }
  const float panelY = end.panel->fGetPos().y;
  if (end.slide.active) {
    // The slide yields an absolute y; moving everything by its difference from the panel's current
    // y keeps the OK button, the next button and the stars fixed relative to the panel.
    const float dy = end.slide.Update(sfDt) - panelY;
    fMoveBy(end.panel, 0.0f, dy);
    fMoveBy(end.next, 0.0f, dy);
    fMoveBy(startPanel.ok, 0.0f, dy);
    for (KS_TRANSFORM3& star : end.stars) star.pos.y += dy;
    return;
  }
  // A resting panel at y 0 or lower on the screen counts as up, so the slide back to
  // panel_slide_offset has to end above 0 for the leave branch at the end to run.
  if (panelY >= 0.0f) {
    // When a star's wobble ends, the count climbs to the next earned star: from 1 to 2 if task 1
    // was met, otherwise to 3 if task 2 was; from 2 to 3 if task 2 was met. With task 1 unmet and
    // task 2 met, the count goes from 1 to 3. An unchanged count starts no wobble, which ends the
    // sequence.
    if (end.wobble != nullptr && end.wobble->fUpdate() == KOR_STATUS_FINISHED) {
      delete end.wobble;
      end.wobble = nullptr;
      const int from = end.star;
      if (from == 1 && end.task1Met) {
        end.star = 2;
      } else if (from == 1 && end.task2Met) {
        end.star = 3;
      } else if (from == 2 && end.task2Met) {
        end.star = 3;
      }
      if (end.star != from) fStartStarWobble();
    }
    // OK is polled on every frame the panel is up, even while stars still wobble, so the player
    // can leave before all of them show.
    const bool ok = startPanel.ok != nullptr && startPanel.ok->fUpdate() == GUI_CLICKED;
    if (ok || fKeyReleased(kEnter) || fKeyReleased(kEscape)) {
      PlaySound("button_click.ogg");
      // Without a player, or once the comics were seen, the last level of pack 6 takes the next
      // branch to the packs page.
      if (currentPack == kLastPack && currentLevel == kLastLevel && player != nullptr && !player->seenEndComics) {
        levelsScreen.justOpened.clear();
        LoadEndComics();
      } else if (currentLevel == kLastLevel) {
        levelsScreen.justOpened.clear();
        requestedScreen = PACKS_SCREEN;
      } else {
        requestedScreen = PACK_SCREEN;
      }
      // The dark layer fades out while the panel slides back to its offset.
      screenFade.Start(darkBack, time, false);
      end.slide.Start(panelY, static_cast<float>(MAHJONG_CONSTS::GetInstance().panel_slide_offset), time);
    }
    return;
  }
  startPanel.shown = false;
  fHideLevel();
  // The leave begins at once; the panel-not-shown branch ends it.
  startPanel.shown = false;
}

// --- drawing ---------------------------------------------------------------------------

void MAHJONG_GAME_MANAGER::RenderEndLevelScreen() {
  END_PANEL_DATA& end = endPanel;
  const MAHJONG_CONSTS& consts = MAHJONG_CONSTS::GetInstance();
  RenderRoomBackground();
  fBoardRender(showGameMenu);
  // The dark layer is drawn only while the top eight bits of its first colour, its alpha, are not
  // zero.
  if (darkBack != nullptr && (darkBack->fGetColor(0) >> 24) != 0) darkBack->fRender();
  if (end.panel == nullptr) return;
  end.panel->fRender();
  const KS_VECTOR2 at = end.panel->fGetPos();
  const float x0 = at.x;
  // Rows start 25 above the panel's centre, and each present task adds 45, the same steps
  // LevelComplete used for the stars, so each star sits on its row.
  float y = at.y - 25.0f;
  if (boldFont != nullptr) {
    boldFont->fSetColor(consts.golden_color);
    boldFont->Render(x0, y - 90.0f, Text("level_end").c_str());
  }
  KC_SPRITE* star = packsScreen.star;
  const auto drawStar = [&](int index, bool lit) {
    if (star == nullptr) return;
    KS_TRANSFORM3& place = end.stars[index];
    // Cell 0 of the two-cell star sprite is the lit star and cell 1 the dim one.
    fShowCell(star, 2, lit ? 0 : 1);
    star->fRender(place.pos.x, place.pos.y, 0.0f, place.scale.x, place.scale.y);
  };
  if (regularFont != nullptr) {
    regularFont->fSetColor(consts.golden_color);
    // The first row shows the count of special tiles, and its star is always lit.
    regularFont->fRender(x0, y, u"%i", end.specials);
    if (startPanel.specialIcon != nullptr) startPanel.specialIcon->fRender(x0 - 100.0f, y, 0.0f, 1.0f, 1.0f);
    drawStar(0, true);
    if (board != nullptr) {
      const int kinds[2] = {board->task1Kind, board->task2Kind};
      const int targets[2] = {board->task1Value, board->task2Value};
      const bool met[2] = {end.task1Met, end.task2Met};
      for (int t = 0; t < 2; ++t) {
        // An absent task is skipped without moving y, just as LevelComplete placed the stars.
        if (targets[t] == 0) continue;
        y += 45.0f;
        std::string achieved;
        KC_SPRITE* icon = startPanel.timeIcon;
        // Time shows the board's own formatted text, moves show pairsRemoved, and any other kind
        // is shown as money.
        if (kinds[t] == task_time) {
          achieved = board->timeText;
        } else if (kinds[t] == task_moves) {
          achieved = std::to_string(board->pairsRemoved);
          icon = startPanel.stepIcon;
        } else {
          achieved = std::to_string(board->ScoreGet());
          icon = startPanel.moneyIcon;
        }
        const std::u16string line = fUtf8ToUtf16(achieved + " / " + fTaskValueText(kinds[t], targets[t]));
        regularFont->Render(x0, y, line.c_str());
        if (icon != nullptr) icon->fRender(x0 - 100.0f, y, 0.0f, 1.0f, 1.0f);
        // A task's star lights only once the count has passed it: star 1 needs end.star of at
        // least 2 and star 2 needs 3, so stars light as their wobbles arrive.
        drawStar(t + 1, met[t] && end.star >= t + 2);
      }
    }
  }
  if (startPanel.ok != nullptr) startPanel.ok->fRender();
  // The black mask is drawn over everything while leaving for the comics or the packs page.
  if (requestedScreen == END_COMICS || requestedScreen == PACKS_SCREEN) RenderBlackMask();
}
