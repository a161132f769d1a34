#pragma once
// A hidden 1024 x 768 GL window with an initialised renderer, and helpers to
// read back what was drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KorImage.h"

namespace KOR::TEST {

// One pixel as 0xAARRGGBB from an A8R8G8B8 buffer of the given width.
inline uint32_t fPixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return static_cast<uint32_t>(pixels[at]) | static_cast<uint32_t>(pixels[at + 1]) << 8 |
         static_cast<uint32_t>(pixels[at + 2]) << 16 | static_cast<uint32_t>(pixels[at + 3]) << 24;
}

// Colour channels compared with a tolerance, alpha ignored (the back buffer
// need not keep it).
::testing::AssertionResult fSameRgb(uint32_t actual, uint32_t expected, int tolerance = 2);

// An image whose every pixel is given as 0xAARRGGBB, row by row.
IMAGE::KS_IMAGE fMakeImage(int width, int height, const std::vector<uint32_t>& argb);

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The back-buffer pixel at (x, y) (top-left origin) as 0xAARRGGBB.
  uint32_t fScreenPixel(int x, int y);
  // A texture of the given pixels.
  KS_TEXTURE* fTexture(int width, int height, const std::vector<uint32_t>& argb);

  void* m_window = nullptr;
  KC_RENDER* m_render = nullptr;
};

}  // namespace KOR::TEST
