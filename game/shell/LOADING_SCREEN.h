#pragma once
// What the player sees while the game manager loads: two splash pictures in
// turn, then the title picture with the loading percentage. It stays up at
// least splashtime seconds of the game clock, longer when loading is slower.
namespace KOR {
class KC_FONT;
class KC_LOCALIZATION_MANAGER;
class KC_SPRITE;
struct KS_TEXTURE;
}  // namespace KOR

class LOADING_SCREEN {
 public:
  static constexpr float splashtime = 3.0f;  // s, the least time shown
  static constexpr float kLongestStep = 0.13f;  // s, a step counts at most this much

  // The splashes are read straight from their files ("spl1.jpg",
  // "spl2.jpg"); a missing one is dropped. The font's files are named by
  // the given texts (the game manager's).
  explicit LOADING_SCREEN(const KOR::KC_LOCALIZATION_MANAGER* texts);
  ~LOADING_SCREEN();
  LOADING_SCREEN(const LOADING_SCREEN&) = delete;
  LOADING_SCREEN& operator=(const LOADING_SCREEN&) = delete;

  // Limits the global step time (sfDt) to kLongestStep, then counts it.
  int fUpdate();
  void fRender(int percent);
  bool fDone() const { return elapsed >= splashtime; }

  // Which picture fRender draws now: 0 nothing, 1 first splash, 2 second
  // splash, 3 title with percentage.
  int fShowing() const;

  float elapsed = 0.0f;                   // s shown so far; default 0
  KOR::KC_SPRITE* splash1 = nullptr;      // "spl1.jpg" centred, owned; default null
  KOR::KC_SPRITE* splash2 = nullptr;      // "spl2.jpg" centred, owned; default null
  KOR::KC_FONT* font = nullptr;           // outlined bold, owned; default null
  KOR::KC_SPRITE* title = nullptr;        // "title_screen.jpg" centred, owned; default null

 private:
  KOR::KS_TEXTURE* splashTexture1 = nullptr;  // made here from the file, released here
  KOR::KS_TEXTURE* splashTexture2 = nullptr;  // made here from the file, released here
  KOR::KS_TEXTURE* titleTexture = nullptr;    // subscribed from the loader
  KOR::KS_TEXTURE* fontTexture = nullptr;     // subscribed from the loader
};
