/*
 * Builds a textured quad on top of KC_MESH. fTexInit places four corners at the texture's pixel
 * size with full-texture coordinates, and hands them to m_raster together with the six shared
 * indices. The other setters reshape that quad in place: texture coordinates for frames and
 * tiling, corner positions for size, per-corner colours, and draw-set flags for blending and
 * filtering. The hot-spot functions write into the transform, which is either shared from the
 * caller or made by fMakeOwnTransform. Drawing goes through KC_MESH's fDraw or fRender; the
 * absolute variant first sets the renderer's local transform.
 */
#include "render/KC_SPRITE.h"

#include <cmath>

#include "render/KC_RENDER.h"

namespace KOR {

namespace {
// Two triangles over the quad's corners, shared by every sprite.
uint16_t s_quadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

// With no current renderer the texture is null, and the quad has zero size.
KC_SPRITE::KC_SPRITE(const char* fileName, KS_TRANSFORM3* transform) {
  KS_TEXTURE* texture = KC_RENDER::_context != nullptr ? KC_RENDER::_context->fTextureLoad(fileName) : nullptr;
  fInitSprite(texture, transform);
}

KC_SPRITE::KC_SPRITE(KS_TEXTURE* texture, KS_TRANSFORM3* transform) { fInitSprite(texture, transform); }

// The base is default-constructed rather than copied, and fTexInit rebuilds a full-texture quad,
// so the source's frame, size and colours are not carried over.
KC_SPRITE::KC_SPRITE(const KC_SPRITE& other) : KC_MESH() {
  fTexInit(other.m_texture);
  m_drawSet = other.m_drawSet;
  // An own transform is copied, so moving the copy leaves the original in place. A shared
  // transform stays shared.
  if (other.fOwnsTransform()) {
    m_transform = fMakeOwnTransform();
    *m_transform = *other.m_transform;
  } else {
    m_transform = other.m_transform;
  }
}

void KC_SPRITE::fInitSprite(KS_TEXTURE* texture, KS_TRANSFORM3* transform) {
  fTexInit(texture);
  m_drawSet.blend = 1;
  m_drawSet.filter = KETEC::FILTER_ANISOTROPIC;
  m_drawSet.primitive = KS_DRAWSET::PRIM_TRIANGLES;
  m_drawSet.textured = 1;
  if (transform != nullptr) {
    m_transform = transform;
  } else {
    // Only an own transform gets the centred hot spot; a shared one keeps its hot spot. A 64 x 32
    // texture puts it at (32, 16).
    m_transform = fMakeOwnTransform();
    m_transform->fSetHot(static_cast<float>(m_width) / 2.0f, static_cast<float>(m_height) / 2.0f, 0.0f);
  }
}

void KC_SPRITE::fTexInit(KS_TEXTURE* texture) {
  m_texture = texture;
  // A null texture gives width and height 0, so all four corners sit at the origin.
  m_width = texture != nullptr ? texture->fGetWidth() : 0;
  m_height = texture != nullptr ? texture->fGetHeight() : 0;
  const float w = static_cast<float>(m_width);
  const float h = static_cast<float>(m_height);
  m_vertices = {};
  // Corners run top-left, top-right, bottom-right, bottom-left. The shared indices 0,1,2 and 0,2,3
  // split the quad along the 0-2 diagonal.
  m_vertices[0].fSetPos(0.0f, 0.0f, 0.0f);
  m_vertices[1].fSetPos(w, 0.0f, 0.0f);
  m_vertices[2].fSetPos(w, h, 0.0f);
  m_vertices[3].fSetPos(0.0f, h, 0.0f);
  m_vertices[0].fSetTexels(0.0f, 0.0f);
  m_vertices[1].fSetTexels(1.0f, 0.0f);
  m_vertices[2].fSetTexels(1.0f, 1.0f);
  m_vertices[3].fSetTexels(0.0f, 1.0f);
  // Opaque white, so the texture's colours show untinted.
  for (auto& vertex : m_vertices) vertex.fSetColor(0xFFFFFFFFu);
  m_raster.fSetData(m_vertices.data(), 4);
  m_raster.fSetIndexes(s_quadIndices, 6);
}

void KC_SPRITE::fSetTexelCoord(float left, float top, float right, float bottom) {
  // u and v are shared along each edge: left and right for the columns, top and bottom for the
  // rows.
  m_vertices[0].u = m_vertices[3].u = left;
  m_vertices[1].u = m_vertices[2].u = right;
  m_vertices[0].v = m_vertices[1].v = top;
  m_vertices[2].v = m_vertices[3].v = bottom;
}

void KC_SPRITE::fSetFrame(int columns, int rows, int index) {
  // An empty grid leaves the coordinates unchanged.
  if (columns <= 0 || rows <= 0) return;
  const float c = static_cast<float>(columns);
  const float r = static_cast<float>(rows);
  // Example: 4 columns, 2 rows and index 5 give column 1, row 1, so left 0.25, top 0.5, right 0.5
  // and bottom 1.0.
  const float left = static_cast<float>(index % columns) / c;
  const float top = static_cast<float>(index / columns) / r;
  fSetTexelCoord(left, top, left + 1.0f / c, top + 1.0f / r);
}

void KC_SPRITE::fSetFramePix(float left, float top, float right, float bottom) {
  if (m_texture == nullptr || m_texture->fGetWidth() <= 0 || m_texture->fGetHeight() <= 0) return;
  const float w = static_cast<float>(m_texture->fGetWidth());
  const float h = static_cast<float>(m_texture->fGetHeight());
  // Pixel edges become fractions of the texture size; on a 256-wide texture, left 64 maps to 0.25.
  fSetTexelCoord(left / w, top / h, right / w, bottom / h);
}

void KC_SPRITE::fSetSize(float width, float height) {
  // Corner 0 stays put and the other three move, so the quad grows right and down from it.
  m_vertices[1].pos.x = m_vertices[2].pos.x = m_vertices[0].pos.x + width;
  m_vertices[2].pos.y = m_vertices[3].pos.y = m_vertices[0].pos.y + height;
}

// Width and height come from the corners, so they follow fSetSize rather than the texture size.
float KC_SPRITE::fGetWidth() const { return m_vertices[1].pos.x - m_vertices[0].pos.x; }

float KC_SPRITE::fGetHeight() const { return m_vertices[2].pos.y - m_vertices[0].pos.y; }

void KC_SPRITE::fTile() {
  if (m_texture == nullptr || m_texture->fGetWidth() <= 0 || m_texture->fGetHeight() <= 0) return;
  // The whole-pixel size is measured in texture lengths: a 300 x 100 quad on a 64 x 64 texture
  // gives right 4.6875 and bottom 1.5625.
  const float right = std::trunc(fGetWidth()) / static_cast<float>(m_texture->fGetWidth());
  const float bottom = std::trunc(fGetHeight()) / static_cast<float>(m_texture->fGetHeight());
  fSetTexelCoord(0.0f, 0.0f, right, bottom);
}

void KC_SPRITE::fCalculateHotSpot(int kind, float dx, float dy) {
  if (m_transform == nullptr) return;
  // Uses the quad's current size, so it follows fSetSize.
  const float w = m_vertices[1].pos.x - m_vertices[0].pos.x;
  const float h = m_vertices[3].pos.y - m_vertices[0].pos.y;
  float x = 0.0f;
  float y = 0.0f;
  switch (kind) {
    case KETEC::HOT_CENTER: x = w / 2.0f; y = h / 2.0f; break;
    case KETEC::HOT_TOP_LEFT: break;
    case KETEC::HOT_TOP_RIGHT: x = w; break;
    case KETEC::HOT_BOTTOM_LEFT: y = h; break;
    case KETEC::HOT_BOTTOM_RIGHT: x = w; y = h; break;
    case KETEC::HOT_TOP_CENTER: x = w / 2.0f; break;
    case KETEC::HOT_BOTTOM_CENTER: x = w / 2.0f; y = h; break;
    case KETEC::HOT_LEFT_CENTER: y = h / 2.0f; break;
    case KETEC::HOT_RIGHT_CENTER: x = w; y = h / 2.0f; break;
    // An unknown kind leaves the hot spot as it was.
    default: return;
  }
  // dx and dy shift the chosen point; on a 100 x 40 quad, HOT_BOTTOM_CENTER with dx 5 gives (55,
  // 40).
  m_transform->hot.x = dx + x;
  m_transform->hot.y = dy + y;
}

void KC_SPRITE::fCalculateHotSpotE(int kind, int dx, int dy) {
  if (m_transform == nullptr) return;
  // Uses the texture size stored by fTexInit and ignores fSetSize. Integer halving drops the odd
  // pixel, so a 33-wide texture centres at 16.
  const int w = m_width;
  const int h = m_height;
  int x = 0;
  int y = 0;
  switch (kind) {
    case KETEC::HOT_CENTER: x = w / 2; y = h / 2; break;
    case KETEC::HOT_TOP_LEFT: break;
    case KETEC::HOT_TOP_RIGHT: x = w; break;
    case KETEC::HOT_BOTTOM_LEFT: y = h; break;
    case KETEC::HOT_BOTTOM_RIGHT: x = w; y = h; break;
    case KETEC::HOT_TOP_CENTER: x = w / 2; break;
    case KETEC::HOT_BOTTOM_CENTER: x = w / 2; y = h; break;
    case KETEC::HOT_LEFT_CENTER: y = h / 2; break;
    case KETEC::HOT_RIGHT_CENTER: x = w; y = h / 2; break;
    default: return;
  }
  m_transform->hot.x = static_cast<float>(dx + x);
  m_transform->hot.y = static_cast<float>(dy + y);
}

void KC_SPRITE::fSetColor(KS_COLOR c0, KS_COLOR c1, KS_COLOR c2, KS_COLOR c3) {
  m_vertices[0].color = c0;
  m_vertices[1].color = c1;
  m_vertices[2].color = c2;
  m_vertices[3].color = c3;
}

uint32_t KC_SPRITE::fGetColor(int index) const {
  // Indexes outside 0 to 3 give 0.
  if (index < 0 || index > 3) return 0;
  return m_vertices[static_cast<size_t>(index)].color;
}

// Sets white with zero alpha on every corner, through KC_MESH's single-colour fSetColor.
void KC_SPRITE::fMakeTransparent() { fSetColor(KS_COLOR(0x00FFFFFFu)); }

void KC_SPRITE::fSetBlendNormal() { m_drawSet.additive = 0; }

// Sets only the draw set's additive flag, which fSetBlendNormal clears.
void KC_SPRITE::fSetBlendMultiply() { m_drawSet.additive = 1; }

// Only the low four bits are kept, so values wrap into 0 to 15.
void KC_SPRITE::fSetFilter(KETEC::FILTER_TYPE filter) { m_drawSet.filter = static_cast<uint32_t>(filter) & 15u; }

void KC_SPRITE::fRenderInAbsolutePos(bool, bool, bool) {
  // Without a renderer nothing is drawn.
  if (KC_RENDER::_context == nullptr) return;
  if (m_transform != nullptr) {
    // The three flags are not passed on, so the whole chain is always applied.
    const KS_TRANSFORM3 absolute = m_transform->fGetAbsoluteTransform(false, false, false);
    KC_RENDER::_context->fSetLocalTransform(&absolute);
  }
  // With no transform, the renderer's current local transform is left as it is.
  fDraw();
}

void KC_SPRITE::CheatRender4Font(float x, float y, float left, float top, float right, float bottom, float width,
                                 float height) {
  if (m_transform != nullptr) {
    m_transform->pos.x = x;
    m_transform->pos.y = y;
  }
  // The texture rectangle is set before the size, and the draw then uses the position just set.
  fSetTexelCoord(left, top, right, bottom);
  fSetSize(width, height);
  fRenderInAbsolutePos();
}

void KC_SPRITE::CheatRender4Quad(const float* x, const float* y, const float* u, const float* v,
                                 const KS_COLOR* colours) {
  if (x == nullptr || y == nullptr || u == nullptr || v == nullptr || colours == nullptr) return;
  for (size_t i = 0; i < 4; ++i) {
    // All four corners are overwritten, so the quad is no longer anchored at (0, 0). A later
    // fSetSize works from the new corner 0.
    m_vertices[i].pos.x = x[i];
    m_vertices[i].pos.y = y[i];
    m_vertices[i].fSetTexels(u[i], v[i]);
    m_vertices[i].color = colours[i];
  }
  // Draws through fRender and does not set an absolute local transform here.
  fRender();
}

}  // namespace KOR
