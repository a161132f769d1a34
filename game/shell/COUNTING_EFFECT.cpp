/*
 * Animates the shown money and experience toward their targets after a level. Start records both
 * ends and arms the timers. Advance is called each frame: it waits startDelay once, then stepDelay
 * before each step, and raises money by moneyStep and experience by one per step. Finish snaps to
 * the targets when both are reached. Reset only switches the effect off and clears the targets.
 */
#include "shell/COUNTING_EFFECT.h"

void COUNTING_EFFECT::Start(int fromMoney, int fromExperience, int toMoney, int toExperience) {
  shownMoney = fromMoney;
  shownExperience = fromExperience;
  targetMoney = toMoney;
  targetExperience = toExperience;
  startTimer = 0.0f;
  stepTimer = 0.0f;
  // moneyStep is taken from step only on the first Start. Finish and Reset leave moneyStepSet set,
  // so later runs begin with whatever moneyStep the last run left.
  if (!moneyStepSet) {
    moneyStep = static_cast<float>(step);
    moneyStepSet = true;
  }
  on = true;
}

void COUNTING_EFFECT::Finish() {
  shownMoney = targetMoney;
  shownExperience = targetExperience;
  on = false;
}

void COUNTING_EFFECT::Reset() {
  on = false;
  targetMoney = 0;
  targetExperience = 0;
}

bool COUNTING_EFFECT::Advance(float dt, bool* moneyMoved) {
  if (moneyMoved != nullptr) *moneyMoved = false;
  if (!on) return false;
  // startTimer is not cleared between steps, so the start delay is waited once per Start. A call
  // that only adds time returns false and carries no leftover time into the step.
  if (startDelay > startTimer) {
    startTimer += dt;
    return false;
  }
  if (stepDelay > stepTimer) {
    stepTimer += dt;
    return false;
  }
  if (shownMoney < targetMoney) {
    // When the step reaches the whole target it is cut to 40% of what remains. Example: target
    // 100, shown 0, step 150 gives a step of 40, so 0, 40, 80, then 120. That run overshoots, and
    // Finish sets it to 100.
    if (moneyStep >= static_cast<float>(targetMoney)) moneyStep = 0.4f * static_cast<float>(targetMoney - shownMoney);
    // A step that rounds to nothing would never reach the target.
    const int next = static_cast<int>(static_cast<float>(shownMoney) + moneyStep);
    // Example: step 0.4 at 10 truncates back to 10, so 11 is shown instead.
    shownMoney = next > shownMoney ? next : shownMoney + 1;
    if (moneyMoved != nullptr) *moneyMoved = true;
  }
  if (targetExperience > shownExperience) ++shownExperience;
  stepTimer = 0.0f;
  // Finish also pulls an overshooting money figure back to the target.
  if (shownMoney >= targetMoney && shownExperience >= targetExperience) Finish();
  return true;
}
