/*
 * Measures how a level plays by loading it afresh for each seed from 0 to deals - 1. Each deal is
 * dealt with a private generator and a private counter array wired into the board. The deal is
 * played by each player kind, first without the shuffle bonus and then with it. Tallies go into a
 * per-deal record and are added to m only when the whole deal finished. The board's deal hooks are
 * cleared again on every exit, cancelled or not, because the stack array must not outlive the
 * call.
 */
#include "board/LevelMeasure.h"

#include <pugixml.hpp>

#include <cstring>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"

bool fMeasureLevel(MAHJONG_LAYOUT& board, const std::string& name, const pugi::xml_document& doc, int deals,
                   int recover, LEVEL_MEASURE& m, const std::atomic<bool>* cancel) {
  KOR::KC_RANDOM dealer(0);
  int counters[layout_chipset];
  board.dealRandom = &dealer;
  board.dealCounters = counters;
  board.dealQuiet = true;
  const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(std::memory_order_relaxed); };
  bool finished = true;
  for (int seed = 0; seed < deals && finished; ++seed) {
    if (cancelled()) {
      finished = false;
      break;
    }
    board.LoadFromXML(name, &doc);
    // Tile count and moves task are read only from the first load. If both tasks are moves tasks,
    // the second one's value stands.
    if (seed == 0) {
      m.tiles = board.chips.size();
      for (const auto& [kind, value] : {std::pair{board.task1Kind, board.task1Value}, {board.task2Kind, board.task2Value}}) {
        if (kind != task_moves) continue;
        m.movesTask = true;
        m.movesValue = value;
      }
    }
    // Each deal starts from fresh pair counters, as the level check does.
    std::memset(counters, 0, sizeof counters);
    // Seeding the deal with the seed number just before BuildPath makes deal s the same on every
    // run.
    dealer.fSetSeed(static_cast<uint32_t>(seed));
    board.BuildPath(false);
    board.fCheckIsFreeForAll();
    // A moves value of 0 means the deal's own movesForGold is the limit.
    const int movesLimit = m.movesValue != 0 ? m.movesValue : board.movesForGold;
    // The snapshot is taken after the deal, so each bonus play's re-deals can be undone before the
    // next player starts.
    const DEAL_SNAPSHOT snapshot(board);
    LEVEL_MEASURE deal;
    for (int kind = 0; kind < player_kinds && finished; ++kind) {
      for (int shuffles = 0; shuffles < 2; ++shuffles) {
        if (cancelled()) {
          finished = false;
          break;
        }
        // Each play has its own streams, so one player's choices never
        // change another's deal or re-deals.
        const uint32_t stream = static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(kind * 2 + shuffles);
        KOR::KC_RANDOM choices(stream ^ 0x5bd1e995u);
        dealer.fSetSeed(stream ^ 0x68e31da4u);
        const LEVEL_PLAY_RESULT r =
            fPlayBoard(board, static_cast<LEVEL_PLAYER_KIND>(kind), LEVEL_PLAY_RULES{shuffles != 0, recover}, choices);
        if (shuffles) {
          snapshot.Restore(board);
          // Bonus uses are counted for lost plays as well as won ones.
          deal.shufflesUsed[kind] += r.shuffles;
        }
        if (!r.won) continue;
        ++deal.wins[kind][shuffles];
        deal.winPairs[kind][shuffles] += r.pairs;
        // This counts only greedy wins with the bonus that took at most movesLimit pairs.
        if (kind == player_greedy && shuffles && m.movesTask && r.pairs <= movesLimit) ++deal.movesMet;
      }
    }
    if (!finished) break;
    // Only whole deals count, so that a cancelled measure still reads as
    // shares of the deals it played.
    ++m.deals;
    m.goldMoves += board.movesForGold;
    for (int kind = 0; kind < player_kinds; ++kind) {
      for (int shuffles = 0; shuffles < 2; ++shuffles) {
        m.wins[kind][shuffles] += deal.wins[kind][shuffles];
        m.winPairs[kind][shuffles] += deal.winPairs[kind][shuffles];
      }
      m.shufflesUsed[kind] += deal.shufflesUsed[kind];
    }
    m.movesMet += deal.movesMet;
  }
  board.dealRandom = nullptr;
  board.dealCounters = nullptr;
  board.dealQuiet = false;
  return finished;
}
