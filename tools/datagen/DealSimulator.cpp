#include "datagen/DealSimulator.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// The game's random generator: a 32-bit linear congruential sequence.
struct GameRandom {
  uint32_t state;
  int Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state & 2147483647u);
  }
  int Range(int a, int b) { return a == b ? a : a + Next() % (b - a); }
};

struct SimTile {
  int index;       // into the design
  int posx, posy;  // half-tile units
  int level;
  float x, y;      // screen position as the game computes it
  bool special;
  bool free = true;
};

// The free rule on half-tile units: a tile one layer up blocks when it
// overlaps (|dx| <= 1 and |dy| <= 1 half tiles); same-layer tiles exactly one
// tile width away (dx = +-2, |dy| <= 1) block a side; both sides blocked or a
// tile on top means not free.
void Refresh(std::vector<SimTile>& list) {
  for (SimTile& t : list) {
    int left = 0, right = 0;
    bool blocked = false;
    for (const SimTile& o : list) {
      if (&o == &t || o.level < t.level) continue;
      const int dx = o.posx - t.posx, dy = o.posy - t.posy;
      if (o.level == t.level + 1) {
        if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
          blocked = true;
          break;
        }
      } else if (o.level == t.level && std::abs(dy) <= 1) {
        if (dx == 2) ++right;
        if (dx == -2) ++left;
        if (left && right) {
          blocked = true;
          break;
        }
      }
    }
    t.free = !blocked;
  }
}

float Distance(const SimTile& a, const SimTile& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dl = static_cast<float>(a.level - b.level);
  return std::sqrt(dx * dx + dy * dy + dl * dl);
}

}  // namespace

DealResult DealSimulator::Deal(const LevelDesign& level, int64_t seed) const {
  DealResult result;
  // Board list as loaded: file order, then sorted by layer (ascending) and,
  // within a layer, farthest from a point far to the lower left first
  // (both bubble sorts, so ties keep their order).
  std::vector<SimTile> board;
  const float halfW = static_cast<float>(f.tileW / 2), halfH = static_cast<float>(f.tileH / 2);
  for (std::size_t i = 0; i < level.tiles.size(); ++i) {
    const LevelTile& t = level.tiles[i];
    SimTile s{static_cast<int>(i), t.posx, t.posy, t.level,
              halfW * (static_cast<float>(t.posx) + static_cast<float>(f.OriginX()) / halfW),
              halfH * (static_cast<float>(t.posy) + static_cast<float>(f.OriginY()) / halfH), t.special};
    board.push_back(s);
  }
  const float px = -1.5f * static_cast<float>(f.screenW), py = 2.0f * static_cast<float>(f.screenH);
  auto far = [&](const SimTile& t) { return std::sqrt((t.x - px) * (t.x - px) + (t.y - py) * (t.y - py)); };
  std::stable_sort(board.begin(), board.end(), [&](const SimTile& a, const SimTile& b) {
    if (a.level != b.level) return a.level < b.level;
    return far(a) > far(b);
  });

  // Scatter the specials: keep n of the candidates, drawn as the game draws.
  std::vector<SimTile*> candidates;
  for (SimTile& t : board)
    if (t.special) candidates.push_back(&t);
  if (!candidates.empty() && seed >= 0) {
    const int n = level.specials == 0 ? static_cast<int>(candidates.size()) : level.specials;
    if (static_cast<int>(candidates.size()) < n) {
      result.scattered = false;
      result.why = "more gold tiles asked for than marked";
      return result;
    }
    GameRandom random{static_cast<uint32_t>(seed)};
    for (int k = 0; k < n; ++k) {
      const int pick = random.Range(0, static_cast<int>(candidates.size()) - 1);
      candidates.erase(candidates.begin() + pick);
    }
    for (SimTile* t : candidates) t->special = false;
  }
  for (const SimTile& t : board) result.goldTiles += t.special;

  // Deal on "rest": free flags against rest only, layers from the top down.
  std::vector<SimTile> rest = board;
  std::stable_sort(rest.begin(), rest.end(), [](const SimTile& a, const SimTile& b) { return a.level > b.level; });
  Refresh(rest);
  auto take = [&](std::size_t a, std::size_t b) {
    result.pairs.emplace_back(rest[a].index, rest[b].index);
    if (a < b) std::swap(a, b);
    rest.erase(rest.begin() + static_cast<long>(a));
    rest.erase(rest.begin() + static_cast<long>(b));
    Refresh(rest);
  };

  // Special phase: dig out each gold tile by removing the free pairs nearest to it.
  for (int round = 0; round < 2500; ++round) {
    long s = -1;
    for (std::size_t i = 0; i < rest.size() && s < 0; ++i)
      if (rest[i].special && rest[i].free) s = static_cast<long>(i);
    for (std::size_t i = 0; i < rest.size() && s < 0; ++i)
      if (rest[i].special) s = static_cast<long>(i);
    if (s < 0) break;
    const int target = rest[static_cast<std::size_t>(s)].index;
    auto find = [&]() {
      for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i].index == target) return i;
      return rest.size();
    };
    int pairs = 0;
    int previous = -1;
    int iterations = 0;
    while (!rest[find()].free) {
      if (++iterations > 2501) {
        result.stuck = true;
        result.why = "the deal cannot uncover a gold tile";
        return result;
      }
      const SimTile& goal = rest[find()];
      long closest = -1;
      float best = 0;
      for (std::size_t i = 0; i < rest.size(); ++i) {
        if (!rest[i].free || rest[i].index == previous) continue;
        const float d = Distance(rest[i], goal);
        if (closest < 0 || d < best) {
          closest = static_cast<long>(i);
          best = d;
        }
      }
      if (closest < 0) {
        result.stuck = true;
        result.why = "no free tile left while digging for a gold tile";
        return result;
      }
      long partner = -1;
      for (std::size_t i = 0; i < rest.size() && partner < 0; ++i)
        if (rest[i].free && static_cast<long>(i) != closest) partner = static_cast<long>(i);
      previous = rest[static_cast<std::size_t>(closest)].index;
      if (partner >= 0) {
        take(static_cast<std::size_t>(partner), static_cast<std::size_t>(closest));
        ++pairs;
        previous = -1;  // the previous closest is gone with its pair
      }
    }
    const std::size_t si = find();
    long partner = -1;
    for (std::size_t i = 0; i < rest.size() && partner < 0; ++i)
      if (rest[i].free && i != si) partner = static_cast<long>(i);
    if (partner < 0) {
      result.stuck = true;
      result.why = "a gold tile is free but has no free partner";
      return result;
    }
    take(static_cast<std::size_t>(partner), si);
    result.movesForGold += pairs + 1;
  }

  // Remaining phase: pair free tiles greedily in list order.
  for (int pass = 0; pass < 2501 && !rest.empty(); ++pass) {
    int freeCount = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (!rest[i].free) continue;
      ++freeCount;
      for (std::size_t j = i; j < rest.size(); ++j) {
        if (!rest[j].free || j == i) continue;
        ++freeCount;
        take(i, j);
        break;
      }
    }
    if (freeCount < 2 && !rest.empty()) {
      if (rest.size() == 1) break;  // an odd tile, dropped by the deal (the rules report odd counts)
      result.stuck = true;
      result.why = "unresolved tiles left: " + std::to_string(rest.size()) + " tiles and no free pair";
      return result;
    }
  }
  return result;
}

}  // namespace datagen
