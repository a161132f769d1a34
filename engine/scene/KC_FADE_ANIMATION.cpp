/*
 * Plays a sprite through its atlas cells from first to last, forwards or backwards, once, looping
 * or ping-ponging, and can draw each frame cross-faded into the next. init validates and sets the
 * layout, then resets through fStop. fUpdate counts down the frame time and advances m_current and
 * m_next through fNextAfter. fRender and fRenderInAbsolutePos draw through fDrawFrames, which uses
 * fShowCell to pick the atlas cell. c_str and by_str write and read the settings as eight numbers.
 */
#include "scene/KC_FADE_ANIMATION.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/KorGlobals.h"
#include "platform/Platform.h"
#include "render/KS_TEXTURE.h"
#include "math/KorTextFields.h"

namespace KOR {

KC_FADE_ANIMATION::KC_FADE_ANIMATION(KS_TEXTURE* texture) : KC_SPRITE(texture, nullptr) {}

KC_FADE_ANIMATION::KC_FADE_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform) : KC_SPRITE(texture, transform) {}

KC_FADE_ANIMATION::KC_FADE_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform, unsigned columns, unsigned rows,
                                     unsigned last, float framesPerSecond, bool forward, bool loop, bool pingPong,
                                     bool mirrorX)
    : KC_SPRITE(texture, transform) {
  init(columns, rows, 1, last, framesPerSecond, forward, loop, pingPong, mirrorX);
}

KC_FADE_ANIMATION::KC_FADE_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform, unsigned columns, unsigned rows,
                                     unsigned first, unsigned last, float framesPerSecond, bool forward, bool loop,
                                     bool pingPong, bool mirrorX)
    : KC_SPRITE(texture, transform) {
  init(columns, rows, first, last, framesPerSecond, forward, loop, pingPong, mirrorX);
}

bool KC_FADE_ANIMATION::init(unsigned columns, unsigned rows, unsigned first, unsigned last, float framesPerSecond,
                             bool forward, bool loop, bool pingPong, bool mirrorX) {
  // Every check runs before anything is assigned, so a refused call leaves the animation as it
  // was. The 65536 limit keeps the later casts of columns and rows to int positive.
  if (columns == 0 || rows == 0 || !(framesPerSecond > 0.0f) || !std::isfinite(framesPerSecond) || first == 0 ||
      first > last ||
      columns > 65536 || rows > 65536) {
    PLATFORM::fMessageBox("Error in KC_FADE_ANIMATION::init: columns, rows and rate must be above 0", "");
    return false;
  }
  m_columns = columns;
  m_rows = rows;
  m_first = first;
  m_last = last;
  m_loop = loop;
  m_pingPong = pingPong;
  m_mirrorX = mirrorX;
  m_mirrorY = false;
  m_crossFade = false;
  m_playing = false;
  m_direction = forward ? 1 : 255;
  m_start = forward ? first : last;
  // Example: 12 frames per second gives 1/12 s per frame.
  m_frameDuration = m_timeLeft = 1.0f / framesPerSecond;
  m_loopPause = m_pauseLeft = 0.0f;
  const int width = fGetTexture() != nullptr ? fGetTexture()->fGetWidth() : 0;
  const int height = fGetTexture() != nullptr ? fGetTexture()->fGetHeight() : 0;
  // This is integer division, so a 256-pixel-wide texture with 3 columns gives cells 85 pixels
  // wide.
  fSetSize(static_cast<float>(width / static_cast<int>(columns)), static_cast<float>(height / static_cast<int>(rows)));
  fCalculateHotSpot(KETEC::HOT_CENTER);
  // Puts the current frame on the start frame and computes the frame after it.
  fStop();
  return true;
}

void KC_FADE_ANIMATION::fStop() {
  m_current = m_start;
  // 255 stored as a byte is the step -1.
  m_step = m_direction == 1 ? 1 : -1;
  // The step is set first because m_next depends on it.
  m_next = fNextAfter(m_current);
  m_playing = false;
}

unsigned KC_FADE_ANIMATION::fNextAfter(unsigned n) {
  // Example, frames 1-4 ping-ponging without loop: after frame 4 the candidate 5 is out of range,
  // so the step turns to -1 and 3 is returned.
  const long candidate = static_cast<long>(n) + m_step;
  if (candidate > 0 && fIsValidFrame(static_cast<unsigned>(candidate))) return static_cast<unsigned>(candidate);
  if (m_pingPong || m_loop) {
    // Looping without ping-pong jumps back to the start frame.
    if (!m_pingPong) return m_start;
    const int oldStep = m_step;
    m_step = -m_step;
    const long back = static_cast<long>(n) - oldStep;
    // A range of one frame has nowhere to turn back to.
    if ((m_loop || m_current != m_start) && back > 0 && fIsValidFrame(static_cast<unsigned>(back)))
      return static_cast<unsigned>(back);
    // A loop that cannot turn back stays on n and keeps playing.
    if (m_loop) return n;
  }
  // A plain run stops here on its last frame, with next equal to current. A ping-pong without loop
  // stops here once it is back on the start frame.
  m_playing = false;
  return n;
}

int KC_FADE_ANIMATION::fUpdate() {
  if (!m_playing) return 0;
  // During the loop pause the frame holds and no frame time is counted.
  if (m_pauseLeft > 0.0f) {
    m_pauseLeft -= sfDt;
    return 0;
  }
  if (m_timeLeft <= 0.0f) {
    // Time left is 0 or below here, and k counts the whole extra frames it overran. Example: -0.25
    // s at 0.1 s per frame gives k = -2, which means three advances.
    const float k = std::ceil(m_timeLeft / m_frameDuration);
    // Resetting to a full frame drops the leftover fraction.
    m_timeLeft = m_frameDuration;
    // A long stall skips frames, but never more than a few cycles' worth.
    const long range = static_cast<long>(m_last - m_first + 1);
    // The max with -1e6 keeps the float-to-long conversion in range.
    const long advances = std::min(1L - static_cast<long>(std::max(k, -1.0e6f)), 2 * range + 1);
    for (long i = 0; i < advances; ++i) {
      m_current = m_next;
      m_next = fNextAfter(m_next);
    }
    // With ping-pong, a cycle ends on the return to the start frame; otherwise it ends on reaching
    // either end that is not the start.
    const bool cycleDone = m_pingPong ? m_current == m_start
                                      : (m_current == m_first || m_current == m_last) && m_current != m_start;
    if (m_loop && cycleDone) m_pauseLeft = m_loopPause;
    return kAdvanced;
  }
  m_timeLeft -= sfDt;
  return 0;
}

int KC_FADE_ANIMATION::fGetFadeAlpha() const {
  // Time left runs below 0 by up to one step before the frame advances.
  const float a = std::trunc(m_timeLeft / m_frameDuration * 255.0f);
  // Example: 0.05 s left of a 0.1 s frame gives 127; below 0 the value clamps to 0, so only the
  // next frame shows.
  return static_cast<int>(std::clamp(a, 0.0f, 255.0f));
}

void KC_FADE_ANIMATION::fShowCell(unsigned frame) {
  // Frames count from 1, and cells count from 0 row by row. Example: with 4 columns and 2 rows,
  // frame 6 is cell 5, at column 1, row 1, giving left 0.25 and top 0.5.
  const unsigned cell = frame - 1;
  const float cellWidth = 1.0f / static_cast<float>(m_columns);
  const float cellHeight = 1.0f / static_cast<float>(m_rows);
  float left = static_cast<float>(cell % m_columns) * cellWidth;
  float top = static_cast<float>(cell / m_columns) * cellHeight;
  float right = left + cellWidth;
  float bottom = top + cellHeight;
  // Swapping the edges mirrors the cell within the same rectangle.
  if (m_mirrorX) std::swap(left, right);
  if (m_mirrorY) std::swap(top, bottom);
  fSetTexelCoord(left, top, right, bottom);
}

template <typename DRAW>
void KC_FADE_ANIMATION::fDrawFrames(DRAW draw) {
  // The next frame is drawn first with opacity 255 - a, then the current frame on top with opacity
  // a. As the time left runs out, the next frame shows through.
  if (m_crossFade) {
    const uint32_t a = static_cast<uint32_t>(fGetFadeAlpha());
    fShowCell(m_next);
    // The alpha goes in the top byte, and the other channels are all set to full.
    KC_MESH::fSetColor(KS_COLOR(((255u - a) << 24) | 0x00FFFFFFu));
    draw();
    fShowCell(m_current);
    KC_MESH::fSetColor(KS_COLOR((a << 24) | 0x00FFFFFFu));
    draw();
    return;
  }
  fShowCell(m_current);
  draw();
}

void KC_FADE_ANIMATION::fRender() {
  fDrawFrames([this] { KC_MESH::fRender(); });
}

void KC_FADE_ANIMATION::fRenderInAbsolutePos(bool noPosition, bool noRotation, bool noScale) {
  fDrawFrames([&] { KC_SPRITE::fRenderInAbsolutePos(noPosition, noRotation, noScale); });
}

const char* KC_FADE_ANIMATION::c_str() {
  char buffer[160];
  // A backward direction is written as 0 in the first field. The pointer returned stays valid only
  // until the next c_str call on this object.
  std::snprintf(buffer, sizeof buffer, "%i %i %i %i %i %i %i %f", m_direction == 1 ? 1 : 0, m_pingPong ? 1 : 0,
                m_loop ? 1 : 0, m_mirrorX ? 1 : 0, static_cast<int>(m_columns), static_cast<int>(m_rows),
                static_cast<int>(m_last), static_cast<double>(fGetFPS()));
  m_text = buffer;
  return m_text.c_str();
}

bool KC_FADE_ANIMATION::by_str(const std::string& text) {
  double values[8] = {};
  // The fields are read in c_str's order, and fewer than eight are refused before anything
  // changes.
  if (DETAIL::fReadFields(text.c_str(), values, 8) < 8) {
    PLATFORM::fMessageBox("Error in KC_FADE_ANIMATION::by_str: Count params must be 8", "");
    return false;
  }
  const int columns = DETAIL::fFieldToInt(values[4]);
  const int rows = DETAIL::fFieldToInt(values[5]);
  const int last = DETAIL::fFieldToInt(values[6]);
  const float rate = DETAIL::fFieldToFloat(values[7]);
  if (columns <= 0 || rows <= 0 || last <= 0 || !(rate > 0.0f)) {
    PLATFORM::fMessageBox("Error in KC_FADE_ANIMATION::by_str: columns, rows, frames and rate must be above 0", "");
    return false;
  }
  // Fields map back as c_str wrote them: ping-pong is the second field and loop is the third.
  // Reading always starts from frame 1.
  return init(static_cast<unsigned>(columns), static_cast<unsigned>(rows), 1, static_cast<unsigned>(last), rate,
              values[0] != 0.0, values[2] != 0.0, values[1] != 0.0, values[3] != 0.0);
}

}  // namespace KOR
