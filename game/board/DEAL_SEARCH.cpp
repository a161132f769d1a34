/*
 * Looks for a complete pairing order by depth-first backtracking over per-tile blocking counts.
 * Take and PutBack adjust the counts of the tiles a tile bears on and toggle its key in an XOR
 * hash of the set still present, which lets dead ends be remembered. Find resets its outputs, runs
 * Search, records the leftover of an odd count, then puts every taken tile back so the counts
 * return to their built state. deadEnds is not cleared between Find calls.
 */
#include "board/DEAL_SEARCH.h"

#include <algorithm>
#include <climits>
#include <map>

#include "board/BoardFreeRule.h"

namespace {

// A fixed sequence of keys (splitmix64): the search never draws from the
// game's generator, so the deal's own draws stay where they are.
uint64_t fNextKey(uint64_t& seed) {
  uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

DEAL_SEARCH::DEAL_SEARCH(const std::vector<MAHJONG_CHIP*>& list)
    : tiles(list), nodes(list.size()), alive(list.size(), 1), keys(list.size()), weight(list.size(), 0) {
  // A fixed seed, so the keys and thus every state hash are the same on each run.
  uint64_t seed = 0x1F2E3D4C5B6A7988ull;
  for (size_t i = 0; i < tiles.size(); ++i) {
    keys[i] = fNextKey(seed);
    // state starts as the XOR of all keys, the hash of the full list.
    state ^= keys[i];
  }
  remaining = static_cast<int>(tiles.size());
  std::map<int, std::vector<int>> byLevel;
  for (size_t i = 0; i < tiles.size(); ++i) byLevel[tiles[i]->level].push_back(static_cast<int>(i));
  fLinkBearings(tiles, byLevel, nodes);
  // A tile high up, or one many others wait for, is worth taking early:
  // its weight is the number of tiles it holds down, directly or through
  // the tiles it covers.
  std::vector<int> order(tiles.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Lowest level first, so the weights of covered tiles already exist when a tile above adds them.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tiles[a]->level < tiles[b]->level; });
  for (int i : order) {
    int held = 0;
    for (const auto& [t, bearing] : nodes[i].bearsOn) {
      // Each tile borne on counts one, and a covered tile also adds its own weight; e.g. covering
      // two tiles of weight 3 gives 1 + 3 + 1 + 3 = 8.
      held += 1 + ((bearing & bearing_above) ? weight[t] : 0);
    }
    weight[i] = held;
  }
}

bool DEAL_SEARCH::IsFree(int i) const {
  const NODE& n = nodes[i];
  return n.above == 0 && !(n.left > 0 && n.right > 0);
}

void DEAL_SEARCH::Take(int i) {
  alive[i] = 0;
  // XOR takes the tile out of the hash; the same XOR in PutBack puts it back.
  state ^= keys[i];
  --remaining;
  for (const auto& [t, bearing] : nodes[i].bearsOn) {
    if (bearing & bearing_above) --nodes[t].above;
    if (bearing & bearing_right) --nodes[t].right;
    if (bearing & bearing_left) --nodes[t].left;
  }
}

void DEAL_SEARCH::PutBack(int i) {
  alive[i] = 1;
  state ^= keys[i];
  ++remaining;
  for (const auto& [t, bearing] : nodes[i].bearsOn) {
    if (bearing & bearing_above) ++nodes[t].above;
    if (bearing & bearing_right) ++nodes[t].right;
    if (bearing & bearing_left) ++nodes[t].left;
  }
}

bool DEAL_SEARCH::Find(long limit) {
  pairs.clear();
  leftover = nullptr;
  expanded = 0;
  budget = limit;
  const bool found = Search();
  // With an odd count the search stops at one tile, the one still alive.
  if (found && remaining == 1) {
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (alive[i]) leftover = tiles[i];
    }
  }
  // Leave the relations as they were built, whatever the outcome.
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (tiles[i] == it->first || tiles[i] == it->second) PutBack(static_cast<int>(i));
    }
  }
  if (!found) pairs.clear();
  return found;
}

bool DEAL_SEARCH::Search() {
  // Solved when no tile remains, or one with an odd count; e.g. 9 tiles stop at 1.
  if (remaining <= static_cast<int>(tiles.size() % 2)) return true;
  // A known dead end is rejected before any budget is spent.
  if (deadEnds.count(state) != 0) return false;
  if (budget <= 0) return false;
  --budget;
  ++expanded;

  struct CANDIDATE {
    int tile;
    int opens;  // tiles this removal would free at once
  };
  std::vector<CANDIDATE> free;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!alive[i] || !IsFree(static_cast<int>(i))) continue;
    int opens = 0;
    for (const auto& [t, bearing] : nodes[i].bearsOn) {
      if (!alive[t]) continue;
      const NODE& n = nodes[t];
      // Counts t would have once this tile leaves; it counts as opened when it would be free then
      // and is not free now.
      const int above = n.above - ((bearing & bearing_above) ? 1 : 0);
      const int left = n.left - ((bearing & bearing_left) ? 1 : 0);
      const int right = n.right - ((bearing & bearing_right) ? 1 : 0);
      if (above == 0 && !(left > 0 && right > 0) && !IsFree(t)) ++opens;
    }
    free.push_back({static_cast<int>(i), opens});
  }
  // Fewer than two free tiles means no pair can leave, so this set is recorded as a dead end.
  if (free.size() < 2) {
    deadEnds.insert(state);
    return false;
  }
  // Most tiles opened first, ties broken by weight; stable_sort keeps list order for full ties, so
  // the order tried is deterministic.
  std::stable_sort(free.begin(), free.end(), [&](const CANDIDATE& a, const CANDIDATE& b) {
    if (a.opens != b.opens) return a.opens > b.opens;
    return weight[a.tile] > weight[b.tile];
  });
  // Every pair of free tiles is tried, since faces are given later and any two free tiles can
  // pair.
  for (size_t a = 0; a < free.size(); ++a) {
    for (size_t b = a + 1; b < free.size(); ++b) {
      const int first = free[a].tile;
      const int second = free[b].tile;
      Take(first);
      Take(second);
      pairs.emplace_back(tiles[first], tiles[second]);
      if (Search()) return true;
      pairs.pop_back();
      PutBack(second);
      PutBack(first);
      // A spent budget returns without marking the state dead, because its untried pairs might
      // still succeed.
      if (budget <= 0) return false;
    }
  }
  // Every pair failed with budget left, so this set can never be cleared.
  deadEnds.insert(state);
  return false;
}
