/*
 * Keeps the volume percent (0 to 100) in the progress bar and derives the runner's position from
 * it. fSetPercent and fSetPos move the runner to match the bar. fUpdate works the other way: while
 * the left button drags the runner, the mouse x sets the bar's percent. A drag starts on a press
 * over the runner and ends on the next release.
 */
#include "shell/SLIDER.h"

#include "core/KorGlobals.h"
#include "gui/KC_GUI_PROGRESS_BAR.h"
#include "input/KC_INPUT.h"
#include "render/KC_SPRITE.h"

using namespace KOR;

namespace {
// Button code handed to kcINPUT's key queries for the left mouse button.
constexpr int kLeftButton = 1;
constexpr uint32_t kSliderId = 34;
}  // namespace

SLIDER::SLIDER(KS_TEXTURE* barTexture, KS_TEXTURE* runnerTexture)
    : bar(new KC_GUI_PROGRESS_BAR(kSliderId, barTexture)), runner(new KC_SPRITE(runnerTexture)) {
  // With a centred hot spot, the x that fPlaceRunner and fUpdate set is the runner's centre.
  runner->fCalculateHotSpot(KETEC::HOT_CENTER);
  // The range must be set before fPlaceRunner, which reads the bar's percent.
  fSetMinMax();
  fPlaceRunner();
}

SLIDER::~SLIDER() {
  delete runner;
  delete bar;
}

void SLIDER::fSetPos(float x, float y) {
  bar->fSetPos(x, y, 0.0f);
  fPlaceRunner();
}

KS_VECTOR2 SLIDER::fGetPos() const { return bar->fGetPos(); }

void SLIDER::fSetPercent(float percent) {
  bar->fSetPercent(percent);
  bar->fUpdateProgress();
  fPlaceRunner();
}

float SLIDER::fGetPercent() const { return bar->fGetPercent(); }

void SLIDER::fSetMinMax() { bar->fSetMinMax(0.0f, 100.0f); }

float SLIDER::fLeftEdge() const { return bar->fGetPos().x - bar->fGetWidth() / 2.0f; }

float SLIDER::fRightEdge() const { return bar->fGetPos().x + bar->fGetWidth() / 2.0f; }

float SLIDER::fRunnerX() const { return runner->fGetPos().x; }

// Example: bar at x 500, width 200 and 25 percent gives left edge 400, so the runner's centre goes
// to 450.
void SLIDER::fPlaceRunner() {
  const KS_VECTOR2 at = bar->fGetPos();
  runner->fSetPos(fLeftEdge() + bar->fGetWidth() * bar->fGetPercent() / 100.0f, at.y, 0.0f);
}

int SLIDER::fUpdate() {
  if (kcINPUT == nullptr) return 0;
  // A release is tested before any new press, so a drag ends and reports 1 in that step without
  // restarting.
  if (kcINPUT->fKeyUp(kLeftButton)) {
    const bool ended = dragging;
    dragging = false;
    if (ended) return 1;
  }
  const float runnerWidth = runner->fGetWidth();
  const float runnerHeight = runner->fGetHeight();
  const KS_VECTOR2 at = runner->fGetPos();
  // The hit frame is the runner's box around its centre.
  if (kcINPUT->fKeyDown(kLeftButton) &&
      kcINPUT->fIsMouseInFrame(at.x - runnerWidth / 2.0f, at.y - runnerHeight / 2.0f, runnerWidth, runnerHeight)) {
    dragging = true;
  }
  if (!dragging) return 0;
  float x = static_cast<float>(kcINPUT->fGetMousePosX());
  // Example: bar 400 to 600 and runner width 20 clamp a mouse at 395 to 410, giving 5 percent.
  if (x < fLeftEdge() + runnerWidth / 2.0f) x = fLeftEdge() + runnerWidth / 2.0f;
  if (x > fRightEdge() - runnerWidth / 2.0f) x = fRightEdge() - runnerWidth / 2.0f;
  runner->fSetPos(x, at.y, 0.0f);
  const float width = bar->fGetWidth();
  // Guards the division when the bar has no width.
  if (width > 0.0f) {
    // Truncates to a whole percent: 38.95 becomes 38.
    bar->fSetPercent(static_cast<float>(static_cast<int>((x - fLeftEdge()) / width * 100.0f)));
    bar->fUpdateProgress();
  }
  return 0;
}

void SLIDER::fRender() {
  bar->fRender();
  runner->fRender();
}
