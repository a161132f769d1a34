// Decoding pictures: PNG and JPEG come out as rows of 32-bit pixels; other
// formats and headers that ask for more than a renderer takes are refused
// before anything is decoded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/KorImage.h"

namespace {

using KOR::IMAGE::KS_IMAGE;

KS_IMAGE fPicture(int width, int height) {
  KS_IMAGE image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0x80);
  return image;
}

// Writes a big-endian number over bytes at `at`.
void fPut(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value);
}

TEST(PictureDecode, PngAndJpegComeOutWhole) {
  std::vector<uint8_t> png, jpeg;
  ASSERT_TRUE(KOR::IMAGE::fEncodePng(fPicture(7, 3), png));
  ASSERT_TRUE(KOR::IMAGE::fEncodeJpeg(fPicture(9, 5), 90, jpeg));
  KS_IMAGE out;
  ASSERT_TRUE(KOR::IMAGE::fDecode(png.data(), png.size(), out));
  EXPECT_EQ(out.width, 7);
  EXPECT_EQ(out.height, 3);
  EXPECT_EQ(out.pixels.size(), 7u * 3u * 4u);
  ASSERT_TRUE(KOR::IMAGE::fDecode(jpeg.data(), jpeg.size(), out));
  EXPECT_EQ(out.width, 9);
  EXPECT_EQ(out.height, 5);
}

TEST(PictureDecode, OtherFormatsAndOversizedHeadersAreRefused) {
  std::vector<uint8_t> png, jpeg;
  ASSERT_TRUE(KOR::IMAGE::fEncodePng(fPicture(4, 4), png));
  ASSERT_TRUE(KOR::IMAGE::fEncodeJpeg(fPicture(4, 4), 90, jpeg));
  // A JPEG's size sits in its start-of-frame segment, after the tables.
  size_t frame = 2;
  while (frame + 9 <= jpeg.size() && !(jpeg[frame + 1] == 0xC0 || jpeg[frame + 1] == 0xC2))
    frame += 2 + (static_cast<size_t>(jpeg[frame + 2]) << 8 | jpeg[frame + 3]);
  ASSERT_LT(frame + 9, jpeg.size());

  std::vector<uint8_t> wide = png, tall = jpeg, zero = png;
  fPut(wide, 16, KOR::IMAGE::kMaxPictureSide + 1, 4);  // IHDR width
  fPut(tall, frame + 5, 60000, 2);                      // SOF height
  fPut(zero, 20, 0, 4);                                 // IHDR height
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\"/></svg>";
  const std::string bmp = std::string("BM") + std::string(60, '\0');
  const struct {
    const char* what;
    const void* bytes;
    size_t size;
  } cases[] = {
      {"width over the limit", wide.data(), wide.size()},
      {"height over the limit", tall.data(), tall.size()},
      {"zero height", zero.data(), zero.size()},
      {"a vector picture", svg.data(), svg.size()},
      {"a bitmap header", bmp.data(), bmp.size()},
      {"a PNG cut in its header", png.data(), 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KS_IMAGE out;
    out.width = 3;
    EXPECT_FALSE(KOR::IMAGE::fDecode(c.bytes, c.size, out));
    EXPECT_EQ(out.width, 0);
    EXPECT_TRUE(out.pixels.empty());
  }
}

}  // namespace
