#pragma once
// Finds the parts of the screen a kept frame changes. The viewport is cut
// into square cells; every primitive of the frame (a triangle, a line, a
// point sprite, a clear) adds the hash of its vertices and of the states it
// is drawn with to each cell its pixel bounds touch, in drawing order. A cell
// whose hash equals the last frame's holds the same picture, because only
// the primitives that touch it can write its pixels and they come in the
// same order with the same states. Changed cells are merged into a few
// rectangles the device redraws with the scissor set.
//
// Bounds are taken generously (whole pixels plus a margin): a cell counted
// as touched that is not costs a little drawing, the other way round would
// cost a wrong picture. Anything whose bounds cannot be told (a vertex
// behind the eye, a value that is not a number) touches every cell.
//
// Pure logic on the frame's words: no GL, testable without a display.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace KOR {

class KC_FRAME_REGIONS {
 public:
  static constexpr int kCell = 32;     // pixels per cell side
  static constexpr int kMaxRects = 8;  // redraw passes per frame at most
  // Pixels in GL window coordinates (rows counted from the bottom), as the
  // scissor takes them.
  struct KS_RECT {
    int x = 0;  // default 0
    int y = 0;  // default 0
    int w = 0;  // default 0; empty when 0
    int h = 0;  // default 0
  };

  // Reads a kept frame drawn on a width x height viewport. False when it
  // cannot be drawn by regions: something is drawn before the frame is
  // cleared, the frame's size is not the viewport's, or a word is not
  // understood. The frame must then be drawn whole.
  bool fScan(const uint32_t* words, size_t count, int width, int height);
  // Rectangles (disjoint, at most kMaxRects) covering every cell that
  // differs from the committed frame's; the whole viewport when there is no
  // committed frame of that size. Empty: nothing changed.
  void fChangedRects(std::vector<KS_RECT>& out) const;
  // The scanned frame becomes the one the next is compared with.
  void fCommit();
  // What the target holds is no longer known: the next frame is drawn whole.
  void fInvalidate() { m_lastValid = false; }
  bool fHasCommitted() const { return m_lastValid; }
  // Bounds of each draw (batch or points op) of the scanned frame, in order.
  const std::vector<KS_RECT>& fDrawBounds() const { return m_drawBounds; }
  int fColumns() const { return m_columns; }
  int fRows() const { return m_rows; }

  static bool fOverlaps(const KS_RECT& a, const KS_RECT& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
  }

 private:
  struct KS_STATE;
  void fTouch(float x0, float y0, float x1, float y1, uint64_t hash, KS_RECT& drawBounds);
  void fTouchAll(uint64_t hash, KS_RECT& drawBounds);

  int m_width = 0;
  int m_height = 0;
  int m_columns = 0;
  int m_rows = 0;
  std::vector<uint64_t> m_cells;
  std::vector<uint64_t> m_lastCells;
  int m_lastWidth = 0;
  int m_lastHeight = 0;
  bool m_lastValid = false;
  std::vector<KS_RECT> m_drawBounds;
  // Per vertex of the draw being read: window position, eye distance, hash.
  struct KS_PROJECTED {
    float x, y, dist;
    bool valid;
    uint64_t hash;
  };
  std::vector<KS_PROJECTED> m_projected;
};

}  // namespace KOR
