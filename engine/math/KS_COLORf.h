/*
 * A four-float colour whose per-channel arithmetic may leave 0..1 freely; clamping happens only
 * when fToPacked turns it into bytes, which both the conversion operator and KS_COLOR use.
 */
#pragma once
#include <cstdint>

#include "math/KS_COLOR.h"

namespace KOR {

// Float colour, channels nominally in 0..1. Conversion to packed clamps each
// channel, so intermediate results outside the range are harmless.
struct KS_COLORf {
  float r;  // default 0
  float g;  // default 0
  float b;  // default 0
  float a;  // default 0

  // Zeroes every channel, unlike KS_COLOR's default constructor.
  KS_COLORf() : r(0.0f), g(0.0f), b(0.0f), a(0.0f) {}
  KS_COLORf(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  // Explicit: a packed word becomes a float colour only when written out.
  explicit KS_COLORf(uint32_t packed);

  uint32_t fToPacked() const;
  operator uint32_t() const { return fToPacked(); }

  KS_COLORf operator+(const KS_COLORf& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  KS_COLORf operator-(const KS_COLORf& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  KS_COLORf operator*(const KS_COLORf& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  KS_COLORf operator*(float v) const { return {r * v, g * v, b * v, a * v}; }
  // A zero divisor gives infinite or NaN channels; fToPacked clamps the infinities and turns NaN
  // into 0.
  KS_COLORf operator/(float v) const { return {r / v, g / v, b / v, a / v}; }
  // These scalar forms change alpha as well as the colour.
  KS_COLORf& operator+=(float v) { r += v; g += v; b += v; a += v; return *this; }
  KS_COLORf& operator-=(float v) { r -= v; g -= v; b -= v; a -= v; return *this; }
  KS_COLORf& operator*=(float v) { r *= v; g *= v; b *= v; a *= v; return *this; }

  // Exact float comparison; a NaN channel is never equal.
  bool operator==(const KS_COLORf& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const KS_COLORf& o) const { return !(*this == o); }
};

}  // namespace KOR
