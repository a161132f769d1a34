/*
 * Collects free helper functions in three groups: string conversions between byte and 16-bit
 * strings and hex parsing; interpolation, Bezier curves, clamping, decay and random points; and a
 * colour built from hex text. The transform overloads read the twelve components of each transform
 * into flat arrays in one fixed order, apply the scalar formula to each, and write them back.
 * Bezier curves of any length share the Bernstein stepper, which builds each weight from the
 * previous one. The random-point helpers draw from the engine's global generator when it exists.
 */
#include "text/KOR_TOOLS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>

#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"

// Sections: STRINGS, MATH (lerp, Bezier, misc, random points), COLORS.

namespace KOR::TOOLS::STRINGS {

namespace {

// The stream output is ASCII, so widening unit by unit is exact.
std::u16string widen(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

// Returns -1 for any character that is not a hex digit, and callers treat that as the end of the
// number.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Uses the default format of six significant digits: 0.1f gives "0.1", and 1234567.0f gives
// "1.23457e+06". On a stream failure it logs and returns whatever was written before the failure.
std::u16string fNumberToWString(float value) {
  std::ostringstream out;
  try {
    // The classic locale keeps '.' as the decimal point whatever the user's.
    out.imbue(std::locale::classic());
    out.exceptions(std::ios::badbit | std::ios::failbit);
    out << value;
  } catch (const std::exception&) {
    fLog("Exception in fNumberToWString");
  }
  return widen(out.str());
}

// Lowercase and without a "0x" prefix, so 255 gives "ff".
std::u16string fHexToWString(unsigned long value) {
  std::ostringstream out;
  try {
    out.imbue(std::locale::classic());
    out.exceptions(std::ios::badbit | std::ios::failbit);
    out << std::hex << std::nouppercase << value;
  } catch (const std::exception&) {
    fLog("Exception in fHexToWString");
  }
  return widen(out.str());
}

uint32_t fStringToHex(const std::string& text) {
  // Reads like a base-16 strtoul: whitespace, then an optional sign, then an optional "0x", then
  // digits up to the first non-hex character. " 0x1F" gives 31, "0xg" gives 0 (the 0 is read and
  // 'x' stops it), and empty text gives 0.
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // "0x" counts as a prefix only when a hex digit follows; otherwise the
  // reading stops after the 0.
  if (i + 2 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      hexDigit(text[i + 2]) >= 0) {
    i += 2;
  }
  uint64_t value = 0;
  bool saturated = false;
  for (; i < n && hexDigit(text[i]) >= 0; ++i) {
    value = value * 16 + static_cast<uint64_t>(hexDigit(text[i]));
    // Capping the value after each digit keeps the 64-bit accumulator from overflowing however
    // many digits follow. Any overflow returns 0xFFFFFFFF, even with a minus sign.
    if (value > 0xFFFFFFFFull) {
      saturated = true;
      value = 0xFFFFFFFFull;
    }
  }
  if (saturated) return 0xFFFFFFFFu;
  const uint32_t result = static_cast<uint32_t>(value);
  // A minus sign negates modulo 2^32, so "-10" gives 0xFFFFFFF0.
  return negative ? 0u - result : result;
}

// Sign-extends each byte, so 0xE9 becomes 0xFFE9 and not U+00E9. fWStringToString keeps only the
// low byte, which brings every byte back unchanged.
std::u16string fStringToWString(const std::string& text) {
  std::u16string result;
  result.reserve(text.size());
  for (char c : text) {
    result.push_back(static_cast<char16_t>(static_cast<int16_t>(static_cast<int8_t>(c))));
  }
  return result;
}

// Keeps the low 8 bits of each unit, so U+0141 becomes 0x41, 'A'.
std::string fWStringToString(const std::u16string& text) {
  std::string result;
  result.reserve(text.size());
  for (char16_t c : text) result.push_back(static_cast<char>(c & 0xFF));
  return result;
}

// Counts only ' ' characters; tabs and other whitespace are not counted.
int fGetSpaseCount(const std::string& text) {
  int count = 0;
  for (char c : text) count += c == ' ' ? 1 : 0;
  return count;
}

void fReplaceSlash(std::string& path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
}

void fReplaceSlash(char*) {}

// "a,b," with dropDelimiter gives "a" and "b", and without it gives "a," and "b,". A trailing
// delimiter adds no empty piece, but ",," gives two empty pieces. Empty text gives no pieces.
std::vector<std::string> fParseString(std::string text, char delimiter, bool dropDelimiter) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t found = text.find(delimiter, start);
    if (found == std::string::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, found - start + (dropDelimiter ? 0 : 1)));
    start = found + 1;
  }
  return pieces;
}

}  // namespace KOR::TOOLS::STRINGS

namespace KOR::TOOLS::MATH {

namespace {

// The twelve animated components of a transform, in a fixed order.
void components(const KS_TRANSFORM3& t, float out[12]) {
  // The order is hot, rot, scale, pos, each as x, y, z. setComponents and component use the same
  // order.
  const KS_VECTOR3* parts[4] = {&t.hot, &t.rot, &t.scale, &t.pos};
  for (int p = 0; p < 4; ++p) {
    out[p * 3] = parts[p]->x;
    out[p * 3 + 1] = parts[p]->y;
    out[p * 3 + 2] = parts[p]->z;
  }
}

void setComponents(KS_TRANSFORM3& t, const float in[12]) {
  KS_VECTOR3* parts[4] = {&t.hot, &t.rot, &t.scale, &t.pos};
  for (int p = 0; p < 4; ++p) parts[p]->fSet(in[p * 3], in[p * 3 + 1], in[p * 3 + 2]);
}

// The Bernstein weights of a curve through n points, stepped from point 0
// to point n - 1 without factorials: c the binomial coefficient, d = t^i,
// e = (1 - t)^(n - 1 - i). Callers answer t == 0 and t == 1 themselves.
class Bernstein {
 public:
  // Stepping from weight i to i + 1 multiplies c by (n-1-i)/(i+1), d by t, and divides e by (1 -
  // t); that division is why t == 1 must be answered before this is used. For n = 3 and t = 0.5
  // the weights come out as 0.25, 0.5 and 0.25.
  Bernstein(int n, float t)
      : count(n), at(t), e(std::pow(1.0f - t, static_cast<float>(n - 1))) {}
  float weight() const { return c * e * d; }
  void next(int i) {
    c = c * static_cast<float>(count - 1 - i) / static_cast<float>(i + 1);
    d *= at;
    e /= 1.0f - at;
  }

 private:
  int count;
  float at;
  float c = 1.0f;
  float d = 1.0f;
  float e;
};

// The curve through `count` points read in order from `first` (an iterator
// or a pointer); the ends are returned exactly.
template <typename P, typename It>
P bezierWalk(It first, int count, float t) {
  // A count of zero or less gives a default-constructed P. P needs += and multiplication by a
  // float.
  if (count <= 0) return P();
  if (t == 0.0f) return *first;
  if (t == 1.0f) return *std::next(first, count - 1);
  P sum = P();
  Bernstein weights(count, t);
  for (int i = 0; i < count; ++i, ++first) {
    sum += *first * weights.weight();
    weights.next(i);
  }
  return sum;
}

template <typename P, typename Container>
P bezierOf(const Container& points, int count, float t) {
  // The count is limited to the container's size: asking for 10 points from 4 uses 4.
  const int n = std::min(count, static_cast<int>(points.size()));
  return bezierWalk<P>(points.begin(), n, t);
}

// Component k (0..11, in the order of components()) of a transform.
float component(const KS_TRANSFORM3& t, int k) {
  // k = 7 selects scale (6 to 8) and then index 7 % 3 = 1, which is y.
  const KS_VECTOR3& part = k < 3 ? t.hot : k < 6 ? t.rot : k < 9 ? t.scale : t.pos;
  return part[k % 3];
}

}  // namespace

// --- linear interpolation ---------------------------------------------------

float fLerp(float a, float b, float t) {
  // Exact at both ends. Any other t, even outside 0 to 1, extrapolates: fLerp(0, 10, 2) is 20.
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  return a + t * (b - a);
}

// Unlike the scalar version, the vector and point versions clamp: any t of 0 or below gives a, and
// any t of 1 or above gives b.
KS_VECTOR2 fLerp(const KS_VECTOR2& a, const KS_VECTOR2& b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  return {fLerp(a.x, b.x, t), fLerp(a.y, b.y, t)};
}

KS_VECTOR3 fLerp(const KS_VECTOR3& a, const KS_VECTOR3& b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  return {fLerp(a.x, b.x, t), fLerp(a.y, b.y, t), fLerp(a.z, b.z, t)};
}

// Each coordinate is truncated toward zero: halfway from (0,0) to (5,5) is 2.5, which gives (2,2).
KS_POINT fLerp(const KS_POINT& a, const KS_POINT& b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  auto one = [t](int from, int to) {
    return static_cast<int>(fLerp(static_cast<float>(from), static_cast<float>(to), t));
  };
  return {one(a.x, b.x), one(a.y, b.y)};
}

void fLerp(KS_TRANSFORM3& out, const KS_TRANSFORM3& a, const KS_TRANSFORM3& b, float t) {
  if (t <= 0.0f || t >= 1.0f) {
    const KS_TRANSFORM3& from = t <= 0.0f ? a : b;
    out.hot = from.hot;
    out.rot = from.rot;
    out.scale = from.scale;
    out.pos = from.pos;
    return;
  }
  float va[12], vb[12], vo[12];
  components(a, va);
  components(b, vb);
  components(out, vo);
  for (int i = 0; i < 12; ++i) {
    if (va[i] != vb[i]) vo[i] = fLerp(va[i], vb[i], t);
  }
  setComponents(out, vo);
}

void fLerp(KS_TRANSFORM3* out, const KS_TRANSFORM3* a, const KS_TRANSFORM3* b, float t) {
  // If any pointer is null, out is left untouched.
  if (out == nullptr || a == nullptr || b == nullptr) return;
  fLerp(*out, *a, *b, t);
}

// --- Bezier curves ----------------------------------------------------------

float fQuadBezier(float p0, float p1, float p2, float t) {
  // For 0, 10, 0 at t = 0.5, this is 0.25·0 + 2·0.5·0.5·10 + 0.25·0 = 5.
  if (t == 0.0f) return p0;
  if (t == 1.0f) return p2;
  const float s = 1.0f - t;
  return s * s * p0 + 2.0f * t * s * p1 + t * t * p2;
}

KS_VECTOR2 fQuadBezier(const KS_VECTOR2& p0, const KS_VECTOR2& p1, const KS_VECTOR2& p2, float t) {
  return {fQuadBezier(p0.x, p1.x, p2.x, t), fQuadBezier(p0.y, p1.y, p2.y, t)};
}

KS_VECTOR3 fQuadBezier(const KS_VECTOR3& p0, const KS_VECTOR3& p1, const KS_VECTOR3& p2, float t) {
  return {fQuadBezier(p0.x, p1.x, p2.x, t), fQuadBezier(p0.y, p1.y, p2.y, t),
          fQuadBezier(p0.z, p1.z, p2.z, t)};
}

// Applies the scalar curve to all twelve components, so only t of exactly 0 or 1 returns an end
// exactly.
void fQuadBezier(KS_TRANSFORM3& out, const KS_TRANSFORM3& p0, const KS_TRANSFORM3& p1,
                 const KS_TRANSFORM3& p2, float t) {
  float v0[12], v1[12], v2[12], vo[12];
  components(p0, v0);
  components(p1, v1);
  components(p2, v2);
  for (int i = 0; i < 12; ++i) vo[i] = fQuadBezier(v0[i], v1[i], v2[i], t);
  setComponents(out, vo);
}

float fCubeBezier(float p0, float p1, float p2, float p3, float t) {
  if (t == 0.0f) return p0;
  if (t == 1.0f) return p3;
  const float s = 1.0f - t;
  // For 0, 0, 10, 10 at t = 0.5, this is 0 + 0 + 3·0.25·0.5·10 + 0.125·10 = 5.
  return s * s * s * p0 + 3.0f * t * s * s * p1 + 3.0f * t * t * s * p2 + t * t * t * p3;
}

KS_VECTOR2 fCubeBezier(const KS_VECTOR2& p0, const KS_VECTOR2& p1, const KS_VECTOR2& p2,
                       const KS_VECTOR2& p3, float t) {
  return {fCubeBezier(p0.x, p1.x, p2.x, p3.x, t), fCubeBezier(p0.y, p1.y, p2.y, p3.y, t)};
}

KS_VECTOR3 fCubeBezier(const KS_VECTOR3& p0, const KS_VECTOR3& p1, const KS_VECTOR3& p2,
                       const KS_VECTOR3& p3, float t) {
  return {fCubeBezier(p0.x, p1.x, p2.x, p3.x, t), fCubeBezier(p0.y, p1.y, p2.y, p3.y, t),
          fCubeBezier(p0.z, p1.z, p2.z, p3.z, t)};
}

void fCubeBezier(KS_TRANSFORM3& out, const KS_TRANSFORM3& p0, const KS_TRANSFORM3& p1,
                 const KS_TRANSFORM3& p2, const KS_TRANSFORM3& p3, float t) {
  float v0[12], v1[12], v2[12], v3[12], vo[12];
  components(p0, v0);
  components(p1, v1);
  components(p2, v2);
  components(p3, v3);
  for (int i = 0; i < 12; ++i) vo[i] = fCubeBezier(v0[i], v1[i], v2[i], v3[i], t);
  setComponents(out, vo);
}

float fBezier(const float* points, int count, float t) {
  // A null array gives zero.
  if (points == nullptr) return 0.0f;
  return bezierWalk<float>(points, count, t);
}

KS_VECTOR2 fBezier(const KS_VECTOR2* points, int count, float t) {
  if (points == nullptr) return KS_VECTOR2();
  return bezierWalk<KS_VECTOR2>(points, count, t);
}

KS_VECTOR3 fBezier(const KS_VECTOR3* points, int count, float t) {
  if (points == nullptr) return KS_VECTOR3();
  return bezierWalk<KS_VECTOR3>(points, count, t);
}

KS_VECTOR2 fBezier(const std::vector<KS_VECTOR2>& points, int count, float t) {
  return bezierOf<KS_VECTOR2>(points, count, t);
}

KS_VECTOR3 fBezier(const std::vector<KS_VECTOR3>& points, int count, float t) {
  return bezierOf<KS_VECTOR3>(points, count, t);
}

KS_VECTOR2 fBezier(const std::list<KS_VECTOR2>& points, int count, float t) {
  return bezierOf<KS_VECTOR2>(points, count, t);
}

KS_VECTOR3 fBezier(const std::list<KS_VECTOR3>& points, int count, float t) {
  return bezierOf<KS_VECTOR3>(points, count, t);
}

// A null array or a count of zero or less leaves out unchanged. For t strictly between 0 and 1,
// the weights are rebuilt for each of the twelve components.
void fBezier(KS_TRANSFORM3& out, const KS_TRANSFORM3* points, int count, float t) {
  if (points == nullptr || count <= 0) return;
  float result[12];
  for (int k = 0; k < 12; ++k) {
    if (t == 0.0f || t == 1.0f) {
      result[k] = component(points[t == 0.0f ? 0 : count - 1], k);
      continue;
    }
    float sum = 0.0f;
    Bernstein weights(count, t);
    for (int i = 0; i < count; ++i) {
      sum += component(points[i], k) * weights.weight();
      weights.next(i);
    }
    result[k] = sum;
  }
  setComponents(out, result);
}

// --- misc -------------------------------------------------------------------

float fClamp(float v, float low, float high) {
  // low is tested first, so when low exceeds high, any v at or below low returns low.
  if (v <= low) return low;
  if (v >= high) return high;
  return v;
}

// Returns amplitude · sin(2πft) / e^(2π·damping·t), a sine whose size shrinks by that exponential
// for positive damping.
float fDecay(float t, float frequency, float amplitude, float damping) {
  constexpr float kTwoPi = 6.28318530717958f;
  const float e = std::exp(kTwoPi * t * damping);
  if (std::fabs(e) < 0.001f) return 0.0f;
  return amplitude * std::sin(kTwoPi * t * frequency) / e;
}

// --- random points ----------------------------------------------------------

namespace {

template <typename Corner>
void weightedSums(const std::vector<Corner>& polygon, float& sx, float& sy, float& sw) {
  // A weighted average with non-negative weights always lies in the convex hull of the corners.
  // Cubing a uniform draw makes the weights more unequal, so points land farther from the centroid
  // than with plain uniform weights.
  sx = sy = sw = 0.0f;
  if (kcRANDOM != nullptr) {
    for (const Corner& p : polygon) {
      const float r = kcRANDOM->fRandomF(0.0f, 1.0f);
      const float w = r * r * r;
      sx += w * static_cast<float>(p.x);
      sy += w * static_cast<float>(p.y);
      sw += w;
    }
  }
  if (sw > 0.0f) return;
  // No generator, or every draw was 0: the centroid of the corners, which
  // is still inside the hull.
  sx = sy = 0.0f;
  for (const Corner& p : polygon) {
    sx += static_cast<float>(p.x);
    sy += static_cast<float>(p.y);
  }
  sw = static_cast<float>(polygon.size());
}

}  // namespace

// An empty polygon gives the zero vector. Otherwise the result is the weighted average of the
// corners from weightedSums.
KS_VECTOR2 fRamdomPointInArea(const std::vector<KS_VECTOR2>& polygon) {
  if (polygon.empty()) return KS_VECTOR2();
  float sx, sy, sw;
  weightedSums(polygon, sx, sy, sw);
  return {sx / sw, sy / sw};
}

KS_VECTOR2 fRamdomPointInArea(const KS_AREA& polygon) { return fRamdomPointInArea(polygon.corners); }

KS_POINT fRamdomPointInArea(const std::vector<KS_POINT>& polygon) {
  if (polygon.empty()) return KS_POINT();
  float sx, sy, sw;
  weightedSums(polygon, sx, sy, sw);
  // Each coordinate is truncated toward zero after the division.
  return {static_cast<int>(sx / sw), static_cast<int>(sy / sw)};
}

}  // namespace KOR::TOOLS::MATH

namespace KOR::TOOLS::COLORS {

// A null string gives KS_COLOR(0u); otherwise the text is parsed as in fStringToHex, so "FF0000"
// gives 0x00FF0000.
KS_COLOR fFromChar(const char* text) {
  if (text == nullptr) return KS_COLOR(0u);
  return KS_COLOR(STRINGS::fStringToHex(text));
}

}  // namespace KOR::TOOLS::COLORS
