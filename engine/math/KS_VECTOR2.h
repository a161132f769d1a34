#pragma once

namespace KOR {

// 2D float vector in logical pixels (y grows downward on screen).
// Ordering and equality compare lengths, not components: two vectors of the
// same length are ==. Code that needs component equality compares x and y.
struct KS_VECTOR2 {
  float x;  // default 0
  float y;  // default 0

  KS_VECTOR2() : x(0.0f), y(0.0f) {}
  explicit KS_VECTOR2(float v) : x(v), y(v) {}
  KS_VECTOR2(float ax, float ay) : x(ax), y(ay) {}

  void fSetZero() { x = y = 0.0f; }
  void fSet(float ax, float ay) { x = ax; y = ay; }

  float fLength() const;
  float fUnsquaredLenght() const { return x * x + y * y; }
  // Scales to unit length and returns the old length; a zero vector stays.
  float fNormalize();
  float fMin() const { return x < y ? x : y; }
  float fMax() const { return x > y ? x : y; }
  // Direction in [0, 2pi), measured from +x towards +y; 0 for the zero vector.
  float fAngle() const;
  KS_VECTOR2 fSkew() const { return {-y, x}; }

  // Angle turned from a to b in [0, 2pi]: acos of the cosine when b lies on
  // the positive side of a (cross product > 0), else its complement to 2pi.
  static float fAngleBetween(const KS_VECTOR2& a, const KS_VECTOR2& b);
  static float fDistance(const KS_VECTOR2& a, const KS_VECTOR2& b) { return (a - b).fLength(); }
  static float jDotProduct(const KS_VECTOR2& a, const KS_VECTOR2& b) { return a.x * b.x + a.y * b.y; }

  // "%.3f %.3f" into a per-type static buffer, valid until the next call.
  const char* c_str() const;
  // Needs at least two blank-separated fields; fewer leaves the vector as is.
  void by_str(const char* text);

  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : 0.0f); }
  bool operator!() const { return x == 0.0f && y == 0.0f; }

  bool operator==(const KS_VECTOR2& o) const { return fLength() == o.fLength(); }
  bool operator!=(const KS_VECTOR2& o) const { return fLength() != o.fLength(); }
  bool operator>(const KS_VECTOR2& o) const { return fLength() > o.fLength(); }
  bool operator<(const KS_VECTOR2& o) const { return fLength() < o.fLength(); }
  bool operator>=(const KS_VECTOR2& o) const { return fLength() >= o.fLength(); }
  bool operator<=(const KS_VECTOR2& o) const { return fLength() <= o.fLength(); }
  bool operator==(int v) const { return fLength() == static_cast<float>(v); }
  bool operator!=(int v) const { return fLength() != static_cast<float>(v); }
  bool operator>(int v) const { return fLength() > static_cast<float>(v); }
  bool operator<(int v) const { return fLength() < static_cast<float>(v); }
  bool operator>=(int v) const { return fLength() >= static_cast<float>(v); }
  bool operator<=(int v) const { return fLength() <= static_cast<float>(v); }

  KS_VECTOR2 operator-() const { return {-x, -y}; }
  KS_VECTOR2 operator+(const KS_VECTOR2& o) const { return {x + o.x, y + o.y}; }
  KS_VECTOR2 operator-(const KS_VECTOR2& o) const { return {x - o.x, y - o.y}; }
  KS_VECTOR2 operator*(const KS_VECTOR2& o) const { return {x * o.x, y * o.y}; }
  KS_VECTOR2 operator/(const KS_VECTOR2& o) const { return {x / o.x, y / o.y}; }
  KS_VECTOR2 operator+(float v) const { return {x + v, y + v}; }
  KS_VECTOR2 operator-(float v) const { return {x - v, y - v}; }
  KS_VECTOR2 operator*(float v) const { return {x * v, y * v}; }
  KS_VECTOR2 operator/(float v) const { return {x / v, y / v}; }
  friend KS_VECTOR2 operator*(float v, const KS_VECTOR2& a) { return a * v; }

  KS_VECTOR2& operator+=(const KS_VECTOR2& o) { x += o.x; y += o.y; return *this; }
  KS_VECTOR2& operator-=(const KS_VECTOR2& o) { x -= o.x; y -= o.y; return *this; }
  KS_VECTOR2& operator*=(const KS_VECTOR2& o) { x *= o.x; y *= o.y; return *this; }
  KS_VECTOR2& operator/=(const KS_VECTOR2& o) { x /= o.x; y /= o.y; return *this; }
  KS_VECTOR2& operator+=(float v) { x += v; y += v; return *this; }
  KS_VECTOR2& operator-=(float v) { x -= v; y -= v; return *this; }
  KS_VECTOR2& operator*=(float v) { x *= v; y *= v; return *this; }
  KS_VECTOR2& operator/=(float v) { x /= v; y /= v; return *this; }
  KS_VECTOR2& operator=(float v) { x = y = v; return *this; }
};

}  // namespace KOR
