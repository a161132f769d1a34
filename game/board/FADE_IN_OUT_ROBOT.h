#pragma once
// Fades one sprite's alpha in or out, keeping its colour. A step at least
// as long as the whole fade is skipped; a fade of no length ends at once.
namespace KOR {
class KC_SPRITE;
}

class FADE_IN_OUT_ROBOT {
 public:
  // Sets the alpha at once to 0 (fade in) or 255 (fade out). A null sprite
  // is accepted: the robot then only keeps time.
  void Start(KOR::KC_SPRITE* target, float time, bool in);
  void Update(float dt);
  void Stop() { active = false; }

  bool active = false;               // default false
  bool fadeIn = false;               // default false
  float duration = 0.0f;             // seconds; default 0
  float elapsed = 0.0f;              // seconds; default 0
  KOR::KC_SPRITE* sprite = nullptr;  // not owned; default null
};
