// The editor's verdict on a 144-tile layout (eight deals with the game's
// deal) and the deal's search for a clearing order on the hardest stuck
// 144-tile layout found among 4000 random layouts of towers and rows (the
// one whose search expands the most states).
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
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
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

// Random towers on a 16 x 8 grid of whole tiles until 144 tiles stand, the
// generator that found the stuck layouts; `seed` picks one.
EDITOR_LEVEL fTowers(uint32_t seed) {
  EDITOR_LEVEL level;
  int height[16][8] = {};
  while (level.tiles.size() < 144) {
    seed = seed * 1103515245u + 12345u;
    const int cx = static_cast<int>((seed >> 16) % 16);
    seed = seed * 1103515245u + 12345u;
    const int cy = static_cast<int>((seed >> 16) % 8);
    if (height[cx][cy] > 5) continue;
    fAdd(level, 2 * cx + 2, 2 * cy + 2, height[cx][cy]++, level.tiles.empty());
  }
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

// The stuck 144-tile layout whose search expands the most states, among the
// first seeds of the tower generator.
EDITOR_LEVEL fHardestStuck(long& expanded) {
  EDITOR_LEVEL hardest;
  expanded = -1;
  KOR::KC_RANDOM random(1);
  KOR::kcRANDOM = &random;
  for (uint32_t seed = 1; seed <= 4000; ++seed) {
    const EDITOR_LEVEL level = fTowers(seed);
    MAHJONG_LAYOUT board(false);
    fChips(level, board);
    std::memset(tilescounter, 0, sizeof tilescounter);
    board.BuildPath(false);
    if (!board.dealFallback) continue;
    MAHJONG_LAYOUT again(false);
    DEAL_SEARCH search(fChips(level, again));
    search.Find(DEAL_SEARCH::kDefaultBudget);
    if (search.expanded > expanded) {
      expanded = search.expanded;
      hardest = level;
    }
  }
  KOR::kcRANDOM = nullptr;
  return hardest;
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
  static long expanded = 0;
  static const EDITOR_LEVEL level = fHardestStuck(expanded);
  MAHJONG_LAYOUT board(false);
  const std::vector<MAHJONG_CHIP*> chips = fChips(level, board);
  bool found = false;
  for (auto _ : state) {
    DEAL_SEARCH search(chips);
    found = search.Find(DEAL_SEARCH::kDefaultBudget);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.counters["states"] = static_cast<double>(expanded);
}
BENCHMARK(BM_SearchHardestStuck144)->Unit(benchmark::kMillisecond);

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
