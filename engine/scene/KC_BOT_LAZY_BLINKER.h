#pragma once
#include "math/KS_COLOR.h"
#include "math/KS_RASTER.h"
#include "scene/KC_BASE.h"

namespace KOR {

// Direction of the lazy blinker's next fade.
enum BLINKER_STATE : int {
  BLINKER_FADE_IN = 0,   // towards opaque
  BLINKER_FADE_OUT = 1,  // towards transparent
};

// Fades a raster's alpha between transparent and opaque on request: each
// fade is followed by a hold, then the state flips. Idle until played;
// never ends by itself.
class KC_BOT_LAZY_BLINKER : public KC_BASE {
 public:
  KC_BOT_LAZY_BLINKER(KS_RASTER* raster, BLINKER_STATE state, float fadeTime, float holdTime);
  int fMessage(int message, float a, float b, float c, uintptr_t value) override;

  // count fades (0: for ever), starting after the delay.
  void fPlay(int count, float delay);
  void fGoToNextState(float delay) { fPlay(1, delay); }
  // Flips the state first, so the fade goes back the way the last one came.
  void fGoToPrevState(float delay);
  void fGoToState(BLINKER_STATE state, float delay);
  bool fIsPlaying() const { return m_playing; }

  KS_RASTER* m_target;             // not owned
  BLINKER_STATE m_state;           // default: the given state
  float m_fadeTime;                // default: the given time
  float m_holdTime;                // default: the given time
  float m_fadeLeft = 0.0f;         // default 0
  float m_holdLeft = 0.0f;         // default 0
  float m_delay = 0.0f;            // before the next start; default 0
  int m_count = 0;                 // fades left; default 0
  bool m_endless = false;          // default false
  bool m_playing = false;          // default false
  bool m_started = false;          // the running fade has taken its colours; default false
  KS_COLOR m_from{0u};             // default 0
  KS_COLOR m_goal{0u};             // default 0

 private:
  void fStart();
};

}  // namespace KOR
