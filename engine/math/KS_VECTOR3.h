/*
 * A plain 3D float value type with component-wise and scalar arithmetic, dot and cross products,
 * text conversion and comparisons. Binary operators return new vectors, while compound ones change
 * the vector in place and return *this. Ordering against another vector, and every comparison with
 * an int, goes through fLength, so each side costs a square root.
 */
#pragma once

namespace KOR {

// 3D float vector. Unlike KS_VECTOR2, == and != compare the components
// exactly; the ordering operators still compare lengths.
struct KS_VECTOR3 {
  float x;  // default 0
  float y;  // default 0
  float z;  // default 0

  KS_VECTOR3() : x(0.0f), y(0.0f), z(0.0f) {}
  // Explicit, so a float never turns into a vector silently in a call, although operator=(float)
  // still assigns one directly.
  explicit KS_VECTOR3(float v) : x(v), y(v), z(v) {}
  KS_VECTOR3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

  void fSetZero() { x = y = z = 0.0f; }
  void fSet(float ax, float ay, float az) { x = ax; y = ay; z = az; }

  float fLength() const;
  // The squared length without the square root, enough for comparing two lengths.
  float fUnsquaredLenght() const { return x * x + y * y + z * z; }
  // Scales to unit length and returns the old length; a zero vector stays.
  float fNormalize();
  // For (1, -2, 3) fMin gives -2 and fMax gives 3.
  float fMin() const;
  float fMax() const;
  // The 2D perpendicular of (x, y); z is carried over.
  KS_VECTOR3 fSkew() const { return {-y, x, z}; }

  static float jDotProduct(const KS_VECTOR3& a, const KS_VECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // Right-handed order: (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1).
  static KS_VECTOR3 jCrossProduct(const KS_VECTOR3& a, const KS_VECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }

  // "%.3f %.3f %.3f" into a per-type static buffer, valid until the next call.
  const char* c_str() const;
  // Needs at least three blank-separated fields; fewer leaves the vector as is.
  void by_str(const char* text);

  // Any index other than 0, 1 or 2 yields 0 instead of reading outside the struct.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : 0.0f)); }
  // True only when all three components equal 0; -0.0f counts as zero too.
  bool operator!() const { return x == 0.0f && y == 0.0f && z == 0.0f; }

  bool operator==(const KS_VECTOR3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const KS_VECTOR3& o) const { return !(*this == o); }
  bool operator>(const KS_VECTOR3& o) const { return fLength() > o.fLength(); }
  bool operator<(const KS_VECTOR3& o) const { return fLength() < o.fLength(); }
  bool operator>=(const KS_VECTOR3& o) const { return fLength() >= o.fLength(); }
  bool operator<=(const KS_VECTOR3& o) const { return fLength() <= o.fLength(); }
  // Compares the length, not the components: (3, 4, 0) == 5 holds.
  bool operator==(int v) const { return fLength() == static_cast<float>(v); }
  bool operator!=(int v) const { return fLength() != static_cast<float>(v); }
  bool operator>(int v) const { return fLength() > static_cast<float>(v); }
  bool operator<(int v) const { return fLength() < static_cast<float>(v); }
  bool operator>=(int v) const { return fLength() >= static_cast<float>(v); }
  bool operator<=(int v) const { return fLength() <= static_cast<float>(v); }

  KS_VECTOR3 operator-() const { return {-x, -y, -z}; }
  KS_VECTOR3 operator+(const KS_VECTOR3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  KS_VECTOR3 operator-(const KS_VECTOR3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  // Component by component, not a dot or cross product; the division below works the same way.
  KS_VECTOR3 operator*(const KS_VECTOR3& o) const { return {x * o.x, y * o.y, z * o.z}; }
  KS_VECTOR3 operator/(const KS_VECTOR3& o) const { return {x / o.x, y / o.y, z / o.z}; }
  KS_VECTOR3 operator+(float v) const { return {x + v, y + v, z + v}; }
  KS_VECTOR3 operator-(float v) const { return {x - v, y - v, z - v}; }
  KS_VECTOR3 operator*(float v) const { return {x * v, y * v, z * v}; }
  KS_VECTOR3 operator/(float v) const { return {x / v, y / v, z / v}; }
  // Lets a scalar stand on the left, as in 2.0f * v.
  friend KS_VECTOR3 operator*(float v, const KS_VECTOR3& a) { return a * v; }

  KS_VECTOR3& operator+=(const KS_VECTOR3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  KS_VECTOR3& operator-=(const KS_VECTOR3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  KS_VECTOR3& operator*=(const KS_VECTOR3& o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
  KS_VECTOR3& operator/=(const KS_VECTOR3& o) { x /= o.x; y /= o.y; z /= o.z; return *this; }
  KS_VECTOR3& operator+=(float v) { x += v; y += v; z += v; return *this; }
  KS_VECTOR3& operator-=(float v) { x -= v; y -= v; z -= v; return *this; }
  KS_VECTOR3& operator*=(float v) { x *= v; y *= v; z *= v; return *this; }
  KS_VECTOR3& operator/=(float v) { x /= v; y /= v; z /= v; return *this; }
  // Sets all three components to the value, like the single-value constructor.
  KS_VECTOR3& operator=(float v) { x = y = z = v; return *this; }
};

}  // namespace KOR
