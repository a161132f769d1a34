// The hint frames: the flickering frames around the pair that the board
// proposes during play. They share the tutorial's frame picture and its
// flicker, and stand aside while the tutorial marks its own pairs.
#include "board/MAHJONG_CHIP.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "render/KC_SPRITE.h"
#include "shell/MAHJONG_CONSTS.h"
#include "shell/MAHJONG_GAME_MANAGER.h"
#include "shell/TutorialSteps.h"

using namespace KOR;

void MAHJONG_GAME_MANAGER::UpdateTip() {
  if (tutorial.running) return;
  FADE_IN_OUT_ROBOT& flicker = tutorial.flicker;
  flicker.Update(sfDt);
  if (!flicker.active) {
    flicker.Start(hintFrames.frame, MAHJONG_CONSTS::GetInstance().ability_show_tip_flickering, !flicker.fadeIn);
  }
}

void MAHJONG_GAME_MANAGER::RenderTip() {
  if (board == nullptr || hintFrames.frame == nullptr || tutorial.running) return;
  for (const MAHJONG_CHIP* tile : {board->tip1, board->tip2}) {
    if (tile == nullptr) continue;
    const TUTORIAL_POINT at = fTileFramePos(tile);
    hintFrames.frame->fRender(at.x, at.y, 0.0f, 1.0f, 1.0f);
  }
}
