// The scripted player's choices on a board.
#include "autoplay/AutoplayBoard.h"

#include <cmath>

namespace {

// Faces 34-37 give group 1 and 38-41 give group 2; every other face gives 0, meaning it matches
// only itself.
int fGroup(int face) {
  if (face >= 34 && face <= 37) return 1;
  if (face >= 38 && face <= 41) return 2;
  return 0;
}

// Strict comparisons, so tiles that only touch share no area: one at x 0 with width 10 and one at
// x 10 do not overlap.
bool fOverlaps(const AUTOPLAY_TILE& a, const AUTOPLAY_TILE& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// How many tiles this one holds back: those under it that its rectangle
// covers, and its neighbours on its own layer.
int fHolds(const std::vector<AUTOPLAY_TILE>& tiles, size_t index) {
  const AUTOPLAY_TILE& tile = tiles[index];
  int count = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (i == index) continue;
    const AUTOPLAY_TILE& other = tiles[i];
    // Lower tiles count only when the rectangles overlap. Same-level tiles count as neighbours
    // when their vertical offset is under half a tile height and their horizontal gap is within 1
    // px of one tile width, on either side.
    if (other.level < tile.level && fOverlaps(tile, other)) {
      ++count;
    } else if (other.level == tile.level && std::fabs(other.y - tile.y) < tile.height / 2.0f &&
               std::fabs(std::fabs(other.x - tile.x) - tile.width) < 1.0f) {
      ++count;
    }
  }
  return count;
}

// Each special tile adds 1000 and a bonus anywhere in the pair adds 300 once. These outweigh holds
// and levels, so specials rank first, then bonuses.
int fWorth(const std::vector<AUTOPLAY_TILE>& tiles, size_t a, size_t b) {
  const AUTOPLAY_TILE& ta = tiles[a];
  const AUTOPLAY_TILE& tb = tiles[b];
  int worth = fHolds(tiles, a) + fHolds(tiles, b) + ta.level + tb.level;
  if (ta.special) worth += 1000;
  if (tb.special) worth += 1000;
  if (ta.bonus || tb.bonus) worth += 300;
  return worth;
}

}  // namespace

bool fAutoplayFacesMatch(int a, int b) {
  if (a < 0 || b < 0) return false;
  if (a == b) return true;
  const int group = fGroup(a);
  return group != 0 && group == fGroup(b);
}

AUTOPLAY_PAIR fAutoplayFindPair(const std::vector<AUTOPLAY_TILE>& tiles, int selected) {
  AUTOPLAY_PAIR best;
  int bestWorth = -1;
  // The selected tile is kept only when its index is in range and the tile is free. Then only
  // pairs starting from it are tried, and every partner index is considered.
  const bool keep = selected >= 0 && static_cast<size_t>(selected) < tiles.size() && tiles[selected].free;
  for (size_t a = 0; a < tiles.size(); ++a) {
    if (!tiles[a].free) continue;
    if (keep && static_cast<int>(a) != selected) continue;
    for (size_t b = 0; b < tiles.size(); ++b) {
      if (b == a || !tiles[b].free || !fAutoplayFacesMatch(tiles[a].face, tiles[b].face)) continue;
      // Without a kept tile, each unordered pair is scored once. Because the comparison is strict,
      // the first pair reaching the top worth wins ties.
      if (!keep && b < a) continue;
      const int worth = fWorth(tiles, a, b);
      if (worth > bestWorth) {
        bestWorth = worth;
        best.first = static_cast<int>(a);
        best.second = static_cast<int>(b);
      }
    }
  }
  // A selected tile without a free partner is simply replaced.
  if (keep && !best.found()) return fAutoplayFindPair(tiles, -1);
  return best;
}

// Tries a 7x7 grid of points at eighths of the rectangle, rounded to whole pixels, in i-then-j
// order. It keeps the uncovered point nearest the centre, and the first one found wins ties.
AUTOPLAY_POINT fAutoplayClickPoint(const std::vector<AUTOPLAY_TILE>& tiles, int index) {
  AUTOPLAY_POINT best;
  // An index out of range answers not found.
  if (index < 0 || static_cast<size_t>(index) >= tiles.size()) return best;
  const AUTOPLAY_TILE& tile = tiles[index];
  const float cx = tile.x + tile.width / 2.0f;
  const float cy = tile.y + tile.height / 2.0f;
  constexpr int kSteps = 8;
  float bestDistance = 0.0f;
  for (int i = 1; i < kSteps; ++i) {
    for (int j = 1; j < kSteps; ++j) {
      const float px = std::round(tile.x + tile.width * static_cast<float>(i) / kSteps);
      const float py = std::round(tile.y + tile.height * static_cast<float>(j) / kSteps);
      bool covered = false;
      // Only tiles later in drawing order can cover. Edges count as covered, so a point on another
      // tile's border is skipped.
      for (size_t k = static_cast<size_t>(index) + 1; k < tiles.size() && !covered; ++k) {
        const AUTOPLAY_TILE& over = tiles[k];
        covered = px >= over.x && px <= over.x + over.width && py >= over.y && py <= over.y + over.height;
      }
      if (covered) continue;
      const float distance = (px - cx) * (px - cx) + (py - cy) * (py - cy);
      if (!best.found || distance < bestDistance) {
        best = AUTOPLAY_POINT{px, py, true};
        bestDistance = distance;
      }
    }
  }
  return best;
}
