#include "datagen/GameDeal.h"

#include <fcntl.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "datagen/LevelStep.h"

namespace datagen {

namespace {

// The board logs every step of a deal to standard output; thousands of deals
// would bury the generator's own lines, so they go nowhere meanwhile.
class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && sink >= 0) dup2(sink, STDOUT_FILENO);
    if (sink >= 0) close(sink);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    if (saved < 0) return;
    dup2(saved, STDOUT_FILENO);
    close(saved);
  }
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved = -1;
};

// The board's geometry globals for this frame (the shadow plays no part in a deal).
void SetGeometry(const BoardFrame& f) {
  _layout_chip_width = f.tileW;
  _layout_chip_height = f.tileH;
  _chip_offset_x = f.layerX;
  _chip_offset_y = f.layerY;
  _layout_rows = f.rows;
  _layout_cols = f.columns;
}

// Plays the pairs in dealing order with the board's free test; empty when
// every pair was free at its turn and the board is cleared.
std::string PlayBack(MAHJONG_LAYOUT& board) {
  MAHJONG_LAYOUT::CHIPS left = board.chips;
  int index = 0;
  for (const auto& [a, b] : board.dealPairs) {
    ++index;
    if (!board.fCheckIsFree(a, left) || !board.fCheckIsFree(b, left))
      return "pair " + std::to_string(index) + " is blocked when its turn comes";
    for (MAHJONG_CHIP* chip : {a, b}) {
      const auto at = std::find(left.begin(), left.end(), chip);
      if (at == left.end()) return "pair " + std::to_string(index) + " is not on the board";
      left.erase(at);
    }
  }
  if (!left.empty()) return std::to_string(left.size()) + " tiles are never dealt";
  return {};
}

}  // namespace

DealResult GameDeal::Deal(const LevelDesign& level, uint32_t seed) const {
  DealResult result;
  int marked = 0;
  for (const LevelTile& t : level.tiles) marked += t.special;
  if (level.specials > marked) {
    result.scattered = false;
    result.why = "more gold tiles asked for than marked";
    return result;
  }

  SetGeometry(f);
  pugi::xml_document doc;
  doc.load_string(LevelStep::ToXml(level).c_str());
  // Declared before the board: the board's tiles log their end too.
  const QuietStdout quiet;
  KOR::KC_RANDOM random(seed);
  KOR::KC_RANDOM* const before = KOR::kcRANDOM;
  KOR::kcRANDOM = &random;
  MAHJONG_LAYOUT board(false);
  std::map<const MAHJONG_CHIP*, int> designIndex;
  {
    board.LoadFromXML(level.ResourceName(), &doc);
    // Tiles sit on distinct places, so a place names its design tile.
    std::map<std::tuple<int, int, int>, int> byPlace;
    for (std::size_t i = 0; i < level.tiles.size(); ++i)
      byPlace[{level.tiles[i].posx, level.tiles[i].posy, level.tiles[i].level}] = static_cast<int>(i);
    const float halfW = static_cast<float>(_layout_chip_width / 2), halfH = static_cast<float>(_layout_chip_height / 2);
    for (const MAHJONG_CHIP* chip : board.chips) {
      const int posx = static_cast<int>(std::lround((chip->pos.x - board.origin.x) / halfW));
      const int posy = static_cast<int>(std::lround((chip->pos.y - board.origin.y) / halfH));
      const auto at = byPlace.find({posx, posy, chip->level});
      designIndex[chip] = at != byPlace.end() ? at->second : -1;
    }
    // Each deal starts from fresh pair counters, as the first level of a run does.
    std::memset(tilescounter, 0, sizeof tilescounter);
    board.BuildPath(false);
  }
  KOR::kcRANDOM = before;

  result.movesForGold = board.movesForGold;
  for (const MAHJONG_CHIP* chip : board.chips) result.goldTiles += chip->special;
  for (const auto& [a, b] : board.dealPairs) result.pairs.emplace_back(designIndex[a], designIndex[b]);
  const std::size_t expected = level.tiles.size() - level.tiles.size() % 2;
  if (board.dealUnresolved > 0) {
    result.stuck = true;
    result.why = "unresolved tiles left: the deal paired blocked tiles";
  } else if (board.chips.size() < expected) {
    result.stuck = true;
    result.why = "the deal dropped " + std::to_string(expected - board.chips.size()) + " tiles";
  } else if (const std::string problem = PlayBack(board); !problem.empty()) {
    result.stuck = true;
    result.why = problem;
  }
  return result;
}

}  // namespace datagen
