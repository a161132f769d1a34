#include "render/KorImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace KOR::IMAGE {
namespace {

// On a little-endian machine SDL's packed ARGB8888 is exactly the bytes
// B, G, R, A, so one conversion lands every source format (palettes and
// colour keys included) in the engine's layout.
constexpr Uint32 kEngineFormat = SDL_PIXELFORMAT_ARGB8888;
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the pixel layout assumes a little-endian machine");

bool fFromSurface(SDL_Surface* decoded, KS_IMAGE& out) {
  out = KS_IMAGE{};
  if (decoded == nullptr) return false;
  // Decoders hand out RGBA byte order (ABGR8888) for most PNGs; go through it
  // first so every source is normalised the same way before the final swizzle.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(decoded);
  if (rgba == nullptr) return false;
  SDL_Surface* bgra = SDL_ConvertSurfaceFormat(rgba, kEngineFormat, 0);
  SDL_FreeSurface(rgba);
  if (bgra == nullptr) return false;
  bool ok = bgra->w > 0 && bgra->h > 0 && SDL_LockSurface(bgra) == 0;
  if (ok) {
    out.width = bgra->w;
    out.height = bgra->h;
    const size_t row = static_cast<size_t>(bgra->w) * 4;
    out.pixels.resize(row * static_cast<size_t>(bgra->h));
    const auto* src = static_cast<const uint8_t*>(bgra->pixels);
    for (int y = 0; y < bgra->h; ++y)
      std::memcpy(out.pixels.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(bgra->pitch) * static_cast<size_t>(y), row);
    SDL_UnlockSurface(bgra);
  }
  SDL_FreeSurface(bgra);
  return ok;
}

// A write-only SDL stream that appends to a byte vector.
struct KS_SINK {
  std::vector<uint8_t>* out;  // default none; not owned
  Sint64 pos;                 // default 0
};
KS_SINK* fSink(SDL_RWops* rw) { return static_cast<KS_SINK*>(rw->hidden.unknown.data1); }
Sint64 fVecSize(SDL_RWops* rw) { return static_cast<Sint64>(fSink(rw)->out->size()); }
Sint64 fVecSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  KS_SINK* sink = fSink(rw);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : (whence == RW_SEEK_CUR ? sink->pos : fVecSize(rw));
  if (base + offset < 0) return -1;
  sink->pos = base + offset;
  return sink->pos;
}
size_t fVecRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t fVecWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  KS_SINK* sink = fSink(rw);
  const size_t bytes = size * count;
  const size_t at = static_cast<size_t>(sink->pos);
  if (sink->out->size() < at + bytes) sink->out->resize(at + bytes);
  if (bytes > 0) std::memcpy(sink->out->data() + at, data, bytes);
  sink->pos += static_cast<Sint64>(bytes);
  return count;
}
int fVecClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

SDL_Surface* fWrap(const KS_IMAGE& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return nullptr;
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32,
                                            image.width * 4, kEngineFormat);
}

uint32_t fBigEndian(const uint8_t* at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | at[i];
  return value;
}

// The picture's size as its header states it, read before anything is
// decoded; false when the header is not there. PNG: the IHDR chunk. JPEG:
// the first start-of-frame segment (markers C0-CF but C4, C8 and CC).
bool fHeaderSize(const uint8_t* bytes, size_t size, uint32_t& width, uint32_t& height) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 24 && std::memcmp(bytes, kPng, 8) == 0) {
    if (std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
    width = fBigEndian(bytes + 16, 4);
    height = fBigEndian(bytes + 20, 4);
    return true;
  }
  if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
  for (size_t at = 2; at + 4 <= size;) {
    if (bytes[at] != 0xFF) return false;
    const uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const uint32_t length = fBigEndian(bytes + at + 2, 2);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (at + 9 > size || length < 7) return false;
      height = fBigEndian(bytes + at + 5, 2);
      width = fBigEndian(bytes + at + 7, 2);
      return true;
    }
    if (marker == 0xD9 || marker == 0xDA || length < 2) return false;  // no frame before the data
    at += 2 + length;
  }
  return false;
}

// Only the two formats the game's pictures come in are decoded, and only
// up to a size every renderer takes: the image library would otherwise run
// any of its decoders (vector pictures among them) on a damaged or foreign
// file, and a header may ask for gigabytes of pixels in a few bytes.
SDL_Surface* fLoadGamePicture(SDL_RWops* rw, const uint8_t* head, size_t headSize) {
  uint32_t width = 0, height = 0;
  SDL_Surface* decoded = nullptr;
  if (fHeaderSize(head, headSize, width, height) && width > 0 && height > 0 && width <= kMaxPictureSide &&
      height <= kMaxPictureSide) {
    if (IMG_isPNG(rw)) {
      decoded = IMG_LoadPNG_RW(rw);
    } else if (IMG_isJPG(rw)) {
      decoded = IMG_LoadJPG_RW(rw);
    }
  }
  SDL_RWclose(rw);
  return decoded;
}

}  // namespace

bool fDecode(const void* bytes, size_t size, KS_IMAGE& out) {
  out = KS_IMAGE{};
  if (bytes == nullptr || size == 0 || size > 0x7fffffff) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (rw == nullptr) return false;
  return fFromSurface(fLoadGamePicture(rw, static_cast<const uint8_t*>(bytes), size), out);
}

bool fDecodeFile(const std::string& path, KS_IMAGE& out) {
  out = KS_IMAGE{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  return fDecode(bytes.data(), bytes.size(), out);
}

// Runs an encoder that writes through an SDL stream into `out`.
template <typename ENCODE>
bool fEncodeInto(const KS_IMAGE& image, std::vector<uint8_t>& out, ENCODE encode) {
  out.clear();
  SDL_Surface* surface = fWrap(image);
  if (surface == nullptr) return false;
  KS_SINK sink{&out, 0};
  SDL_RWops* rw = SDL_AllocRW();
  bool ok = false;
  if (rw != nullptr) {
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = fVecSize;
    rw->seek = fVecSeek;
    rw->read = fVecRead;
    rw->write = fVecWrite;
    rw->close = fVecClose;
    rw->hidden.unknown.data1 = &sink;
    ok = encode(surface, rw);  // the encoder closes the stream
  }
  SDL_FreeSurface(surface);
  if (!ok) out.clear();
  return ok;
}

bool fEncodePng(const KS_IMAGE& image, std::vector<uint8_t>& out) {
  return fEncodeInto(image, out, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1) == 0; });
}

bool fEncodeJpeg(const KS_IMAGE& image, int quality, std::vector<uint8_t>& out) {
  return fEncodeInto(image, out,
                     [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality) == 0; });
}

bool fSavePng(const KS_IMAGE& image, const std::string& path) {
  SDL_Surface* surface = fWrap(image);
  if (surface == nullptr) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

void fFlipRows(uint8_t* pixels, int width, int height) {
  if (pixels == nullptr || width <= 0 || height <= 1) return;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    uint8_t* a = pixels + row * static_cast<size_t>(top);
    uint8_t* b = pixels + row * static_cast<size_t>(bottom);
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

}  // namespace KOR::IMAGE
