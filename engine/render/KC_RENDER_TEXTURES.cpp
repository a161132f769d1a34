// KC_RENDER: textures, render targets and read-back.
#include <cmath>
#include <cstring>
#include <string>

#include "core/KorConstants.h"
#include "core/KorLog.h"
#include "platform/Platform.h"
#include "render/KC_RENDER.h"
#include "render/KorImage.h"

namespace KOR {

namespace {
// Creates, loads, releases and reads back the renderer's textures and render targets. Textures are
// registered in m_textures by their device name, and targets in m_targets by an id from
// m_nextTargetId; the release and byte-count functions act only on records found there. When
// decoding or creation fails, loading falls back to m_defaultTexture. TextureLock copies a
// texture's pixels into a buffer kept in m_locks, and TextureUnlock writes that buffer back; the
// read-back functions call Render() first so pending draws reach the pixels they read. fPixelBytes
// counts 4 bytes per pixel, so a 256 x 128 texture is 131072 bytes.
size_t fPixelBytes(const KS_TEXTURE* texture) {
  return static_cast<size_t>(texture->size.x) * static_cast<size_t>(texture->size.y) * 4;
}
}  // namespace

// --- textures ---------------------------------------------------------------------

KS_TEXTURE* KC_RENDER::fTextureFromImage(const void* pixels, int width, int height) {
  // The device reports failure as name 0, so 0 is never a key in m_textures. fTextureCreate
  // reaches here with null pixels, which are passed to the device unchanged.
  const uint32_t name = m_device.fTextureCreate(width, height, pixels);
  if (name == 0) return nullptr;
  auto* texture = new KS_TEXTURE(name, width, height);
  // From here the record belongs to the renderer, and fTextureRelease deletes it.
  m_textures[name] = texture;
  return texture;
}

KS_TEXTURE* KC_RENDER::fTextureCreate(int width, int height) { return fTextureFromImage(nullptr, width, height); }

KS_TEXTURE* KC_RENDER::fTextureLoad(const char* fileName) {
  IMAGE::KS_IMAGE image;
  KS_TEXTURE* texture = nullptr;
  // A null name or an undecodable file skips creation and falls through to the default texture
  // below.
  if (fileName != nullptr && IMAGE::fDecodeFile(fileName, image))
    texture = fTextureFromImage(image.pixels.data(), image.width, image.height);
  if (texture != nullptr) return texture;
  if (m_defaultTexture != nullptr) {
    fLog(std::string("Textue not load ") + (fileName != nullptr ? fileName : ""));
    return m_defaultTexture;
  }
  // With no default texture there is nothing to return, so callers must handle null.
  PLATFORM::fMessageBox("defaultTexture not exist!!!", "error");
  return nullptr;
}

KS_TEXTURE* KC_RENDER::fTextureLoadMemory(const void* address, size_t size, const char* name) {
  IMAGE::KS_IMAGE image;
  KS_TEXTURE* texture = nullptr;
  if (IMAGE::fDecode(address, size, image))
    texture = fTextureFromImage(image.pixels.data(), image.width, image.height);
  if (texture != nullptr) return texture;
  // Unlike file loading, a failed load from memory always shows a message box, even when the
  // default texture is then returned.
  PLATFORM::fMessageBox("Texture load from memory failed", name != nullptr ? name : "");
  if (m_defaultTexture != nullptr) return m_defaultTexture;
  PLATFORM::fMessageBox("defaultTexture not exist!!!", "error");
  return nullptr;
}

size_t KC_RENDER::fLiveTextureBytes() const {
  size_t bytes = 0;
  for (const auto& entry : m_textures) bytes += fPixelBytes(entry.second);
  for (const auto& entry : m_targets)
    bytes += static_cast<size_t>(entry.second->width) * static_cast<size_t>(entry.second->height) * 8;
  return bytes;
}

void KC_RENDER::fTextureRelease(KS_TEXTURE* texture) {
  // Every failed load returns the default texture, so it is never released here.
  if (texture == nullptr || texture == m_defaultTexture) return;
  auto found = m_textures.find(texture->texture);
  // Records this renderer did not make (such as one laid over a render
  // target) are not its to delete.
  if (found == m_textures.end() || found->second != texture) return;
  if (m_currentTexture == texture) {
    // The open batch still samples it: draw that first, and forget the
    // binding so a later record at the same address is not mistaken for it.
    Render();
    fBindStageTexture(nullptr);
  }
  // Any open lock is dropped, and its buffer with it.
  m_locks.erase(texture);
  m_device.fTextureDelete(texture->texture);
  m_textures.erase(found);
  *texture = KS_TEXTURE();
  delete texture;
}

void* KC_RENDER::TextureLock(KS_TEXTURE* texture) {
  // A texture can hold at most one lock. A second lock before TextureUnlock fails, and so does an
  // empty size.
  if (texture == nullptr || texture->size.x <= 0 || texture->size.y <= 0 || m_locks.count(texture) != 0) {
    fLog("KC_RENDER::fTextureLock ERROR");
    return nullptr;
  }
  std::vector<uint8_t> pixels(fPixelBytes(texture));
  if (!m_device.fTextureRead(texture->texture, texture->size.x, texture->size.y, pixels.data())) {
    fLog("KC_RENDER::fTextureLock ERROR");
    return nullptr;
  }
  // The returned pointer addresses the vector stored in m_locks. It stays valid until
  // TextureUnlock or fTextureRelease erases that entry.
  auto& lock = m_locks[texture];
  lock = std::move(pixels);
  return lock.data();
}

bool KC_RENDER::TextureUnlock(KS_TEXTURE* texture) {
  auto found = m_locks.find(texture);
  if (found == m_locks.end()) return false;
  // Edits made through the lock pointer reach the device only here. The lock is dropped even when
  // the write fails.
  const bool ok = m_device.fTextureWrite(texture->texture, texture->size.x, texture->size.y, found->second.data());
  m_locks.erase(found);
  return ok;
}

void KC_RENDER::fTextureWriteData(KS_TEXTURE* texture, const void* bytes) {
  if (texture == nullptr || bytes == nullptr) return;
  // bytes must hold width x height x 4 bytes, the same count fPixelBytes gives.
  m_device.fTextureWrite(texture->texture, texture->size.x, texture->size.y, bytes);
}

// --- render targets ------------------------------------------------------------------

KS_RENDER_TARGET* KC_RENDER::fTargetCreate(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  uint32_t texture = 0;
  uint32_t framebuffer = 0;
  uint32_t depthStencil = 0;
  if (!m_device.fTargetCreate(width, height, texture, framebuffer, depthStencil)) return nullptr;
  auto* target = new KS_RENDER_TARGET();
  target->width = width;
  target->height = height;
  target->texture = texture;
  target->surface = framebuffer;
  target->depthStencil = depthStencil;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // d is the distance from which half the target's height subtends the angle sfPI8. The eye at
  // (w/2, -h/2, -d) looks along +z at the target's centre on the z = 0 plane.
  const float d = (h / 2.0f) / std::tan(sfPI8);
  // When m_far is 0, the far plane defaults to 2d, twice the eye's distance to the z = 0 plane.
  target->projection = KS_MATRIX4::fPerspectiveFovLH(sfPI4, w / h, m_near, m_far != 0.0f ? m_far : 2.0f * d);
  target->view = KS_MATRIX4::fLookAtLH(KS_VECTOR3(w / 2.0f, -h / 2.0f, -d), KS_VECTOR3(w / 2.0f, -h / 2.0f, 0.0f),
                                       KS_VECTOR3(0.0f, 1.0f, 0.0f));
  // Ids come from an increasing counter, so the next create does not hand out a freed target's id.
  target->id = m_nextTargetId++;
  m_targets[target->id] = target;
  return target;
}

void KC_RENDER::fTargetRelease(KS_RENDER_TARGET* target) {
  if (target == nullptr) return;
  auto found = m_targets.find(target->id);
  if (found == m_targets.end() || found->second != target) return;
  // A target still open for drawing is ended before its device objects are deleted.
  if (m_openTarget == target) fEndTarget();
  m_device.fTargetDelete(target->texture, target->surface, target->depthStencil);
  m_targets.erase(found);
  delete target;
}

// --- read-back -----------------------------------------------------------------------

bool KC_RENDER::fReadTexture(const KS_TEXTURE* texture, std::vector<uint8_t>& out) {
  out.clear();
  if (texture == nullptr || texture->size.x <= 0 || texture->size.y <= 0) return false;
  // Flushes the open batch so that draws into this texture are included in the pixels read.
  Render();
  out.resize(fPixelBytes(texture));
  if (!m_device.fTextureRead(texture->texture, texture->size.x, texture->size.y, out.data())) {
    // On failure out is left empty, never partly filled.
    out.clear();
    return false;
  }
  return true;
}

bool KC_RENDER::fReadTarget(const KS_RENDER_TARGET* target, std::vector<uint8_t>& out) {
  out.clear();
  if (target == nullptr) return false;
  // A stack record that wraps the target's colour texture. It is never entered in m_textures, so
  // fTextureRelease would refuse it.
  const KS_TEXTURE view(target->texture, target->width, target->height);
  return fReadTexture(&view, out);
}

bool KC_RENDER::fReadBackBuffer(int x, int y, int width, int height, std::vector<uint8_t>& out) {
  // Flushes pending draws before the back buffer is read.
  Render();
  return m_device.fReadBackBuffer(x, y, width, height, out);
}

}  // namespace KOR
