#pragma once
// Where the rows of the player list go. The first row sits 139 above the
// window's middle; each next row one delete button (b high) lower, less a
// small overlap; the list has room for another row while that row would
// still fall within the first six pitches, so at most seven players can be
// made from the list.
#include <cmath>

inline float fPlayerRowY0(float windowHeight) { return windowHeight / 2.0f - 139.0f; }

inline float fPlayerNextRowY(float y, float b) { return std::trunc(y + b * 1.15f - 5.0f); }

inline bool fPlayerListHasRoom(float y0, float lastRowY, float b) {
  return y0 + 6.0f * (b * 1.15f - 5.0f) >= fPlayerNextRowY(lastRowY, b);
}
