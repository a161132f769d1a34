#pragma once
// Image files to and from the engine's 32-bit pixel layout.
//
// Pixels are A8R8G8B8 words as stored in memory on a little-endian machine:
// bytes B, G, R, A for each pixel, rows top first, rows packed (width x 4
// bytes). Textures, lock buffers and read-backs all use this layout.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace KOR::IMAGE {

struct KS_IMAGE {
  int width = 0;                 // default 0
  int height = 0;                // default 0
  std::vector<uint8_t> pixels;   // default empty; width x height x 4 bytes B,G,R,A
};

// The longest side a decoded picture may have (every renderer takes it; the
// game's largest pictures are the size of its window).
constexpr uint32_t kMaxPictureSide = 4096;

// Decodes PNG or JPEG bytes. False, with `out` emptied, for bytes that are
// not a readable PNG or JPEG, or whose header states a side over
// kMaxPictureSide (nothing is decoded then).
bool fDecode(const void* bytes, size_t size, KS_IMAGE& out);
bool fDecodeFile(const std::string& path, KS_IMAGE& out);

// PNG encoding with alpha, for tools that save what was drawn.
bool fEncodePng(const KS_IMAGE& image, std::vector<uint8_t>& out);
bool fSavePng(const KS_IMAGE& image, const std::string& path);
// JPEG encoding (no alpha), quality 0..100.
bool fEncodeJpeg(const KS_IMAGE& image, int quality, std::vector<uint8_t>& out);

// Reverses the order of the rows in place (bottom-up read-backs to top first).
void fFlipRows(uint8_t* pixels, int width, int height);

}  // namespace KOR::IMAGE
