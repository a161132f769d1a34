/*
 * Turns a frame's recorded command stream into one hash per square cell of the screen and compares
 * those hashes with the last committed frame to find what must be redrawn. fScan walks the stream
 * while keeping a hash of the drawing state, projects each primitive's vertices to pixels, and
 * folds the primitive's hash into every cell its padded bounds cover, or into all cells when the
 * bounds cannot be known. fChangedRects merges the cells whose hashes differ from the copy fCommit
 * saved into a few pixel rectangles. So fScan comes first, then fChangedRects, and fCommit makes
 * the current cells the baseline for the next comparison.
 */
#include "render/KC_FRAME_REGIONS.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/KS_FRAME_OPS.h"

// Sections: hashing | the state primitives are drawn with | scanning |
// touching cells | changed rectangles

namespace KOR {

namespace {

// --- hashing --------------------------------------------------------------------

uint64_t fMix(uint64_t h) {
  // Alternating shifts and multiplications spread every input bit over the whole 64-bit result.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

uint64_t fCombine(uint64_t seed, uint64_t value) {
  // Order matters: combining a then b differs from b then a, so a cell records the order of the
  // draws over it, as overlapping pixels would.
  return fMix(seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)));
}

uint64_t fHashWords(const uint32_t* words, size_t count, uint64_t seed) {
  uint64_t h = seed;
  for (size_t i = 0; i < count; ++i) {
    h ^= words[i];
    h = ((h << 27) | (h >> 37)) * 0x9e3779b97f4a7c15ULL;
  }
  // The word count is folded in at the end, so runs of different lengths from the same seed part
  // further.
  return fMix(h ^ count);
}

// Rounds bytes up to whole 32-bit words; e.g. three 16-bit indices are 6 bytes and take 2 words,
// the last one padded.
size_t fWordsFor(size_t bytes) { return (bytes + 3) / 4; }

constexpr size_t kVertexWords = 9;  // the engine vertex: 36 bytes
constexpr size_t kPointWords = 5;   // the point-sprite vertex: 20 bytes
// Rasterisation rules, half-pixel shifts and wide lines stay within this.
constexpr float kMargin = 2.0f;

// Row-major product for row vectors: v x (a x b).
void fMultiply(const float* a, const float* b, float* out) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a[r * 4 + k] * b[k * 4 + c];
      out[r * 4 + c] = sum;
    }
}

}  // namespace

// --- the state primitives are drawn with ------------------------------------------

// What decides how a primitive lands: each kind of state keeps the hash of
// its value; the transforms are also kept to place the vertices.
struct KC_FRAME_REGIONS::KS_STATE {
  enum { kBlend, kAdditive, kDepth, kFilter, kPointSprites, kTexture, kStencil, kTransforms, kSlots };
  uint64_t slots[kSlots] = {};
  uint64_t hash = 0;
  bool changed = true;
  bool pointSprites = false;
  uint32_t stencil[4] = {0, 0, 0, 0};  // on, function, reference, fail op
  float worldView[16] = {};
  float projection[16] = {};

  // The slot number plus one is mixed in, so the same value set in two different slots gives two
  // different slot hashes.
  void fSet(int slot, uint64_t value) {
    slots[slot] = fCombine(static_cast<uint64_t>(slot) + 1, value);
    changed = true;
  }
  void fSetStencil() { fSet(kStencil, fHashWords(stencil, 4, 0x57e4c11ULL)); }
  uint64_t fHash() {
    if (changed) {
      // The eight 64-bit slots are read as sixteen 32-bit words; the result is cached until the
      // next fSet.
      hash = fHashWords(reinterpret_cast<const uint32_t*>(slots), sizeof(slots) / 4, 0x5747eULL);
      changed = false;
    }
    return hash;
  }
};

// --- scanning -----------------------------------------------------------------------

bool KC_FRAME_REGIONS::fScan(const uint32_t* s, size_t n, int width, int height) {
  // Sizes are held at 1 or more so the cell counts and the half-pixel steps below never divide by
  // zero.
  m_width = width > 0 ? width : 1;
  m_height = height > 0 ? height : 1;
  // Ceiling division: a size not a multiple of kCell gets a last, partial column or row.
  m_columns = (m_width + kCell - 1) / kCell;
  m_rows = (m_height + kCell - 1) / kCell;
  // Every cell starts from the same seed, so a cell no draw touches holds equal hashes in any two
  // frames of equal size.
  m_cells.assign(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows), 0x1dea11ULL);
  m_drawBounds.clear();

  KS_STATE state;
  const float w = static_cast<float>(m_width);
  const float h = static_cast<float>(m_height);
  // Two normalised units span w pixels, so 1/w is half a pixel.
  const float halfX = 1.0f / w;
  const float halfY = 1.0f / h;
  bool cleared = false;
  size_t i = 0;
  while (i < n) {
    const uint32_t op = s[i++];
    switch (op) {
      case kOpBackBuffer:
        if (i + 2 > n) return false;
        // The recorded size must match the size being scanned; otherwise the scan fails.
        if (static_cast<int>(s[i]) != width || static_cast<int>(s[i + 1]) != height) return false;
        i += 2;
        break;
      case kOpClear: {
        if (i + 3 > n) return false;
        KS_RECT unused;
        // A clear covers the whole target, so its three words go into every cell.
        fTouchAll(fHashWords(&s[i], 3, 0xc1ea2ULL), unused);
        cleared = true;
        i += 3;
        break;
      }
      case kOpTransforms: {
        // Three 4x4 float matrices, world, view and projection, 16 words each; the hash covers all
        // 48 raw words.
        if (i + 48 > n) return false;
        float world[16], view[16];
        std::memcpy(world, &s[i], 64);
        std::memcpy(view, &s[i + 16], 64);
        std::memcpy(state.projection, &s[i + 32], 64);
        fMultiply(world, view, state.worldView);
        state.fSet(KS_STATE::kTransforms, fHashWords(&s[i], 48, 0x7a45ULL));
        i += 48;
        break;
      }
      case kOpBatch:
      case kOpPoints: {
        if (i + 3 > n) return false;
        const bool batch = op == kOpBatch;
        // A batch header is kind, vertex count and index count; a points header keeps its vertex
        // count first and is treated as kind 3.
        const int kind = batch ? static_cast<int>(s[i]) : 3;
        const size_t vertexCount = batch ? s[i + 1] : s[i];
        const size_t indexCount = batch ? s[i + 2] : 0;
        i += 3;
        const size_t stride = batch ? kVertexWords : kPointWords;
        const size_t vertexWords = vertexCount * stride;
        const size_t indexWords = fWordsFor(indexCount * 2);
        // Compared against what is left of the stream rather than added up, so large counts cannot
        // wrap the sum past n.
        if (vertexWords > n - i || indexWords > n - i - vertexWords) return false;
        // Without a clear first, a region's pixels would depend on what the
        // target held before.
        if (!cleared) return false;
        const uint32_t* vertices = &s[i];
        const auto* indices = reinterpret_cast<const uint16_t*>(&s[i + vertexWords]);
        i += vertexWords + indexWords;

        KS_RECT bounds;
        // Point size as the vertex shader computes it: 1 pixel unless the
        // draw is made of point sprites.
        const bool sprites = (kind == 0 || kind == 3) && state.pointSprites;
        // Folding in the kind, and 16 for sprites, makes the same vertices drawn as lines,
        // triangles or sprites touch cells differently.
        const uint64_t seed = fCombine(state.fHash(), static_cast<uint64_t>(kind) + (sprites ? 16u : 0u));
        m_projected.resize(vertexCount);
        for (size_t v = 0; v < vertexCount; ++v) {
          const uint32_t* vw = vertices + v * stride;
          float pos[3];
          std::memcpy(pos, vw, 12);
          const float* m = state.worldView;
          float eye[4];
          for (int c = 0; c < 4; ++c) eye[c] = pos[0] * m[c] + pos[1] * m[4 + c] + pos[2] * m[8 + c] + m[12 + c];
          const float* p = state.projection;
          float clip[4];
          for (int c = 0; c < 4; ++c)
            clip[c] = eye[0] * p[c] + eye[1] * p[4 + c] + eye[2] * p[8 + c] + eye[3] * p[12 + c];
          KS_PROJECTED& out = m_projected[v];
          // The hash covers every word of the vertex, not just its position, so a change of colour
          // or texture coordinates also changes the cells it lands in.
          out.hash = fHashWords(vw, stride, seed);
          // A vertex at or behind the eye has no place on screen; its primitive then touches every
          // cell.
          out.valid = std::isfinite(clip[3]) && clip[3] > 1e-6f;
          if (!out.valid) continue;
          // Normalised x from -1 to 1 becomes 0 to w pixels; e.g. w 800 and x 0 give (0 + 1/800 +
          // 1) * 0.5 * 800 = 400.5. y counts up from the bottom edge.
          const float x = (clip[0] / clip[3] + halfX + 1.0f) * 0.5f * w;
          const float y = (clip[1] / clip[3] - halfY + 1.0f) * 0.5f * h;
          out.valid = std::isfinite(x) && std::isfinite(y);
          out.x = x;
          out.y = y;
          out.dist = 1.0f;
          if (sprites) {
            float size = 1.0f;  // batches of points carry no size
            if (!batch) std::memcpy(&size, vw + 3, 4);
            const float dist = std::max(std::sqrt(eye[0] * eye[0] + eye[1] * eye[1] + eye[2] * eye[2]), 1e-6f);
            // Sprite size shrinks with distance but stays at least one pixel; e.g. h 600, size 2,
            // distance 100 gives 12 pixels, distance 2000 gives 1.
            out.dist = std::max(1.0f, h * size / dist);
            out.valid = out.valid && std::isfinite(out.dist);
          }
        }

        // Vertices per element: 1 for points, 2 for lines, 3 for triangles; any other kind touches
        // nothing but still adds an entry to m_drawBounds.
        int per = 0;
        switch (kind) {
          case 0:
          case 3: per = 1; break;
          case 1: per = 2; break;
          case 2: per = 3; break;
          default: break;  // draws nothing
        }
        const size_t count = indexCount > 0 ? indexCount : vertexCount;
        // A trailing partial element is dropped; e.g. 7 vertices drawn as triangles make 6, two
        // triangles.
        const size_t elements = per > 0 ? (count / static_cast<size_t>(per)) * static_cast<size_t>(per) : 0;
        for (size_t e = 0; e < elements; e += static_cast<size_t>(per)) {
          uint64_t hash = seed;
          float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
          bool known = true;
          bool any = false;
          for (int k = 0; k < per; ++k) {
            const size_t at = indexCount > 0 ? indices[e + static_cast<size_t>(k)] : e + static_cast<size_t>(k);
            // An index past the vertices leaves the extent unknown; the index itself still goes
            // into the hash so the cells record it.
            if (at >= vertexCount) {
              known = false;
              hash = fCombine(hash, at);
              continue;
            }
            const KS_PROJECTED& v = m_projected[at];
            hash = fCombine(hash, v.hash);
            if (!v.valid) {
              known = false;
              continue;
            }
            const float half = v.dist * 0.5f;  // the point's square; 0.5 for vertices of lines and triangles
            if (!any) {
              any = true;
              x0 = v.x - half;
              x1 = v.x + half;
              y0 = v.y - half;
              y1 = v.y + half;
            } else {
              x0 = std::min(x0, v.x - half);
              x1 = std::max(x1, v.x + half);
              y0 = std::min(y0, v.y - half);
              y1 = std::max(y1, v.y + half);
            }
          }
          // Known bounds touch only the cells they cover; an element with any unplaced vertex
          // touches all of them.
          if (known)
            fTouch(x0, y0, x1, y1, hash, bounds);
          else
            fTouchAll(hash, bounds);
        }
        // One bounds entry per draw, in stream order, covering every pixel rectangle its elements
        // touched.
        m_drawBounds.push_back(bounds);
        break;
      }
      case kOpBlend:
      case kOpAdditive:
      case kOpDepthTest:
      case kOpFilter:
      case kOpPointSprites: {
        if (i + 1 > n) return false;
        const int slot = op == kOpBlend        ? KS_STATE::kBlend
                         : op == kOpAdditive   ? KS_STATE::kAdditive
                         : op == kOpDepthTest  ? KS_STATE::kDepth
                         : op == kOpFilter     ? KS_STATE::kFilter
                                               : KS_STATE::kPointSprites;
        // The flag is kept apart from the slot hash because it also decides how large points are
        // drawn.
        if (op == kOpPointSprites) state.pointSprites = s[i] != 0;
        state.fSet(slot, s[i]);
        i += 1;
        break;
      }
      case kOpTexture:
        if (i + 3 > n) return false;
        state.fSet(KS_STATE::kTexture, fHashWords(&s[i], 3, 0x7e47ULL));
        i += 3;
        break;
      case kOpStencilBegin: {
        // Clears the stencil everywhere: what masks later draws in a cell
        // starts from here.
        state.stencil[0] = 1;
        state.stencil[1] = 0;
        state.stencil[2] = 255;
        state.fSetStencil();
        KS_RECT unused;
        fTouchAll(fCombine(state.fHash(), 0x57b9ULL), unused);
        break;
      }
      case kOpStencilLess:
        if (i + 1 > n) return false;
        // Function 1 with the low 8 bits of the word as reference.
        state.stencil[1] = 1;
        state.stencil[2] = s[i] & 0xFFu;
        state.stencil[3] = 1;  // the fail op becomes "replace"
        state.fSetStencil();
        i += 1;
        break;
      case kOpStencilEnd:
        // Only the on word changes; the function, reference and fail op stay in the hash.
        state.stencil[0] = 0;
        state.fSetStencil();
        break;
      case kOpStencilState:
        if (i + 4 > n) return false;
        for (int k = 0; k < 4; ++k) state.stencil[k] = s[i + static_cast<size_t>(k)];
        state.fSetStencil();
        i += 4;
        break;
      // An unknown opcode leaves the length of what follows unknown, so the scan fails.
      default: return false;
    }
  }
  return true;
}

// --- touching cells -------------------------------------------------------------------

void KC_FRAME_REGIONS::fTouch(float x0, float y0, float x1, float y1, uint64_t hash, KS_RECT& drawBounds) {
  // Whole pixels around the bounds, clamped to the viewport.
  const float left = std::floor(x0 - kMargin);
  // The margin pads the bounds by two pixels each side before rounding outward.
  const float right = std::ceil(x1 + kMargin);
  const float bottom = std::floor(y0 - kMargin);
  const float top = std::ceil(y1 + kMargin);
  const float w = static_cast<float>(m_width);
  const float h = static_cast<float>(m_height);
  if (right <= 0.0f || top <= 0.0f || left >= w || bottom >= h) return;  // off screen: draws nothing
  const int px0 = static_cast<int>(std::max(left, 0.0f));
  const int py0 = static_cast<int>(std::max(bottom, 0.0f));
  const int px1 = static_cast<int>(std::min(right, w));
  const int py1 = static_cast<int>(std::min(top, h));
  if (px1 <= px0 || py1 <= py0) return;
  // px1 and py1 are exclusive, so the last cell covered holds pixel px1-1 or py1-1.
  for (int cy = py0 / kCell; cy <= (py1 - 1) / kCell; ++cy) {
    uint64_t* row = m_cells.data() + static_cast<size_t>(cy) * static_cast<size_t>(m_columns);
    for (int cx = px0 / kCell; cx <= (px1 - 1) / kCell; ++cx) row[cx] = fCombine(row[cx], hash);
  }
  // A width of 0 or less marks bounds with nothing in them yet; e.g. {10,10,5,5} joined with
  // pixels 0..8 by 12..20 becomes {0,10,15,10}.
  if (drawBounds.w <= 0) {
    drawBounds = {px0, py0, px1 - px0, py1 - py0};
  } else {
    const int bx1 = std::max(drawBounds.x + drawBounds.w, px1);
    const int by1 = std::max(drawBounds.y + drawBounds.h, py1);
    drawBounds.x = std::min(drawBounds.x, px0);
    drawBounds.y = std::min(drawBounds.y, py0);
    drawBounds.w = bx1 - drawBounds.x;
    drawBounds.h = by1 - drawBounds.y;
  }
}

void KC_FRAME_REGIONS::fTouchAll(uint64_t hash, KS_RECT& drawBounds) {
  for (uint64_t& cell : m_cells) cell = fCombine(cell, hash);
  // Touching every cell makes the draw's bounds the whole screen.
  drawBounds = {0, 0, m_width, m_height};
}

// --- changed rectangles ----------------------------------------------------------------

void KC_FRAME_REGIONS::fCommit() {
  // fChangedRects compares against this copy; before the first commit it reports the whole screen.
  m_lastCells = m_cells;
  m_lastWidth = m_width;
  m_lastHeight = m_height;
  m_lastValid = true;
}

void KC_FRAME_REGIONS::fChangedRects(std::vector<KS_RECT>& out) const {
  out.clear();
  const KS_RECT whole{0, 0, m_width, m_height};
  // The first frame, or one of a different size, has nothing to compare with, so everything is
  // redrawn.
  if (!m_lastValid || m_lastWidth != m_width || m_lastHeight != m_height || m_lastCells.size() != m_cells.size()) {
    out.push_back(whole);
    return;
  }
  std::vector<uint8_t> changed(m_cells.size());
  size_t changedCount = 0;
  for (size_t c = 0; c < m_cells.size(); ++c) {
    changed[c] = m_cells[c] != m_lastCells[c] ? 1 : 0;
    changedCount += changed[c];
  }
  // No changed cell leaves out empty: nothing needs redrawing.
  if (changedCount == 0) return;

  // Runs of changed cells per row, stacked into rectangles where the rows
  // above repeat them; coarser blocks of cells until few rectangles remain.
  for (int scale = 1;; scale *= 2) {
    const int columns = (m_columns + scale - 1) / scale;
    const int rows = (m_rows + scale - 1) / scale;
    // A block counts as changed when any cell inside it changed.
    auto blockChanged = [&](int bx, int by) {
      for (int cy = by * scale; cy < std::min((by + 1) * scale, m_rows); ++cy)
        for (int cx = bx * scale; cx < std::min((bx + 1) * scale, m_columns); ++cx)
          if (changed[static_cast<size_t>(cy) * static_cast<size_t>(m_columns) + static_cast<size_t>(cx)]) return true;
      return false;
    };
    std::vector<KS_RECT> closed;  // in blocks
    std::vector<KS_RECT> open;
    for (int by = 0; by < rows; ++by) {
      std::vector<KS_RECT> next;
      for (int bx = 0; bx < columns;) {
        if (!blockChanged(bx, by)) {
          ++bx;
          continue;
        }
        int end = bx;
        while (end < columns && blockChanged(end, by)) ++end;
        // A run continues a rectangle from the row above only when it starts and ends on the same
        // blocks; e.g. runs 2..4 in rows 0 and 1 make {2,0,3,2}, and a run 2..5 in row 2 starts
        // {2,2,4,1}.
        auto same = std::find_if(open.begin(), open.end(), [&](const KS_RECT& r) { return r.x == bx && r.w == end - bx; });
        if (same != open.end()) {
          KS_RECT grown = *same;
          grown.h += 1;
          open.erase(same);
          next.push_back(grown);
        } else {
          next.push_back({bx, by, end - bx, 1});
        }
        bx = end;
      }
      // Rectangles no run in this row continued are finished.
      closed.insert(closed.end(), open.begin(), open.end());
      open = std::move(next);
    }
    closed.insert(closed.end(), open.begin(), open.end());
    if (static_cast<int>(closed.size()) > kMaxRects && (columns > 1 || rows > 1)) continue;

    const int side = kCell * scale;
    long long area = 0;
    for (const KS_RECT& r : closed) {
      KS_RECT px;
      px.x = r.x * side;
      px.y = r.y * side;
      // The last block may reach past the screen, so its pixel size is cut at the edges.
      px.w = std::min((r.x + r.w) * side, m_width) - px.x;
      px.h = std::min((r.y + r.h) * side, m_height) - px.y;
      area += static_cast<long long>(px.w) * px.h;
      out.push_back(px);
    }
    // Most of the screen: one pass costs less than several.
    if (area * 10 > static_cast<long long>(m_width) * m_height * 6) {
      out.clear();
      out.push_back(whole);
    }
    return;
  }
}

}  // namespace KOR
