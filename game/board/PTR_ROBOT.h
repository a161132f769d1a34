#pragma once
// Tweens one variable it does not own from its present value to a target.
// A step at least as long as the whole tween is skipped, so a tween shorter
// than the update step never moves.

template <typename T>
class PTR_ROBOT {
 public:
  void Start(T* variable, T aim, float time) {
    running = true;
    duration = time;
    target = aim;
    value = variable;
    start = variable ? *variable : T{};
    elapsed = 0.0f;
  }

  void Update(float dt) {
    if (!running || dt >= duration) return;
    if (duration > elapsed) {
      elapsed += dt;
    } else {
      elapsed = duration;
      Stop();
    }
    if (elapsed > duration) elapsed = duration;
    if (value) *value = static_cast<T>(start + (target - start) * elapsed / duration);
  }

  void Stop() {
    running = false;
    if (value) *value = target;
  }

  bool running = false;  // default false
  float duration = 0.0f; // seconds; default 0
  float elapsed = 0.0f;  // seconds; default 0
  T target{};            // default zero
  T start{};             // default zero
  T* value = nullptr;    // the tweened variable, not owned; default null
};
