// Bitmap text: the program's CPU to lay out a 200-character string and hand
// its quads to the renderer's batch (a renderer without a device, so the GL
// driver's share is left out), and how many batches one string makes.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>

#include "font/KC_FONT.h"
#include "render/KC_RENDER.h"

using namespace KOR;

namespace {

// Printable ASCII, 16 x 20 cells of a 512 x 128 atlas.
std::string fDescription() {
  std::ostringstream xml;
  xml << "<font><common lineHeight=\"28\"/><pages><page id=\"0\" file=\"bench.png\"/></pages>"
      << "<chars count=\"96\"><char id=\"1\" x=\"0\" y=\"0\" width=\"0\" height=\"9\" yoffset=\"0\"/>";
  for (int code = 32; code < 127; ++code) {
    const int cell = code - 32;
    xml << "<char id=\"" << code << "\" x=\"" << (cell % 32) * 16 << "\" y=\"" << (cell / 32) * 20
        << "\" width=\"" << 10 + code % 6 << "\" height=\"20\" xoffset=\"0\" yoffset=\"" << code % 3 << "\"/>";
  }
  xml << "</chars></font>";
  return xml.str();
}

struct Setup {
  KC_RENDER render;
  KS_TEXTURE texture{1, 512, 128};
  pugi::xml_document document;
  KC_FONT* font = nullptr;
  Setup() {
    document.load_string(fDescription().c_str());
    font = new KC_FONT(document.child("font"), &texture, 600);
    font->letterSpacing = -8;
    font->verticalDivisor = 3.0f;
    font->fSetHotSpot(KETEC::HOT_CENTER);
  }
  ~Setup() { delete font; }
};

std::u16string fWideText() {
  const std::u16string words = u"The quick brown fox jumps over the lazy dog, 0123456789! ";
  std::u16string text;
  while (text.size() < 200) text += words;
  text.resize(200);
  return text;
}

void BM_Wide200(benchmark::State& state) {
  Setup s;
  const std::u16string text = fWideText();
  const int batchesBefore = s.render.fGetBatchCount();
  for (auto _ : state) {
    s.font->Render(512.0f, 384.0f, text.c_str());
    s.render.Render();
  }
  state.counters["batches_per_string"] =
      static_cast<double>(s.render.fGetBatchCount() - batchesBefore) / static_cast<double>(state.iterations());
  state.counters["quads_per_string"] =
      static_cast<double>(s.render.fGetDrawCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Wide200);

void BM_Narrow200(benchmark::State& state) {
  Setup s;
  const std::u16string wide = fWideText();
  const std::string text(wide.begin(), wide.end());
  for (auto _ : state) {
    s.font->Render(512.0f, 384.0f, text.c_str());
    s.render.Render();
  }
  state.counters["batches_per_string"] =
      static_cast<double>(s.render.fGetBatchCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Narrow200);

// The formatter first, as the score and timer texts go.
void BM_Formatted200(benchmark::State& state) {
  Setup s;
  const std::u16string text = fWideText();
  for (auto _ : state) {
    s.font->fRender(512.0f, 384.0f, u"%s", text.c_str());
    s.render.Render();
  }
}
BENCHMARK(BM_Formatted200);

}  // namespace
