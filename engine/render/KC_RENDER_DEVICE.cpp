/*
 * Drives an OpenGL 3.3 core context on an SDL window through libepoxy. One shader program stands
 * in for a fixed-function pipeline, and state setters keep member mirrors of the GL state they
 * change. fCreate must succeed first; until then nearly every method returns early on a null
 * m_context. Draw calls stream each batch into buffers made by fCreateBuffers, and fApplyUniforms
 * pushes the matrices and flags just before each draw. While m_keeping is set, state and draw
 * calls are recorded through fKeep, and calls that create, delete or read GL objects call fSpill
 * first. Read-back converts GL's bottom-up rows to top-first pictures.
 */
#include "render/KC_RENDER_DEVICE.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/KorLog.h"
#include "math/KS_LETTERBOX.h"
#include "render/KorImage.h"

// Sections: shaders | context and window | buffers and drawing |
// fixed-function state | textures and targets | read-back

namespace KOR {
namespace {

// --- shaders ---------------------------------------------------------------
// One program stands for the fixed pipeline: colour = texture x diffuse, or
// the diffuse colour alone while no texture is bound. Matrices arrive
// row-major for row vectors, which GL reads as their transposes, so M^T * v is
// the engine's v x M. Clip depth leaves the projection in the 0..w range of
// the engine's projection matrices and is stretched to GL's -w..w here.
// Pixel centres are taken at whole window coordinates, as the engine's
// pictures were laid out for: shifting by half a pixel right and down makes
// GL's centres (at +0.5) sample the same places, so a logical square lands
// on exactly the pixels it names.
// Point sprites shrink with distance: viewport height x size / eye
// distance, at least 1 pixel.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
layout(location = 3) in float aSize;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform float uFlipY;
uniform int uPointMode;
uniform float uViewportH;
uniform vec2 uHalfPixel;
out vec4 vColor;
out vec2 vUV;
void main() {
  vec4 eye = uWorldView * vec4(aPos, 1.0);
  vec4 clip = uProjection * eye;
  clip.z = 2.0 * clip.z - clip.w;
  clip.x += uHalfPixel.x * clip.w;
  clip.y -= uHalfPixel.y * clip.w;
  clip.y *= uFlipY;
  gl_Position = clip;
  vColor = aColor;
  vUV = aUV;
  float dist = max(length(eye.xyz), 1e-6);
  gl_PointSize = (uPointMode == 1) ? max(1.0, uViewportH * aSize / dist) : 1.0;
}
)";

// Multiplies the vertex colour by the texture sample only while uTextured is set. In point mode it
// samples at gl_PointCoord, so each sprite shows the whole texture across its square.
const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform int uPointMode;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uTextured) c *= texture(uTexture, uPointMode == 1 ? gl_PointCoord : vUV);
  fragColor = c;
}
)";

// Returns 0 after logging on a compile failure, so callers treat 0 as failure. The log buffer is
// passed one byte short, so the zeroed last byte keeps the message terminated.
GLuint fCompile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof(info) - 1, nullptr, info);
    fLog(std::string("KC_RENDER shader error: ") + info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Row-major product for row vectors: v x (a x b).
void fMultiply(const float* a, const float* b, float* out) {
  // Computes out[r][c] as the sum over k of a[r][k] x b[k][c], writing each cell while still
  // reading. `out` must therefore be distinct from `a` and `b`. fApplyUniforms calls it with world
  // and view, so v x world x view becomes v x worldView.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a[r * 4 + k] * b[k * 4 + c];
      out[r * 4 + c] = sum;
    }
}

// Clears pending GL error flags, so a later glGetError reports only the calls made after this one.
// The limit of 16 bounds the loop if glGetError keeps returning errors.
void fDrainErrors() {
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// Reads a block of the read framebuffer already chosen (y counted from the
// bottom, as GL does), binds `rebind` for reading again, and turns the rows
// top first as the engine's pictures are; false leaves `out` empty.
bool fReadRows(int x, int glY, int width, int height, uint32_t rebind, std::vector<uint8_t>& out) {
  // `out` must already hold width x height x 4 bytes. BGRA with the packed 8_8_8_8_REV type stores
  // each pixel as one 32-bit 0xAARRGGBB word, the same layout that texture uploads use.
  glReadPixels(x, glY, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out.data());
  // Rebinds before the error check, so the caller's read binding is restored even when the read
  // failed. The single glGetError covers both calls.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, rebind);
  if (glGetError() != GL_NO_ERROR) {
    out.clear();
    return false;
  }
  // GL returns the bottom row first. With height 3, the row read first becomes the last row after
  // the flip.
  IMAGE::fFlipRows(out.data(), width, height);
  return true;
}

// Layout ids are cached in m_layout. The value -1 matches neither id, which forces the next
// fUseLayout to set the attribute pointers again.
constexpr int kLayoutMain = 0;
constexpr int kLayoutPoints = 1;

}  // namespace

// --- context and window -------------------------------------------------------

KC_RENDER_DEVICE::~KC_RENDER_DEVICE() {
  // Nothing was made if fCreate never succeeded.
  if (m_context == nullptr) return;
  // The deletes below act on the current context, so this device's context is made current first.
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), static_cast<SDL_GLContext>(m_context));
  fReleaseBuffers();
  fReleaseKeptTarget();
  if (m_smallBuffer != 0) glDeleteBuffers(1, &m_smallBuffer);
  if (m_sampler != 0) glDeleteSamplers(1, &m_sampler);
  if (m_vao != 0) glDeleteVertexArrays(1, &m_vao);
  if (m_program != 0) glDeleteProgram(m_program);
  // The context goes last, after every object that lives in it.
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
  m_context = nullptr;
}

bool KC_RENDER_DEVICE::fCanStart(void* window) {
  return window != nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool KC_RENDER_DEVICE::fCreate(void* window) {
  // Calling it again after success changes nothing and reports success.
  if (m_context != nullptr) return true;
  if (!fCanStart(window)) return false;
  auto* sdlWindow = static_cast<SDL_Window*>(window);
  SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
  if (context == nullptr) {
    fLog(std::string("KC_RENDER GL context: ") + SDL_GetError());
    return false;
  }
  // Rejects GLES contexts and desktop GL below 3.3. epoxy_gl_version reports the version as major
  // x 10 + minor, so 3.3 reads as 33.
  if (SDL_GL_MakeCurrent(sdlWindow, context) != 0 || !epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
    fLog("KC_RENDER GL context: OpenGL 3.3 core is not available");
    SDL_GL_DeleteContext(context);
    return false;
  }
  m_window = window;
  m_context = context;
  // Waiting for the vertical blank is asked for; where it is refused (a
  // virtual X server) the game's own pacing limits the frame rate.
  SDL_GL_SetSwapInterval(1);

  // A failed program leaves m_context null, so the destructor and other methods treat the device
  // as never started.
  if (!fBuildProgram()) {
    SDL_GL_DeleteContext(context);
    m_context = nullptr;
    return false;
  }
  // Core profile draws need a bound vertex array object. This one stays bound for the device's
  // life, and fUseLayout writes every attribute pointer into it.
  glGenVertexArrays(1, &m_vao);
  glBindVertexArray(m_vao);
  // A sampler on unit 0 overrides each texture's own filter and wrap settings. fSetFilter
  // therefore changes sampling for all textures at once. The nearest filtering set here matches
  // m_filter = 1.
  glGenSamplers(1, &m_sampler);
  glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glSamplerParameteri(m_sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(m_sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindSampler(0, m_sampler);
  // Unit 0 matches the uTexture value set in fBuildProgram.
  glActiveTexture(GL_TEXTURE0);

  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // fTextureCreate rejects sizes above this limit.
  m_maxTextureSize = maxSize;
  // Anisotropic filtering is core from GL 4.6 and otherwise comes through either extension. A
  // reported maximum below 1 is raised to 1, and fSetFilter only sets anisotropy when the maximum
  // is above 1.
  if (epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
      epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
    GLfloat maxAniso = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAniso);
    m_maxAnisotropy = maxAniso > 1.0f ? maxAniso : 1.0f;
  }

  // The GL state set here must agree with the mirrors below: blending on with the alpha "over"
  // function, and depth test off. LEQUAL lets equal depths pass once the depth test is enabled.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_PROGRAM_POINT_SIZE);
  // Each row holds 4-byte pixels, so its length is always a multiple of 4 and alignment 4 adds no
  // padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  m_stencilFailOp = GL_KEEP;
  m_blendOn = true;
  m_additiveOn = false;
  m_depthOn = false;
  m_filter = 1;
  // m_stencil holds (enabled, function, reference), with function 0 for ALWAYS and 1 for LESS; the
  // stencil methods keep these values.
  m_stencil[0] = m_stencil[1] = m_stencil[2] = 0;
  m_layout = -1;
  // Any non-empty value other than "0" turns m_regionsOn off. Unset, empty or "0" leaves it as it
  // is.
  if (const char* whole = std::getenv("KOR_WHOLE_FRAMES"); whole != nullptr && *whole != '\0' &&
                                                           std::strcmp(whole, "0") != 0)
    m_regionsOn = false;
  // The kept target must draw as the window's buffer does: 8 bits a colour,
  // 24-bit depth, 8-bit stencil.
  GLint bits[6] = {};
  // Each size query pairs with the attachment at the same index: back-left colour for RGBA, then
  // depth, then stencil.
  const GLenum kinds[6] = {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE,   GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE,  GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE};
  // For example, a window with 8/8/8 colour, no alpha, 24-bit depth and 8-bit stencil is usable
  // with m_keptAlpha false. A 16-bit depth buffer makes it unusable. A failed query also counts as
  // unusable.
  const GLenum attachments[6] = {GL_BACK_LEFT, GL_BACK_LEFT, GL_BACK_LEFT, GL_BACK_LEFT, GL_DEPTH, GL_STENCIL};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (int i = 0; i < 6; ++i) glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachments[i], kinds[i], &bits[i]);
  m_keptUsable = glGetError() == GL_NO_ERROR && bits[0] == 8 && bits[1] == 8 && bits[2] == 8 &&
                 (bits[3] == 0 || bits[3] == 8) && bits[4] == 24 && bits[5] == 8;
  m_keptAlpha = bits[3] > 0;
  if (!m_keptUsable) fLog("KC_RENDER: no target matches the window's buffer; every frame is drawn whole");
  // Sets the framebuffer and viewport for the first frame. The drain that follows discards errors
  // left by the queries, so later error checks start clean.
  fBindBackBuffer();
  fDrainErrors();
  return true;
}

// Shaders are flagged for deletion right after linking; the attached objects stay alive until the
// program is deleted. Either compile failure frees the other shader and returns false.
bool KC_RENDER_DEVICE::fBuildProgram() {
  GLuint vs = fCompile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = fCompile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return false;
  }
  m_program = glCreateProgram();
  glAttachShader(m_program, vs);
  glAttachShader(m_program, fs);
  glLinkProgram(m_program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char info[1024] = {};
    glGetProgramInfoLog(m_program, sizeof(info) - 1, nullptr, info);
    fLog(std::string("KC_RENDER shader link error: ") + info);
    glDeleteProgram(m_program);
    m_program = 0;
    return false;
  }
  // The program stays in use for the device's life, and its uniform locations are cached once. A
  // name the linker dropped yields -1, and GL silently ignores uniform writes to -1.
  glUseProgram(m_program);
  m_uWorldView = glGetUniformLocation(m_program, "uWorldView");
  m_uProjection = glGetUniformLocation(m_program, "uProjection");
  m_uFlipY = glGetUniformLocation(m_program, "uFlipY");
  m_uPointMode = glGetUniformLocation(m_program, "uPointMode");
  m_uViewportH = glGetUniformLocation(m_program, "uViewportH");
  m_uHalfPixel = glGetUniformLocation(m_program, "uHalfPixel");
  m_uTextured = glGetUniformLocation(m_program, "uTextured");
  m_uTexture = glGetUniformLocation(m_program, "uTexture");
  glUniform1i(m_uTexture, 0);
  return true;
}

// When a kept target is in use, its picture is copied into the window before the swap. Before
// fCreate it does nothing.
void KC_RENDER_DEVICE::fPresent() {
  if (m_context == nullptr) return;
  if (fUseKeptTarget()) fCopyKeptTarget();
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
}

// Returns false when there is no context or when SDL refuses the interval.
bool KC_RENDER_DEVICE::fSetSwapInterval(int interval) {
  return m_context != nullptr && SDL_GL_SetSwapInterval(interval) == 0;
}

void KC_RENDER_DEVICE::fDrawableSize(int& width, int& height) const {
  // Both sizes stay 0 when there is no window.
  width = height = 0;
  if (m_window != nullptr) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &width, &height);
}

void KC_RENDER_DEVICE::fSetFrameSize(int width, int height) {
  // Both sizes are kept only when both are positive. For example, (640, 0) stores (0, 0), which
  // sends fBackBufferSize and fBindBackBuffer back to the drawable size.
  m_frameWidth = width > 0 && height > 0 ? width : 0;
  m_frameHeight = width > 0 && height > 0 ? height : 0;
}

void KC_RENDER_DEVICE::fBackBufferSize(int& width, int& height) const {
  // The logical frame size applies only when a kept target is possible; otherwise the size is the
  // window's drawable pixels.
  if (m_keptUsable && m_frameWidth > 0) {
    width = m_frameWidth;
    height = m_frameHeight;
    return;
  }
  fDrawableSize(width, height);
}

bool KC_RENDER_DEVICE::fDesktopSize(int& width, int& height) const {
  width = height = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  // Uses the window's display, or display 0 when there is no window or SDL cannot tell which
  // display it is on.
  int display = m_window != nullptr ? SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(m_window)) : 0;
  if (display < 0) display = 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return false;
  width = mode.w;
  height = mode.h;
  return width > 0 && height > 0;
}

void KC_RENDER_DEVICE::fDisplayModes(std::vector<KS_MODE>& out) const {
  out.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  // Lists display 0 only; a mode SDL fails to describe is skipped. Depth comes from the bits per
  // pixel of each mode's pixel format.
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    out.push_back({mode.w, mode.h, mode.refresh_rate, static_cast<int>(SDL_BITSPERPIXEL(mode.format))});
  }
}

void* KC_RENDER_DEVICE::fCreateHiddenWindow(int width, int height) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    fLog(std::string("KC_RENDER hidden window: ") + SDL_GetError());
    return nullptr;
  }
  // The attributes must be set before the window is made, so a context later made for it by
  // fCreate asks for 3.3 core with 24-bit depth and 8-bit stencil. That buffer format is what
  // fCreate's kept-target check accepts.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) fLog(std::string("KC_RENDER hidden window: ") + SDL_GetError());
  return window;
}

void KC_RENDER_DEVICE::fDestroyWindow(void* window) {
  if (window != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
}

// --- buffers and drawing ------------------------------------------------------

bool KC_RENDER_DEVICE::fCreateBuffers(int vertexCapacity, int indexCapacity, int pointCapacity) {
  // Capacities count elements. Vertices take kVertexStride bytes each, indices are 2-byte uint16,
  // and points take kPointStride bytes. Any earlier buffers are released first, so a second call
  // resizes.
  if (m_keeping) fSpill();
  if (m_context == nullptr) return false;
  fReleaseBuffers();
  fDrainErrors();
  m_vertexCapacity = vertexCapacity;
  m_indexCapacity = indexCapacity;
  m_pointCapacity = pointCapacity;
  glGenBuffers(1, &m_vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity) * kVertexStride, nullptr, GL_STREAM_DRAW);
  glGenBuffers(1, &m_indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity) * 2, nullptr, GL_STREAM_DRAW);
  glGenBuffers(1, &m_pointBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_pointBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pointCapacity) * kPointStride, nullptr, GL_STREAM_DRAW);
  // The attribute pointers named the old buffers, so the layout cache is reset.
  m_layout = -1;
  // An allocation error releases all three buffers. A zero m_vertexBuffer then makes fDrawBatch
  // return early.
  if (glGetError() != GL_NO_ERROR) {
    fReleaseBuffers();
    return false;
  }
  return true;
}

void KC_RENDER_DEVICE::fReleaseBuffers() {
  if (m_keeping) fSpill();
  if (m_context == nullptr) return;
  GLuint buffers[3] = {m_vertexBuffer, m_indexBuffer, m_pointBuffer};
  // GL ignores zero names, so this is harmless when no buffers exist.
  glDeleteBuffers(3, buffers);
  m_vertexBuffer = m_indexBuffer = m_pointBuffer = 0;
  m_layout = -1;
}

bool KC_RENDER_DEVICE::fCreateSmallBuffer(int bytes) {
  if (m_keeping) fSpill();
  if (m_context == nullptr) return false;
  // The buffer is made once, then given a new store of `bytes` on every call. GL errors are not
  // checked, so the result is true whenever there is a context.
  if (m_smallBuffer == 0) glGenBuffers(1, &m_smallBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_smallBuffer);
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
  // Binding GL_ARRAY_BUFFER here disturbs the layout's binding, so the cache is reset to force a
  // rebind.
  m_layout = -1;
  return true;
}

void KC_RENDER_DEVICE::fSetTransforms(const float* world, const float* view, const float* projection) {
  // Each matrix is 16 floats, or 64 bytes. They are recorded in world, view, projection order.
  if (m_keeping) {
    fKeep(kOpTransforms, {});
    fKeepBytes(world, 64);
    fKeepBytes(view, 64);
    fKeepBytes(projection, 64);
    return;
  }
  for (int i = 0; i < 16; ++i) {
    m_world[i] = world[i];
    m_view[i] = view[i];
    m_projection[i] = projection[i];
  }
  // The world x view product is not made here but at the next draw, in fApplyUniforms.
  m_transformsDirty = true;
}

// Does nothing when the layout is already current. Attributes not read from the buffer get
// constant values: size 1.0 for the main layout, and UV (0, 0) for points.
void KC_RENDER_DEVICE::fUseLayout(int layout) {
  if (m_layout == layout) return;
  m_layout = layout;
  if (layout == kLayoutMain) {
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glDisableVertexAttribArray(3);
    // Main vertex layout: position as 3 floats at byte 0, the colour word at byte 24, and UV as 2
    // floats at byte 28.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<void*>(0));
    // The colour word 0xAARRGGBB sits in memory as B, G, R, A: GL's BGRA size
    // swizzles it back to (r, g, b, a).
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, kVertexStride, reinterpret_cast<void*>(24));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kVertexStride, reinterpret_cast<void*>(28));
    // Point batches drawn through fDrawBatch with sprites on take size 1, so they appear viewport
    // height / eye distance pixels wide.
    glVertexAttrib1f(3, 1.0f);
  } else {
    glBindBuffer(GL_ARRAY_BUFFER, m_pointBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    // Point layout: position at byte 0, size float at byte 12, colour word at byte 16.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kPointStride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, kPointStride, reinterpret_cast<void*>(12));
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, kPointStride, reinterpret_cast<void*>(16));
    glVertexAttrib2f(2, 0.0f, 0.0f);
  }
}

// The product is uploaded untransposed, so GL sees its transpose, as the shader expects. In clip
// units, 1 / width is half a pixel, because clip space spans 2 units across the viewport: width
// 640 gives 1/640 for a half-pixel shift. Binding texture 0 turns texturing off and draws the
// diffuse colour alone.
void KC_RENDER_DEVICE::fApplyUniforms(bool points) {
  if (m_transformsDirty) {
    float worldView[16];
    fMultiply(m_world, m_view, worldView);
    glUniformMatrix4fv(m_uWorldView, 1, GL_FALSE, worldView);
    glUniformMatrix4fv(m_uProjection, 1, GL_FALSE, m_projection);
    m_transformsDirty = false;
  }
  glUniform1f(m_uFlipY, m_targetBound ? -1.0f : 1.0f);
  // Sprite mode needs both a point primitive and m_pointSprites.
  glUniform1i(m_uPointMode, points && m_pointSprites ? 1 : 0);
  glUniform1f(m_uViewportH, static_cast<float>(m_viewportHeight));
  glUniform2f(m_uHalfPixel, 1.0f / static_cast<float>(m_viewportWidth), 1.0f / static_cast<float>(m_viewportHeight));
  glUniform1i(m_uTextured, m_boundTexture != 0 ? 1 : 0);
}

// Kind 0 and 3 draw points, 1 lines and 2 triangles; any other kind draws nothing. The recorded
// form is the kind, the vertex count, and an index count of 0 when there are no indices, followed
// by the vertex bytes and then the index bytes.
void KC_RENDER_DEVICE::fDrawBatch(int kind, const void* vertices, int vertexCount, const uint16_t* indices,
                                  int indexCount) {
  if (m_keeping) {
    if (vertices == nullptr || vertexCount <= 0) return;
    const int kept = indices != nullptr && indexCount > 0 ? indexCount : 0;
    fKeep(kOpBatch, {static_cast<uint32_t>(kind), static_cast<uint32_t>(vertexCount), static_cast<uint32_t>(kept)});
    fKeepBytes(vertices, static_cast<size_t>(vertexCount) * kVertexStride);
    if (kept > 0) fKeepBytes(indices, static_cast<size_t>(kept) * 2);
    return;
  }
  if (m_context == nullptr || m_vertexBuffer == 0 || vertices == nullptr || vertexCount <= 0) return;
  // Batches larger than the capacities given to fCreateBuffers are dropped without notice.
  if (vertexCount > m_vertexCapacity || indexCount > m_indexCapacity) return;
  // Drawn past the kept frames: what the target holds is no longer known.
  if (!m_submitting && fKeptBound()) m_regions.fInvalidate();
  GLenum mode = GL_TRIANGLES;
  int per = 3;
  switch (kind) {
    case 0:
    case 3: mode = GL_POINTS; per = 1; break;
    case 1: mode = GL_LINES; per = 2; break;
    case 2: mode = GL_TRIANGLES; per = 3; break;
    default: return;  // no primitives
  }
  const bool indexed = indexCount > 0 && indices != nullptr;
  const int count = indexed ? indexCount : vertexCount;
  // Rounds down to whole primitives. Seven triangle indices give 6 elements, or two triangles; one
  // line vertex gives 0, so nothing is drawn.
  const int elements = (count / per) * per;
  if (elements == 0) return;
  fUseLayout(kLayoutMain);
  // Every batch starts a fresh buffer store ("discard"), filled with the
  // whole batch at once; the store is only as large as the batch, so no
  // capacity-sized allocation churns on every flush.
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount) * kVertexStride, vertices, GL_STREAM_DRAW);
  if (indexed) {
    // The element buffer binding is stored in the bound vertex array, and glDrawElements reads
    // from it at offset 0.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount) * 2, indices, GL_STREAM_DRAW);
  }
  fApplyUniforms(mode == GL_POINTS);
  if (indexed)
    glDrawElements(mode, elements, GL_UNSIGNED_SHORT, nullptr);
  else
    glDrawArrays(mode, 0, elements);
}

// Writes `count` points starting at slot `first` of the point buffer, then draws exactly those.
// With a capacity of 1000, first 990 and count 20 is rejected. With `discard`, the whole store is
// replaced first, so earlier slots lose their contents.
void KC_RENDER_DEVICE::fDrawPoints(const void* points, int count, int first, bool discard) {
  if (m_keeping) {
    if (points == nullptr || count <= 0) return;
    fKeep(kOpPoints, {static_cast<uint32_t>(count), static_cast<uint32_t>(first), discard ? 1u : 0u});
    fKeepBytes(points, static_cast<size_t>(count) * kPointStride);
    return;
  }
  if (m_context == nullptr || m_pointBuffer == 0 || points == nullptr || count <= 0) return;
  if (first < 0 || first + count > m_pointCapacity) return;
  if (!m_submitting && fKeptBound()) m_regions.fInvalidate();
  fUseLayout(kLayoutPoints);
  glBindBuffer(GL_ARRAY_BUFFER, m_pointBuffer);
  if (discard)
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_pointCapacity) * kPointStride, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first) * kPointStride,
                  static_cast<GLsizeiptr>(count) * kPointStride, points);
  fApplyUniforms(true);
  glDrawArrays(GL_POINTS, first, count);
}

// --- fixed-function state -------------------------------------------------------

void KC_RENDER_DEVICE::fSetBlend(bool on) {
  // Returning the void fKeep call ends the method once the command is recorded. The same pattern
  // recurs in the setters below.
  if (m_keeping) return fKeep(kOpBlend, {on ? 1u : 0u});
  if (m_context == nullptr) return;
  m_blendOn = on;
  if (on)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
}

void KC_RENDER_DEVICE::fSetAdditive(bool additive) {
  if (m_keeping) return fKeep(kOpAdditive, {additive ? 1u : 0u});
  if (m_context == nullptr) return;
  m_additiveOn = additive;
  // Additive mode adds source x alpha to what is already there. Otherwise the source is blended
  // over the destination by its alpha.
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void KC_RENDER_DEVICE::fSetDepthTest(bool on) {
  if (m_keeping) return fKeep(kOpDepthTest, {on ? 1u : 0u});
  if (m_context == nullptr) return;
  m_depthOn = on;
  if (on)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
}

// Filters 0 and 1 are nearest, 2 is linear, and 3 is linear at the highest anisotropy. Unknown
// values return before m_filter changes. Because the sampler is shared, the change applies to
// every texture. Textures have a single level, so linear minification takes no mipmaps.
void KC_RENDER_DEVICE::fSetFilter(int filter) {
  if (m_keeping) return fKeep(kOpFilter, {static_cast<uint32_t>(filter)});
  if (m_context == nullptr) return;
  GLint gl = GL_NEAREST;
  float anisotropy = 1.0f;
  switch (filter) {
    case 0:
    case 1: gl = GL_NEAREST; break;
    case 2: gl = GL_LINEAR; break;
    case 3: gl = GL_LINEAR; anisotropy = m_maxAnisotropy; break;
    default: return;
  }
  m_filter = filter;
  glSamplerParameteri(m_sampler, GL_TEXTURE_MIN_FILTER, gl);
  glSamplerParameteri(m_sampler, GL_TEXTURE_MAG_FILTER, gl);
  if (m_maxAnisotropy > 1.0f) glSamplerParameterf(m_sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

void KC_RENDER_DEVICE::fSetPointSprites(bool on) {
  if (m_keeping) return fKeep(kOpPointSprites, {on ? 1u : 0u});
  // Only stored here; fApplyUniforms reads it at the next draw, so no GL call is needed.
  m_pointSprites = on;
}

void KC_RENDER_DEVICE::fBindTexture(uint32_t texture) {
  if (m_keeping) {
    // The texture and the version of its contents: the same name may hold
    // another picture after an upload.
    const auto it = m_textureVersion.find(texture);
    const uint64_t version = it == m_textureVersion.end() ? 0 : it->second;
    // The 64-bit version is split into low and high halves: version 0x100000002 records 2 and 1. A
    // texture never versioned records 0.
    return fKeep(kOpTexture, {texture, static_cast<uint32_t>(version), static_cast<uint32_t>(version >> 32)});
  }
  // m_boundTexture is also the binding that the texture methods restore after working on another
  // name.
  if (m_context == nullptr || m_boundTexture == texture) return;
  m_boundTexture = texture;
  glBindTexture(GL_TEXTURE_2D, texture);
}

// Clears stencil to 0, then writes 255 wherever a drawn fragment passes depth. With ALWAYS the
// stencil test never fails, so the fail operation has no effect here.
void KC_RENDER_DEVICE::fStencilBegin() {
  if (m_keeping) return fKeep(kOpStencilBegin, {});
  if (m_context == nullptr) return;
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 255, 0xFF);
  glStencilOp(static_cast<GLenum>(m_stencilFailOp), GL_KEEP, GL_REPLACE);
  m_stencil[0] = 1;
  m_stencil[1] = 0;
  m_stencil[2] = 255;
}

// GL_LESS passes where reference < stored value. Reference 3 passes over a stored 255 and writes
// 3. Over a stored 2 it fails, and the REPLACE fail operation writes 3 as well. Only the low 8
// bits count, so 256 acts as 0. The REPLACE fail operation stays in effect for later fStencilBegin
// calls.
void KC_RENDER_DEVICE::fStencilLess(int reference) {
  if (m_keeping) return fKeep(kOpStencilLess, {static_cast<uint32_t>(reference)});
  if (m_context == nullptr) return;
  m_stencilFailOp = GL_REPLACE;
  glStencilFunc(GL_LESS, reference & 0xFF, 0xFF);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_REPLACE);
  m_stencil[1] = 1;
  m_stencil[2] = static_cast<uint32_t>(reference & 0xFF);
}

// Only the test is turned off; stencil values stay in the buffer.
void KC_RENDER_DEVICE::fStencilEnd() {
  if (m_keeping) return fKeep(kOpStencilEnd, {});
  if (m_context == nullptr) return;
  glDisable(GL_STENCIL_TEST);
  m_stencil[0] = 0;
}

// Sets the whole stencil state at once. A non-zero function selects LESS, otherwise ALWAYS, and
// failOp is a GL stencil operation enum. With `on` 0 the values are still stored, but only the
// test is disabled.
void KC_RENDER_DEVICE::fStencilState(uint32_t on, uint32_t function, uint32_t reference, uint32_t failOp) {
  if (m_keeping) return fKeep(kOpStencilState, {on, function, reference, failOp});
  if (m_context == nullptr) return;
  m_stencil[0] = on;
  m_stencil[1] = function;
  m_stencil[2] = reference & 0xFFu;
  m_stencilFailOp = static_cast<int>(failOp);
  if (on == 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  glStencilFunc(function != 0 ? GL_LESS : GL_ALWAYS, static_cast<GLint>(m_stencil[2]), 0xFF);
  glStencilOp(static_cast<GLenum>(failOp), GL_KEEP, GL_REPLACE);
}

// --- textures and targets -------------------------------------------------------

uint32_t KC_RENDER_DEVICE::fTextureCreate(int width, int height, const void* pixels) {
  if (m_keeping) fSpill();
  if (m_context == nullptr || width <= 0 || height <= 0 || width > m_maxTextureSize || height > m_maxTextureSize)
    return 0;
  std::vector<uint8_t> zeros;
  if (pixels == nullptr) {
    zeros.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    pixels = zeros.data();
  }
  fDrainErrors();
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  const bool ok = glGetError() == GL_NO_ERROR;
  // Restores the tracked binding, so fBindTexture's cache stays true.
  glBindTexture(GL_TEXTURE_2D, m_boundTexture);
  if (!ok) {
    glDeleteTextures(1, &texture);
    return 0;
  }
  fBumpVersion(texture);
  return texture;
}

// Writes from the origin. A size larger than the texture makes GL fail, and then the result is
// false. The version is bumped whatever the outcome.
bool KC_RENDER_DEVICE::fTextureWrite(uint32_t texture, int width, int height, const void* pixels) {
  if (m_keeping) fSpill();
  if (m_context == nullptr || texture == 0 || pixels == nullptr || width <= 0 || height <= 0) return false;
  fDrainErrors();
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  glBindTexture(GL_TEXTURE_2D, m_boundTexture);
  fBumpVersion(texture);
  return glGetError() == GL_NO_ERROR;
}

bool KC_RENDER_DEVICE::fTextureRead(uint32_t texture, int width, int height, void* out) {
  if (m_keeping) fSpill();
  if (m_context == nullptr || texture == 0 || out == nullptr || width <= 0 || height <= 0) return false;
  fDrainErrors();
  glBindTexture(GL_TEXTURE_2D, texture);
  GLint w = 0;
  GLint h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  // Reads only when the given size equals level 0 exactly. `out` must hold width x height x 4
  // bytes.
  bool ok = w == width && h == height;
  if (ok) glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out);
  glBindTexture(GL_TEXTURE_2D, m_boundTexture);
  return ok && glGetError() == GL_NO_ERROR;
}

void KC_RENDER_DEVICE::fTextureDelete(uint32_t texture) {
  if (m_keeping) fSpill();
  if (m_context == nullptr || texture == 0) return;
  // Clearing the tracked binding makes a later fBindTexture of a reused name bind it again.
  if (m_boundTexture == texture) m_boundTexture = 0;
  m_textureVersion.erase(texture);
  GLuint name = texture;
  glDeleteTextures(1, &name);
}

// Builds a zero-filled colour texture, a 24/8 depth-stencil renderbuffer and a framebuffer joining
// them, then restores the previous framebuffer binding. m_targetTexture maps the framebuffer to
// its texture so fBindTarget can bump the version. An incomplete framebuffer deletes all three and
// returns zeros.
bool KC_RENDER_DEVICE::fTargetCreate(int width, int height, uint32_t& texture, uint32_t& framebuffer,
                                     uint32_t& depthStencil) {
  if (m_keeping) fSpill();
  texture = framebuffer = depthStencil = 0;
  texture = fTextureCreate(width, height, nullptr);
  if (texture == 0) return false;
  GLuint rb = 0;
  glGenRenderbuffers(1, &rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  GLuint fb = 0;
  glGenFramebuffers(1, &fb);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, m_boundFramebuffer);
  framebuffer = fb;
  depthStencil = rb;
  m_targetTexture[fb] = texture;
  if (!complete) {
    fTargetDelete(texture, framebuffer, depthStencil);
    texture = framebuffer = depthStencil = 0;
    return false;
  }
  return true;
}

void KC_RENDER_DEVICE::fTargetDelete(uint32_t texture, uint32_t framebuffer, uint32_t depthStencil) {
  if (m_keeping) fSpill();
  if (m_context == nullptr) return;
  if (framebuffer != 0) {
    // Rebinding first keeps m_boundFramebuffer and the viewport off a deleted name.
    if (m_boundFramebuffer == framebuffer) fBindBackBuffer();
    m_targetTexture.erase(framebuffer);
    GLuint fb = framebuffer;
    glDeleteFramebuffers(1, &fb);
  }
  if (depthStencil != 0) {
    GLuint rb = depthStencil;
    glDeleteRenderbuffers(1, &rb);
  }
  fTextureDelete(texture);
}

// Sizes of 0 or less are stored as 1, because fApplyUniforms divides by them.
void KC_RENDER_DEVICE::fBindTarget(uint32_t framebuffer, int width, int height) {
  if (m_keeping) fSpill();
  if (m_context == nullptr) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  m_boundFramebuffer = framebuffer;
  // Whatever is drawn next changes the target's picture.
  if (const auto it = m_targetTexture.find(framebuffer); it != m_targetTexture.end()) fBumpVersion(it->second);
  glViewport(0, 0, width, height);
  m_viewportWidth = width > 0 ? width : 1;
  m_viewportHeight = height > 0 ? height : 1;
  // The target is drawn upside down in GL terms so that its texture holds
  // the picture top row first, like every texture made from an image.
  m_targetBound = true;
  // Under the flipped Y, GL's lower left is the top of the picture, so sprites keep their texture
  // upright in the target.
  glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, GL_LOWER_LEFT);
}

// While keeping, only the back buffer size is recorded. Otherwise the kept framebuffer is bound
// when fUseKeptTarget allows it, else the window.
void KC_RENDER_DEVICE::fBindBackBuffer() {
  if (m_keeping) {
    int width = 0;
    int height = 0;
    fBackBufferSize(width, height);
    return fKeep(kOpBackBuffer, {static_cast<uint32_t>(width), static_cast<uint32_t>(height)});
  }
  if (m_context == nullptr) return;
  const bool kept = fUseKeptTarget();
  const uint32_t framebuffer = kept ? m_keptFramebuffer : 0u;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  m_boundFramebuffer = framebuffer;
  int width = 0;
  int height = 0;
  fBackBufferSize(width, height);
  if (kept || m_frameWidth <= 0) {
    glViewport(0, 0, width, height);
  } else {
    // No target to scale from: the window's own buffer is drawn in the
    // place the copy would have put the picture.
    int drawableW = 0;
    int drawableH = 0;
    fDrawableSize(drawableW, drawableH);
    const KS_LETTERBOX box = KS_LETTERBOX::fFit(m_frameWidth, m_frameHeight, drawableW, drawableH);
    // GL viewports count y from the bottom. For example, with drawable height 1080, box y 100 and
    // height 880, the viewport starts at 1080 - 100 - 880 = 100.
    glViewport(box.x, drawableH - box.y - box.h, box.w, box.h);
    // The uniforms use the logical frame size, so the half-pixel shift stays in logical pixels.
    width = m_frameWidth;
    height = m_frameHeight;
  }
  m_viewportWidth = width > 0 ? width : 1;
  m_viewportHeight = height > 0 ? height : 1;
  m_targetBound = false;
  glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, GL_UPPER_LEFT);
}

// While keeping, the depth float's bits are stored unchanged in a word.
void KC_RENDER_DEVICE::fClear(uint32_t argb, float depth, int stencil) {
  if (m_keeping) {
    uint32_t depthBits = 0;
    std::memcpy(&depthBits, &depth, 4);
    return fKeep(kOpClear, {argb, depthBits, static_cast<uint32_t>(stencil)});
  }
  if (m_context == nullptr) return;
  if (!m_submitting && fKeptBound()) m_regions.fInvalidate();
  // glClear respects the write masks, so all of them are opened first. The colour word splits as
  // 0x80FF0000 giving r 1, g 0, b 0 and a 128/255.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(static_cast<float>((argb >> 16) & 255) / 255.0f, static_cast<float>((argb >> 8) & 255) / 255.0f,
               static_cast<float>(argb & 255) / 255.0f, static_cast<float>(argb >> 24) / 255.0f);
  glClearDepth(depth);
  glClearStencil(stencil);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// --- read-back ----------------------------------------------------------------

bool KC_RENDER_DEVICE::fReadBackBuffer(int x, int y, int width, int height, std::vector<uint8_t>& out) {
  if (m_keeping) fSpill();
  out.clear();
  if (m_context == nullptr || width <= 0 || height <= 0) return false;
  int drawableW = 0;
  int drawableH = 0;
  fBackBufferSize(drawableW, drawableH);
  if (x < 0 || y < 0 || x + width > drawableW || y + height > drawableH) return false;
  out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  fDrainErrors();
  // What is shown is the kept target's picture when there is one.
  if (fUseKeptTarget()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_keptFramebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
  }
  // GL counts rows from the bottom.
  return fReadRows(x, drawableH - y - height, width, height, m_boundFramebuffer, out);
}

// Reads the whole drawable. width and height are set even when the read then fails.
bool KC_RENDER_DEVICE::fReadWindow(std::vector<uint8_t>& out, int& width, int& height) {
  if (m_keeping) fSpill();
  out.clear();
  fDrawableSize(width, height);
  if (m_context == nullptr || width <= 0 || height <= 0) return false;
  out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  fDrainErrors();
  // A front buffer cannot be read everywhere (not at all on the software
  // rasteriser): the copy that made it is made again, into the back buffer.
  if (fUseKeptTarget()) fCopyKeptTarget();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Passing m_boundFramebuffer lets fReadRows restore the read binding that was in effect.
  return fReadRows(0, 0, width, height, m_boundFramebuffer, out);
}

// Blocks until GL has finished every command issued so far.
void KC_RENDER_DEVICE::fFinish() {
  if (m_keeping) fSpill();
  if (m_context != nullptr) glFinish();
}

}  // namespace KOR
