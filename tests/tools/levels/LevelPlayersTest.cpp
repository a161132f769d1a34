// The simulated players on tiny boards whose outcome is known, the rank
// trend of the tables, and the curve's bounds on made-up measures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelCurve.h"
#include "LevelDifficulty.h"
#include "board/BoardGlobals.h"
#include "board/LevelPlayers.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "game/board/BoardFixtures.h"
#include "support/TestFiles.h"

namespace {

// A tile with a fixed face, so that the board is known without a deal.
TILE_AT fFixed(float posx, float posy, int level, int type, bool special = false) {
  return {posx, posy, level,
          "type=\"" + std::to_string(type) + "\" fixed=\"true\"" + (special ? " isspecial=\"true\"" : "")};
}

struct OUTCOME {
  int wins = 0;          // default 0
  long winPairs = 0;     // default 0
  long shuffles = 0;     // default 0
};

// Plays the level `rounds` times with one player, each from its own choices.
OUTCOME fPlay(const std::string& xml, LEVEL_PLAYER_KIND kind, bool shuffles, int rounds) {
  OUTCOME o;
  KOR::KC_RANDOM dealer(1);
  KOR::kcRANDOM = &dealer;
  MAHJONG_LAYOUT board(false);
  fLoadLevel(board, xml);
  std::memset(tilescounter, 0, sizeof(tilescounter));
  board.BuildPath(false);
  board.fCheckIsFreeForAll();
  const DEAL_SNAPSHOT snapshot(board);
  for (int round = 0; round < rounds; ++round) {
    KOR::KC_RANDOM choices(static_cast<uint32_t>(round) * 7919u + 3u);
    const LEVEL_PLAY_RESULT r = fPlayBoard(board, kind, LEVEL_PLAY_RULES{shuffles, 10}, choices);
    snapshot.Restore(board);
    o.wins += r.won;
    if (r.won) o.winPairs += r.pairs;
    o.shuffles += r.shuffles;
  }
  KOR::kcRANDOM = nullptr;
  return o;
}

}  // namespace

TEST(LevelPlayers, PlayKnownBoards) {
  const GEOMETRY geometry;
  struct CASE {
    const char* name;
    std::vector<TILE_AT> tiles;
    LEVEL_PLAYER_KIND kind;
    bool shuffles;
    int minWins, maxWins;   // of 60 rounds
    double meanPairs;       // pairs to the win, 0: not checked
    long shuffles60;        // bonus uses over the rounds, -1: not checked
  };
  // A row: 0 1 1 0, the special in the middle. Only the outer pair is free.
  const std::vector<TILE_AT> row = {fFixed(1, 1, 0, 0), fFixed(3, 1, 0, 1, true), fFixed(5, 1, 0, 1),
                                    fFixed(7, 1, 0, 0)};
  // 0 1 0 1 in a row: the free ends never match.
  const std::vector<TILE_AT> deadRow = {fFixed(1, 1, 0, 0), fFixed(3, 1, 0, 1, true), fFixed(5, 1, 0, 0),
                                        fFixed(7, 1, 0, 1)};
  // Three free 0s, one of them covering the special 1; its partner lies
  // loose. Pairing the two loose 0s leaves the special buried: a random
  // player loses a third of the time, the greedy one frees the special.
  const std::vector<TILE_AT> trap = {fFixed(1, 1, 0, 1, true), fFixed(1, 1, 1, 0), fFixed(5, 1, 0, 0),
                                     fFixed(9, 1, 0, 0), fFixed(13, 1, 0, 1)};
  // A free special pair beside a free plain pair: the greedy player takes the
  // specials first and wins with one pair.
  const std::vector<TILE_AT> specials = {fFixed(1, 1, 0, 5, true), fFixed(5, 1, 0, 5, true), fFixed(9, 1, 0, 0),
                                         fFixed(13, 1, 0, 0), fFixed(17, 1, 0, 2), fFixed(21, 1, 0, 2)};
  const CASE cases[] = {
      {"row, random", row, player_random, false, 60, 60, 2.0, -1},
      {"row, greedy", row, player_greedy, false, 60, 60, 2.0, -1},
      {"dead row, greedy", deadRow, player_greedy, false, 0, 0, 0, -1},
      // Fixed faces come back the same from a re-deal: one bonus spent, still lost.
      {"dead row, greedy with the bonus", deadRow, player_greedy, true, 0, 0, 0, 60},
      {"trap, random", trap, player_random, false, 25, 55, 2.0, -1},
      {"trap, greedy", trap, player_greedy, false, 60, 60, 2.0, -1},
      {"specials, greedy", specials, player_greedy, false, 60, 60, 1.0, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const OUTCOME o = fPlay(fLevelXml(c.tiles), c.kind, c.shuffles, 60);
    EXPECT_GE(o.wins, c.minWins);
    EXPECT_LE(o.wins, c.maxWins);
    if (c.meanPairs > 0 && o.wins > 0) {
      EXPECT_DOUBLE_EQ(static_cast<double>(o.winPairs) / o.wins, c.meanPairs);
    }
    if (c.shuffles60 >= 0) {
      EXPECT_EQ(o.shuffles, c.shuffles60);
    }
  }
  // The random player does not always take the special pair first.
  const OUTCOME random = fPlay(fLevelXml(specials), player_random, false, 60);
  EXPECT_EQ(random.wins, 60);
  EXPECT_GT(static_cast<double>(random.winPairs) / random.wins, 1.2);
}

// On a dealt pyramid the bonus re-deals with the game's deal: it is used, it
// helps, and the snapshot gives the next player the same deal back.
TEST(LevelPlayers, ShuffleBonusRedealsAndIsUndone) {
  const GEOMETRY geometry;
  // Every tile of the bottom special: the whole board must go.
  std::vector<TILE_AT> tiles = fPyramid({{8, 4}, {6, 4}, {4, 4}, {2, 2}});
  for (TILE_AT& t : tiles) {
    if (t.level == 0) t.extra = "isspecial=\"true\"";
  }
  const std::string xml = fLevelXml(tiles);
  KOR::KC_RANDOM dealer(4);
  KOR::kcRANDOM = &dealer;
  MAHJONG_LAYOUT board(false);
  fLoadLevel(board, xml);
  std::memset(tilescounter, 0, sizeof(tilescounter));
  board.BuildPath(false);
  const std::vector<MAHJONG_CHIP*> order = board.chips;
  std::vector<int> types;
  for (MAHJONG_CHIP* chip : board.chips) types.push_back(chip->type);
  const DEAL_SNAPSHOT snapshot(board);
  int winsWithout = 0, winsWith = 0;
  long used = 0;
  for (int round = 0; round < 40; ++round) {
    for (bool shuffles : {false, true}) {
      KOR::KC_RANDOM choices(static_cast<uint32_t>(round) + 11u);
      const LEVEL_PLAY_RESULT r = fPlayBoard(board, player_random, LEVEL_PLAY_RULES{shuffles, 10}, choices);
      snapshot.Restore(board);
      (shuffles ? winsWith : winsWithout) += r.won;
      used += r.shuffles;
      ASSERT_EQ(board.chips, order);
      for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(board.chips[i]->type, types[i]);
    }
  }
  KOR::kcRANDOM = nullptr;
  EXPECT_GT(used, 0);
  EXPECT_GT(winsWith, winsWithout);
}

TEST(LevelPlayers, SpearmanTrend) {
  struct CASE {
    std::vector<double> ys;
    double rho;
  };
  const CASE cases[] = {
      {{0.9, 0.8, 0.5, 0.1}, -1.0},
      {{0.1, 0.2, 0.3, 0.4}, 1.0},
      {{0.5, 0.5, 0.5, 0.5}, 0.0},    // no spread
      {{0.4, 0.4, 0.1, 0.2}, -3.5 / std::sqrt(22.5)},  // a tie takes the average rank
  };
  for (const CASE& c : cases) EXPECT_NEAR(fSpearman({1, 2, 3, 4}, c.ys), c.rho, 1e-9);
}

TEST(LevelPlayers, CurveBoundsNameEachLevelAndPackOutside) {
  const KOR_TEST::TempFolder dir;
  const std::string file = dir / "curve.txt";
  KOR_TEST::fWriteFile(file,  "# test curve\ndeals 10\ngreedy_min 0.15\nshuffle_loss_max 0.05\nmoves_share_min 0.2\n"
                         "trend_max -0.4\nno_deal_moves pk1lv1\npack 1 mean 0.50 tolerance 0.05 low 0.20 high 0.80\n");
  LEVEL_CURVE curve;
  ASSERT_TRUE(curve.Load(file, stderr));
  EXPECT_EQ(curve.deals, 10);
  auto level = [](int number, int random, int greedy, int greedyBonus) {
    LEVEL_MEASURE m;
    m.label = "pk1lv" + std::to_string(number);
    m.pack = 1;
    m.number = number;
    m.deals = 10;
    m.wins[player_random][0] = random;
    m.wins[player_greedy][0] = greedy;
    m.wins[player_greedy][1] = greedyBonus;
    return m;
  };
  std::vector<LEVEL_MEASURE> within;
  for (int i = 1; i <= 10; ++i) within.push_back(level(i, 8 - (i * 6) / 10, 9, 10));
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  EXPECT_EQ(curve.Report(within, out), 0);

  std::vector<LEVEL_MEASURE> outside = within;
  outside[0].movesTask = true;                         // moves 0 on the tutorial
  outside[0].movesMet = 10;
  outside[1].wins[player_greedy][0] = 1;               // greedy under 0.15
  outside[2].wins[player_greedy][1] = 9;               // loses 0.10 with the bonus
  outside[3].movesTask = true;
  outside[3].movesValue = 20;
  outside[3].movesMet = 1;                             // met in 0.10 of the wins
  outside[4].wins[player_random][0] = 10;              // above the band, and lifts the mean
  EXPECT_EQ(curve.Report(outside, out), 6);
  std::vector<LEVEL_MEASURE> rising = within;           // easier towards the end
  for (LEVEL_MEASURE& m : rising) m.number = 11 - m.number;
  EXPECT_EQ(curve.Report(rising, out), 1);
  std::fclose(out);
  const std::string report(text, size);
  std::free(text);
  for (const char* expected : {"pk1lv1: carries a moves task", "pk1lv2: greedy player wins 0.10",
                               "pk1lv3: greedy player loses 0.10", "pk1lv4: the moves task is met in 0.10",
                               "pk1lv5: random player wins 1.00", "pack 1: random player's mean",
                               "pack 1: trend"}) {
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
  }

  KOR_TEST::fWriteFile(file, "pack 1 mean 0.5 tolerance\n");
  LEVEL_CURVE broken;
  EXPECT_FALSE(broken.Load(file, out = std::fopen("/dev/null", "w")));
  std::fclose(out);
}
