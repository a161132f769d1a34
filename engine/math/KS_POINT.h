#pragma once

namespace KOR {

// Integer point (screen pixels, grid cells). Ordering compares x + y sums,
// which is what the callers sorting by "distance along the diagonal" expect.
struct KS_POINT {
  int x;  // default 0
  int y;  // default 0

  KS_POINT() : x(0), y(0) {}
  explicit KS_POINT(int v) : x(v), y(v) {}
  KS_POINT(int ax, int ay) : x(ax), y(ay) {}

  void fSetZero() { x = y = 0; }
  void fSet(int ax, int ay) { x = ax; y = ay; }

  // "%.3i %.3i" into a per-type static buffer, valid until the next call.
  const char* c_str() const;
  // Needs at least two blank-separated fields; fewer leaves the point as is.
  void by_str(const char* text);

  int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : 0); }
  bool operator!() const { return x == 0 && y == 0; }

  KS_POINT operator-() const { return {-x, -y}; }
  KS_POINT operator+(const KS_POINT& o) const { return {x + o.x, y + o.y}; }
  KS_POINT operator-(const KS_POINT& o) const { return {x - o.x, y - o.y}; }
  KS_POINT operator*(const KS_POINT& o) const { return {x * o.x, y * o.y}; }
  KS_POINT operator/(const KS_POINT& o) const { return {x / o.x, y / o.y}; }
  KS_POINT operator+(int v) const { return {x + v, y + v}; }
  KS_POINT operator-(int v) const { return {x - v, y - v}; }
  KS_POINT operator*(int v) const { return {x * v, y * v}; }
  KS_POINT operator/(int v) const { return {x / v, y / v}; }

  KS_POINT& operator+=(const KS_POINT& o) { x += o.x; y += o.y; return *this; }
  KS_POINT& operator-=(const KS_POINT& o) { x -= o.x; y -= o.y; return *this; }
  KS_POINT& operator*=(const KS_POINT& o) { x *= o.x; y *= o.y; return *this; }
  KS_POINT& operator/=(const KS_POINT& o) { x /= o.x; y /= o.y; return *this; }
  KS_POINT& operator+=(int v) { x += v; y += v; return *this; }
  KS_POINT& operator-=(int v) { x -= v; y -= v; return *this; }
  KS_POINT& operator*=(int v) { x *= v; y *= v; return *this; }
  KS_POINT& operator/=(int v) { x /= v; y /= v; return *this; }
  KS_POINT& operator=(int v) { x = y = v; return *this; }

  bool operator==(const KS_POINT& o) const { return x == o.x && y == o.y; }
  bool operator!=(const KS_POINT& o) const { return !(*this == o); }
  bool operator>(const KS_POINT& o) const { return x + y > o.x + o.y; }
  bool operator<(const KS_POINT& o) const { return x + y < o.x + o.y; }
  bool operator>=(const KS_POINT& o) const { return x + y >= o.x + o.y; }
  bool operator<=(const KS_POINT& o) const { return x + y <= o.x + o.y; }
};

}  // namespace KOR
