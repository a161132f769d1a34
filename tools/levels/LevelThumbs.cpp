// Level thumbnails for the level page: every shipped level as dealt, drawn
// by the game's board drawing and shrunk to the level buttons' window.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <vector>

#include "LevelPainter.h"
#include "LevelRender.h"
#include "board/MAHJONG_LAYOUT.h"

namespace fs = std::filesystem;
using KOR::IMAGE::KS_IMAGE;

namespace {

// The part of the picture that differs from the felt, or the whole picture.
void fInkBox(const KS_IMAGE& image, uint32_t felt, int& x0, int& y0, int& x1, int& y1) {
  x0 = image.width;
  y0 = image.height;
  x1 = y1 = -1;
  const uint8_t fb = felt & 0xFF, fg = (felt >> 8) & 0xFF, fr = (felt >> 16) & 0xFF;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      if (std::abs(p[0] - fb) + std::abs(p[1] - fg) + std::abs(p[2] - fr) < 12) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  if (x1 < 0) {
    x0 = y0 = 0;
    x1 = image.width - 1;
    y1 = image.height - 1;
  }
}

// The crop (left, top, width) around the ink box at the thumbnail's aspect.
void fCrop(const KS_IMAGE& image, int x0, int y0, int x1, int y1, double aspect, double& left, double& top,
           double& width) {
  const double margin = 14;
  double w = (x1 - x0 + 1) + 2 * margin, h = (y1 - y0 + 1) + 2 * margin;
  w = std::max({w, h * aspect, image.width * 0.5});
  w = std::min(w, static_cast<double>(image.width));
  h = w / aspect;
  if (h > image.height) {
    h = image.height;
    w = h * aspect;
  }
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  left = std::clamp(cx - w / 2, 0.0, image.width - w);
  top = std::clamp(cy - h / 2, 0.0, image.height - h);
  width = w;
}

// Area-averaged resample of the crop into out (opaque).
void fShrink(const KS_IMAGE& image, double left, double top, double width, KS_IMAGE& out) {
  const double scale = width / out.width;
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const double sx0 = left + x * scale, sy0 = top + y * scale, sx1 = sx0 + scale, sy1 = sy0 + scale;
      double sum[3] = {0, 0, 0}, weight = 0;
      for (int py = static_cast<int>(sy0); py < static_cast<int>(std::ceil(sy1)) && py < image.height; ++py)
        for (int px = static_cast<int>(sx0); px < static_cast<int>(std::ceil(sx1)) && px < image.width; ++px) {
          const double wx = std::min<double>(px + 1, sx1) - std::max<double>(px, sx0);
          const double wy = std::min<double>(py + 1, sy1) - std::max<double>(py, sy0);
          const double wgt = wx * wy;
          if (wgt <= 0) continue;
          const uint8_t* p = &image.pixels[(static_cast<size_t>(py) * static_cast<size_t>(image.width) + static_cast<size_t>(px)) * 4];
          for (int b = 0; b < 3; ++b) sum[b] += p[b] * wgt;
          weight += wgt;
        }
      uint8_t* q = &out.pixels[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4];
      for (int b = 0; b < 3; ++b) q[b] = static_cast<uint8_t>(std::lround(weight > 0 ? sum[b] / weight : 0));
      q[3] = 255;
    }
}

}  // namespace

int fRenderThumbnails(const LEVEL_THUMBS_OPTIONS& options, FILE* out) {
  LEVEL_PAINTER painter;
  painter.allFree = true;
  const std::string folder = options.resources.empty() ? fDefaultResources() : options.resources;
  if (!painter.fStart(folder, options.tileSet, out)) return 1;
  if (!painter.resources.fOpenPack("XML/levels", out)) return 1;
  painter.fSetFelt(options.felt);

  static const std::regex pattern(".*pk([0-9]+)lv([0-9]+)\\.xml");
  int status = 0, written = 0;
  for (const std::string& name : painter.resources.fLevelNames("XML/levels")) {
    std::smatch m;
    if (!std::regex_match(name, m, pattern)) continue;
    KS_IMAGE board;
    size_t tiles = 0;
    if (!painter.fPaint([&name](MAHJONG_LAYOUT& b) { b.LoadFromXML(name); }, options.seed, board, tiles, out)) {
      std::fprintf(out, "%s: not drawn\n", name.c_str());
      status = 1;
      continue;
    }
    int x0, y0, x1, y1;
    fInkBox(board, options.felt, x0, y0, x1, y1);
    double left, top, width;
    fCrop(board, x0, y0, x1, y1, static_cast<double>(options.width) / options.height, left, top, width);
    KS_IMAGE thumb;
    thumb.width = options.width;
    thumb.height = options.height;
    fShrink(board, left, top, width, thumb);
    const fs::path dir = fs::path(options.outFolder) / m[1].str();
    std::error_code error;
    fs::create_directories(dir, error);
    const std::string file = (dir / (m[2].str() + ".png")).string();
    if (!KOR::IMAGE::fSavePng(thumb, file)) {
      std::fprintf(out, "cannot write %s\n", file.c_str());
      status = 1;
      continue;
    }
    ++written;
  }
  std::fprintf(out, "%d thumbnails of %d x %d, seed %u, tile set %s -> %s\n", written, options.width, options.height,
               options.seed, options.tileSet.c_str(), options.outFolder.c_str());
  return written > 0 ? status : 1;
}
