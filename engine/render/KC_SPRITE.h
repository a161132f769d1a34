#pragma once
#include <array>
#include <cstdint>

#include "math/KETEC.h"
#include "render/KC_MESH.h"

namespace KOR {

// A textured quad of four vertices and six indices: the drawable almost
// everything on screen is. Its first corner stays at (0, 0) of its own
// pixels; the transform's hot spot places it. Frames pick sub-rectangles of
// an atlas, the size stretches the quad, and colours tint each corner
// (top-left, top-right, bottom-right, bottom-left).
class KC_SPRITE : public KC_MESH {
 public:
  // The texture is loaded through the current renderer (its default texture
  // when the file cannot be read). With a transform the sprite shares it;
  // without one it makes its own, with the hot spot at the texture's centre.
  KC_SPRITE(const char* fileName, KS_TRANSFORM3* transform = nullptr);
  KC_SPRITE(KS_TEXTURE* texture, KS_TRANSFORM3* transform = nullptr);
  // Same texture, a fresh full-texture quad and the same draw set; a copy of
  // an own transform (all fields, parent included) or the same shared one.
  KC_SPRITE(const KC_SPRITE& other);
  KC_SPRITE& operator=(const KC_SPRITE&) = delete;
  ~KC_SPRITE() = default;

  void fTexInit(KS_TEXTURE* texture);
  void fSetTexelCoord(float left, float top, float right, float bottom);
  // Frame `index` of a columns x rows grid, counted row by row.
  void fSetFrame(int columns, int rows, int index);
  void fSetFramePix(float left, float top, float right, float bottom);
  void fSetSize(float width, float height);
  float fGetWidth() const;
  float fGetHeight() const;
  // Texture coordinates that repeat the texture over the current size.
  void fTile();
  void fCalculateHotSpot(int kind, float dx = 0.0f, float dy = 0.0f);
  // From the texture size the sprite was made with, halves in whole pixels.
  void fCalculateHotSpotE(int kind, int dx = 0, int dy = 0);

  using KC_MESH::fSetColor;
  void fSetColor(KS_COLOR c0, KS_COLOR c1, KS_COLOR c2, KS_COLOR c3);
  uint32_t fGetColor(int index) const;
  void fMakeTransparent();
  void fSetBlendNormal();
  void fSetBlendMultiply();
  void fSetFilter(KETEC::FILTER_TYPE filter);

  // Draws with the whole parent chain applied; the flags have no effect.
  void fRenderInAbsolutePos(bool noPosition = false, bool noRotation = false, bool noScale = false);
  // One glyph of a bitmap font: position, texture rectangle and size, then
  // drawn at the absolute position.
  void CheatRender4Font(float x, float y, float left, float top, float right, float bottom, float width,
                        float height);
  // Writes the four corners' positions, texture coordinates and colours
  // (arrays of four, in vertex order), then draws with the transform.
  void CheatRender4Quad(const float* x, const float* y, const float* u, const float* v, const KS_COLOR* colours);

  int fGetTextureWidth() const { return m_width; }
  int fGetTextureHeight() const { return m_height; }
  bool fOwnsTransform() const { return m_ownTransform != nullptr && m_transform == m_ownTransform; }

 private:
  void fInitSprite(KS_TEXTURE* texture, KS_TRANSFORM3* transform);

  int m_width = 0;                          // default 0; texture width when made
  int m_height = 0;                         // default 0; texture height when made
  std::array<KS_VERTEX3, 4> m_vertices{};   // default: the full-texture quad; owned
};

}  // namespace KOR
