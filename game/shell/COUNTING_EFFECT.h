#pragma once
// The count of won money and experience in the left panel after a level.
//
// The player's profile always holds the true totals: a save made while the
// count runs (a pack opening, a trophy, options, a level start) writes them
// whole. The count moves only the shown values from the totals before the
// level up to the totals now; the left panel draws Money()/Experience().
#include "math/KS_COLOR.h"

class COUNTING_EFFECT {
 public:
  // Begins counting from the remembered totals up to the present ones.
  void Start(int fromMoney, int fromExperience, int toMoney, int toExperience);
  // Shows the targets at once and stops.
  void Finish();
  // Off, targets 0 (and nothing shown apart from the profile).
  void Reset();
  // Advances the delays by dt; true when a counting step happened in this
  // call (the caller then runs its rank and trophy checks). moneyMoved tells
  // whether the money figure changed (the caller plays its sound).
  bool Advance(float dt, bool* moneyMoved = nullptr);
  // What the left panel shows: the counted value while counting, else the
  // profile's own.
  int Money(int profileMoney) const { return on ? shownMoney : profileMoney; }
  int Experience(int profileExperience) const { return on ? shownExperience : profileExperience; }

  bool on = false;                  // counting runs; default false
  float startDelay = 0.0f;          // s before the first step (effect_delay); default 0
  float startTimer = 0.0f;          // s; default 0
  float stepDelay = 0.0f;           // s between steps (incr_delay); default 0
  float stepTimer = 0.0f;           // s; default 0
  KOR::KS_COLOR colour{0u};         // colour of the counting figures (color); default 0
  int step = 0;                     // configured money step (increment); default 0
  float moneyStep = 0.0f;           // money added per step, shrinks near the end; default 0
  bool moneyStepSet = false;        // moneyStep taken from step once per run; default false
  int targetMoney = 0;              // default 0
  int targetExperience = 0;         // default 0
  int shownMoney = 0;               // default 0
  int shownExperience = 0;          // default 0
};
