#pragma once
#include <cstdint>

#include "math/KS_COLOR.h"
#include "math/KS_DRAWSET.h"
#include "math/KS_RASTER.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VECTOR2.h"
#include "render/KS_TEXTURE.h"

namespace KOR {

// A drawable made of a vertex list, an index list, one texture, one draw set
// and a transform; it draws through the renderer's batching path.
// The transform is null, shared (not owned) or made by the mesh itself; a
// transform the mesh made is freed with the mesh even while another one is
// swapped in, so swapping never leaks it and never frees a shared one.
class KC_MESH {
 public:
  KC_MESH();
  // Uses the given arrays as they are (not owned).
  KC_MESH(KS_VERTEX3* vertices, int count, KS_TEXTURE* texture, KS_TRANSFORM3* transform, uint16_t* indices,
          int indexCount);
  // Makes `count` default vertices of its own; the indices are used as passed.
  KC_MESH(int count, KS_TEXTURE* texture, KS_TRANSFORM3* transform, uint16_t* indices, int indexCount);
  ~KC_MESH();
  KC_MESH(const KC_MESH&) = delete;
  KC_MESH& operator=(const KC_MESH&) = delete;

  // The raster with the texture and draw set, under the renderer's current
  // object matrix.
  void fDraw();
  // The same after making the transform the renderer's object matrix.
  void fRender();
  // Draws once at (x, y) with the angle and scale, then puts back position
  // (z 0), rotation and scale (z 1).
  void fRender(float x, float y, float angle, float sx, float sy);
  void fRender(KS_VECTOR2 pos, float angle, float sx, float sy);

  // Setting the position of a mesh without a transform is a programming
  // error and stops the program.
  void fSetPos(float x, float y, float z);
  void fSetPos(KS_VECTOR2 pos);
  KS_VECTOR2 fGetPos() const;
  void fSetRotation(float angle);
  // A y of exactly 0 means y = x.
  void fSetScale(float x, float y, float z);

  void fSetColor(KS_COLOR colour);
  void fSetColor(const KS_COLOR* colour);
  void fSetColor(uint32_t packed, int index);

  void fSetTexture(KS_TEXTURE* texture) { m_texture = texture; }
  KS_TEXTURE* fGetTexture() const { return m_texture; }
  KS_TRANSFORM3* fGetTransform() const { return m_transform; }
  // A null transform is ignored; otherwise the mesh uses it (not owned).
  void fSetTransform(KS_TRANSFORM3* transform);
  // Makes a transform when there is none, then copies flag, hot, rotation,
  // scale and position (the parent stays).
  void fCopyTransform(const KS_TRANSFORM3* transform);
  // Replaces the transform pointer (null allowed) and returns the previous one.
  KS_TRANSFORM3* fSetAlienTransform(KS_TRANSFORM3* transform);

  KS_RASTER& fGetRaster() { return m_raster; }
  const KS_RASTER& fGetRaster() const { return m_raster; }
  KS_DRAWSET& fGetDrawSet() { return m_drawSet; }
  const KS_DRAWSET& fGetDrawSet() const { return m_drawSet; }

 protected:
  KS_TRANSFORM3* fMakeOwnTransform();

  KS_RASTER m_raster;                     // default empty
  KS_TEXTURE* m_texture = nullptr;        // default null; not owned
  KS_DRAWSET m_drawSet;                   // default 0
  KS_TRANSFORM3* m_transform = nullptr;   // default null; shared or m_ownTransform
  KS_TRANSFORM3* m_ownTransform = nullptr;  // default null; the one the mesh made, owned
};

}  // namespace KOR
