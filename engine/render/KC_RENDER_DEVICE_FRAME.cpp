// Frames kept as command streams, so that a frame equal to the one on screen
// costs neither a submission nor a present, and a frame that changes a few
// places redraws only those (changed regions: the back buffer is then a
// target that keeps the last picture, copied to the window to present it).
//
// A command is an op word followed by its argument words; vertex, index and
// matrix data follow as raw words (padded to 4 bytes). Two frames that keep
// the same words draw the same picture: textures enter with the version of
// their contents, the back buffer with the drawable's size. With changed
// regions a frame starts with every state the device stands in, so that it
// can be run once per region and read on its own.
//
// Sections: keeping | presenting | running kept commands | the kept target
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstring>

#include "core/KorLog.h"
#include "math/KS_LETTERBOX.h"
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

void KC_RENDER_DEVICE::fKeepStartState() {
  fKeep(kOpBlend, {m_blendOn ? 1u : 0u});
  fKeep(kOpAdditive, {m_additiveOn ? 1u : 0u});
  fKeep(kOpDepthTest, {m_depthOn ? 1u : 0u});
  fKeep(kOpFilter, {static_cast<uint32_t>(m_filter)});
  fKeep(kOpPointSprites, {m_pointSprites ? 1u : 0u});
  fBindTexture(m_boundTexture);
  fKeep(kOpStencilState, {m_stencil[0], m_stencil[1], m_stencil[2], static_cast<uint32_t>(m_stencilFailOp)});
  fKeep(kOpTransforms, {});
  fKeepBytes(m_world, 64);
  fKeepBytes(m_view, 64);
  fKeepBytes(m_projection, 64);
}

void KC_RENDER_DEVICE::fBeginFrame() {
  m_stream.clear();
  m_spilled = false;
  m_keeping = m_reuseFrames && m_context != nullptr;
  if (m_keeping && m_regionsOn && fUseKeptTarget()) fKeepStartState();
}

void KC_RENDER_DEVICE::fSpill() {
  m_keeping = false;
  m_spilled = true;
  if (!m_regionsOn || !fUseKeptTarget()) return fSubmitKept();
  // What was kept is drawn by regions; the rest of the frame is drawn as it
  // comes, unknown to the next frame's comparison, which is then drawn whole.
  fFindRegions();
  fSubmitRegions();
  m_regions.fInvalidate();
}

// --- presenting -----------------------------------------------------------------------

bool KC_RENDER_DEVICE::fEndFrame() {
  const bool kept = m_keeping;
  m_keeping = false;
  const bool damaged = PLATFORM::fTakeWindowDamage();
  if (kept && m_regionsOn && fUseKeptTarget()) {
    // A board at rest repeats its frame sixty times a second: the same words
    // as the picture in the target need no scan to know that nothing changed.
    if (!damaged && m_lastValid && m_regions.fHasCommitted() && m_stream == m_lastStream) {
      m_rects.clear();
      fSubmitKept(nullptr, false);  // the states the next frame starts from
      ++m_framesReused;
      return false;
    }
    const bool scanned = fFindRegions();
    // Exposed or shown again: the target still holds the picture, which is
    // only copied again.
    if (m_rects.empty() && !damaged) {
      fSubmitKept(nullptr, false);  // the states the next frame starts from
      ++m_framesReused;
      return false;
    }
    fSubmitRegions();
    if (scanned) m_regions.fCommit();
    fPresent();
    ++m_framesPresented;
    std::swap(m_stream, m_lastStream);
    m_lastValid = true;
    m_spilled = false;
    return true;
  }
  // Exposed, shown again or resized: what was on screen may be gone.
  if (damaged) m_lastValid = false;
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

// --- running kept commands ------------------------------------------------------------

bool KC_RENDER_DEVICE::fFindRegions() {
  const bool scanned = m_regions.fScan(m_stream.data(), m_stream.size(), m_keptWidth, m_keptHeight);
  if (scanned) {
    m_regions.fChangedRects(m_rects);
  } else {
    m_regions.fInvalidate();
    m_rects.assign(1, {0, 0, m_keptWidth, m_keptHeight});
  }
  return scanned;
}

void KC_RENDER_DEVICE::fSubmitRegions() {
  if (m_rects.empty()) return fSubmitKept(nullptr, false);
  if (m_rects.size() == 1 && m_rects[0].w >= m_keptWidth && m_rects[0].h >= m_keptHeight) return fSubmitKept();
  for (const KC_FRAME_REGIONS::KS_RECT& rect : m_rects) fSubmitKept(&rect, true);
}

int64_t KC_RENDER_DEVICE::fLastRegionPixels() const {
  int64_t pixels = 0;
  for (const KC_FRAME_REGIONS::KS_RECT& rect : m_rects) pixels += static_cast<int64_t>(rect.w) * rect.h;
  return pixels;
}

void KC_RENDER_DEVICE::fSubmitKept(const KC_FRAME_REGIONS::KS_RECT* clip, bool draws) {
  const bool keeping = m_keeping;
  m_keeping = false;
  m_submitting = true;
  if (clip != nullptr && m_context != nullptr) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip->x, clip->y, clip->w, clip->h);
  }
  // Draws are counted in the order fScan met them, to find their bounds.
  const std::vector<KC_FRAME_REGIONS::KS_RECT>& bounds = m_regions.fDrawBounds();
  size_t draw = 0;
  auto drawn = [&]() {
    const size_t at = draw++;
    if (!draws) return false;
    return clip == nullptr || (at < bounds.size() && KC_FRAME_REGIONS::fOverlaps(bounds[at], *clip));
  };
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
        if (draws) fClear(s[i], depth, static_cast<int>(s[i + 2]));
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
        if (drawn()) fDrawBatch(kind, vertices, vertexCount, indices, indexCount);
        break;
      }
      case kOpPoints: {
        const int count = static_cast<int>(s[i]);
        const int first = static_cast<int>(s[i + 1]);
        const bool discard = s[i + 2] != 0;
        i += 3;
        const void* points = &s[i];
        i += wordsFor(static_cast<size_t>(count) * kPointStride);
        if (drawn()) fDrawPoints(points, count, first, discard);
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
      case kOpStencilBegin:
        // Without drawing, the stencil is not cleared: only its state is set.
        if (draws)
          fStencilBegin();
        else
          fStencilState(1, 0, 255, static_cast<uint32_t>(m_stencilFailOp));
        break;
      case kOpStencilLess: fStencilLess(static_cast<int>(s[i++])); break;
      case kOpStencilEnd: fStencilEnd(); break;
      case kOpStencilState:
        fStencilState(s[i], s[i + 1], s[i + 2], s[i + 3]);
        i += 4;
        break;
      default: i = n; break;  // cannot happen: only fKeep writes ops
    }
  }
  if (clip != nullptr && m_context != nullptr) glDisable(GL_SCISSOR_TEST);
  m_submitting = false;
  m_keeping = keeping;
}

// --- the kept target ---------------------------------------------------------------------

void KC_RENDER_DEVICE::fSetChangedRegions(bool on) {
  m_regionsOn = on;
  m_regions.fInvalidate();
  m_lastValid = false;
}

bool KC_RENDER_DEVICE::fUseKeptTarget() {
  if (!m_keptUsable || m_context == nullptr) return false;
  int width = m_frameWidth;
  int height = m_frameHeight;
  if (width <= 0) fDrawableSize(width, height);
  if (width <= 0 || height <= 0) return false;
  if (m_keptFramebuffer != 0 && width == m_keptWidth && height == m_keptHeight) return true;
  fReleaseKeptTarget();
  GLuint buffers[2] = {0, 0};
  glGenRenderbuffers(2, buffers);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, m_keptAlpha ? GL_RGBA8 : GL_RGB8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  m_keptFramebuffer = framebuffer;
  m_keptColor = buffers[0];
  m_keptDepth = buffers[1];
  m_keptWidth = width;
  m_keptHeight = height;
  if (complete) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_boundFramebuffer);
  m_regions.fInvalidate();
  if (!complete) {
    fLog("KC_RENDER: no target to keep the picture in; every frame is drawn whole");
    fReleaseKeptTarget();
    m_keptUsable = false;
  }
  return complete;
}

void KC_RENDER_DEVICE::fReleaseKeptTarget() {
  if (m_context == nullptr || m_keptFramebuffer == 0) return;
  if (m_boundFramebuffer == m_keptFramebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_boundFramebuffer = 0;
  }
  GLuint framebuffer = m_keptFramebuffer;
  glDeleteFramebuffers(1, &framebuffer);
  GLuint buffers[2] = {m_keptColor, m_keptDepth};
  glDeleteRenderbuffers(2, buffers);
  m_keptFramebuffer = m_keptColor = m_keptDepth = 0;
  m_keptWidth = m_keptHeight = 0;
  m_regions.fInvalidate();
}

void KC_RENDER_DEVICE::fCopyKeptTarget() {
  int drawableW = 0;
  int drawableH = 0;
  fDrawableSize(drawableW, drawableH);
  const KS_LETTERBOX box = KS_LETTERBOX::fFit(m_keptWidth, m_keptHeight, drawableW, drawableH);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_keptFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  const bool exact = box.fIdentity() && drawableW == m_keptWidth && drawableH == m_keptHeight;
  if (!exact) {
    // The bars: whatever the window showed before it was resized must go.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // GL counts rows from the bottom.
  const int bottom = drawableH - box.y - box.h;
  glBlitFramebuffer(0, 0, m_keptWidth, m_keptHeight, box.x, bottom, box.x + box.w, bottom + box.h,
                    GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, m_boundFramebuffer);
}

}  // namespace KOR
