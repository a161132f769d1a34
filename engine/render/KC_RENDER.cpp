/*
 * Holds the renderer's set-up and per-frame control: it builds the device at a requested size,
 * derives the fixed 2D world, view and projection from that size, and keeps the device's world,
 * view and projection copies in step with what it sends. Rebuilding runs fResolutionChange, then
 * resetDevice, then ApplyMatrix, in that order, so the buffers, default states and matrices all
 * match the new size. Frames and render targets follow a small state machine (idle, in frame, in
 * target). Every call that changes transforms or stencil flushes the open batch first, so vertices
 * already queued are drawn with the state they were queued under.
 */
#include "render/KC_RENDER.h"

#include <cmath>
#include <string>

#include "core/KorConstants.h"
#include "core/KorLog.h"
#include "render/KC_CAMERA.h"

// Sections: lifetime | initialisation and resolution | device reset |
// projection | frames and targets | scenes and transforms |
// camera, stencil, modes

namespace KOR {

// Set by the newest renderer constructed; cleared by the destructor only if it still points at
// that renderer.
KC_RENDER* KC_RENDER::_context = nullptr;

namespace {
// Stencil reference shared by every renderer, as the masking passes count
// down from 255 across all of them.
uint8_t s_stencilCounter = 0;

// The picture's distance from the eye that makes one unit one pixel of a
// picture `height` units high under the fixed field of view.
float fEyeDistance(float height) { return (height / 2.0f) / std::tan(sfPI8); }
}  // namespace

// --- lifetime -------------------------------------------------------------------

KC_RENDER::KC_RENDER() {
  _context = this;
  // Batch storage is sized once to the capacities; Render flushes before it would overflow.
  m_batchVertices.resize(static_cast<size_t>(m_vertexCapacity));
  m_batchIndices.resize(static_cast<size_t>(m_indexCapacity));
}

KC_RENDER::~KC_RENDER() {
  for (auto& [id, target] : m_targets) {
    m_device.fTargetDelete(target->texture, target->surface, target->depthStencil);
    delete target;
  }
  m_targets.clear();
  for (auto& [name, texture] : m_textures) {
    m_device.fTextureDelete(texture->texture);
    delete texture;
  }
  m_textures.clear();
  m_defaultTexture = nullptr;
  // Leaves a newer renderer's pointer untouched.
  if (_context == this) _context = nullptr;
}

// --- initialisation and resolution ------------------------------------------------

int KC_RENDER::fInit(void* window, float nearPlane, float farPlane) {
  fLog("===========================\nRender initialisation");
  m_window = window;
  m_near = nearPlane;
  m_far = farPlane;
  if (!KC_RENDER_DEVICE::fCanStart(window)) {
    fLog("DirectX 9 can't start");
    return -1;
  }
  fLog("KC_RENDER::fInit() DirectX start");
  fLog("KC_RENDER::fInit() RESOLUTION CHANGE");
  // The requested size starts at 0, so this first call always rebuilds.
  fResolutionChange(1024, 768, false, false);
  if (!m_device.fIsReady()) return -1;  // "Can't create device" is logged by the reset
  fLog("KC_RENDER::fInit() RESOLUTION CHANGE OK");

  // Made only once, so calling fInit again keeps the same fallback texture.
  if (m_defaultTexture == nullptr) m_defaultTexture = fTextureCreate(16, 16);
  if (m_defaultTexture == nullptr) return -1;
  fLog("KC_RENDER::fInit() DEFAULT TEXTURE CREATE OK");
  std::vector<uint32_t> pixels(16 * 16);
  // Fills four 8 x 8 quadrants, each with its own colour, so a missing texture is easy to see.
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) {
      uint32_t colour;
      if (row < 8)
        colour = column < 8 ? 0xFFFF2400u : 0xFF3CAA3Cu;
      else
        colour = column < 8 ? 0xFFFDE910u : 0xFF3C57A9u;
      pixels[static_cast<size_t>(row * 16 + column)] = colour;  // little-endian: bytes B, G, R, A
    }
  fTextureWriteData(m_defaultTexture, pixels.data());
  fLog("KC_RENDER::fInit() DEFAULT TEXTURE FILL OK");

  // Ends with the 2D transforms sent to the device.
  fSetScene2D();
  fLog("KC_RENDER::fInit() OK\n===========================");
  return 1;
}

void KC_RENDER::fSetDesktopSize(int width, int height) {
  // Both sides must be positive; otherwise both go back to 0, and the display is asked instead.
  m_desktopOverrideW = width > 0 && height > 0 ? width : 0;
  m_desktopOverrideH = width > 0 && height > 0 ? height : 0;
}

void KC_RENDER::fResolutionChange(int width, int height, bool fullScreen, bool desktopResolution) {
  // The requested size is compared (not the back buffer, which takes the
  // desktop size in full screen) so that repeating a call never rebuilds.
  if (width == m_requestedW && height == m_requestedH && m_windowed == !fullScreen &&
      m_desktopResolution == desktopResolution)
    return;
  m_desktopResolution = desktopResolution;
  m_fullScreen = fullScreen;
  m_windowed = !fullScreen;
  m_backBufferW = m_requestedW = width;
  m_backBufferH = m_requestedH = height;
  m_outputW = width;
  m_outputH = height;
  if (fullScreen && desktopResolution) {
    int dw = m_desktopOverrideW;
    int dh = m_desktopOverrideH;
    // Only a width of 0 counts as "no override". If the display cannot be asked, the requested
    // size is used, which leaves no stretch.
    if (dw == 0 && !m_device.fDesktopSize(dw, dh)) {
      dw = width;
      dh = height;
    }
    m_outputW = m_backBufferW = dw;
    m_outputH = m_backBufferH = dh;
  }
  // Set before the device exists, so the projection ApplyMatrix builds during the reset already
  // holds the right aspect correction.
  updateStretch();  // also kept right while no device exists
  m_device.fSetFrameSize(m_backBufferW, m_backBufferH);
  resetDevice();
}

KS_MATRIX4 KC_RENDER::fStretchMatrix(bool desktopResolution, int requestedW, int requestedH, int outputW,
                                     int outputH) {
  KS_MATRIX4 stretch;
  // The identity, meaning no correction, is returned for windowed use, any non-positive size, or
  // equal sizes.
  if (!desktopResolution || requestedW <= 0 || requestedH <= 0 || outputW <= 0 || outputH <= 0) return stretch;
  if (requestedW == outputW && requestedH == outputH) return stretch;
  const float sx = static_cast<float>(outputW) / static_cast<float>(requestedW);
  const float sy = static_cast<float>(outputH) / static_cast<float>(requestedH);
  // Example: 1024 x 768 requested on 1920 x 1080 gives sx 1.875 and sy 1.40625, so x is scaled by
  // 0.75, leaving bars at the sides; when sy is larger, y is scaled instead.
  if (sx > sy)
    stretch.m[0] = sy / sx;
  else if (sx < sy)
    stretch.m[5] = sx / sy;
  return stretch;
}

void KC_RENDER::updateStretch() {
  m_stretch = fStretchMatrix(m_desktopResolution, m_requestedW, m_requestedH, m_outputW, m_outputH);
}

// --- device reset -------------------------------------------------------------------

void KC_RENDER::resetDevice() {
  fLog("ResetDevice");
  // Buffers are always released first, so a failure below leaves none; fBeginScene sees that and
  // tries again.
  m_device.fReleaseBuffers();
  if (!m_device.fIsReady() && !m_device.fCreate(m_window)) {
    fLog("Can't create device");
    return;
  }
  if (!m_device.fCreateBuffers(m_vertexCapacity, m_indexCapacity, m_particleCapacity)) {
    fLog("ERROR RESET");
    return;
  }
  // Whatever was batched before the rebuild is dropped, not drawn.
  m_batchVertexCount = 0;
  m_batchIndexCount = 0;
  m_particleCursor = 0;
  // Render targets are framebuffer objects that survive a rebuild, so their
  // pictures are kept.

  m_currentDrawSet.fDrop();
  // The draw set is reset to blended 2D, and the device state set next matches it, so the first
  // draw's diff starts from known values.
  m_currentDrawSet.blend = 1;
  m_currentDrawSet.noBlend = 0;
  m_currentDrawSet.is2D = 1;
  m_device.fSetDepthTest(false);
  m_device.fSetBlend(true);
  m_device.fSetAdditive(false);
  m_device.fSetFilter(1);
  m_device.fSetPointSprites(false);
  m_device.fStencilEnd();
  fBindStageTexture(nullptr);

  updateStretch();
  // Rebuilds the matrices for the new size and resets the object matrix.
  ApplyMatrix();
}

// --- projection ------------------------------------------------------------------------

void KC_RENDER::ApplyMatrix() {
  // (x, y, z) -> (x, -y, -z): logical y grows downward, z toward the viewer.
  m_world2D = KS_MATRIX4::fRotationYawPitchRoll(sfPI, 0.0f, sfPI);
  m_world3D = m_world2D;

  // One pixel wider and taller than the request: 1024 x 768 puts the eye over (512.5, -384.5), at
  // a distance d from the picture plane.
  const float w = static_cast<float>(m_requestedW + 1);
  const float h = static_cast<float>(m_requestedH + 1);
  fLog("_presentParameters.BackBufferWidth= " + std::to_string(m_backBufferW));
  fLog("_presentParameters.BackBufferHeight= " + std::to_string(m_backBufferH));

  const float d = fEyeDistance(h);
  const KS_VECTOR3 eye(w / 2.0f, -h / 2.0f, -d);
  const KS_VECTOR3 at(w / 2.0f, -h / 2.0f, 0.0f);
  const KS_VECTOR3 up(0.0f, 1.0f, 0.0f);
  fLog(std::to_string(d));
  fLog(eye.c_str());
  fLog(at.c_str());
  fLog(up.c_str());
  m_view2D = KS_MATRIX4::fLookAtLH(eye, at, up);

  // Only a far plane of 0 is replaced, so the value picked the first time, 2d, is kept by later
  // rebuilds at other sizes.
  if (m_far == 0.0f) m_far = 2.0f * d;
  // The stretch is applied last, so it acts on clip space and keeps the picture centred.
  m_projection2D = KS_MATRIX4::fPerspectiveFovLH(sfPI4, w / h, m_near, m_far) * m_stretch;

  m_deviceWorld = m_world2D;
  m_deviceView = m_view2D;
  m_deviceProjection = m_projection2D;
  fSendTransforms();
  // A local transform set before a rebuild does not carry over.
  m_object.fIdentity();
}

void KC_RENDER::fSendTransforms() {
  m_device.fSetTransforms(m_deviceWorld.m, m_deviceView.m, m_deviceProjection.m);
}

// --- frames and targets -------------------------------------------------------------

int KC_RENDER::fBeginScene() {
  // A frame can only start from idle; a frame or target that is still open gives -1.
  if (m_sceneState != kIdle || !m_device.fIsReady()) return -1;
  if (!m_device.fHasBuffers()) {
    // An earlier rebuild failed: try again and skip this frame.
    resetDevice();
    return kDeviceReset;
  }
  m_device.fBeginFrame();
  m_device.fBindBackBuffer();
  m_device.fClear(m_clearColor, 1.0f, 0);
  m_sceneState = kInFrame;
  m_drawCount = 0;
  m_batchCount = 0;
  m_stateChangeCount = 0;
  return 1;
}

int KC_RENDER::fEndScene() {
  if (m_sceneState != kInFrame) return -1;
  // Only a non-empty batch is flushed before the frame ends.
  if (m_batchVertexCount > 0) Render();
  // A frame equal to the one on screen is neither submitted nor presented.
  m_device.fEndFrame();
  m_sceneState = kIdle;
  return 0;
}

int KC_RENDER::fBeginTarget(KS_RENDER_TARGET* target) {
  if (m_sceneState != kIdle || target == nullptr || !m_device.fIsReady()) return -1;
  // Only the view and projection switch to the target's; the world matrix stays as it was.
  m_device.fBindTarget(target->surface, target->width, target->height);
  m_deviceProjection = target->projection;
  m_deviceView = target->view;
  fSendTransforms();
  m_object.fIdentity();
  // A target is cleared to colour 0, not to the frame's clear colour.
  m_device.fClear(0u, 1.0f, 0);
  m_openTarget = target;
  m_sceneState = kInTarget;
  return 1;
}

int KC_RENDER::fEndTarget() {
  if (m_sceneState != kInTarget) return -1;
  // Flushed while the target is still bound, so queued draws land in the target and not on the
  // back buffer.
  Render();
  m_device.fBindBackBuffer();
  m_deviceProjection = m_projection2D;
  // An enabled camera's view takes over again after the target.
  m_deviceView = m_camera != nullptr ? m_camera->fGetViewMatrix() : m_view2D;
  fSendTransforms();
  m_openTarget = nullptr;
  m_sceneState = kIdle;
  return 0;
}

// --- scenes and transforms -------------------------------------------------------------

KS_MATRIX4 KC_RENDER::fTransformMatrix(const KS_TRANSFORM3& t) {
  KS_MATRIX4 hot;
  // x and y of the hot spot are negated but z is not. The product is read left to right: the hot
  // shift, then rotation, scale, and position.
  hot.fTranslate(KS_VECTOR3(-t.hot.x, -t.hot.y, t.hot.z));
  KS_MATRIX4 scale;
  scale.fScale(t.scale);
  KS_MATRIX4 pos;
  pos.fTranslate(t.pos);
  return hot * KS_MATRIX4::fRotationYawPitchRoll(t.rot.y, t.rot.x, t.rot.z) * scale * pos;
}

void KC_RENDER::fSetLocalTransform(const KS_TRANSFORM3* transform) {
  if (transform == nullptr)
    m_object.fIdentity();
  else
    m_object = fTransformMatrix(*transform);
}

void KC_RENDER::fSetGlobalTransform(const KS_TRANSFORM3* transform) {
  if (transform == nullptr) return;
  // The transform works in logical pixels, before the world's axis flip.
  m_world3D = fTransformMatrix(*transform) * m_world3D;
  m_deviceWorld = m_world3D;
  fSendTransforms();
}

void KC_RENDER::fSetScene2D() {
  // Flushed first so queued vertices are drawn under the transforms they were batched for.
  Render();
  m_deviceWorld = m_world2D;
  m_deviceView = m_view2D;
  m_deviceProjection = m_projection2D;
  fSendTransforms();
}

void KC_RENDER::fSetScene3D() {
  Render();
  m_deviceWorld = m_world3D;
  // Inside a target the target's own view is kept.
  if (m_camera != nullptr && m_sceneState != kInTarget) m_deviceView = m_camera->fGetViewMatrix();
  fSendTransforms();
}

void KC_RENDER::fSetDeviceView(const KS_MATRIX4& view) {
  m_deviceView = view;
  fSendTransforms();
}

// --- camera, stencil, modes ------------------------------------------------------------

KC_CAMERA* KC_RENDER::fCameraCreate(int width, int height) {
  // 0 takes the back-buffer size, which in full screen at desktop size is the desktop's and not
  // the requested size.
  const float w = static_cast<float>(width == 0 ? m_backBufferW : width);
  const float h = static_cast<float>(height == 0 ? m_backBufferH : height);
  return new KC_CAMERA(this, w, h);
}

void KC_RENDER::fCameraEnable(KC_CAMERA* camera) {
  m_camera = camera;
  // A null camera only clears m_camera; the device keeps the last view it was sent.
  if (camera != nullptr) fSetDeviceView(camera->fGetViewMatrix());
}

void KC_RENDER::enableStencil(bool) {
  m_device.fStencilBegin();
  // Each masking pass after this takes lower reference values.
  s_stencilCounter = 255;
}

void KC_RENDER::switchBack() {
  Render();
  // Each pass uses two values: at the start, 255 goes to 254 for the test and then to 253 for the
  // next pass.
  --s_stencilCounter;
  m_device.fStencilLess(s_stencilCounter);
  --s_stencilCounter;
}

void KC_RENDER::disableStencil() {
  Render();
  m_device.fStencilEnd();
}

// The buffer holds exactly four vertices.
void KC_RENDER::createFadeSprite() { m_device.fCreateSmallBuffer(4 * static_cast<int>(sizeof(KS_VERTEX3))); }

void KC_RENDER::fGetAvailableResolution(std::vector<KS_POINT>& list) {
  list.clear();
  std::vector<KC_RENDER_DEVICE::KS_MODE> modes;
  m_device.fDisplayModes(modes);
  int count = 0;
  for (const auto& mode : modes)
    if (mode.bits == 24 || mode.bits == 32) ++count;
  fLog("modes_count= " + std::to_string(count));
  for (const auto& mode : modes) {
    if (mode.bits != 24 && mode.bits != 32) continue;
    // Only landscape or square 60 Hz modes at 24 or 32 bits are kept.
    if (mode.width >= mode.height && mode.refresh == 60) list.emplace_back(mode.width, mode.height);
  }
}

}  // namespace KOR
