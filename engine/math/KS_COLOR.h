#pragma once
#include <cstdint>

namespace KOR {

struct KS_COLORf;

// Packed 0xAARRGGBB colour. The bytes are stored blue, green, red, alpha so
// that the record read as a little-endian word is the packed value, which is
// also the memory layout of the renderer's textures.
// Arithmetic works per channel in 8 bits and wraps around (no saturation).
struct KS_COLOR {
  uint8_t b;  // default unset (0 when value-initialised)
  uint8_t g;  // default unset
  uint8_t r;  // default unset
  uint8_t a;  // default unset

  KS_COLOR() = default;
  KS_COLOR(uint32_t packed) { *this = packed; }
  KS_COLOR(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue)
      : b(blue), g(green), r(red), a(alpha) {}
  // Clamped conversion from a float colour (see KS_COLORf::fToPacked).
  KS_COLOR(const KS_COLORf& colour);
  KS_COLOR& operator=(const KS_COLORf& colour);

  KS_COLOR& operator=(uint32_t packed) {
    b = static_cast<uint8_t>(packed);
    g = static_cast<uint8_t>(packed >> 8);
    r = static_cast<uint8_t>(packed >> 16);
    a = static_cast<uint8_t>(packed >> 24);
    return *this;
  }

  operator uint32_t() const {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 |
           static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
  }

  KS_COLOR operator+(const KS_COLOR& o) const {
    return {static_cast<uint8_t>(a + o.a), static_cast<uint8_t>(r + o.r),
            static_cast<uint8_t>(g + o.g), static_cast<uint8_t>(b + o.b)};
  }
  KS_COLOR operator-(const KS_COLOR& o) const {
    return {static_cast<uint8_t>(a - o.a), static_cast<uint8_t>(r - o.r),
            static_cast<uint8_t>(g - o.g), static_cast<uint8_t>(b - o.b)};
  }
  // The factor is a byte; an int parameter only keeps `colour * 2` from being
  // ambiguous with the packed-value conversion.
  KS_COLOR operator*(int factor) const {
    const uint8_t f = static_cast<uint8_t>(factor);
    return {static_cast<uint8_t>(a * f), static_cast<uint8_t>(r * f),
            static_cast<uint8_t>(g * f), static_cast<uint8_t>(b * f)};
  }
  // Dividing by a zero byte leaves the colour unchanged instead of trapping.
  KS_COLOR operator/(int divisor) const {
    const uint8_t d = static_cast<uint8_t>(divisor);
    if (d == 0) return *this;
    return {static_cast<uint8_t>(a / d), static_cast<uint8_t>(r / d),
            static_cast<uint8_t>(g / d), static_cast<uint8_t>(b / d)};
  }
};

static_assert(sizeof(KS_COLOR) == 4, "KS_COLOR must stay one 32-bit word");

}  // namespace KOR
