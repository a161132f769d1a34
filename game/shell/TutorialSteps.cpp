#include "shell/TutorialSteps.h"

#include "board/BoardGlobals.h"
#include "board/MAHJONG_CHIP.h"

TUTORIAL_KIND fTutorialKind(int step) {
  switch (step) {
    case 2:
    case 4: return TUTORIAL_KIND::any;
    case 5: return TUTORIAL_KIND::flowers;
    case 6: return TUTORIAL_KIND::seasons;
    case 8: return TUTORIAL_KIND::bonus;
    case 9: return TUTORIAL_KIND::special;
    default: return TUTORIAL_KIND::none;
  }
}

bool fIsFlowerPicture(int type) { return type >= 34 && type <= 37; }

bool fIsSeasonPicture(int type) { return type >= 38 && type <= 41; }

bool fTutorialQualifies(const MAHJONG_CHIP* tile, TUTORIAL_KIND kind) {
  if (tile == nullptr) return false;
  switch (kind) {
    case TUTORIAL_KIND::any: return true;
    case TUTORIAL_KIND::flowers: return fIsFlowerPicture(tile->type);
    case TUTORIAL_KIND::seasons: return fIsSeasonPicture(tile->type);
    case TUTORIAL_KIND::bonus: return tile->bonus;
    case TUTORIAL_KIND::special: return tile->special;
    default: return false;
  }
}

namespace {

bool fGroupKind(TUTORIAL_KIND kind) { return kind == TUTORIAL_KIND::flowers || kind == TUTORIAL_KIND::seasons; }

// B for A: free, a partner of A, and for the groups of another picture.
MAHJONG_CHIP* fPartner(const std::vector<MAHJONG_CHIP*>& tiles, const MAHJONG_CHIP* a, TUTORIAL_KIND kind) {
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
    MAHJONG_CHIP* b = *it;
    if (b == a || !b->IsFree() || !b->IsPairFor(a)) continue;
    if (fGroupKind(kind) && b->type == a->type) continue;
    return b;
  }
  return nullptr;
}

}  // namespace

namespace {

// Tiles no later step needs: neither flower nor season pictures, nor bonus
// or gold tiles.
bool fPlain(const MAHJONG_CHIP* tile) {
  return !tile->bonus && !tile->special && !fIsFlowerPicture(tile->type) && !fIsSeasonPicture(tile->type);
}

TUTORIAL_PAIR fFirstPair(const std::vector<MAHJONG_CHIP*>& tiles, TUTORIAL_KIND kind, bool plainOnly) {
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
    MAHJONG_CHIP* a = *it;
    if (!a->IsFree() || !fTutorialQualifies(a, kind) || (plainOnly && !fPlain(a))) continue;
    MAHJONG_CHIP* b = fPartner(tiles, a, kind);
    if (b != nullptr && (!plainOnly || fPlain(b))) return {a, b};
  }
  return {};
}

}  // namespace

TUTORIAL_PAIR fTutorialPair(const std::vector<MAHJONG_CHIP*>& tiles, TUTORIAL_KIND kind) {
  if (kind == TUTORIAL_KIND::none) return {};
  // The steps that show any pair take plain tiles while there are such, so
  // the groups and the bonus and gold tiles of the later steps stay.
  if (kind == TUTORIAL_KIND::any) {
    const TUTORIAL_PAIR plain = fFirstPair(tiles, kind, true);
    if (plain.found()) return plain;
  }
  return fFirstPair(tiles, kind, false);
}

bool fNextTutorialPairReady(const std::vector<MAHJONG_CHIP*>& tiles, int step) {
  if (step != 4 && step != 5 && step != 7 && step != 8) return false;
  // Any free tile of the kind with a free partner will do: trying only the
  // first one kept a step waiting while the very pair it would mark was free.
  return fTutorialPair(tiles, fTutorialKind(step + 1)).found();
}

bool fTutorialPairGone(const std::vector<MAHJONG_CHIP*>& tiles, TUTORIAL_KIND kind) {
  if (kind == TUTORIAL_KIND::none) return true;
  for (const MAHJONG_CHIP* a : tiles) {
    if (a->removing || !fTutorialQualifies(a, kind)) continue;
    for (const MAHJONG_CHIP* b : tiles) {
      if (b->removing || !b->IsPairFor(a)) continue;
      if (fGroupKind(kind) && b->type == a->type) continue;
      return false;
    }
  }
  return true;
}

bool fNextTutorialPairGone(const std::vector<MAHJONG_CHIP*>& tiles, int step) {
  if (step != 4 && step != 5 && step != 7 && step != 8) return false;
  return fTutorialPairGone(tiles, fTutorialKind(step + 1));
}

TUTORIAL_POINT fTileFramePos(const MAHJONG_CHIP* tile) {
  const float level = static_cast<float>(tile->level);
  return {tile->pos.x + level * static_cast<float>(_chip_offset_x),
          tile->pos.y - level * static_cast<float>(_chip_offset_y) - static_cast<float>(_chip_offset_y)};
}
