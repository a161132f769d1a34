// What keeping and comparing frames costs on a full board (run under
// xvfb-run): a full-screen background and 144 tiles of three sprites each
// (shadow, body, face), 433 sprites in all.
//   FullBoard/reuse:0/changes:1   every frame drawn and presented as it comes
//   FullBoard/reuse:1/changes:1   every frame kept, compared (one vertex moved
//                                 each time), then submitted and presented:
//                                 the comparison's whole cost on a changing frame
//   FullBoard/reuse:1/changes:0   an unchanged frame: kept and compared, nothing
//                                 submitted or presented
//   KeepAndCompare                the device alone keeping a full board's
//                                 stream (one batch of 433 quads) and comparing
//                                 it with the presented one
// main_thread_cpu_ms is the program's thread; process_cpu_ms adds the GL
// driver's threads (llvmpipe rasterizes there); stream_kb is the size of the
// kept stream.
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "math/KS_MATRIX4.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VERTEX3.h"
#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KC_SPRITE.h"

using namespace KOR;

namespace {

double cpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
double threadCpuSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
double processCpuSeconds() { return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace

static void BM_FullBoard(benchmark::State& state) {
  void* window = KC_RENDER_DEVICE::fCreateHiddenWindow(1024, 768);
  KC_RENDER* render = window ? new KC_RENDER() : nullptr;
  if (!render || render->fInit(window, 0.1f, 0.0f) != 1) {
    state.SkipWithError("no GL device: run under xvfb-run");
    delete render;
    if (window) KC_RENDER_DEVICE::fDestroyWindow(window);
    return;
  }
  const bool reuse = state.range(0) != 0;
  const bool changes = state.range(1) != 0;
  render->fGetDevice().fSetFrameReuse(reuse);
  KS_TEXTURE* tile = render->fTextureCreate(64, 80);
  KS_TEXTURE* background = render->fTextureCreate(1024, 768);
  {
    std::vector<uint32_t> pixels(1024 * 768, 0xFF336699u);
    render->fTextureWriteData(tile, pixels.data());
    render->fTextureWriteData(background, pixels.data());
  }
  KS_TRANSFORM3 backgroundPlace;
  KC_SPRITE backgroundSprite(background, &backgroundPlace);
  backgroundSprite.fCalculateHotSpot(1);
  std::vector<KS_TRANSFORM3> places(144 * 3);
  std::vector<KC_SPRITE*> sprites;
  for (int i = 0; i < 144; ++i) {
    const float x = static_cast<float>(150 + (i % 12) * 60);
    const float y = static_cast<float>(60 + (i / 12) * 54);
    for (int part = 0; part < 3; ++part) {
      KS_TRANSFORM3& place = places[static_cast<size_t>(i * 3 + part)];
      place.fSetPos(x + static_cast<float>(part * 3), y - static_cast<float>(part * 3), 0.0f);
      sprites.push_back(new KC_SPRITE(tile, &place));
      sprites.back()->fMakeTransparent();
    }
  }
  double cpu = 0.0;
  size_t streamBytes = 0;
  int frame = 0;
  auto drawFrame = [&]() {
    if (changes) places[0].fSetPos(150.0f + static_cast<float>(frame++ % 2), 60.0f, 0.0f);
    render->fBeginScene();
    backgroundSprite.fRender();
    for (KC_SPRITE* s : sprites) s->fRender();
    render->Render();
    streamBytes = render->fGetDevice().fStreamBytes() * 4;
    render->fEndScene();
  };
  // The driver's first frames compile and settle; they are not measured.
  for (int i = 0; i < 5; ++i) drawFrame();
  const int64_t presented0 = render->fGetDevice().fFramesPresented();
  const int64_t reused0 = render->fGetDevice().fFramesReused();
  double processCpu = 0.0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    const double processStart = processCpuSeconds();
    drawFrame();
    if (changes) render->fGetDevice().fFinish();  // the driver's threads finish the frame
    cpu += threadCpuSeconds() - start;
    processCpu += processCpuSeconds() - processStart;
  }
  state.counters["process_cpu_ms"] = benchmark::Counter(processCpu * 1e3 / static_cast<double>(state.iterations()));
  state.counters["main_thread_cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
  state.counters["stream_kb"] = static_cast<double>(streamBytes) / 1024.0;
  state.counters["presented"] = static_cast<double>(render->fGetDevice().fFramesPresented() - presented0);
  state.counters["reused"] = static_cast<double>(render->fGetDevice().fFramesReused() - reused0);
  for (KC_SPRITE* s : sprites) delete s;
  delete render;
  KC_RENDER_DEVICE::fDestroyWindow(window);
}
BENCHMARK(BM_FullBoard)
    ->ArgNames({"reuse", "changes"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

static void BM_KeepAndCompare(benchmark::State& state) {
  void* window = KC_RENDER_DEVICE::fCreateHiddenWindow(1024, 768);
  KC_RENDER* render = window ? new KC_RENDER() : nullptr;
  if (!render || render->fInit(window, 0.1f, 0.0f) != 1) {
    state.SkipWithError("no GL device: run under xvfb-run");
    delete render;
    if (window) KC_RENDER_DEVICE::fDestroyWindow(window);
    return;
  }
  KC_RENDER_DEVICE& device = render->fGetDevice();
  const int quads = 433;
  std::vector<KS_VERTEX3> vertices(static_cast<size_t>(quads) * 4);
  std::vector<uint16_t> indices(static_cast<size_t>(quads) * 6);
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i].fSetPos(static_cast<float>(i % 1000), static_cast<float>(i / 1000), 0.0f);
  for (size_t q = 0; q < static_cast<size_t>(quads); ++q) {
    const uint16_t v = static_cast<uint16_t>(q * 4);
    const uint16_t quad[6] = {v, static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 2), v, static_cast<uint16_t>(v + 2), static_cast<uint16_t>(v + 3)};
    for (int k = 0; k < 6; ++k) indices[q * 6 + static_cast<size_t>(k)] = quad[k];
  }
  KS_MATRIX4 identity;
  identity.fIdentity();
  auto frame = [&]() {
    device.fBeginFrame();
    device.fBindBackBuffer();
    device.fClear(0xFF000000u, 1.0f, 0);
    device.fSetTransforms(identity.m, identity.m, identity.m);
    device.fBindTexture(0);
    device.fDrawBatch(2, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    return device.fEndFrame();
  };
  frame();
  frame();
  for (auto _ : state) benchmark::DoNotOptimize(frame());
  state.counters["reused"] = static_cast<double>(device.fFramesReused());
  state.counters["stream_kb"] = static_cast<double>(device.fStreamBytes() * 4) / 1024.0;
  delete render;
  KC_RENDER_DEVICE::fDestroyWindow(window);
}
BENCHMARK(BM_KeepAndCompare)->Unit(benchmark::kMicrosecond);
