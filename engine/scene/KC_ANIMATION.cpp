/*
 * Plays a sprite's frames from a grid of equal cells laid over its texture, with frames numbered
 * row by row from the top left. fSetFrameAnim turns a frame number into the texel rectangle drawn.
 * fUpdate adds rate times sfDt to an accumulator and, once that passes 1, shows the current frame
 * and moves the index by m_step. At either end the FORWARD, LOOP and PING_PONG flags decide
 * whether it wraps, turns or stops. fUpdate does nothing while m_playing is 0, which fSetUp and
 * fStop both set.
 */
#include "scene/KC_ANIMATION.h"

#include <cmath>
#include <utility>

#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "platform/Platform.h"
#include "render/KS_TEXTURE.h"
#include "math/KorTextFields.h"

namespace KOR {

namespace {

void fRefuse(const char* what) {
  PLATFORM::fMessageBox(std::string("Error in KC_ANIMATION::") + what +
                            ": columns, rows, frame count and rate must be above 0",
                        "");
}

}  // namespace

KC_ANIMATION::KC_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform, int columns, int rows, int frameCount,
                           float framesPerSecond, bool forward, bool loop, bool pingPong, bool mirror)
    : KC_SPRITE(texture, transform) {
  fSetUp(columns, rows, frameCount, framesPerSecond, forward, loop, pingPong, mirror);
}

KC_ANIMATION::KC_ANIMATION(const char* fileName, KS_TRANSFORM3* transform, int columns, int rows, int frameCount,
                           float framesPerSecond, bool forward, bool loop, bool pingPong, bool mirror)
    : KC_SPRITE(fileName, transform) {
  fSetUp(columns, rows, frameCount, framesPerSecond, forward, loop, pingPong, mirror);
}

void KC_ANIMATION::fSetUp(int columns, int rows, int frameCount, float framesPerSecond, bool forward, bool loop,
                          bool pingPong, bool mirror) {
  m_flags = static_cast<uint8_t>((forward ? FORWARD : 0) | (pingPong ? PING_PONG : 0) | (loop ? LOOP : 0) |
                                 (mirror ? MIRROR : 0));
  fCalculateGrid(columns, rows);
  // The negated comparison also refuses NaN.
  if (frameCount <= 0 || !(framesPerSecond > 0.0f) || !std::isfinite(framesPerSecond)) {
    // A rate of 0 would never step and a count of 0 has no frame to show:
    // one frame that stays.
    fRefuse("KC_ANIMATION");
    frameCount = 1;
    framesPerSecond = 0.0f;
  }
  m_frameCount = frameCount;
  m_fps = framesPerSecond;
  m_playing = 0;
  m_step = forward ? 1 : -1;
  // Backward play starts at the last frame: 8 frames start at frame 7.
  fSetFrameAnim(forward ? 0 : m_frameCount - 1);
}

bool KC_ANIMATION::fCalculateGrid(int columns, int rows) {
  if (columns <= 0 || rows <= 0) {
    fRefuse("fCalculateGrid");
    return false;
  }
  m_columns = columns;
  m_rows = rows;
  // Cell sizes are in texture coordinates from 0 to 1: 4 columns give 0.25.
  m_cellWidth = 1.0f / static_cast<float>(columns);
  m_cellHeight = 1.0f / static_cast<float>(rows);
  const int width = fGetTexture() != nullptr ? fGetTexture()->fGetWidth() : 0;
  const int height = fGetTexture() != nullptr ? fGetTexture()->fGetHeight() : 0;
  // Integer division: a 130-pixel-wide texture in 4 columns gives 32-pixel frames, with the spare
  // pixels unused.
  fSetSize(static_cast<float>(width / columns), static_cast<float>(height / rows));
  fCalculateHotSpot(KETEC::HOT_CENTER, 0.0f, 0.0f);
  return true;
}

void KC_ANIMATION::fSetFrameAnim(int n) {
  m_current = n;
  m_accumulator = 0.0f;
  // Frame 5 of a 4-column, 2-row grid is column 1, row 1, so left is 0.25 and top is 0.5.
  const int column = n < m_columns ? n : n % m_columns;
  const int row = n / m_columns;
  float left = static_cast<float>(column) * m_cellWidth;
  const float top = static_cast<float>(row) * m_cellHeight;
  float right = left + m_cellWidth;
  // Swapping left and right draws the cell flipped horizontally.
  if (fHas(MIRROR)) std::swap(left, right);
  fSetTexelCoord(left, top, right, top + m_cellHeight);
}

void KC_ANIMATION::fStop() {
  m_playing = 0;
  fSetFrameAnim(0);
}

int KC_ANIMATION::fUpdate() {
  if (m_playing == 0 || sfDt == 0.0f) return 0;
  // At 12 frames per second and 0.05 s per update, the accumulator gains 0.6, so the step happens
  // on the second update at 1.2. fSetFrameAnim then zeroes it, and the spare fraction is dropped.
  m_accumulator += m_fps * sfDt;
  if (m_accumulator <= 1.0f) return 0;

  // The frame shown is the index chosen on the previous step; the index then moves on for the next
  // one.
  fSetFrameAnim(m_current);
  const int old = m_current;
  m_current = old + m_step;
  const bool forward = fHas(FORWARD);
  const bool loop = fHas(LOOP);
  const bool pingPong = fHas(PING_PONG);
  const int last = m_frameCount - 1;

  // Squaring catches both m_current > last and m_current < -last. With last 7, frame 8 gives 64 >
  // 49.
  if (m_current * m_current > last * last) {
    // One frame back from old: old 7 with step 1 gives 6, so a turning animation replays frame 6.
    const int previous = old - m_step;
    if (loop && pingPong) {
      m_step = -m_step;
      m_current = previous;
    } else if (loop) {
      if (forward) m_current = 0;
    } else if (pingPong) {
      if (!forward) {
        fStop();
        return 1;
      }
      m_step = -m_step;
      m_current = previous;
    } else if (forward) {
      fStop();
      return 1;
    }
  }
  if (m_current < 0) {
    if (loop && pingPong) {
      m_step = -m_step;
      m_current = 1;
    } else if (loop) {
      if (!forward) m_current = last;
    } else if (pingPong) {
      if (forward) {
        if (m_step == -1) m_playing = 0;
      } else {
        const int oldStep = m_step;
        m_step = -m_step;
        // At -1 with step -1 this gives 1.
        m_current = m_current - 2 * oldStep;
      }
    } else if (!forward) {
      fStop();
    }
  }
  return 1;
}

// Reads eight numbers: the forward, ping-pong, loop and mirror flags (nonzero is on), then
// columns, rows, frame count and rate. Invalid input returns before anything changes. The current
// frame and step are kept.
bool KC_ANIMATION::by_str(const std::string& text) {
  double values[8] = {};
  const int count = DETAIL::fReadFields(text.c_str(), values, 8);
  if (count != 8) {
    fLog("strpoint.size()<<\"KC_ANIMATION::by_str\"= " + std::to_string(count) + "KC_ANIMATION::by_str");
    // Only a short count refuses; a count other than 8 is also logged.
    if (count < 8) return false;
  }
  const int columns = DETAIL::fFieldToInt(values[4]);
  const int rows = DETAIL::fFieldToInt(values[5]);
  const int frames = DETAIL::fFieldToInt(values[6]);
  const float rate = DETAIL::fFieldToFloat(values[7]);
  if (columns <= 0 || rows <= 0 || frames <= 0 || !(rate > 0.0f) || !std::isfinite(rate)) {
    fRefuse("by_str");
    return false;
  }
  m_flags = static_cast<uint8_t>((values[0] != 0.0 ? FORWARD : 0) | (values[1] != 0.0 ? PING_PONG : 0) |
                                 (values[2] != 0.0 ? LOOP : 0) | (values[3] != 0.0 ? MIRROR : 0));
  m_frameCount = frames;
  m_fps = rate;
  fCalculateGrid(columns, rows);
  return true;
}

}  // namespace KOR
