/*
 * Helpers for the display tests: a fixture that opens a hidden 1024 x 768 window with a renderer
 * on it, plus back-buffer, texture, image and colour-comparison helpers. SetUp must succeed before
 * the fixture's helpers run, since they use m_render, and TearDown deletes the renderer before
 * destroying its window.
 */
#include "DisplayFixture.h"

#include <cstdio>
#include <cstdlib>

namespace KOR::TEST {

::testing::AssertionResult fSameRgb(uint32_t actual, uint32_t expected, int tolerance) {
  // Shifts 0, 8 and 16 take blue, green and red; alpha in the top byte is never compared.
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 255u);
    const int e = static_cast<int>((expected >> shift) & 255u);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "got 0x%08X, expected 0x%06X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

IMAGE::KS_IMAGE fMakeImage(int width, int height, const std::vector<uint32_t>& argb) {
  IMAGE::KS_IMAGE image;
  image.width = width;
  image.height = height;
  image.pixels.resize(argb.size() * 4);
  for (size_t i = 0; i < argb.size(); ++i)
    for (int b = 0; b < 4; ++b) image.pixels[i * 4 + static_cast<size_t>(b)] = static_cast<uint8_t>(argb[i] >> (8 * b));
  return image;
}

void DisplayTest::SetUp() {
  m_window = KC_RENDER_DEVICE::fCreateHiddenWindow(1024, 768);
  // An ASSERT here only leaves SetUp, so derived fixtures check HasFatalFailure before going on.
  ASSERT_NE(m_window, nullptr) << "no display: run under xvfb-run";
  m_render = new KC_RENDER();
  ASSERT_EQ(m_render->fInit(m_window, 0.1f, 0.0f), 1);
}

void DisplayTest::TearDown() {
  delete m_render;
  m_render = nullptr;
  KC_RENDER_DEVICE::fDestroyWindow(m_window);
  m_window = nullptr;
}

uint32_t DisplayTest::fScreenPixel(int x, int y) {
  std::vector<uint8_t> pixels;
  if (!m_render->fReadBackBuffer(x, y, 1, 1, pixels)) {
    ADD_FAILURE() << "back buffer read failed at " << x << ", " << y;
    // The failure is already recorded, and the 0 returned reads as black to fSameRgb.
    return 0;
  }
  return fPixelAt(pixels, 1, 0, 0);
}

KS_TEXTURE* DisplayTest::fTexture(int width, int height, const std::vector<uint32_t>& argb) {
  KS_TEXTURE* texture = m_render->fTextureCreate(width, height);
  // Pixels are written only if creation succeeded; argb must hold width times height entries.
  if (texture != nullptr) m_render->fTextureWriteData(texture, argb.data());
  return texture;
}

}  // namespace KOR::TEST
