// Level play on the largest shipped level (pk6lv20, 164 tiles) with the
// game's own data, on a real GL device (run under xvfb-run):
//   PlayFrame     the main thread's CPU for one frame: the board's update
//                 step (effects, slide, rules) and its drawing with the
//                 in-level menu, while a removed pair flies with its trail
//                 and floating score and the blocked tiles are darkened;
//                 the GL driver's work after submission is not counted.
//                 Counter draws = the renderer's batches (draw calls) per
//                 frame.
//   UpdateStep    fUpdate alone, per step, on the full board.
//   LevelFrame/regions:R/window1920:W  wall time of one whole frame
//                 (update, drawing, the GL driver finishing it) while a pair
//                 flies, drawn by changed regions (R=1) or whole (R=0), in
//                 the usual 1024 x 768 window (W=0) or one of 1920 x 1080
//                 that shows the picture scaled (W=1); region_kpx is the
//                 redrawn area per frame in thousands of pixels.
//   FindRegions   the cost of finding the changed regions of one such frame
//                 (reading its kept words into cells and merging them).
// The board's log lines go to /dev/null; the report to standard error.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "board/BoardConsts.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"
#include "font/KC_FONT.h"
#include "input/KC_INPUT.h"
#include "progress/PLAYER_PROFILE.h"
#include "render/KC_RENDER.h"
#include "render/KC_RENDER_DEVICE.h"
#include "render/KC_SPRITE.h"
#include "render/KorImage.h"
#include "resources/KC_RESOURCE_LOADER.h"
#include "shell/PackPasswords.h"

using namespace KOR;

namespace {

double fThreadCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct LEVEL {
  void* window = nullptr;
  KC_RENDER* render = nullptr;
  KC_RESOURCE_LOADER* loader = nullptr;
  KC_INPUT input;
  KC_RANDOM random{7};
  PLAYER_PROFILE player;
  MAHJONG_LAYOUT* board = nullptr;
  KC_FONT* font = nullptr;
  KC_SPRITE* points = nullptr;

  // The window may be larger than the picture: it then shows it scaled.
  bool open(std::string& why, int windowWidth = 1024, int windowHeight = 768) {
    window = KC_RENDER_DEVICE::fCreateHiddenWindow(windowWidth, windowHeight);
    if (!window) return why = "no GL device: run under xvfb-run", false;
    render = new KC_RENDER();
    if (render->fInit(window, 0.1f, 0.0f) != 1) return why = "no GL context", false;
    kcRENDER = render;
    kcINPUT = &input;
    kcRANDOM = &random;
    KC_FILESYS::fGet()->fSetResourceDirectory(IVORY_RESOURCES);
    loader = new KC_RESOURCE_LOADER();
    kcRESOUCES = loader;
    for (const char* pack : {"XML/config", "XML/levels", "data/tiles", "data/btns", "data/surfaces", "data/fonts"}) {
      loader->fOpenRepository(pack, fPackPassword(pack));
    }
    board = new MAHJONG_LAYOUT("2", &player, true, nullptr, nullptr);
    board->LoadFromXML("XML/levels/pk6lv20.xml");
    if (board->chips.size() != 164) return why = "pk6lv20 did not load", false;
    board->StartGame(6, 20);
    sfDt = 1.0f / 60.0f;
    for (int i = 0; i < 2000 && board->showSlide.active; ++i) board->UpdateShowRobot();
    board->menu->slideOffset = 0.0f;
    board->menu->fMoveBy(-board->menu->barY);
    pugi::xml_document* fnt = loader->fSubscribeXmlDocument("data/fonts/regular.fnt");
    font = new KC_FONT(fnt ? fnt->child("font") : pugi::xml_node(), loader->fSubscribeImage("data/fonts/regular.png"), 600);
    points = new KC_SPRITE(loader->fSubscribeImage("data/surfaces/gamescreen/Money_icon.png"));
    // Blocked tiles darkened, fully faded in.
    board->DarkenTiles(true);
    for (int i = 0; i < 200 && board->overlayFade.active; ++i) board->UpdateEffects();
    return true;
  }

  // A free pair taken: one flight, one trail and one floating score running.
  void takePair() {
    board->FindTipChips();
    if (board->tip1 && board->tip2) board->RemovePair(board->tip1, board->tip2);
  }

  ~LEVEL() {
    delete board;
    delete font;
    delete points;
    delete loader;
    kcRESOUCES = nullptr;
    kcINPUT = nullptr;
    kcRANDOM = nullptr;
    kcRENDER = nullptr;
    delete render;
    if (window) KC_RENDER_DEVICE::fDestroyWindow(window);
  }
};

}  // namespace

static void BM_PlayFrame(benchmark::State& state) {
  LEVEL level;
  std::string why;
  if (!level.open(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  double cpu = 0.0;
  long frames = 0;
  int draws = 0;
  int most = 0;
  int step = 0;
  for (auto _ : state) {
    // A new pair every 0.4 s keeps a flight, a trail and a score in the air.
    if (step++ % 24 == 0) level.takePair();
    if (level.board->chips.size() < 40) {
      state.PauseTiming();
      level.board->LoadFromXML("XML/levels/pk6lv20.xml");
      level.board->StartGame(6, 20);
      for (int i = 0; i < 2000 && level.board->showSlide.active; ++i) level.board->UpdateShowRobot();
      state.ResumeTiming();
    }
    state.PauseTiming();
    level.render->fBeginScene();
    state.ResumeTiming();
    const double start = fThreadCpu();
    level.board->UpdateEffects();
    level.board->UpdateShowRobot();
    level.board->UpdateHideLvlRobot();
    level.board->fUpdate();
    level.board->fRender(true, level.font, level.points);
    level.board->fRenderGUI(level.font);
    level.render->Render();
    cpu += fThreadCpu() - start;
    ++frames;
    state.PauseTiming();
    draws = level.render->fGetBatchCount();
    most = std::max(most, draws);
    level.render->fEndScene();
    level.input.fUpdate();
    state.ResumeTiming();
  }
  // BOARD_PLAY_SHOT=file.png keeps a picture of the last frame to look at.
  if (const char* shot = std::getenv("BOARD_PLAY_SHOT")) {
    level.render->fBeginScene();
    level.board->fRender(true, level.font, level.points);
    level.board->fRenderGUI(level.font);
    level.render->Render();
    IMAGE::KS_IMAGE image;
    image.width = 1024;
    image.height = 768;
    if (level.render->fReadBackBuffer(0, 0, 1024, 768, image.pixels)) IMAGE::fSavePng(image, shot);
    level.render->fEndScene();
  }
  state.counters["cpu_ms"] = frames ? cpu / static_cast<double>(frames) * 1000.0 : 0.0;
  state.counters["draws"] = draws;
  state.counters["draws_max"] = most;
  state.counters["tiles"] = static_cast<double>(level.board->chips.size());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

static void BM_LevelFrame(benchmark::State& state) {
  LEVEL level;
  std::string why;
  const bool wide = state.range(1) != 0;
  if (!level.open(why, wide ? 1920 : 1024, wide ? 1080 : 768)) {
    state.SkipWithError(why.c_str());
    return;
  }
  KC_RENDER_DEVICE& device = level.render->fGetDevice();
  device.fSetChangedRegions(state.range(0) != 0);
  int step = 0;
  int64_t pixels = 0;
  long frames = 0;
  for (auto _ : state) {
    if (step++ % 24 == 0) level.takePair();
    if (level.board->chips.size() < 40) {
      state.PauseTiming();
      level.board->LoadFromXML("XML/levels/pk6lv20.xml");
      level.board->StartGame(6, 20);
      for (int i = 0; i < 2000 && level.board->showSlide.active; ++i) level.board->UpdateShowRobot();
      state.ResumeTiming();
    }
    level.render->fBeginScene();
    level.board->UpdateEffects();
    level.board->UpdateShowRobot();
    level.board->UpdateHideLvlRobot();
    level.board->fUpdate();
    level.board->fRender(true, level.font, level.points);
    level.board->fRenderGUI(level.font);
    level.render->fEndScene();
    device.fFinish();
    pixels += device.fLastRegionPixels();
    ++frames;
    level.input.fUpdate();
  }
  state.counters["region_kpx"] = frames ? static_cast<double>(pixels) / static_cast<double>(frames) / 1000.0 : 0.0;
}
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"regions", "window1920"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();

static void BM_FindRegions(benchmark::State& state) {
  LEVEL level;
  std::string why;
  if (!level.open(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  // Two presented frames a step apart during a flight.
  KC_RENDER_DEVICE& device = level.render->fGetDevice();
  level.takePair();
  std::vector<uint32_t> words[2];
  for (int k = 0; k < 2; ++k) {
    level.render->fBeginScene();
    level.board->UpdateEffects();
    level.board->fUpdate();
    level.board->fRender(true, level.font, level.points);
    level.board->fRenderGUI(level.font);
    level.render->fEndScene();
    words[k] = device.fPresentedWords();
  }
  KC_FRAME_REGIONS regions;
  std::vector<KC_FRAME_REGIONS::KS_RECT> rects;
  regions.fScan(words[0].data(), words[0].size(), 1024, 768);
  regions.fCommit();
  for (auto _ : state) {
    regions.fScan(words[1].data(), words[1].size(), 1024, 768);
    regions.fChangedRects(rects);
    benchmark::DoNotOptimize(rects.data());
  }
  state.counters["stream_kb"] = static_cast<double>(words[1].size() * 4) / 1024.0;
  state.counters["rects"] = static_cast<double>(rects.size());
}
BENCHMARK(BM_FindRegions)->Unit(benchmark::kMicrosecond);

static void BM_UpdateStep(benchmark::State& state) {
  LEVEL level;
  std::string why;
  if (!level.open(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  level.input.fEventMouseMove(500, 400);
  for (auto _ : state) benchmark::DoNotOptimize(level.board->fUpdate());
}
BENCHMARK(BM_UpdateStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // The board talks a lot; keep the report readable.
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
