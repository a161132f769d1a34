// Video texture: the CPU of one frame played, decoded and converted to the
// engine's B, G, R, A layout, at three picture sizes. The video is made with
// the test fixture's encoder (flat frames in two alternating colours, so the
// decoder's share is at its smallest and the conversion dominates) and read
// from memory; it loops, so the header reread at each start is included
// once every 30 frames. No renderer: the texture upload is left out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "VideoFixture.h"
#include "core/KorGlobals.h"
#include "render/KC_VIDEOTEXTURE.h"

using namespace KOR;

namespace {

void BM_VideoFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::vector<VIDEO_TEST::Flat> frames;
  for (int i = 0; i < 30; ++i) frames.push_back(i % 2 == 0 ? VIDEO_TEST::Flat{100, 90, 200} : VIDEO_TEST::Flat{180, 160, 60});
  std::string bytes = VIDEO_TEST::fTheora(width, height, frames);
  std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
  if (stream == nullptr) {
    state.SkipWithError("no memory stream");
    return;
  }
  {
    KC_VIDEOTEXTURE video(stream, true, 30.0f);
    if (!video.fIsOpen()) {
      state.SkipWithError("the video did not open");
    } else {
      video.m_playing = true;
      sfDt = 1.0f / 30.0f;
      for (auto _ : state) video.fUpdate();
      sfDt = 0.0f;
      state.counters["frames"] = static_cast<double>(video.fGetFramesDecoded());
      state.SetItemsProcessed(state.iterations());
    }
  }
  std::fclose(stream);
}
BENCHMARK(BM_VideoFrame)->Args({16, 16})->Args({320, 240})->Args({800, 600})->Unit(benchmark::kMicrosecond);

}  // namespace
