#pragma once
#include <cstddef>
#include <vector>

#include "math/KS_VECTOR2.h"

namespace KOR {

struct KS_TRANSFORM3;

// A polygon as an ordered list of corners (hit areas, spawn regions).
struct KS_AREA {
  std::vector<KS_VECTOR2> corners;  // default empty

  // Appends a corner and returns the new corner count.
  int push_back(const KS_VECTOR2& corner) {
    corners.push_back(corner);
    return static_cast<int>(corners.size());
  }
  int size() const { return static_cast<int>(corners.size()); }
  KS_VECTOR2& operator[](std::size_t i) { return corners[i]; }
  const KS_VECTOR2& operator[](std::size_t i) const { return corners[i]; }

  // Even-odd inside test (points on the left/top edges are outside, on the
  // right/bottom edges inside, as fCheckHitInArea decides).
  bool fCheckPoint(const KS_VECTOR2& point) const;
  void fMove(float dx, float dy);
  // Turns every corner about (cx, cy) by the angle in radians.
  void fRotate(float cx, float cy, float angle);
  // Converts every corner into the transform's local frame
  // (fToLocalTransform); a null transform changes nothing.
  void fTransform(const KS_TRANSFORM3* transform);
  // Kept for callers of the old interface: always (0, 0). Use
  // TOOLS::MATH::fRamdomPointInArea for a real random point.
  KS_VECTOR2 fGetRandomPointIn() const { return KS_VECTOR2(); }
};

}  // namespace KOR
