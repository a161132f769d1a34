// Construction and the board rules: free test, available moves, hint
// search, drawing-order sort.
#include "board/MAHJONG_LAYOUT.h"

#include <cmath>

#include "board/BoardFreeRule.h"
#include "board/BoardGlobals.h"
#include "board/BoardScreen.h"
#include "core/KorGlobals.h"
#include "core/KorLog.h"
#include "resources/KC_RESOURCE_LOADER.h"

using KOR::fLog;
using KOR::KS_VECTOR2;

MAHJONG_LAYOUT::MAHJONG_LAYOUT(bool editorFlag)
    : editor(editorFlag), menu(std::make_unique<GAME_MENU>(nullptr, false)) {
  origin = fCalcOrigin();
}

MAHJONG_LAYOUT::~MAHJONG_LAYOUT() {
  ClearChips();
  for (KOR::KS_TEXTURE** held : {&heldSheet, &heldFrame, &heldDimming}) GiveBack(*held);
}

void MAHJONG_LAYOUT::GiveBack(KOR::KS_TEXTURE*& texture) {
  if (texture != nullptr && KOR::kcRESOUCES != nullptr) KOR::kcRESOUCES->fUnscribeImage(texture);
  texture = nullptr;
}

void MAHJONG_LAYOUT::SetPlayer(PLAYER_PROFILE* profile) {
  player = profile;
  menu->player = profile;
}

void MAHJONG_LAYOUT::ClearChips() {
  // The bots hold tile coordinates: they go before the tiles do.
  ClearBots(nullptr);
  twitchTile = nullptr;
  for (MAHJONG_CHIP* chip : chips) delete chip;
  chips.clear();
  hovered = selected = tip1 = tip2 = blockedUnderMouse = nullptr;
  specCandidates.clear();
  dealPairs.clear();
}

void MAHJONG_LAYOUT::ForgetChip(const MAHJONG_CHIP* chip) {
  if (!chip) return;
  if (twitchTile == chip) ClearBots(chip);
  if (hovered == chip) hovered = nullptr;
  if (selected == chip) selected = nullptr;
  if (blockedUnderMouse == chip) blockedUnderMouse = nullptr;
  if (tip1 == chip || tip2 == chip) tip1 = tip2 = nullptr;
  for (size_t i = specCandidates.size(); i-- > 0;) {
    if (specCandidates[i] == chip) specCandidates.erase(specCandidates.begin() + static_cast<long>(i));
  }
  for (size_t i = dealPairs.size(); i-- > 0;) {
    if (dealPairs[i].first == chip || dealPairs[i].second == chip) {
      dealPairs.erase(dealPairs.begin() + static_cast<long>(i));
    }
  }
}

KS_VECTOR2 MAHJONG_LAYOUT::fCalcOrigin() {
  const KOR::KS_POINT screen = fBoardScreenSize();
  const int w = _layout_chip_width;
  const int h = _layout_chip_height;
  // A missing tiles.xml leaves the sizes at 0; the frame then starts at the
  // fixed margins instead of dividing by zero.
  const int across = w > 0 ? screen.x / w : 0;
  const int down = h > 0 ? screen.y / h : 0;
  const int x = (across / 2 - _layout_cols / 2) * w + w / 2 + 6;
  const int y = (down / 2 - _layout_rows / 2) * h + h / 2 - 13;
  return KS_VECTOR2(static_cast<float>(x), static_cast<float>(y));
}

bool MAHJONG_LAYOUT::fCheckIsFree(MAHJONG_CHIP* tile, const CHIPS& list) {
  if (!tile) {
    fLog("MAHJONG_CHIP* is null! ");
    fLog("chip= 0");
    return false;
  }
  if (tile->removing) return false;
  const BOARD_FREE_LIMITS limits;
  int left = 0;
  int right = 0;
  for (MAHJONG_CHIP* other : list) {
    if (!other || other->removing || other == tile || other->level < tile->level) continue;
    const int bearing = fFreeBearing(*tile, *other, limits);
    if (bearing & bearing_above) {
      tile->bFree = false;
      return false;
    }
    if (bearing & bearing_right) ++right;
    if (bearing & bearing_left) ++left;
    if (left > 0 && right > 0) {
      tile->bFree = false;
      return false;
    }
  }
  tile->bFree = true;
  return true;
}

void MAHJONG_LAYOUT::UpdatebFreeStatus(const CHIPS& list) {
  for (MAHJONG_CHIP* chip : list) fCheckIsFree(chip, list);
}

void MAHJONG_LAYOUT::fCheckIsFreeForAll() { UpdatebFreeStatus(chips); }

int MAHJONG_LAYOUT::CalcAvailableMoves() {
  // A tile already taken as someone's partner does not start pairs of its
  // own, so k mutually matching free tiles count k - 1 moves.
  std::vector<char> paired(chips.size(), 0);
  int pairs = 0;
  for (size_t a = 0; a < chips.size(); ++a) {
    if (!chips[a]->IsFree() || paired[a]) continue;
    for (size_t b = a + 1; b < chips.size(); ++b) {
      if (!chips[b]->IsFree() || !chips[b]->IsPairFor(chips[a])) continue;
      paired[a] = paired[b] = 1;
      ++pairs;
    }
  }
  availableMoves = pairs;
  fLog("MAHJONG_LAYOUT::CalcAvailableMoves() " + std::to_string(availableMoves));
  return availableMoves;
}

void MAHJONG_LAYOUT::FindTipChips() {
  tip1 = tip2 = nullptr;
  for (int pass = 0; pass < 2; ++pass) {
    for (MAHJONG_CHIP* a : chips) {
      if (!a->IsFree() || (pass == 0 && !a->special)) continue;
      MAHJONG_CHIP* partner = nullptr;
      for (MAHJONG_CHIP* b : chips) {
        if (b->IsFree() && b->special && b->IsPairFor(a)) {
          partner = b;
          break;
        }
      }
      if (!partner) {
        for (MAHJONG_CHIP* b : chips) {
          if (b->IsFree() && b->IsPairFor(a)) {
            partner = b;
            break;
          }
        }
      }
      if (partner) {
        tip1 = a;
        tip2 = partner;
        return;
      }
    }
  }
}

void MAHJONG_LAYOUT::Action() {
  tip1 = tip2 = nullptr;
  hintTimer = 0.0f;
}

namespace {

// Stable insertion sort on a key: the order a bubble sort with the same
// strict comparison leaves, with far fewer comparisons on nearly sorted
// lists. Keys are computed once per tile.
template <typename Key, typename Before>
void fStableSort(std::vector<MAHJONG_CHIP*>& list, size_t from, size_t to, Key key, Before before) {
  std::vector<std::pair<decltype(key(list[from])), MAHJONG_CHIP*>> keyed;
  keyed.reserve(to - from);
  for (size_t i = from; i < to; ++i) keyed.emplace_back(key(list[i]), list[i]);
  for (size_t i = 1; i < keyed.size(); ++i) {
    auto moving = keyed[i];
    size_t j = i;
    while (j > 0 && before(moving.first, keyed[j - 1].first)) {
      keyed[j] = keyed[j - 1];
      --j;
    }
    keyed[j] = moving;
  }
  for (size_t i = 0; i < keyed.size(); ++i) list[from + i] = keyed[i].second;
}

}  // namespace

void MAHJONG_LAYOUT::fSortChips(int direction, bool byDistance, CHIPS* list) {
  CHIPS& sorted = list ? *list : chips;
  if (sorted.empty()) return;
  auto level = [](const MAHJONG_CHIP* c) { return c->level; };
  if (direction == 1) {
    fStableSort(sorted, 0, sorted.size(), level, [](int a, int b) { return a < b; });
  } else if (direction == -1) {
    fStableSort(sorted, 0, sorted.size(), level, [](int a, int b) { return a > b; });
  }
  if (!byDistance) return;
  // Within a run of one level, the tile farthest from a point far to the
  // lower left comes first, so nearer tiles are drawn over farther ones.
  // Tiles of different levels never swap, so each run sorts on its own.
  const KOR::KS_POINT screen = fBoardScreenSize();
  const float px = -1.5f * static_cast<float>(screen.x);
  const float py = 2.0f * static_cast<float>(screen.y);
  auto distance = [px, py](const MAHJONG_CHIP* c) {
    const float dx = c->pos.x - px;
    const float dy = c->pos.y - py;
    return std::sqrt(dx * dx + dy * dy);
  };
  size_t runStart = 0;
  for (size_t i = 1; i <= sorted.size(); ++i) {
    if (i < sorted.size() && sorted[i]->level == sorted[runStart]->level) continue;
    if (i - runStart > 1) fStableSort(sorted, runStart, i, distance, [](float a, float b) { return a > b; });
    runStart = i;
  }
}

void MAHJONG_LAYOUT::CalcSpecsLeft() {
  specsLeft = 0;
  for (const MAHJONG_CHIP* chip : chips) {
    if (chip->special && !chip->removing) ++specsLeft;
  }
}

bool MAHJONG_LAYOUT::IsSuitEnabled(int type) const {
  static const int firstOfSuit[suit_count + 1] = {0, 9, 18, 27, 30, 34, 38, 42};
  for (int s = 0; s < suit_count; ++s) {
    if (type >= firstOfSuit[s] && type < firstOfSuit[s + 1]) return suits[s];
  }
  return false;
}
