// Frames kept as command streams, so that a frame equal to the one on screen
// costs neither a submission nor a present.
//
// A command is an op word followed by its argument words; vertex, index and
// matrix data follow as raw words (padded to 4 bytes). Two frames that keep
// the same words draw the same picture: textures enter with the version of
// their contents, the back buffer with the drawable's size.
#include <SDL.h>

#include <cstring>

#include "platform/PlatformEvents.h"
#include "render/KC_RENDER_DEVICE.h"

namespace KOR {

namespace {
size_t wordsFor(size_t bytes) { return (bytes + 3) / 4; }
}  // namespace

void KC_RENDER_DEVICE::fKeep(uint32_t op, std::initializer_list<uint32_t> words) {
  m_stream.push_back(op);
  m_stream.insert(m_stream.end(), words.begin(), words.end());
}

void KC_RENDER_DEVICE::fKeepBytes(const void* bytes, size_t size) {
  const size_t at = m_stream.size();
  m_stream.resize(at + wordsFor(size), 0u);
  std::memcpy(m_stream.data() + at, bytes, size);
}

void KC_RENDER_DEVICE::fBumpVersion(uint32_t texture) { m_textureVersion[texture] = ++m_versionCounter; }

void KC_RENDER_DEVICE::fBeginFrame() {
  m_stream.clear();
  m_spilled = false;
  m_keeping = m_reuseFrames && m_context != nullptr;
}

void KC_RENDER_DEVICE::fSpill() {
  m_keeping = false;
  m_spilled = true;
  fSubmitKept();
}

bool KC_RENDER_DEVICE::fEndFrame() {
  const bool kept = m_keeping;
  m_keeping = false;
  // Exposed, shown again or resized: what was on screen may be gone.
  if (PLATFORM::fTakeWindowDamage()) m_lastValid = false;
  if (kept && m_lastValid && m_stream == m_lastStream) {
    ++m_framesReused;
    return false;
  }
  if (kept) fSubmitKept();
  fPresent();
  ++m_framesPresented;
  if (kept) {
    std::swap(m_stream, m_lastStream);
    m_lastValid = true;
  } else {
    // Drawn in part before it was known: nothing to compare the next one with.
    m_lastValid = false;
  }
  m_spilled = false;
  return true;
}

void KC_RENDER_DEVICE::fSubmitKept() {
  const bool keeping = m_keeping;
  m_keeping = false;
  const uint32_t* s = m_stream.data();
  const size_t n = m_stream.size();
  size_t i = 0;
  while (i < n) {
    const uint32_t op = s[i++];
    switch (op) {
      case kOpBackBuffer:
        i += 2;
        fBindBackBuffer();
        break;
      case kOpClear: {
        float depth = 0.0f;
        std::memcpy(&depth, &s[i + 1], 4);
        fClear(s[i], depth, static_cast<int>(s[i + 2]));
        i += 3;
        break;
      }
      case kOpTransforms: {
        float world[16], view[16], projection[16];
        std::memcpy(world, &s[i], 64);
        std::memcpy(view, &s[i + 16], 64);
        std::memcpy(projection, &s[i + 32], 64);
        i += 48;
        fSetTransforms(world, view, projection);
        break;
      }
      case kOpBatch: {
        const int kind = static_cast<int>(s[i]);
        const int vertexCount = static_cast<int>(s[i + 1]);
        const int indexCount = static_cast<int>(s[i + 2]);
        i += 3;
        const void* vertices = &s[i];
        i += wordsFor(static_cast<size_t>(vertexCount) * kVertexStride);
        // GL reads the indices as bytes; they are never read here.
        const auto* indices = indexCount > 0 ? reinterpret_cast<const uint16_t*>(&s[i]) : nullptr;
        i += wordsFor(static_cast<size_t>(indexCount) * 2);
        fDrawBatch(kind, vertices, vertexCount, indices, indexCount);
        break;
      }
      case kOpPoints: {
        const int count = static_cast<int>(s[i]);
        const int first = static_cast<int>(s[i + 1]);
        const bool discard = s[i + 2] != 0;
        i += 3;
        const void* points = &s[i];
        i += wordsFor(static_cast<size_t>(count) * kPointStride);
        fDrawPoints(points, count, first, discard);
        break;
      }
      case kOpBlend: fSetBlend(s[i++] != 0); break;
      case kOpAdditive: fSetAdditive(s[i++] != 0); break;
      case kOpDepthTest: fSetDepthTest(s[i++] != 0); break;
      case kOpFilter: fSetFilter(static_cast<int>(s[i++])); break;
      case kOpPointSprites: fSetPointSprites(s[i++] != 0); break;
      case kOpTexture:
        fBindTexture(s[i]);
        i += 3;
        break;
      case kOpStencilBegin: fStencilBegin(); break;
      case kOpStencilLess: fStencilLess(static_cast<int>(s[i++])); break;
      case kOpStencilEnd: fStencilEnd(); break;
      default: i = n; break;  // cannot happen: only fKeep writes ops
    }
  }
  m_keeping = keeping;
}

}  // namespace KOR
