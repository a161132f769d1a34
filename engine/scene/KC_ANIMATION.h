#pragma once
// A sprite that steps through the cells of a grid atlas, forward or back,
// once, looping or ping-pong, optionally mirrored. The owner switches it on
// by setting m_playing.
#include <cstdint>
#include <string>

#include "render/KC_SPRITE.h"

namespace KOR {

class KC_ANIMATION : public KC_SPRITE {
 public:
  enum : uint8_t { FORWARD = 1, PING_PONG = 2, LOOP = 4, MIRROR = 8 };

  KC_ANIMATION(KS_TEXTURE* texture, KS_TRANSFORM3* transform, int columns, int rows, int frameCount,
               float framesPerSecond, bool forward, bool loop, bool pingPong, bool mirror);
  KC_ANIMATION(const char* fileName, KS_TRANSFORM3* transform, int columns, int rows, int frameCount,
               float framesPerSecond, bool forward, bool loop, bool pingPong, bool mirror);

  // Cell size in texture units and the quad at one cell's pixels, centred.
  // Columns or rows at or below 0 are refused (message box), keeping the grid.
  bool fCalculateGrid(int columns, int rows);
  void fSetFrameAnim(int n);
  // 1 when a frame was stepped.
  int fUpdate();
  void fStop();
  // "forward ping-pong loop mirror columns rows frames rate"; false when
  // refused (wrong field count, or a size or rate at or below 0).
  bool by_str(const std::string& text);

  int fGetFrame() const { return m_current; }
  int fGetStep() const { return m_step; }
  int fGetFrameCount() const { return m_frameCount; }
  float fGetFPS() const { return m_fps; }
  uint8_t fGetFlags() const { return m_flags; }

  uint8_t m_flags = 0;
  int m_columns = 1;
  int m_rows = 1;
  int m_current = 0;
  int m_frameCount = 1;
  int m_step = 1;
  float m_fps = 0.0f;
  float m_accumulator = 0.0f;
  int m_playing = 0;
  float m_cellWidth = 1.0f;
  float m_cellHeight = 1.0f;

 private:
  void fSetUp(int columns, int rows, int frameCount, float framesPerSecond, bool forward, bool loop,
              bool pingPong, bool mirror);
  bool fHas(uint8_t flag) const { return (m_flags & flag) != 0; }
};

}  // namespace KOR
