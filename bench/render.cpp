// Renderer throughput on a real GL device (run under xvfb-run):
//   SubmitSprites/2000  the program's CPU to hand 2,000 sprites to the batch
//                       (the frame's begin, end and swap are not timed);
//   Frame300Tiles       a whole frame: a full-screen background and 300
//                       tile-sized sprites, drawn and presented.
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "math/KS_TRANSFORM3.h"
#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KC_SPRITE.h"

using namespace KOR;

namespace {

// Measures renderer throughput with two benchmarks that share a Scene. A Scene opens a hidden
// 1024x768 window and a renderer, makes two single-colour textures, and its destructor releases
// them. BM_SubmitSprites pauses timing around each frame's begin and end, so only sprite
// submission and Render are timed. BM_Frame300Tiles times whole frames. Both also add up this
// thread's own CPU time, which leaves out work done on other threads.
double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Scene {
  void* window = nullptr;
  KC_RENDER* render = nullptr;
  KS_TEXTURE* tile = nullptr;
  KS_TEXTURE* background = nullptr;

  bool open() {
    window = KC_RENDER_DEVICE::fCreateHiddenWindow(1024, 768);
    if (!window) return false;
    render = new KC_RENDER();
    // A failure after the window exists still returns false; the destructor then deletes the
    // renderer and destroys the window.
    if (render->fInit(window, 0.1f, 0.0f) != 1) return false;
    // Every frame here is drawn and presented, equal or not (frame_reuse.cpp
    // measures the frames that are not).
    render->fGetDevice().fSetFrameReuse(false);
    tile = render->fTextureCreate(64, 80);
    background = render->fTextureCreate(1024, 768);
    // Sized for the larger background, so one buffer feeds both textures.
    std::vector<uint32_t> pixels(1024 * 768, 0xFF336699u);
    render->fTextureWriteData(tile, pixels.data());
    render->fTextureWriteData(background, pixels.data());
    return true;
  }
  // The renderer goes before the window it was initialised on.
  ~Scene() {
    delete render;
    if (window) KC_RENDER_DEVICE::fDestroyWindow(window);
  }
};

}  // namespace

static void BM_SubmitSprites(benchmark::State& state) {
  Scene scene;
  if (!scene.open()) {
    state.SkipWithError("no GL device: run under xvfb-run");
    return;
  }
  const int count = static_cast<int>(state.range(0));
  // Sized before any sprite takes an element's address, so no later growth can move the
  // transforms.
  std::vector<KS_TRANSFORM3> transforms(static_cast<size_t>(count));
  std::vector<KC_SPRITE*> sprites;
  for (int i = 0; i < count; ++i) {
    // Spreads the sprites over the screen, e.g. i = 30 gives (1110 % 1000, 1590 % 740) = (110,
    // 110).
    transforms[static_cast<size_t>(i)].fSetPos(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 740), 0.0f);
    sprites.push_back(new KC_SPRITE(scene.tile, &transforms[static_cast<size_t>(i)]));
  }
  double cpu = 0.0;
  int draws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.render->fBeginScene();
    state.ResumeTiming();
    const double start = threadCpuSeconds();
    for (KC_SPRITE* s : sprites) s->fRender();
    scene.render->Render();
    cpu += threadCpuSeconds() - start;
    state.PauseTiming();
    // Read outside timing and before fEndScene; the last iteration's count is the one reported.
    draws = scene.render->fGetBatchCount();
    scene.render->fEndScene();
    state.ResumeTiming();
  }
  // Average submit CPU per iteration, in microseconds.
  state.counters["submit_cpu_us"] = benchmark::Counter(cpu * 1e6 / static_cast<double>(state.iterations()));
  state.counters["device_draws"] = draws;
  for (KC_SPRITE* s : sprites) delete s;
}
BENCHMARK(BM_SubmitSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

static void BM_Frame300Tiles(benchmark::State& state) {
  Scene scene;
  if (!scene.open()) {
    state.SkipWithError("no GL device: run under xvfb-run");
    return;
  }
  KS_TRANSFORM3 backgroundPlace;
  KC_SPRITE background(scene.background, &backgroundPlace);
  background.fCalculateHotSpot(1);
  std::vector<KS_TRANSFORM3> transforms(300);
  std::vector<KC_SPRITE*> tiles;
  for (int i = 0; i < 300; ++i) {
    // Lays out a grid of 20 columns and 15 rows, 40 by 36 pixels apart, e.g. i = 21 lands at (140,
    // 136).
    transforms[static_cast<size_t>(i)].fSetPos(static_cast<float>(100 + (i % 20) * 40), static_cast<float>(100 + (i / 20) * 36), 0.0f);
    tiles.push_back(new KC_SPRITE(scene.tile, &transforms[static_cast<size_t>(i)]));
    tiles.back()->fMakeTransparent();
  }
  double cpu = 0.0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    scene.render->fBeginScene();
    background.fRender();
    for (KC_SPRITE* t : tiles) t->fRender();
    scene.render->fEndScene();
    cpu += threadCpuSeconds() - start;
  }
  state.counters["main_thread_cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
  // kIsRate divides iterations by elapsed time, and with UseRealTime that is wall time, so this is
  // frames per second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["device_draws"] = scene.render->fGetBatchCount();
  for (KC_SPRITE* t : tiles) delete t;
}
BENCHMARK(BM_Frame300Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();
