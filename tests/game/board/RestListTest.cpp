// The deal keeps free flags by counting covers and side neighbours; after
// any sequence of removals its flags must equal the free test run against
// the remaining tiles.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixtures.h"
#include "board/DEAL_REST_LIST.h"
#include "core/KC_RANDOM.h"

TEST(DealRestList, MatchesTheFreeTestAfterEveryRemoval) {
  for (int width : {48, 60, 0}) {
    GEOMETRY geometry(width, 64);
    KOR::KC_RANDOM random(static_cast<uint32_t>(width) + 1);
    for (int round = 0; round < 40; ++round) {
      MAHJONG_LAYOUT board;
      // Crowded random places in half and quarter tile steps, so that exact
      // neighbours, overlaps and near misses all occur.
      for (int i = 0; i < 60; ++i) {
        const float posx = static_cast<float>(random.fRandomI(0, 24)) * 0.5f;
        const float posy = static_cast<float>(random.fRandomI(0, 12)) * 0.25f;
        fAddChip(board, board.origin.x + posx * static_cast<float>(width / 2),
                 board.origin.y + posy * 32.0f, random.fRandomI(0, 4));
      }
      DEAL_REST_LIST rest(board.chips);
      MAHJONG_LAYOUT::CHIPS reference = board.chips;
      while (!reference.empty()) {
        rest.Refresh();
        ASSERT_EQ(rest.tiles, reference);
        for (MAHJONG_CHIP* chip : reference) {
          const bool counted = chip->bFree;
          ASSERT_EQ(board.fCheckIsFree(chip, reference), counted) << "width " << width << " round " << round;
        }
        MAHJONG_CHIP* leaving = reference[static_cast<size_t>(random.fRandomI(0, static_cast<int>(reference.size())))];
        reference.erase(std::find(reference.begin(), reference.end(), leaving));
        rest.Remove(leaving);
      }
    }
  }
}
