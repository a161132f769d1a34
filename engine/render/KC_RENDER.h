#pragma once
// The engine's single renderer: textures and render targets, the scene state
// (idle, inside a frame, inside a target), the fixed 2D projection and one
// batching path that merges consecutive draws sharing texture and draw set.
//
// Sections: lifetime and set-up | frames and targets | textures |
// render targets | drawing | transforms and scenes | camera, stencil, modes |
// read-back and inspection | fields
//
// The batching, draw-set diffing, matrices and scene state are the
// renderer's own logic and keep working without a device (nothing is drawn
// then), which is how they are tested without a display.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "math/KS_COLOR.h"
#include "math/KS_DRAWSET.h"
#include "math/KS_MATRIX4.h"
#include "math/KS_POINT.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VERTEX3.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KS_PARTICLE.h"
#include "render/KS_POINT_VERTEX.h"
#include "render/KS_RENDER_TARGET.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

class KC_CAMERA;

class KC_RENDER {
 public:
  // Scene states.
  static constexpr int kInFrame = 0;
  static constexpr int kIdle = 1;
  static constexpr int kInTarget = 2;
  // fBeginScene's answer when the device was rebuilt this call.
  static constexpr int kDeviceReset = -110;

  // The renderer sprites and textures draw through; set by the constructor.
  static KC_RENDER* _context;

  // --- lifetime and set-up ---------------------------------------------------
  KC_RENDER();
  // Releases every texture and target it made and the device. The game keeps
  // its renderer for the whole run; tools and tests end theirs.
  ~KC_RENDER();
  KC_RENDER(const KC_RENDER&) = delete;
  KC_RENDER& operator=(const KC_RENDER&) = delete;

  // window: the SDL_Window* (made with OpenGL support) as an opaque handle.
  // 1 on success, -1 when no graphics device can be made for it.
  int fInit(void* window, float nearPlane, float farPlane);
  void fResolutionChange(int width, int height, bool fullScreen, bool desktopResolution);
  // The desktop size full screen uses; (0, 0) asks the display (the default).
  void fSetDesktopSize(int width, int height);
  void ApplyMatrix();
  bool fIsFullScreen() const { return m_fullScreen; }
  void fSetClearColor(KS_COLOR colour) { m_clearColor = colour; }
  // Aspect correction for full screen at the desktop size: the picture keeps
  // the requested aspect ratio, centred (pillar- or letter-boxed).
  static KS_MATRIX4 fStretchMatrix(bool desktopResolution, int requestedW, int requestedH, int outputW,
                                   int outputH);

  // --- frames and targets ----------------------------------------------------
  int fBeginScene();  // 1 open; 0 refused; -1 not idle or no device; -110 device rebuilt
  int fEndScene();    // 0, or -1 when no frame is open
  int fBeginTarget(KS_RENDER_TARGET* target);
  int fEndTarget();

  // --- textures ----------------------------------------------------------------
  KS_TEXTURE* fTextureCreate(int width, int height);
  KS_TEXTURE* fTextureLoad(const char* fileName);
  KS_TEXTURE* fTextureLoadMemory(const void* address, size_t size, const char* name);
  void fTextureRelease(KS_TEXTURE* texture);
  // Pixels of the whole texture, A8R8G8B8 (bytes B, G, R, A), rows packed,
  // top first; written back by TextureUnlock. Null on failure.
  void* TextureLock(KS_TEXTURE* texture);
  bool TextureUnlock(KS_TEXTURE* texture);
  void fTextureWriteData(KS_TEXTURE* texture, const void* bytes);
  KS_TEXTURE* fGetDefaultTexture() const { return m_defaultTexture; }

  // --- render targets ----------------------------------------------------------
  KS_RENDER_TARGET* fTargetCreate(int width, int height);
  void fTargetRelease(KS_RENDER_TARGET* target);

  // --- drawing -------------------------------------------------------------------
  // Adds a vertex/index list to the open batch; a null draw set is ignored.
  void fDraw(const KS_VERTEX3* vertices, KS_TEXTURE* texture, const KS_DRAWSET* drawSet, int vertexCount,
             const uint16_t* indices, int indexCount);
  // Draws a linked list of particles as point sprites (the int is not used).
  void fDraw(const KS_PARTICLE* first, KS_TEXTURE* texture, const KS_DRAWSET* drawSet, int unused);
  void fRenderPoint(float x, float y, KS_COLOR colour, float size);
  void fRenderLine(int x1, int y1, int x2, int y2, KS_COLOR colour);
  void fRenderLine(float x1, float y1, float z1, float x2, float y2, float z2, KS_COLOR colour);
  bool fSetRenderOptions(const KS_DRAWSET* drawSet);
  // Flushes the open batch.
  void Render();

  // --- transforms and scenes -----------------------------------------------------
  // -hot, rotation (yaw rot.y, pitch rot.x, roll rot.z), scale, then pos.
  static KS_MATRIX4 fTransformMatrix(const KS_TRANSFORM3& transform);
  void fSetLocalTransform(const KS_TRANSFORM3* transform);
  void fSetGlobalTransform(const KS_TRANSFORM3* transform);
  void fSetObjectMatrix(const KS_MATRIX4& matrix) { m_object = matrix; }
  void fSetScene2D();
  void fSetScene3D();
  // The device's view transform (the camera sends its view through this).
  void fSetDeviceView(const KS_MATRIX4& view);

  // --- camera, stencil, modes ------------------------------------------------------
  KC_CAMERA* fCameraCreate(int width, int height);  // 0 means the back-buffer size
  void fCameraEnable(KC_CAMERA* camera);
  void enableStencil(bool unused);
  void switchBack();
  void disableStencil();
  void createFadeSprite();
  void fGetAvailableResolution(std::vector<KS_POINT>& list);

  // --- read-back and inspection ------------------------------------------------------
  // Pixels as A8R8G8B8 bytes (B, G, R, A), rows top first; the open batch is
  // flushed first. The back buffer can be read inside a frame, before
  // fEndScene presents it.
  bool fReadTexture(const KS_TEXTURE* texture, std::vector<uint8_t>& out);
  bool fReadTarget(const KS_RENDER_TARGET* target, std::vector<uint8_t>& out);
  bool fReadBackBuffer(int x, int y, int width, int height, std::vector<uint8_t>& out);

  // Textures and render targets alive now (a leak shows as growth over a run).
  size_t fLiveTextureCount() const { return m_textures.size(); }
  size_t fLiveTargetCount() const { return m_targets.size(); }
  // Bytes of pixels the driver holds for them (4 a pixel; a target's depth
  // and stencil buffer counted as 4 more).
  size_t fLiveTextureBytes() const;
  int fGetDrawCount() const { return m_drawCount; }
  int fGetBatchCount() const { return m_batchCount; }
  int fGetStateChangeCount() const { return m_stateChangeCount; }
  int fGetSceneState() const { return m_sceneState; }
  bool fHasDevice() const { return m_device.fIsReady(); }
  const KS_DRAWSET& fGetCurrentDrawSet() const { return m_currentDrawSet; }
  KS_TEXTURE* fGetCurrentTexture() const { return m_currentTexture; }
  const KS_MATRIX4& fGetObjectMatrix() const { return m_object; }
  const KS_MATRIX4& fGetWorld2D() const { return m_world2D; }
  const KS_MATRIX4& fGetView2D() const { return m_view2D; }
  const KS_MATRIX4& fGetProjection2D() const { return m_projection2D; }
  const KS_MATRIX4& fGetStretch() const { return m_stretch; }
  // The device transforms the next flush draws with.
  const KS_MATRIX4& fGetDeviceView() const { return m_deviceView; }
  const KS_MATRIX4& fGetDeviceProjection() const { return m_deviceProjection; }
  // The open batch: vertices already multiplied by the object matrix.
  const KS_VERTEX3* fGetBatchVertices() const { return m_batchVertices.data(); }
  int fGetBatchVertexCount() const { return m_batchVertexCount; }
  int fGetBatchIndexCount() const { return m_batchIndexCount; }
  const uint16_t* fGetBatchIndices() const { return m_batchIndices.data(); }
  int fGetVertexCapacity() const { return m_vertexCapacity; }
  int fGetIndexCapacity() const { return m_indexCapacity; }
  int fGetParticleCursor() const { return m_particleCursor; }
  float fGetFarPlane() const { return m_far; }
  KC_RENDER_DEVICE& fGetDevice() { return m_device; }

 private:
  void resetDevice();
  void updateStretch();
  void fSendTransforms();
  void fBindStageTexture(KS_TEXTURE* texture);
  KS_TEXTURE* fTextureFromImage(const void* pixels, int width, int height);

  // --- fields ----------------------------------------------------------------------
  int m_drawCount = 0;                 // fDraw calls in the current frame
  int m_batchCount = 0;                // device draws in the current frame
  int m_stateChangeCount = 0;          // draw-set changes in the current frame
  KS_COLOR m_clearColor{0xFF444444u};  // back buffer colour at the start of a frame
  KS_DRAWSET m_currentDrawSet;         // the state the device is in
  KS_TEXTURE* m_currentTexture = nullptr;  // bound to stage 0
  int m_vertexCapacity = 8192;         // vertices per batch
  int m_indexCapacity = 8192 * 3 - 6;  // 16-bit indices (vertex capacity x 6 - 12 bytes)
  int m_particleCapacity = 4096;       // point-sprite vertices in the particle ring
  KS_TEXTURE* m_defaultTexture = nullptr;  // the 16 x 16 fallback
  int m_sceneState = kIdle;
  void* m_window = nullptr;            // SDL_Window*, not owned
  std::map<uint32_t, KS_TEXTURE*> m_textures;  // by device texture; owned
  uint16_t m_nextTargetId = 0;
  std::map<uint32_t, KS_RENDER_TARGET*> m_targets;  // by id; owned
  KS_RENDER_TARGET* m_openTarget = nullptr;
  float m_near = 0.1f;
  float m_far = 0.0f;
  KS_MATRIX4 m_world3D;
  KS_MATRIX4 m_object;                 // applied to every vertex of the next fDraw
  KS_MATRIX4 m_world2D;
  KS_MATRIX4 m_view2D;
  KS_MATRIX4 m_projection2D;
  int m_particleCursor = 0;
  int m_batchVertexCount = 0;
  int m_batchIndexCount = 0;
  KC_CAMERA* m_camera = nullptr;       // not owned
  bool m_desktopResolution = false;
  bool m_fullScreen = false;
  bool m_windowed = true;
  int m_requestedW = 0;
  int m_requestedH = 0;
  int m_backBufferW = 0;
  int m_backBufferH = 0;
  int m_outputW = 0;
  int m_outputH = 0;
  int m_desktopOverrideW = 0;
  int m_desktopOverrideH = 0;
  KS_MATRIX4 m_stretch;
  // The transforms the device draws with (set as the device's own state).
  KS_MATRIX4 m_deviceWorld;
  KS_MATRIX4 m_deviceView;
  KS_MATRIX4 m_deviceProjection;
  // The open batch, written here and sent to the device when it is flushed.
  std::vector<KS_VERTEX3> m_batchVertices;
  std::vector<uint16_t> m_batchIndices;
  std::map<const KS_TEXTURE*, std::vector<uint8_t>> m_locks;
  KC_RENDER_DEVICE m_device;
};

}  // namespace KOR
