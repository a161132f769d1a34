// The editor's verdict on a 144-tile layout (eight deals with the game's
// deal), and the deal's search for a clearing order on the hardest stuck
// 144-tile layout found by a random-layout search, alone and as part of
// the whole deal (the greedy deal, stuck, then the search); the difficulty
// figure the editor measures in the background.
// The board's log lines go to /dev/null, as the level checker does.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "board/BoardGlobals.h"
#include "board/DEAL_SEARCH.h"
#include "board/LevelMeasure.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "editor/EDITOR_DIFFICULTY.h"
#include "editor/EDITOR_VERDICT.h"

namespace {

void fGeometry() {
  _layout_chip_width = 48;
  _layout_chip_height = 64;
  _chip_offset_x = _chip_offset_y = 5;
  _layout_rows = 10;
  _layout_cols = 18;
}

void fAdd(EDITOR_LEVEL& level, int x, int y, int z, bool gold = false) {
  EDITOR_TILE t;
  t.x = x;
  t.y = y;
  t.level = z;
  t.special = gold;
  level.tiles.push_back(t);
}

// 144 tiles on five centred rectangles: 12x6, 10x4, 8x2, 6x2, 2x2.
EDITOR_LEVEL fPyramid144() {
  EDITOR_LEVEL level;
  const int sizes[5][2] = {{12, 6}, {10, 4}, {8, 2}, {6, 2}, {2, 2}};
  for (int l = 0; l < 5; ++l) {
    for (int j = 0; j < sizes[l][1]; ++j) {
      for (int i = 0; i < sizes[l][0]; ++i) {
        fAdd(level, 1 + 2 * i + (12 - sizes[l][0]), 1 + 2 * j + (6 - sizes[l][1]), l, l == 0 && j == 0 && i < 3);
      }
    }
  }
  return level;
}

// The hardest stuck layout found: 144 tiles as towers (up to six high) on a
// 16 x 8 grid of whole tiles, placed at random until one defeated the
// greedy deal (the 1357th layout of a run of the random-layout search);
// (posx, posy, level) per tile, the first one gold.
const int kHardest[144 * 3] = {
    20, 16, 0, 22, 2, 0, 8, 10, 0, 28, 8, 0, 2, 4, 0, 16, 4, 0, 8, 8, 0, 14, 12, 0, 14, 4, 0, 16, 10, 0,
    28, 14, 0, 8, 4, 0, 22, 4, 0, 30, 14, 0, 12, 8, 0, 4, 16, 0, 20, 14, 0, 6, 14, 0, 2, 12, 0, 20, 12, 0,
    26, 2, 0, 6, 2, 0, 22, 10, 0, 2, 14, 0, 16, 10, 1, 18, 10, 0, 32, 6, 0, 20, 2, 0, 22, 10, 1, 26, 12, 0,
    12, 14, 0, 2, 8, 0, 6, 8, 0, 6, 10, 0, 32, 8, 0, 32, 16, 0, 14, 8, 0, 20, 12, 1, 22, 2, 1, 22, 10, 2,
    26, 4, 0, 26, 14, 0, 4, 16, 1, 12, 4, 0, 10, 14, 0, 8, 12, 0, 22, 2, 2, 24, 2, 0, 22, 14, 0, 4, 4, 0,
    20, 14, 1, 16, 16, 0, 14, 8, 1, 14, 16, 0, 22, 16, 0, 28, 14, 1, 28, 2, 0, 26, 10, 0, 20, 14, 2, 32, 12, 0,
    2, 2, 0, 24, 16, 0, 26, 6, 0, 24, 14, 0, 22, 16, 1, 16, 14, 0, 12, 12, 0, 20, 12, 2, 10, 14, 1, 32, 14, 0,
    8, 2, 0, 32, 12, 1, 6, 4, 0, 32, 14, 1, 2, 12, 1, 32, 10, 0, 12, 6, 0, 28, 6, 0, 6, 6, 0, 14, 8, 2,
    20, 14, 3, 28, 8, 1, 26, 6, 1, 28, 4, 0, 16, 12, 0, 30, 8, 0, 26, 12, 1, 22, 2, 3, 6, 10, 1, 28, 8, 2,
    28, 12, 0, 30, 12, 0, 26, 10, 1, 32, 16, 1, 12, 4, 1, 14, 4, 1, 2, 8, 1, 20, 14, 4, 14, 10, 0, 26, 10, 2,
    18, 2, 0, 24, 12, 0, 32, 10, 1, 12, 16, 0, 14, 4, 2, 30, 8, 1, 20, 14, 5, 8, 2, 1, 28, 14, 2, 24, 12, 1,
    28, 16, 0, 6, 2, 1, 16, 14, 1, 12, 4, 2, 24, 6, 0, 28, 14, 3, 30, 16, 0, 26, 12, 2, 6, 16, 0, 18, 8, 0,
    14, 2, 0, 22, 16, 2, 26, 2, 1, 14, 14, 0, 32, 2, 0, 18, 10, 1, 4, 10, 0, 8, 16, 0, 14, 14, 1, 18, 10, 2,
    6, 12, 0, 18, 14, 0, 8, 6, 0, 22, 6, 0, 28, 10, 0, 26, 8, 0, 22, 2, 4, 22, 16, 3, 30, 6, 0, 32, 14, 2,
    24, 6, 1, 30, 12, 1, 22, 16, 4, 32, 16, 2,
};

EDITOR_LEVEL fHardestStuck() {
  EDITOR_LEVEL level;
  for (int i = 0; i < 144; ++i) fAdd(level, kHardest[3 * i], kHardest[3 * i + 1], kHardest[3 * i + 2], i == 0);
  return level;
}

std::vector<MAHJONG_CHIP*> fChips(const EDITOR_LEVEL& level, MAHJONG_LAYOUT& board) {
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(level);
  doc.load_buffer(xml.data(), xml.size());
  board.LoadFromXML("bench", &doc);
  board.fSortChips(-1, false, nullptr);
  return board.chips;
}

void BM_Verdict144(benchmark::State& state) {
  fGeometry();
  const EDITOR_LEVEL level = fPyramid144();
  for (auto _ : state) {
    const EDITOR_VERDICT v = fJudgeLevel(level, 8);
    benchmark::DoNotOptimize(v.dealable);
  }
}
BENCHMARK(BM_Verdict144)->Unit(benchmark::kMillisecond);

void BM_SearchHardestStuck144(benchmark::State& state) {
  fGeometry();
  MAHJONG_LAYOUT board(false);
  const std::vector<MAHJONG_CHIP*> chips = fChips(fHardestStuck(), board);
  bool found = false;
  long expanded = 0;
  for (auto _ : state) {
    DEAL_SEARCH search(chips);
    found = search.Find(DEAL_SEARCH::kDefaultBudget);
    expanded = search.expanded;
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.counters["states"] = static_cast<double>(expanded);
}
BENCHMARK(BM_SearchHardestStuck144)->Unit(benchmark::kMillisecond);

void BM_DealHardestStuck144(benchmark::State& state) {
  fGeometry();
  const EDITOR_LEVEL level = fHardestStuck();
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(level);
  doc.load_buffer(xml.data(), xml.size());
  KOR::KC_RANDOM random(1);
  KOR::kcRANDOM = &random;
  bool searched = false;
  for (auto _ : state) {
    state.PauseTiming();
    MAHJONG_LAYOUT board(false);
    board.LoadFromXML("bench", &doc);
    std::memset(tilescounter, 0, sizeof tilescounter);
    random.fSetSeed(1);
    state.ResumeTiming();
    board.BuildPath(false);
    searched = board.dealFallback;
  }
  KOR::kcRANDOM = nullptr;
  state.counters["searched"] = searched;
}
BENCHMARK(BM_DealHardestStuck144)->Unit(benchmark::kMillisecond);

// The editor's difficulty figure: the level measure (deals x two players x
// with and without the bonus) of a 144-tile layout on this thread, and the
// same through the editor's worker, from the submission to the figure.
void BM_Difficulty144(benchmark::State& state) {
  fGeometry();
  const EDITOR_LEVEL level = state.range(1) ? fHardestStuck() : fPyramid144();
  pugi::xml_document doc;
  const std::string xml = fEditorLevelXml(level);
  doc.load_buffer(xml.data(), xml.size());
  const int recover = fShuffleRecover();
  MAHJONG_LAYOUT board(false);
  int figure = 0;
  for (auto _ : state) {
    LEVEL_MEASURE m;
    fMeasureLevel(board, "bench", doc, static_cast<int>(state.range(0)), recover, m);
    figure = EDITOR_DIFFICULTY::fFigure(m);
  }
  state.counters["figure"] = figure;
}
BENCHMARK(BM_Difficulty144)->Args({12, 0})->Args({12, 1})->Args({40, 0})->Unit(benchmark::kMillisecond);

void BM_DifficultyWorker144(benchmark::State& state) {
  fGeometry();
  const EDITOR_LEVEL level = fPyramid144();
  EDITOR_DIFFICULTY difficulty;
  unsigned revision = 0;
  for (auto _ : state) {
    difficulty.Submit(level, ++revision);
    difficulty.Wait();
  }
  state.counters["figure"] = difficulty.Figure().figure;
}
BENCHMARK(BM_DifficultyWorker144)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The board logs every step of a deal; keep the report readable.
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
