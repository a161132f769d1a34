// Contact sheets of dealt levels: one page per pack.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <vector>

#include "LevelPainter.h"
#include "LevelRender.h"
#include "board/MAHJONG_LAYOUT.h"

namespace fs = std::filesystem;
using KOR::IMAGE::KS_IMAGE;

namespace {

constexpr int kColumns = 4;
constexpr int kScale = 2;  // each board at half size
constexpr int kThumbW = LEVEL_PAINTER::kWidth / kScale;
// Integer division drops an odd last row or column of the board.
constexpr int kThumbH = LEVEL_PAINTER::kHeight / kScale;
constexpr int kGutter = 8;
// Page background; fPut stores the lowest byte first, so memory holds the bytes in reverse of how
// the constant reads.
constexpr uint32_t kPaper = 0xFF202020u;

void fPut(KS_IMAGE& image, int x, int y, uint32_t argb) {
  // Points outside the image are dropped, so callers may draw past an edge.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  for (int b = 0; b < 4; ++b) p[b] = static_cast<uint8_t>(argb >> (8 * b));
}

// The board at half size (each pixel the mean of a 2 x 2 block) at (left, top).
void fPasteHalf(const KS_IMAGE& board, KS_IMAGE& page, int left, int top) {
  // The board must be at least 2 * kThumbW by 2 * kThumbH pixels, since every 2 x 2 block is read
  // without bounds checks.
  for (int y = 0; y < kThumbH; ++y) {
    for (int x = 0; x < kThumbW; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < kScale; ++dy) {
        for (int dx = 0; dx < kScale; ++dx) {
          const size_t at = (static_cast<size_t>(y * kScale + dy) * static_cast<size_t>(board.width) +
                             static_cast<size_t>(x * kScale + dx)) * 4;
          for (int b = 0; b < 4; ++b) sum[b] += board.pixels[at + static_cast<size_t>(b)];
        }
      }
      uint32_t argb = 0;
      // Each channel is the integer mean of four samples (at most 1020 / 4 = 255), so it never
      // spills into the next byte; the alpha byte is then forced opaque.
      for (int b = 0; b < 4; ++b) argb |= (sum[b] / (kScale * kScale)) << (8 * b);
      fPut(page, left + x, top + y, argb | 0xFF000000u);
    }
  }
}

// "3-12" in blocky 3 x 5 digits on a dark plate, so a page can be read
// without a font.
void fLabel(KS_IMAGE& page, int left, int top, const std::string& text) {
  // Each glyph is 15 characters read row by row, three columns by five rows, with '1' marking a
  // lit dot; entries 0 to 9 serve the digits and entry 10 the dash.
  static const char* const glyphs[11] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                         "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                         "111101111101111", "111101111001111", "000000111000000"};
  constexpr int dot = 3;
  // Each character takes four dots of width, three for the glyph and one gap, plus one dot of
  // margin: "3-12" gives 4 * 12 + 3 = 51 pixels wide and 21 high.
  const int width = static_cast<int>(text.size()) * 4 * dot + dot;
  for (int y = 0; y < 7 * dot; ++y)
    for (int x = 0; x < width; ++x) fPut(page, left + x, top + y, 0xFF000000u);
  int pen = left + dot;
  for (char c : text) {
    // Characters other than digits and '-' draw nothing but still advance the pen.
    const int index = c == '-' ? 10 : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (index >= 0) {
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (glyphs[index][row * 3 + col] == '1')
            for (int py = 0; py < dot; ++py)
              for (int px = 0; px < dot; ++px) fPut(page, pen + col * dot + px, top + dot + row * dot + py, 0xFFFFFFFFu);
    }
    pen += 4 * dot;
  }
}

}  // namespace

int fRenderSheets(const LEVEL_SHEET_OPTIONS& options, FILE* out) {
  LEVEL_PAINTER painter;
  const std::string folder = options.resources.empty() ? fDefaultResources() : options.resources;
  if (!painter.fStart(folder, options.tileSet, out)) return 1;
  if (!painter.resources.fOpenPack("XML/levels", out)) return 1;

  // The level names by pack, in level order.
  static const std::regex pattern(".*pk([0-9]+)lv([0-9]+)\\.xml");
  // std::map keeps packs in ascending number, and each pack's levels keep fLevelNames order, which
  // is already by level number.
  std::map<int, std::vector<std::pair<int, std::string>>> packs;
  for (const std::string& name : painter.resources.fLevelNames("XML/levels")) {
    std::smatch m;
    if (!std::regex_match(name, m, pattern)) continue;
    const int pack = std::atoi(m[1].str().c_str());
    // Pack 0 selects every pack.
    if (options.pack == 0 || options.pack == pack) packs[pack].push_back({std::atoi(m[2].str().c_str()), name});
  }
  if (packs.empty()) {
    std::fprintf(out, "no levels to draw\n");
    return 1;
  }
  std::error_code error;
  // A folder that cannot be made only shows up later as a failed PNG write.
  fs::create_directories(options.outFolder, error);

  int status = 0;
  for (const auto& [pack, levels] : packs) {
    // Rows round up: 10 levels in 4 columns give 3 rows, the last holding 2 boards.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    KS_IMAGE page;
    // Gutters go between the boards and around them: kColumns + 1 across and rows + 1 down.
    page.width = kColumns * kThumbW + (kColumns + 1) * kGutter;
    page.height = rows * kThumbH + (rows + 1) * kGutter;
    page.pixels.resize(static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4);
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x) fPut(page, x, y, kPaper);
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string& name = levels[i].second;
      KS_IMAGE board;
      size_t tiles = 0;
      // Level i sits in column i % 4 and row i / 4; for i = 5 that is column 1, row 1, so left = 8
      // + kThumbW + 8.
      const int left = kGutter + static_cast<int>(i % kColumns) * (kThumbW + kGutter);
      const int top = kGutter + static_cast<int>(i / kColumns) * (kThumbH + kGutter);
      if (painter.fPaint([&name](MAHJONG_LAYOUT& b) { b.LoadFromXML(name); }, options.seed, board, tiles, out)) {
        fPasteHalf(board, page, left, top);
      } else {
        std::fprintf(out, "%s: not drawn\n", name.c_str());
        // A board that fails leaves its cell as background but still gets a label, and the page is
        // still written.
        status = 1;
      }
      fLabel(page, left + 6, top + 6, std::to_string(pack) + "-" + std::to_string(levels[i].first));
    }
    const std::string file = (fs::path(options.outFolder) / ("dealt_pk" + std::to_string(pack) + ".png")).string();
    if (!KOR::IMAGE::fSavePng(page, file)) {
      std::fprintf(out, "cannot write %s\n", file.c_str());
      status = 1;
      // A page that cannot be written gets no summary line; later packs are still drawn.
      continue;
    }
    std::fprintf(out, "pack %d: %zu levels, seed %u, tile set %s -> %s\n", pack, levels.size(), options.seed,
                 options.tileSet.c_str(), file.c_str());
  }
  // 0 only when every board was drawn and every page written.
  return status;
}
