/*
 * Builds each tile's blocking counts once through fLinkBearings. Remove then lowers only the
 * counts of the tiles the removed one bore on, and Refresh writes bFree for each remaining tile
 * from its counts.
 */
#include "board/DEAL_REST_LIST.h"

#include <climits>
#include <map>

#include "board/BoardFreeRule.h"

DEAL_REST_LIST::DEAL_REST_LIST(const std::vector<MAHJONG_CHIP*>& list) : tiles(list), nodes(list.size()) {
  nodeOf.reserve(list.size());
  // Tiles grouped by level, the form fLinkBearings takes.
  std::map<int, std::vector<int>> byLevel;
  for (size_t i = 0; i < list.size(); ++i) {
    nodeOf.push_back(static_cast<int>(i));
    byLevel[list[i]->level].push_back(static_cast<int>(i));
  }
  fLinkBearings(list, byLevel, nodes);
}

// Only the first entry equal to chip is removed; a chip not in the list changes nothing.
void DEAL_REST_LIST::Remove(MAHJONG_CHIP* chip) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i] != chip) continue;
    // Node indices never move while tiles and nodeOf shift together, so the counts stay with their
    // tiles across erasures.
    const int node = nodeOf[i];
    tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(i));
    nodeOf.erase(nodeOf.begin() + static_cast<std::ptrdiff_t>(i));
    for (const auto& [t, bearing] : nodes[node].bearsOn) {
      if (bearing & bearing_above) --nodes[t].above;
      if (bearing & bearing_right) --nodes[t].right;
      if (bearing & bearing_left) --nodes[t].left;
    }
    return;
  }
}

void DEAL_REST_LIST::Refresh() {
  for (size_t i = 0; i < tiles.size(); ++i) {
    const NODE& n = nodes[nodeOf[i]];
    // Free means nothing above and not flanked on both sides at once.
    tiles[i]->bFree = n.above == 0 && !(n.left > 0 && n.right > 0);
  }
}

void DEAL_REST_LIST::ForceAllFree() {
  for (MAHJONG_CHIP* chip : tiles) chip->bFree = true;
}
