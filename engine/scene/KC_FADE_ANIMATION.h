#pragma once
// A sprite that steps through a range of atlas cells (numbered from 1) and
// can cross-fade each frame into the next. The owner switches it on by
// setting m_playing.
#include <string>

#include "render/KC_SPRITE.h"

namespace KOR {

class KC_FADE_ANIMATION : public KC_SPRITE {
 public:
  static constexpr int kAdvanced = -105;

  explicit KC_FADE_ANIMATION(KS_TEXTURE* texture);
  KC_FADE_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform);
  KC_FADE_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform, unsigned columns, unsigned rows, unsigned last,
                    float framesPerSecond, bool forward, bool loop, bool pingPong, bool mirrorX);
  KC_FADE_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform, unsigned columns, unsigned rows, unsigned first,
                    unsigned last, float framesPerSecond, bool forward, bool loop, bool pingPong, bool mirrorX);

  // Refused with a message box, changing nothing, when columns, rows or the
  // rate are not above 0, or the frame range is empty or starts below 1.
  bool init(unsigned columns, unsigned rows, unsigned first, unsigned last, float framesPerSecond, bool forward,
            bool loop, bool pingPong, bool mirrorX);
  void fStop();
  bool fIsValidFrame(unsigned n) const { return m_first <= n && n <= m_last; }
  float fGetFPS() const { return 1.0f / m_frameDuration; }
  // 0, or kAdvanced when the frame advanced.
  int fUpdate();
  void fRender();
  void fRenderInAbsolutePos(bool noPosition = false, bool noRotation = false, bool noScale = false);
  // "forward ping-pong loop mirror columns rows last rate", the rate with six decimals.
  const char* c_str();
  bool by_str(const std::string& text);
  // Opacity of the current frame while cross-fading, 0-255.
  int fGetFadeAlpha() const;

  bool m_loop = false;
  bool m_pingPong = false;
  bool m_mirrorX = false;
  bool m_mirrorY = false;
  bool m_crossFade = false;
  bool m_playing = false;
  unsigned m_columns = 1;
  unsigned m_rows = 1;
  unsigned m_first = 1;
  unsigned m_last = 1;
  unsigned m_start = 1;
  int m_direction = 1;       // 1 forward, 255 backward
  unsigned m_current = 1;
  unsigned m_next = 1;
  int m_step = 1;
  float m_frameDuration = 1.0f;
  float m_timeLeft = 1.0f;
  float m_loopPause = 0.0f;
  float m_pauseLeft = 0.0f;

 private:
  unsigned fNextAfter(unsigned n);
  void fShowCell(unsigned frame);
  // Draws next then current (cross-fade) or only current, each by `draw`.
  template <typename DRAW>
  void fDrawFrames(DRAW draw);

  std::string m_text;  // c_str's buffer
};

}  // namespace KOR
