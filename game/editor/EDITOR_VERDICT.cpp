/*
 * Judges whether an edited level can be dealt. Cheap checks on the tile count and the gold marks
 * come first. Only then is the level written as XML and dealt by the game's own board, once for
 * each generator seed from 1 to deals. A deal that ends with unresolved tiles and did not go
 * through the fallback search counts as stuck. The level is dealable only when no deal is stuck.
 */
#include "editor/EDITOR_VERDICT.h"

#include <pugixml.hpp>

#include <cstring>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"

EDITOR_VERDICT fJudgeLevel(const EDITOR_LEVEL& level, int deals) {
  EDITOR_VERDICT v;
  const size_t count = level.tiles.size();
  int marked = 0;
  // special counts as 0 or 1, so marked is the number of tiles marked gold.
  for (const EDITOR_TILE& t : level.tiles) marked += t.special;
  if (count == 0) {
    v.text = "no tiles";
    return v;
  }
  if (count % 2 != 0) {
    v.text = "odd count: " + std::to_string(count) + " tiles";
    return v;
  }
  if (marked == 0) {
    v.text = "no gold tile: mark at least one";
    return v;
  }
  // The level may not ask to keep more gold tiles than are marked: specsTotal 4 with 3 marked is
  // refused.
  if (level.specsTotal > marked) {
    v.text = "keeps " + std::to_string(level.specsTotal) + " gold tiles of " + std::to_string(marked) + " marked";
    return v;
  }
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(level);
  doc.load_buffer(xml.data(), xml.size());

  // The game's own generator and pair counters stay untouched.
  KOR::KC_RANDOM* const savedRandom = KOR::kcRANDOM;
  int savedCounters[layout_chipset];
  std::memcpy(savedCounters, tilescounter, sizeof savedCounters);
  KOR::KC_RANDOM random(0);
  KOR::kcRANDOM = &random;
  // Each deal loads a fresh board from the same parsed document and zeroes the pair counters, so
  // only the seed differs between deals.
  for (int d = 1; d <= deals; ++d) {
    MAHJONG_LAYOUT board(false);
    board.LoadFromXML("editor", &doc);
    std::memset(tilescounter, 0, sizeof tilescounter);
    random.fSetSeed(static_cast<uint32_t>(d));
    board.BuildPath(false);
    ++v.deals;
    if (board.dealFallback) ++v.fallback;
    // A deal rescued by the fallback adds to fallback but never to stuck.
    if (board.dealUnresolved > 0 && !board.dealFallback) ++v.stuck;
  }
  KOR::kcRANDOM = savedRandom;
  std::memcpy(tilescounter, savedCounters, sizeof savedCounters);

  v.dealable = v.stuck == 0;
  v.text = v.dealable ? "dealable"
                      : "unresolved tiles in " + std::to_string(v.stuck) + " of " + std::to_string(v.deals) + " deals";
  return v;
}
