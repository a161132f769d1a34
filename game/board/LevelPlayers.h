#pragma once
// Simulated players on a dealt board, for measuring how hard a level is.
//
// A player looks at the free matching pairs the way the game offers them
// (the board's free rule and its pairing rule) and takes one per turn until
// the last special tile is gone (won) or no pair is left (lost). With the
// shuffle bonus on, a stuck player uses the bonus when the game would let
// them, and the board re-deals its remaining tiles with the game's own deal.
//
//   random  any free matching pair, each equally likely
//   greedy  a pair with a special tile when there is one; among the
//           candidates the pair that frees the most tiles (ties at random)
#include <cstdint>
#include <vector>

#include "board/MAHJONG_LAYOUT.h"

namespace KOR {
class KC_RANDOM;
}

enum LEVEL_PLAYER_KIND { player_random = 0, player_greedy = 1, player_kinds = 2 };

struct LEVEL_PLAY_RULES {
  bool shuffles = false;  // the shuffle bonus helps when stuck; default off
  int recover = 10;       // pairs that recharge a used shuffle bonus; default 10
};

struct LEVEL_PLAY_RESULT {
  bool won = false;   // every special tile removed (or the board cleared); default false
  int pairs = 0;      // pairs removed; default 0
  int shuffles = 0;   // shuffle bonuses used; default 0
};

// The dealt faces and drawing order of a board, so that a play that
// re-deals it can be undone before the next player takes the same deal.
class DEAL_SNAPSHOT {
 public:
  explicit DEAL_SNAPSHOT(const MAHJONG_LAYOUT& board);
  void Restore(MAHJONG_LAYOUT& board) const;

 private:
  struct TILE {
    MAHJONG_CHIP* chip;  // not owned
    int type;            // dealt face
    bool removing;       // in flight at the snapshot
  };
  std::vector<TILE> tiles;  // in the board's order; default from the board
};

// Plays the dealt board with one player. Player choices come from
// `choices`; a re-deal draws from the board's deal generator (its own or
// kcRANDOM), which must be set when rules.shuffles is on. The board is
// changed only by re-deals.
LEVEL_PLAY_RESULT fPlayBoard(MAHJONG_LAYOUT& board, LEVEL_PLAYER_KIND kind, const LEVEL_PLAY_RULES& rules,
                             KOR::KC_RANDOM& choices);

// Pairs a new player's shuffle bonus needs to recharge, from the player
// profile's own table.
int fShuffleRecover();
