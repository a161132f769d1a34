#pragma once
// Moves one value from a start to an end in a given time. Owners move their
// sprites (or tiles) by the difference between Get() and where they stand,
// so everything one robot drives keeps its relative layout.
//
// A slide towards a negative end starts slightly slower and eases out over
// its last fifth; a slide towards zero or above runs at an even pace.
class SLIDE_ROBOT {
 public:
  void Start(float from, float to, float time);
  // Advances the robot; answers the current value.
  float Update(float dt);
  // `to` once stopped, else the value at the elapsed share of the time.
  float Get() const;
  void Stop() { active = false; }

  bool active = false;     // default false
  float elapsed = 0.0f;    // seconds; default 0
  float duration = 0.0f;   // seconds; default 0
  float endValue = 0.0f;   // default 0
  float startValue = 0.0f; // default 0
  float factor = 1.0f;     // speed factor; default 1
};
