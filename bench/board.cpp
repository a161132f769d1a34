// The board's rules on full layouts: the deal (BuildPath) on 144 and 500
// tiles, the free-flag refresh and the available-move count on 144 tiles.
// The board's log lines go to /dev/null (as the level checker does); the
// report is written to standard error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"

namespace {

// Centred rectangles, (columns, rows) per level from the bottom up, with
// `specials` special tiles spread over the layout.
MAHJONG_LAYOUT* fMakeBoard(const std::vector<std::pair<int, int>>& levels, int specials) {
  // The geometry globals are set again on every call, before the board is built, so each benchmark
  // starts from the same layout size.
  _layout_chip_width = 48;
  _layout_chip_height = 64;
  _chip_offset_x = _chip_offset_y = 5;
  _layout_rows = 10;
  _layout_cols = 18;
  auto* board = new MAHJONG_LAYOUT(false);
  const int c0 = levels.front().first;
  const int r0 = levels.front().second;
  for (size_t l = 0; l < levels.size(); ++l) {
    const auto [c, r] = levels[l];
    for (int j = 0; j < r; ++j) {
      for (int i = 0; i < c; ++i) {
        // (c0 - c) * 24 is half the width difference of 48-pixel tiles, which centres each level.
        // For example, 10 columns over a 12-column bottom level start at origin.x + 72, where the
        // bottom starts at origin.x + 24.
        const KOR::KS_VECTOR2 at(board->origin.x + static_cast<float>(1 + 2 * i + (c0 - c)) * 24.0f,
                                 board->origin.y + static_cast<float>(1 + 2 * j + (r0 - r)) * 32.0f);
        auto* chip = new MAHJONG_CHIP(nullptr, at, static_cast<int>(l), false, false);
        // Every tile gets the same type, 42, and fDeal restores that type before each deal.
        chip->type = 42;
        board->chips.push_back(chip);
      }
    }
  }
  const size_t n = board->chips.size();
  // Specials sit at the centres of equal slices. With 144 tiles and 4 specials they land at
  // indices 18, 54, 90 and 126. With 0 specials the loop does not run, so nothing is divided by
  // zero.
  for (int s = 0; s < specials; ++s) board->chips[(n * (2 * s + 1)) / (2 * specials)]->special = true;
  // 4 specials give 3, while 0 or 1 gives 0.
  board->specsTotal = specials > 1 ? specials - 1 : 0;
  board->fSortChips(1, true, nullptr);
  board->fCheckIsFreeForAll();
  return board;
}

// The levels hold 72 + 40 + 16 + 12 + 4 = 144 tiles, and k500 holds 180 + 128 + 84 + 60 + 40 + 8 =
// 500.
const std::vector<std::pair<int, int>> k144 = {{12, 6}, {10, 4}, {8, 2}, {6, 2}, {2, 2}};
const std::vector<std::pair<int, int>> k500 = {{18, 10}, {16, 8}, {14, 6}, {12, 5}, {10, 4}, {4, 2}};

void fDeal(benchmark::State& state, const std::vector<std::pair<int, int>>& levels) {
  KOR::KC_RANDOM random(0);
  // The global generator points at this local and is reset to null before returning, so no
  // dangling pointer outlives it.
  KOR::kcRANDOM = &random;
  MAHJONG_LAYOUT* board = fMakeBoard(levels, 4);
  // The copy holds the same chip pointers, so resetting type and special through it resets the
  // board's own tiles.
  const MAHJONG_LAYOUT::CHIPS original = board->chips;
  std::vector<bool> special;
  for (MAHJONG_CHIP* c : original) special.push_back(c->special);
  uint32_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Everything up to ResumeTiming puts back the order, types, specials, free flags and
    // tilescounter, so only BuildPath is timed.
    board->chips = original;
    for (size_t i = 0; i < original.size(); ++i) {
      original[i]->type = 42;
      original[i]->special = special[i];
    }
    board->fCheckIsFreeForAll();
    std::memset(tilescounter, 0, sizeof(tilescounter));
    // Seeds 1, 2, 3, and so on give a different but repeatable deal on each iteration.
    random.fSetSeed(++seed);
    state.ResumeTiming();
    board->BuildPath(false);
    // A deal must keep every tile, otherwise the run is reported as failed.
    if (board->chips.size() != original.size()) state.SkipWithError("tiles dropped");
  }
  state.counters["tiles"] = static_cast<double>(original.size());
  delete board;
  KOR::kcRANDOM = nullptr;
}

void BM_BuildPath144(benchmark::State& state) { fDeal(state, k144); }
void BM_BuildPath500(benchmark::State& state) { fDeal(state, k500); }

void BM_CheckIsFreeForAll144(benchmark::State& state) {
  MAHJONG_LAYOUT* board = fMakeBoard(k144, 0);
  for (auto _ : state) board->fCheckIsFreeForAll();
  benchmark::DoNotOptimize(board->chips.front()->bFree);
  delete board;
}

void BM_CalcAvailableMoves144(benchmark::State& state) {
  KOR::KC_RANDOM random(7);
  KOR::kcRANDOM = &random;
  MAHJONG_LAYOUT* board = fMakeBoard(k144, 0);
  // A single deal with seed 7 comes first, and only the move count is timed.
  board->BuildPath(false);
  board->fCheckIsFreeForAll();
  for (auto _ : state) benchmark::DoNotOptimize(board->CalcAvailableMoves());
  delete board;
  KOR::kcRANDOM = nullptr;
}

}  // namespace

BENCHMARK(BM_BuildPath144)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPath500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckIsFreeForAll144)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcAvailableMoves144)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Once stdout is redirected, only standard error carries the report, so a failed redirect ends
  // the run.
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
