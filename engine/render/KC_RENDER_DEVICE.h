#pragma once
// The renderer's graphics device: an OpenGL 3.3 core context on the game's
// window, and the few operations KC_RENDER drives it with. Only this class
// (and KorImage) talk to SDL and GL; the renderer's own logic (batching,
// draw-set diffs, matrices, the scene state) stays in KC_RENDER and keeps
// working, drawing nothing, while no device exists.
//
// Sections: context and window | frames | buffers and drawing |
// fixed-function state | textures and targets | read-back
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "render/KC_FRAME_REGIONS.h"
#include "render/KS_FRAME_OPS.h"

namespace KOR {

class KC_RENDER_DEVICE {
 public:
  // Vertex layouts the device draws: the engine vertex (36 bytes: position,
  // normal, colour 0xAARRGGBB, u, v) and the point-sprite vertex (20 bytes:
  // position, size, colour).
  static constexpr int kVertexStride = 36;
  static constexpr int kPointStride = 20;

  struct KS_MODE {
    int width = 0;    // default 0
    int height = 0;   // default 0
    int refresh = 0;  // default 0; Hz, 0 when unknown
    int bits = 0;     // default 0; bits per pixel
  };

  KC_RENDER_DEVICE() = default;
  ~KC_RENDER_DEVICE();
  KC_RENDER_DEVICE(const KC_RENDER_DEVICE&) = delete;
  KC_RENDER_DEVICE& operator=(const KC_RENDER_DEVICE&) = delete;

  // --- context and window ---------------------------------------------------
  // Whether a context could be made for this window at all (video running,
  // window present). Stands for "the graphics API can be started".
  static bool fCanStart(void* window);
  // Creates the context on the window (an SDL_Window* made with OpenGL
  // support), the shader pair, the vertex array and the sampler.
  bool fCreate(void* window);
  bool fIsReady() const { return m_context != nullptr; }
  void fPresent();
  // Asks for waiting on the vertical blank (1) or not (0); false where the
  // driver refuses.
  bool fSetSwapInterval(int interval);
  void fDrawableSize(int& width, int& height) const;
  // The size of the picture the renderer draws (its logical size, or the
  // desktop's in full screen); 0 follows the drawable. A window of another
  // size shows the picture scaled to fit, with bars, copied from the kept
  // target, so drawing costs the same at any window size.
  void fSetFrameSize(int width, int height);
  // What the back buffer holds and shots read: the frame size where the
  // kept target carries the picture, else the drawable's.
  void fBackBufferSize(int& width, int& height) const;
  // Desktop size of the display the window is on; false when unknown.
  bool fDesktopSize(int& width, int& height) const;
  void fDisplayModes(std::vector<KS_MODE>& out) const;

  // A hidden window able to carry the renderer, for tools and tests that draw
  // without showing anything (works under Xvfb and SDL_VIDEODRIVER=offscreen).
  // Starts SDL's video when needed; null on failure.
  static void* fCreateHiddenWindow(int width, int height);
  static void fDestroyWindow(void* window);

  // --- frames ----------------------------------------------------------------
  // Between fBeginFrame and fEndFrame what is drawn to the back buffer is
  // kept as a stream of commands (vertices, indices, textures with the
  // version of their contents, states, transforms, the drawable's size)
  // instead of being drawn. fEndFrame then submits and presents it, or, when
  // the stream equals the last presented frame's and nothing has exposed or
  // resized the window since, drops it: the screen already shows that
  // picture. Anything that cannot wait (texture uploads and deletions,
  // targets, read-backs) submits what is kept first, and that frame is then
  // presented whatever it holds.
  void fBeginFrame();
  // True when the frame was presented.
  bool fEndFrame();
  // Off: every frame is drawn and presented as it comes (default on).
  void fSetFrameReuse(bool on) { m_reuseFrames = on; }
  // The next frame is presented whatever its stream (the window was exposed).
  void fForcePresent() { m_lastValid = false; }
  int64_t fFramesPresented() const { return m_framesPresented; }
  int64_t fFramesReused() const { return m_framesReused; }
  // The kept stream of the open frame (for measurements).
  size_t fStreamBytes() const { return m_stream.size(); }
  // Compares a stream with the last presented one, as fEndFrame does.
  bool fSameAsPresented() const { return m_lastValid && m_stream == m_lastStream; }
  // The back buffer is a target of the drawable's size that keeps the last
  // picture, copied to the window to present it (the window's own buffer
  // where no target can match it). With changed regions (default on, unless
  // KOR_WHOLE_FRAMES is set to anything but 0 when the device is made) a
  // kept frame redraws only the cells whose primitives differ from the last
  // frame's, scissored; off, a changed frame is drawn whole. Both give the
  // same pixels. Set between frames.
  void fSetChangedRegions(bool on);
  bool fChangedRegions() const { return m_regionsOn && m_keptUsable; }
  // The rectangles the last presented kept frame redrew, and their pixels.
  const std::vector<KC_FRAME_REGIONS::KS_RECT>& fLastRegions() const { return m_rects; }
  int64_t fLastRegionPixels() const;
  KC_FRAME_REGIONS& fRegions() { return m_regions; }
  // The words of the last presented kept frame (for measurements).
  const std::vector<uint32_t>& fPresentedWords() const { return m_lastStream; }

  // --- buffers and drawing -------------------------------------------------
  bool fCreateBuffers(int vertexCapacity, int indexCapacity, int pointCapacity);
  void fReleaseBuffers();
  bool fHasBuffers() const { return m_vertexBuffer != 0; }
  bool fCreateSmallBuffer(int bytes);  // the fade-sprite buffer; nothing draws from it
  // Matrices are row-major, for row vectors (v x M); they apply from the next draw.
  void fSetTransforms(const float* world, const float* view, const float* projection);
  // kind: 0 points, 1 lines, 2 triangles, 3 point sprites; other kinds draw nothing.
  // The buffer's store is replaced ("discard") by the batch.
  void fDrawBatch(int kind, const void* vertices, int vertexCount, const uint16_t* indices, int indexCount);
  // Writes `count` point vertices at slot `first` of the point ring and draws
  // them as points; `discard` orphans the ring first.
  void fDrawPoints(const void* points, int count, int first, bool discard);

  // --- fixed-function state --------------------------------------------------
  void fSetBlend(bool on);
  void fSetAdditive(bool additive);
  void fSetDepthTest(bool on);
  void fSetFilter(int filter);  // 0 none, 1 point, 2 linear, 3 anisotropic
  void fSetPointSprites(bool on);
  void fBindTexture(uint32_t texture);  // 0 unbinds
  void fStencilBegin();
  void fStencilLess(int reference);
  void fStencilEnd();

  // --- textures and targets ----------------------------------------------
  // Pixels in the engine layout (bytes B,G,R,A, rows top first); null leaves
  // the texture cleared to transparent black. 0 on failure.
  uint32_t fTextureCreate(int width, int height, const void* pixels);
  bool fTextureWrite(uint32_t texture, int width, int height, const void* pixels);
  bool fTextureRead(uint32_t texture, int width, int height, void* out);
  void fTextureDelete(uint32_t texture);
  int fMaxTextureSize() const { return m_maxTextureSize; }
  // A colour texture with a depth-stencil buffer behind a framebuffer.
  bool fTargetCreate(int width, int height, uint32_t& texture, uint32_t& framebuffer, uint32_t& depthStencil);
  void fTargetDelete(uint32_t texture, uint32_t framebuffer, uint32_t depthStencil);
  // Drawing goes to the target (rows top first in its texture) or the back buffer.
  void fBindTarget(uint32_t framebuffer, int width, int height);
  void fBindBackBuffer();
  bool fInTarget() const { return m_targetBound; }
  void fClear(uint32_t argb, float depth, int stencil);

  // --- read-back ----------------------------------------------------------
  // A rectangle of the back buffer, rows top first, engine layout.
  bool fReadBackBuffer(int x, int y, int width, int height, std::vector<uint8_t>& out);
  // What the last present put in the window (the drawable's size, bars
  // included), rows top first, engine layout.
  bool fReadWindow(std::vector<uint8_t>& out, int& width, int& height);
  // Completes every queued GL command (tests use it to read settled pixels).
  void fFinish();

 private:
  bool fBuildProgram();
  void fUseLayout(int layout);
  void fApplyUniforms(bool points);

  // The kept frame: commands as 32-bit words (KS_FRAME_OPS.h), see
  // KC_RENDER_DEVICE_FRAME.cpp.
  void fKeep(uint32_t op, std::initializer_list<uint32_t> words);
  void fKeepBytes(const void* bytes, size_t size);
  void fKeepStartState();
  // Runs the kept commands: with a clip, scissored to it and skipping draws
  // that miss it; with draws false, only the states (the device then stands
  // where the frame left it).
  void fSubmitKept(const KC_FRAME_REGIONS::KS_RECT* clip = nullptr, bool draws = true);
  // Scans the kept frame into m_rects (all of the target when it cannot be
  // read); false then.
  bool fFindRegions();
  void fSubmitRegions();
  void fSpill();
  void fBumpVersion(uint32_t texture);
  void fStencilState(uint32_t on, uint32_t function, uint32_t reference, uint32_t failOp);
  // The back buffer's target at the drawable's size (made or remade as
  // needed); false when the window's buffer is to be used.
  bool fUseKeptTarget();
  void fReleaseKeptTarget();
  void fCopyKeptTarget();
  bool fKeptBound() const { return m_boundFramebuffer != 0 && m_boundFramebuffer == m_keptFramebuffer; }

  bool m_reuseFrames = true;
  bool m_keeping = false;          // inside a frame, commands are being kept
  bool m_spilled = false;          // this frame's kept commands were submitted early
  bool m_lastValid = false;        // m_lastStream holds the presented frame's stream
  std::vector<uint32_t> m_stream;
  std::vector<uint32_t> m_lastStream;
  std::unordered_map<uint32_t, uint64_t> m_textureVersion;  // contents version by texture
  std::unordered_map<uint32_t, uint32_t> m_targetTexture;   // colour texture by framebuffer
  uint64_t m_versionCounter = 0;
  int64_t m_framesPresented = 0;
  int64_t m_framesReused = 0;

  bool m_regionsOn = true;
  bool m_keptUsable = true;         // the window's buffer has a format the target can match
  bool m_submitting = false;        // kept commands are being run
  KC_FRAME_REGIONS m_regions;
  std::vector<KC_FRAME_REGIONS::KS_RECT> m_rects;
  uint32_t m_keptFramebuffer = 0;   // the back buffer's target
  uint32_t m_keptColor = 0;
  uint32_t m_keptDepth = 0;
  int m_keptWidth = 0;
  int m_keptHeight = 0;
  int m_frameWidth = 0;             // asked for by fSetFrameSize; 0: the drawable's
  int m_frameHeight = 0;
  bool m_keptAlpha = false;         // the window's buffer keeps alpha
  // The states as last set on the device, written at the start of a kept
  // frame so that it can be run more than once and compared on its own.
  bool m_blendOn = true;
  bool m_additiveOn = false;
  bool m_depthOn = false;
  int m_filter = 1;
  uint32_t m_stencil[3] = {0, 0, 0};  // on, function (0 always, 1 less), reference

  void* m_window = nullptr;   // SDL_Window*, not owned
  void* m_context = nullptr;  // SDL_GLContext, owned
  uint32_t m_program = 0;
  uint32_t m_vao = 0;
  uint32_t m_sampler = 0;
  uint32_t m_vertexBuffer = 0;
  uint32_t m_indexBuffer = 0;
  uint32_t m_pointBuffer = 0;
  uint32_t m_smallBuffer = 0;
  int m_vertexCapacity = 0;
  int m_indexCapacity = 0;
  int m_pointCapacity = 0;
  int m_layout = -1;  // which vertex layout the vertex array points at
  int m_maxTextureSize = 0;
  float m_maxAnisotropy = 1.0f;  // 1 when the extension is missing
  bool m_pointSprites = false;
  uint32_t m_boundTexture = 0;     // texture of stage 0
  uint32_t m_boundFramebuffer = 0;
  int m_stencilFailOp = 0;         // kept between stencil passes, as the device state is
  bool m_targetBound = false;
  int m_viewportWidth = 1;
  int m_viewportHeight = 1;
  float m_world[16] = {};
  float m_view[16] = {};
  float m_projection[16] = {};
  bool m_transformsDirty = true;
  // uniform locations
  int m_uWorldView = -1;
  int m_uProjection = -1;
  int m_uFlipY = -1;
  int m_uPointMode = -1;
  int m_uViewportH = -1;
  int m_uHalfPixel = -1;
  int m_uTextured = -1;
  int m_uTexture = -1;
};

}  // namespace KOR
