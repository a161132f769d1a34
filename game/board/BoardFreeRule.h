#pragma once
// How one tile bears on the freedom of another. Shared by the free test and
// by the deal, which keeps these relations instead of re-testing every pair
// after each simulated removal.
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_CHIP.h"

enum BOARD_BEARING { bearing_none = 0, bearing_above = 1, bearing_right = 2, bearing_left = 4 };

// Squares are truncated to whole numbers before they are compared; the
// limits are the squared half sizes, taken from W / 2.0 and H / 2.0.
struct BOARD_FREE_LIMITS {
  float halfWidthSq;   // trunc((W / 2.0)^2); default from the globals
  float halfHeightSq;  // trunc((H / 2.0)^2); default from the globals
  float width;         // W; default from the globals

  BOARD_FREE_LIMITS() {
    const double hw = _layout_chip_width / 2.0;
    const double hh = _layout_chip_height / 2.0;
    halfWidthSq = static_cast<float>(std::trunc(hw * hw));
    halfHeightSq = static_cast<float>(std::trunc(hh * hh));
    width = static_cast<float>(_layout_chip_width);
  }
};

// What `other` does to `tile`: covers it from exactly one level up, or sits
// beside it at exactly one tile width on the same level (either side, or
// both when W is 0). Tiles further up or below never count.
inline int fFreeBearing(const MAHJONG_CHIP& tile, const MAHJONG_CHIP& other, const BOARD_FREE_LIMITS& lim) {
  const float dx = other.pos.x - tile.pos.x;
  const float dy = other.pos.y - tile.pos.y;
  // Widened so that levels at the ends of the int range cannot overflow.
  if (static_cast<long long>(other.level) == static_cast<long long>(tile.level) + 1) {
    const bool over = std::trunc(dx * dx) <= lim.halfWidthSq && std::trunc(dy * dy) <= lim.halfHeightSq;
    return over ? bearing_above : bearing_none;
  }
  if (other.level != tile.level || !(std::trunc(dy * dy) <= lim.halfHeightSq)) return bearing_none;
  int bearing = bearing_none;
  if (dx == lim.width) bearing |= bearing_right;
  if (dx == -lim.width) bearing |= bearing_left;
  return bearing;
}

// Links every tile of `tiles` to the tiles it keeps from being free: each
// node gets the (tile, bearing) pairs it blocks and counts what blocks it
// from above, the right and the left. Only tiles on the same level or exactly
// one level up bear on a tile. `byLevel` holds the indexes of each level.
template <typename NODE>
void fLinkBearings(const std::vector<MAHJONG_CHIP*>& tiles, const std::map<int, std::vector<int>>& byLevel,
                   std::vector<NODE>& nodes) {
  const BOARD_FREE_LIMITS limits;
  for (const auto& [level, own] : byLevel) {
    const auto up = level < INT_MAX ? byLevel.find(level + 1) : byLevel.end();
    for (int t : own) {
      auto consider = [&](int o) {
        if (o == t) return;
        const int bearing = fFreeBearing(*tiles[t], *tiles[o], limits);
        if (bearing == bearing_none) return;
        nodes[o].bearsOn.emplace_back(t, bearing);
        if (bearing & bearing_above) ++nodes[t].above;
        if (bearing & bearing_right) ++nodes[t].right;
        if (bearing & bearing_left) ++nodes[t].left;
      };
      for (int o : own) consider(o);
      if (up != byLevel.end()) {
        for (int o : up->second) consider(o);
      }
    }
  }
}
