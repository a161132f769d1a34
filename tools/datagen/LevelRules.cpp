/*
 * Checks a parsed LevelDesign against the board geometry held in the BoardFrame reference f. It
 * reports problems of its own: tile parity, same-layer overlap, support from the layer below,
 * frame bounds, clearance of the two corner slots, gold tile counts, and extra limits for pack 1
 * level 1. Every problem goes to Diagnostics rather than stopping at the first one, and the result
 * says only whether this call added errors.
 */
#include "datagen/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace datagen {

namespace {

std::string Where(const LevelTile& t) {
  return "tile at posx " + std::to_string(t.posx) + ", posy " + std::to_string(t.posy) + ", layer " +
         std::to_string(t.level);
}

bool Has(const LevelDesign& level, const char* suit) {
  return std::find(level.suits.begin(), level.suits.end(), suit) != level.suits.end();
}

}  // namespace

// Tiles are two half-cells wide and high, and a tile at (posx, posy) occupies the cells from
// (posx-1, posy-1) to (posx, posy).
bool LevelRules::Check(const LevelDesign& level, Diagnostics& diag) const {
  const int before = diag.Errors();
  const std::string& at = level.source;
  const auto& tiles = level.tiles;
  // With no tiles there is nothing else worth checking, so this returns at once.
  if (tiles.empty()) {
    diag.Error(at, "no tiles");
    return false;
  }
  if (tiles.size() % 2) diag.Error(at, "an odd number of tiles (" + std::to_string(tiles.size()) + "): the deal drops one");

  // Half-tile cells covered by each layer.
  std::map<int, std::set<std::pair<int, int>>> covered;
  // Example: a tile at posx 3, posy 2 on layer 0 marks cells (2,1), (3,1), (2,2) and (3,2) of
  // layer 0.
  for (const LevelTile& t : tiles)
    for (int dx = -1; dx <= 0; ++dx)
      for (int dy = -1; dy <= 0; ++dy) covered[t.level].insert({t.posx + dx, t.posy + dy});

  int specials = 0, bonuses = 0, ground = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const LevelTile& t = tiles[i];
    specials += t.special;
    bonuses += t.bonus;
    ground += t.level == 0;
    if (t.special && t.bonus) diag.Error(at, Where(t) + " is both gold and bonus");
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      const LevelTile& u = tiles[j];
      // Tiles of one layer collide when they are less than two half-cells apart on both axes. Each
      // pair is compared once, as j starts after i.
      if (u.level == t.level && std::abs(u.posx - t.posx) < 2 && std::abs(u.posy - t.posy) < 2)
        diag.Error(at, Where(t) + " overlaps the " + Where(u));
    }
    if (t.level > 0) {
      // All four of the tile's cells must be marked in the layer directly below. A layer with no
      // tiles yields an empty set, so every cell fails.
      const auto& below = covered[t.level - 1];
      for (int dx = -1; dx <= 0; ++dx)
        for (int dy = -1; dy <= 0; ++dy)
          if (!below.count({t.posx + dx, t.posy + dy})) {
            diag.Error(at, Where(t) + " does not rest fully on the layer below");
            // Pushes both counters past their bounds so that both loops end after a single report
            // for this tile.
            dx = dy = 1;
          }
    }
    // With the default 18 columns and 10 rows, posx must lie in 1..35 and posy in 1..19.
    if (t.posx < 1 || t.posx > 2 * f.columns - 1 || t.posy < 1 || t.posy > 2 * f.rows - 1)
      diag.Error(at, Where(t) + " lies outside the board frame");
    // Keep the drawn block clear of the two slot buttons in the lower corners.
    const double left = f.OriginX() + t.posx * (f.tileW / 2) - f.tileW / 2.0 + t.level * f.layerX;
    const double top = f.OriginY() + t.posy * (f.tileH / 2) - f.tileH / 2.0 - t.level * f.layerY;
    const double right = left + f.tileW + f.layerX, bottom = top + f.tileH + f.layerY;
    for (const auto& slot : {std::pair<double, double>{60, 698}, std::pair<double, double>{964, 698}}) {
      // Clamping the slot centre into the rectangle gives the rectangle's nearest point. A
      // distance under 44 means the block comes too close to the slot.
      const double nx = std::clamp(slot.first, left, right), ny = std::clamp(slot.second, top, bottom);
      if (std::hypot(nx - slot.first, ny - slot.second) < 44) diag.Error(at, Where(t) + " covers a corner slot");
    }
  }
  if (specials == 0) diag.Error(at, "no gold tile (s): the level would be won after the first pair");
  // Zero is allowed, and it may not exceed the number of tiles actually marked s.
  if (level.specials < 0 || level.specials > specials)
    diag.Error(at, "specials = " + std::to_string(level.specials) + " but only " + std::to_string(specials) +
                       " tiles are marked s");

  if (level.pack == 1 && level.number == 1) {
    // The tutorial shows a flower pair, a season pair, a bonus pair and a
    // gold pair on a flat open board, and goes on after the first gold tile.
    if (!Has(level, "flowers") || !Has(level, "seasons")) diag.Error(at, "the tutorial level needs flowers and seasons");
    if (bonuses < 2) diag.Error(at, "the tutorial level needs at least two bonus tiles");
    // specials = 0 keeps every marked tile, so all marked tiles count as kept.
    const int kept = level.specials == 0 ? specials : level.specials;
    if (specials < 2 || kept < 2) diag.Error(at, "the tutorial level needs at least two gold tiles that stay gold");
    if (tiles.size() < 40 || tiles.size() > 60) diag.Error(at, "the tutorial level should have 40 to 60 tiles");
    // Fewer than three quarters on layer 0 fails. For example, 48 tiles need at least 36 on the
    // ground.
    if (ground * 4 < static_cast<int>(tiles.size()) * 3) diag.Error(at, "the tutorial level should lie mostly on layer 0");
    for (const LevelTask* task : {&level.task1, &level.task2})
      if (task->type == "time" && task->value < 300) diag.Error(at, "the tutorial's time task must be generous");
  }
  return diag.Errors() == before;
}

}  // namespace datagen
