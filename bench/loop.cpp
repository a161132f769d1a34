// Cost of one pass of the main loop (update half and render half) with
// empty game callbacks and unlimited rates: the engine's own overhead.
#include <benchmark/benchmark.h>

#include "core/KC_RANDOM.h"
#include "core/KC_TIMER.h"
#include "core/KorGlobals.h"
#include "service/KC_GAME.h"

using namespace KOR;

namespace {
KU_EVENT_ARG empty(KU_EVENT_ARG) { return 0; }
}  // namespace

static void BM_MainLoopPass(benchmark::State& state) {
  KC_GAME game;
  KC_TIMER timer;
  KC_RANDOM random(0);
  timer.fSetGlobalDt(&sfDt);
  kcTIMER = &timer;
  kcRANDOM = &random;
  _eUpdate = fCreateEvent(&empty, nullptr, 0);
  _eRender = fCreateEvent(&empty, nullptr, 0);
  game.upsLimit = 0;
  game.fpsLimit = 0;
  for (auto _ : state) {
    game.Update();
    game.Render();
  }
  benchmark::DoNotOptimize(game.updateCount);
  kcTIMER = nullptr;
  kcRANDOM = nullptr;
}
BENCHMARK(BM_MainLoopPass);
