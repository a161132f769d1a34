/*
 * Converts between float colours and packed 0xAARRGGBB words, clamping and rounding each channel
 * to a byte.
 */
#include "math/KS_COLORf.h"

namespace KOR {

namespace {

constexpr float kByteToUnit = 0.003921569f;  // 1/255

uint32_t toByte(float v) {
  if (v >= 1.0f) return 255u;
  if (v <= 0.0f) return 0u;
  // Rounds to nearest: 0.5 gives 127.5 + 0.5, stored as 128.
  return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

}  // namespace

// Each byte is scaled by about 1/255, so 0xFF becomes about 1.0; alpha comes from the top byte.
KS_COLORf::KS_COLORf(uint32_t packed)
    : r(static_cast<float>((packed >> 16) & 255u) * kByteToUnit),
      g(static_cast<float>((packed >> 8) & 255u) * kByteToUnit),
      b(static_cast<float>(packed & 255u) * kByteToUnit),
      a(static_cast<float>(packed >> 24) * kByteToUnit) {}

uint32_t KS_COLORf::fToPacked() const {
  // NaN fails both comparisons in toByte; treat it as an empty channel.
  auto channel = [](float v) { return v == v ? toByte(v) : 0u; };
  return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

KS_COLOR::KS_COLOR(const KS_COLORf& colour) { *this = colour.fToPacked(); }

KS_COLOR& KS_COLOR::operator=(const KS_COLORf& colour) { return *this = colour.fToPacked(); }

}  // namespace KOR
