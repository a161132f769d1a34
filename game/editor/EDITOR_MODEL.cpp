/*
 * Implements the editing operations of EDITOR_MODEL on one EDITOR_LEVEL. Each editing method
 * snapshots the level, changes it, and passes the snapshot to Commit. Commit records an undo step
 * only when something really changed, drops the redo history and bumps the revision the panel
 * watches. Undo and Redo move whole level copies between the two stacks. Placement and removal act
 * on the present layer and, through Images, on the mirror places the symmetry setting chooses.
 */
#include "editor/EDITOR_MODEL.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr size_t kUndoDepth = 500;  // steps kept; older ones are forgotten

}  // namespace

EDITOR_MODEL::EDITOR_MODEL(int boardColumns, int boardRows)
    : columns(std::max(boardColumns, 1)), rows(std::max(boardRows, 1)) {}

void EDITOR_MODEL::Commit(const EDITOR_LEVEL& before) {
  // An unchanged level adds no step, so a no-op edit neither clears redo nor marks the level
  // modified.
  if (before == level) return;
  undo.push_back(before);
  // Erasing the front drops the oldest step once more than kUndoDepth are held.
  if (undo.size() > kUndoDepth) undo.erase(undo.begin());
  redo.clear();
  ++revision;
}

bool EDITOR_MODEL::FitsOn(int x, int y, int onLayer) const {
  if (!OnBoard(x, y)) return false;
  for (const EDITOR_TILE& t : level.tiles) {
    // Centres closer than 2 half tiles in both x and y overlap. For example, tiles at (3,3) and
    // (4,4) clash, while (3,3) and (5,4) do not.
    if (t.level == onLayer && std::abs(t.x - x) < 2 && std::abs(t.y - y) < 2) return false;
  }
  return true;
}

int EDITOR_MODEL::TileOn(int x, int y, int onLayer) const {
  int best = -1;
  int bestDistance = INT_MAX;
  for (size_t i = 0; i < level.tiles.size(); ++i) {
    const EDITOR_TILE& t = level.tiles[i];
    // A tile's footprint covers points within 1 half tile each way of its centre. Among several
    // hits, the smallest |dx|+|dy| wins, and on a tie the earlier index wins.
    if (t.level != onLayer || std::abs(t.x - x) > 1 || std::abs(t.y - y) > 1) continue;
    const int d = std::abs(t.x - x) + std::abs(t.y - y);
    if (d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

int EDITOR_MODEL::TileAt(int x, int y) const { return TileOn(x, y, layer); }

std::vector<std::pair<int, int>> EDITOR_MODEL::Images(int x, int y) const {
  std::vector<std::pair<int, int>> at = {{x, y}};
  // Mirrors about the board's centre line. On a 10-column board, centres run 1..19, so x=3 maps to
  // 17 and x=10 maps to itself.
  const int mx = 2 * columns - x;
  const int my = 2 * rows - y;
  if (symmetry & symmetry_left_right) at.emplace_back(mx, y);
  if (symmetry & symmetry_top_bottom) at.emplace_back(x, my);
  // With both axes set, the diagonal image is added as well. Duplicates, such as a click on the
  // centre line, are kept once.
  if (symmetry == symmetry_both) at.emplace_back(mx, my);
  std::vector<std::pair<int, int>> unique;
  for (const auto& p : at) {
    if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(p);
  }
  return unique;
}

bool EDITOR_MODEL::Place(int x, int y) {
  const EDITOR_LEVEL before = level;
  // A refused click returns before Commit, so it adds no undo step.
  if (!FitsOn(x, y, layer)) return false;
  // Images are checked in order against the growing tile list, so each image is also tested
  // against the images this click has already added.
  for (const auto& [px, py] : Images(x, y)) {
    // A mirror image that would overlap the tile itself or another tile is
    // left out; the click's own tile always goes in.
    if (!FitsOn(px, py, layer)) continue;
    EDITOR_TILE t;
    t.x = px;
    t.y = py;
    t.level = layer;
    level.tiles.push_back(t);
  }
  Commit(before);
  return true;
}

bool EDITOR_MODEL::Remove(int x, int y) {
  const EDITOR_LEVEL before = level;
  const int hit = TileOn(x, y, layer);
  if (hit < 0) return false;
  // Copied, because the erasing below would invalidate a reference into tiles.
  const EDITOR_TILE clicked = level.tiles[static_cast<size_t>(hit)];
  for (const auto& [px, py] : Images(clicked.x, clicked.y)) {
    for (size_t i = 0; i < level.tiles.size(); ++i) {
      const EDITOR_TILE& t = level.tiles[i];
      // Images are matched by exact centre, so a tile merely near a mirror place stays. At most
      // one tile is erased per place.
      if (t.level == layer && t.x == px && t.y == py) {
        level.tiles.erase(level.tiles.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
  Commit(before);
  return true;
}

bool EDITOR_MODEL::ToggleGold(int x, int y) {
  const int hit = TileAt(x, y);
  if (hit < 0) return false;
  const EDITOR_LEVEL before = level;
  level.tiles[static_cast<size_t>(hit)].special = !level.tiles[static_cast<size_t>(hit)].special;
  Commit(before);
  return true;
}

bool EDITOR_MODEL::ToggleBonus(int x, int y) {
  const int hit = TileAt(x, y);
  if (hit < 0) return false;
  const EDITOR_LEVEL before = level;
  level.tiles[static_cast<size_t>(hit)].bonus = !level.tiles[static_cast<size_t>(hit)].bonus;
  Commit(before);
  return true;
}

bool EDITOR_MODEL::Shift(int dx, int dy) {
  // The whole shift is refused if any tile would leave the board, so the layout never ends up
  // partly moved.
  if (level.tiles.empty() || (dx == 0 && dy == 0)) return false;
  for (const EDITOR_TILE& t : level.tiles) {
    if (!OnBoard(t.x + dx, t.y + dy)) return false;
  }
  const EDITOR_LEVEL before = level;
  for (EDITOR_TILE& t : level.tiles) {
    t.x += dx;
    t.y += dy;
  }
  Commit(before);
  return true;
}

bool EDITOR_MODEL::MirrorLeftRight() {
  if (level.tiles.empty()) return false;
  // Mirroring within the span the tiles cover keeps the layout in place: with x from 3 to 11, 3
  // and 11 swap and 5 becomes 9.
  int low = INT_MAX, high = INT_MIN;
  for (const EDITOR_TILE& t : level.tiles) {
    low = std::min(low, t.x);
    high = std::max(high, t.x);
  }
  const EDITOR_LEVEL before = level;
  for (EDITOR_TILE& t : level.tiles) t.x = low + high - t.x;
  Commit(before);
  // A layout symmetric about that span mirrors onto itself; Commit then records nothing and false
  // comes back.
  return level != before;
}

bool EDITOR_MODEL::MirrorTopBottom() {
  if (level.tiles.empty()) return false;
  int low = INT_MAX, high = INT_MIN;
  for (const EDITOR_TILE& t : level.tiles) {
    low = std::min(low, t.y);
    high = std::max(high, t.y);
  }
  const EDITOR_LEVEL before = level;
  for (EDITOR_TILE& t : level.tiles) t.y = low + high - t.y;
  Commit(before);
  return level != before;
}

bool EDITOR_MODEL::SetSpecsTotal(int value) {
  // Negative values and the current value are refused; no upper limit is checked here.
  if (value < 0 || value == level.specsTotal) return false;
  const EDITOR_LEVEL before = level;
  level.specsTotal = value;
  Commit(before);
  return true;
}

bool EDITOR_MODEL::ToggleSuit(int suit) {
  if (suit < 0 || suit >= editor_suit_count) return false;
  const EDITOR_LEVEL before = level;
  level.suits[suit] = !level.suits[suit];
  Commit(before);
  return true;
}

bool EDITOR_MODEL::SetTask(int which, const EDITOR_TASK& task) {
  if (which != 1 && which != 2) return false;
  const EDITOR_LEVEL before = level;
  (which == 1 ? level.task1 : level.task2) = task;
  Commit(before);
  return level != before;
}

bool EDITOR_MODEL::Replace(const EDITOR_LEVEL& replacement) {
  const EDITOR_LEVEL before = level;
  level = replacement;
  Commit(before);
  // Replace is an undo step, but it leaves the model unmodified, as if the new level had just been
  // saved.
  savedRevision = revision;
  return level != before;
}

bool EDITOR_MODEL::Undo() {
  if (undo.empty()) return false;
  // The current level goes to redo before the restored one replaces it, and the revision is bumped
  // so the panel resyncs.
  redo.push_back(level);
  level = undo.back();
  undo.pop_back();
  ++revision;
  return true;
}

bool EDITOR_MODEL::Redo() {
  if (redo.empty()) return false;
  undo.push_back(level);
  level = redo.back();
  redo.pop_back();
  ++revision;
  return true;
}

void EDITOR_MODEL::LayerUp() { SetLayer(layer + 1); }
void EDITOR_MODEL::LayerDown() { SetLayer(layer - 1); }
// Clamped to 0..kLayers-1, so LayerUp on the top layer and LayerDown on layer 0 do nothing.
void EDITOR_MODEL::SetLayer(int value) { layer = std::clamp(value, 0, kLayers - 1); }

std::string EDITOR_MODEL::CountText() const {
  std::string text = std::to_string(level.tiles.size()) + (level.tiles.size() == 1 ? " tile" : " tiles");
  if (IsOdd()) text += " (odd)";
  return text;
}
