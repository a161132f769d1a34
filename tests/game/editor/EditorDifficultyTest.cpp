// The editor's difficulty figure, measured on a worker thread: the figure is
// the level measure's own for the same layout and deals, whatever the
// thread; only the newest layout's figure is ever shown; the game's
// generator and pair counters are left alone; stopping joins a busy worker.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

#include "board/BoardGlobals.h"
#include "board/LevelMeasure.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "editor/EDITOR_DIFFICULTY.h"
#include "game/board/BoardFixtures.h"

namespace {

// Centred rectangles of whole tiles, one a layer; the bottom layer's tiles
// under the top one are gold, so that a player has to dig for them.
EDITOR_LEVEL fStack(const std::vector<std::pair<int, int>>& layers) {
  EDITOR_LEVEL level;
  const int width = layers.front().first, height = layers.front().second;
  for (size_t l = 0; l < layers.size(); ++l) {
    const auto [w, h] = layers[l];
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        EDITOR_TILE t;
        t.x = 1 + 2 * i + (width - w);
        t.y = 1 + 2 * j + (height - h);
        t.level = static_cast<int>(l);
        t.special = l == 0 && std::abs(t.x - width) <= 1 && std::abs(t.y - height) <= 1;
        level.tiles.push_back(t);
      }
    }
  }
  return level;
}

// The measure taken straight, on this thread.
LEVEL_MEASURE fDirect(const EDITOR_LEVEL& level, int deals) {
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(level);
  doc.load_buffer(xml.data(), xml.size());
  MAHJONG_LAYOUT board(false);
  LEVEL_MEASURE m;
  EXPECT_TRUE(fMeasureLevel(board, "editor", doc, deals, fShuffleRecover(), m));
  return m;
}

void fExpectSame(const LEVEL_MEASURE& a, const LEVEL_MEASURE& b) {
  EXPECT_EQ(a.deals, b.deals);
  EXPECT_EQ(a.tiles, b.tiles);
  EXPECT_EQ(a.goldMoves, b.goldMoves);
  for (int k = 0; k < player_kinds; ++k) {
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(a.wins[k][s], b.wins[k][s]) << "player " << k << " bonus " << s;
      EXPECT_EQ(a.winPairs[k][s], b.winPairs[k][s]) << "player " << k << " bonus " << s;
    }
    EXPECT_EQ(a.shufflesUsed[k], b.shufflesUsed[k]);
  }
}

const std::vector<std::pair<int, int>> kSmall = {{6, 4}, {4, 2}, {2, 2}};           // 36 tiles
const std::vector<std::pair<int, int>> kOther = {{8, 4}, {6, 2}, {4, 2}, {2, 1}};   // 54 tiles
const std::vector<std::pair<int, int>> kLarge = {{12, 6}, {10, 4}, {8, 2}, {6, 2}, {2, 2}};  // 144 tiles

}  // namespace

TEST(EditorDifficulty, FigureIsTheMeasureOfTheLayout) {
  GEOMETRY geometry;
  const EDITOR_LEVEL level = fStack(kSmall);
  const LEVEL_MEASURE direct = fDirect(level, 6);
  ASSERT_EQ(direct.deals, 6);
  ASSERT_EQ(direct.tiles, 36u);

  // The game's generator and counters as a game in progress has them.
  KOR::KC_RANDOM* const gameRandom = KOR::kcRANDOM;
  int counters[layout_chipset];
  for (int t = 0; t < layout_chipset; ++t) tilescounter[t] = t % 3;
  std::memcpy(counters, tilescounter, sizeof counters);

  for (int round = 0; round < 2; ++round) {
    EDITOR_DIFFICULTY difficulty(6);
    difficulty.Submit(level, 7);
    difficulty.Wait();
    const EDITOR_DIFFICULTY_FIGURE f = difficulty.Figure();
    ASSERT_TRUE(f.done);
    EXPECT_TRUE(f.measured);
    EXPECT_EQ(f.revision, 7u);
    fExpectSame(f.measure, direct);
    EXPECT_EQ(f.figure, EDITOR_DIFFICULTY::fFigure(direct));
    EXPECT_GE(f.figure, 0);
    EXPECT_LE(f.figure, 100);
    EXPECT_EQ(f.Text().rfind("difficulty " + std::to_string(f.figure) + " (wins: random ", 0), 0u) << f.Text();
  }
  EXPECT_EQ(KOR::kcRANDOM, gameRandom);
  EXPECT_EQ(std::memcmp(counters, tilescounter, sizeof counters), 0);
  std::memset(tilescounter, 0, sizeof tilescounter);
}

TEST(EditorDifficulty, NewestLayoutWins) {
  GEOMETRY geometry;
  const EDITOR_LEVEL small = fStack(kSmall), other = fStack(kOther);
  const LEVEL_MEASURE expected = fDirect(other, 4);

  // Submissions that pile up before the worker takes one: only the last is
  // measured at all.
  {
    EDITOR_DIFFICULTY difficulty(4, false);
    difficulty.Submit(small, 1);
    EXPECT_EQ(difficulty.Figure().Text(), "difficulty \u2026");
    difficulty.Submit(fStack(kLarge), 2);
    difficulty.Submit(other, 3);
    difficulty.Start();
    difficulty.Wait();
    EXPECT_EQ(difficulty.Started(), 1);
    EXPECT_EQ(difficulty.Finished(), 1);
    EXPECT_EQ(difficulty.Figure().revision, 3u);
    fExpectSame(difficulty.Figure().measure, expected);
  }
  // A change while the worker is busy: whether the older measure was
  // cancelled or had finished, the figure shown is the newer layout's.
  {
    EDITOR_DIFFICULTY difficulty(4);
    difficulty.Submit(fStack(kLarge), 1);
    difficulty.Submit(other, 2);
    difficulty.Wait();
    EXPECT_EQ(difficulty.Figure().revision, 2u);
    fExpectSame(difficulty.Figure().measure, expected);
    // Nothing to measure: done at once, and the busy worker's result for
    // the layout before never shows.
    EDITOR_LEVEL odd = small;
    odd.tiles.pop_back();
    difficulty.Submit(fStack(kLarge), 3);
    difficulty.Submit(odd, 4);
    const EDITOR_DIFFICULTY_FIGURE f = difficulty.Figure();
    EXPECT_TRUE(f.done);
    EXPECT_FALSE(f.measured);
    EXPECT_EQ(f.Text(), "difficulty -");
    difficulty.Pause();
    EXPECT_EQ(difficulty.Figure().revision, 4u);
    EXPECT_FALSE(difficulty.Figure().measured);
  }
}

TEST(EditorDifficulty, CancelStopsTheMeasure) {
  GEOMETRY geometry;
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(fStack(kSmall));
  doc.load_buffer(xml.data(), xml.size());
  MAHJONG_LAYOUT board(false);
  std::atomic<bool> cancel{true};
  LEVEL_MEASURE m;
  EXPECT_FALSE(fMeasureLevel(board, "editor", doc, 6, 10, m, &cancel));
  EXPECT_EQ(m.deals, 0);
  // The board is left to the game's generator again.
  EXPECT_EQ(board.dealRandom, nullptr);
  EXPECT_EQ(board.dealCounters, nullptr);
}

TEST(EditorDifficulty, PauseAndStopWhileBusy) {
  GEOMETRY geometry;
  const EDITOR_LEVEL large = fStack(kLarge);
  EDITOR_DIFFICULTY difficulty(40);
  difficulty.Submit(large, 1);
  // Paused (as for Try): idle, the figure not done, until submitted again.
  difficulty.Pause();
  EXPECT_FALSE(difficulty.Figure().done);
  difficulty.Submit(fStack(kSmall), 2);
  difficulty.Wait();
  EXPECT_TRUE(difficulty.Figure().done);
  EXPECT_EQ(difficulty.Figure().measure.tiles, 36u);
  // Gone while measuring forty deals of 144 tiles: the worker is joined.
  difficulty.Submit(large, 3);
  difficulty.Stop();
  difficulty.Stop();
}
