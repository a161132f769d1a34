/*
 * Builds a thumbnail in three passes over the board picture. fInkBox finds the bounding box of
 * pixels that differ from the felt colour. fCrop widens that box to a crop of the thumbnail's
 * aspect. fShrink area-averages the crop into the output. The crop carries only left, top and
 * width; fShrink takes the height from the output's own size, so the scale is equal on both axes.
 */
#include "board/BoardThumbnail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using KOR::IMAGE::KS_IMAGE;

namespace {

// The part of the picture that differs from the felt, or the whole picture.
void fInkBox(const KS_IMAGE& image, uint32_t felt, int& x0, int& y0, int& x1, int& y1) {
  // The box starts inverted, minimum above maximum, so the first ink pixel sets all four edges.
  x0 = image.width;
  y0 = image.height;
  x1 = y1 = -1;
  // Pixels are read as blue, green, red bytes, so the felt is split into bytes in that order;
  // alpha is never compared.
  const uint8_t fb = felt & 0xFF, fg = (felt >> 8) & 0xFF, fr = (felt >> 16) & 0xFF;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      // A pixel is felt when its summed channel difference is under 12; e.g. felt (10, 20, 30)
      // against pixel (13, 24, 33) sums to 10 and counts as felt.
      if (std::abs(p[0] - fb) + std::abs(p[1] - fg) + std::abs(p[2] - fr) < 12) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  // No ink anywhere leaves x1 at -1, and the whole picture becomes the box.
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
  // The ink box grown by a 14-pixel margin on every side.
  double w = (x1 - x0 + 1) + 2 * margin, h = (y1 - y0 + 1) + 2 * margin;
  // Width is the largest of the padded width, the padded height turned into a width, and half the
  // picture; e.g. a 1000 x 800 picture, a 100 x 50 box and aspect 4/3 give 128, 104 and 500, so w
  // = 500 and h = 375.
  w = std::max({w, h * aspect, image.width * 0.5});
  w = std::min(w, static_cast<double>(image.width));
  h = w / aspect;
  // A crop taller than the picture has its height capped and its width recomputed, which can take
  // it below the half-width floor.
  if (h > image.height) {
    h = image.height;
    w = h * aspect;
  }
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  // Centred on the ink box, then held inside the picture; w never exceeds the width and h never
  // the height, so the clamp's bounds never cross.
  left = std::clamp(cx - w / 2, 0.0, image.width - w);
  top = std::clamp(cy - h / 2, 0.0, image.height - h);
  width = w;
}

// Area-averaged resample of the crop into out (opaque).
void fShrink(const KS_IMAGE& image, double left, double top, double width, KS_IMAGE& out) {
  // Source pixels per output pixel; the crop's source height is out.height times this.
  const double scale = width / out.width;
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Each output pixel covers a scale-by-scale square of the source.
      const double sx0 = left + x * scale, sy0 = top + y * scale, sx1 = sx0 + scale, sy1 = sy0 + scale;
      double sum[3] = {0, 0, 0}, weight = 0;
      // Every source pixel the square touches is visited, stopping at the picture's right and
      // bottom edges.
      for (int py = static_cast<int>(sy0); py < static_cast<int>(std::ceil(sy1)) && py < image.height; ++py)
        for (int px = static_cast<int>(sx0); px < static_cast<int>(std::ceil(sx1)) && px < image.width; ++px) {
          // Weight is the overlap area; e.g. a square from x 2.5 to 4.0 gives pixel 2 a width of
          // 0.5 and pixel 3 a width of 1.
          const double wx = std::min<double>(px + 1, sx1) - std::max<double>(px, sx0);
          const double wy = std::min<double>(py + 1, sy1) - std::max<double>(py, sy0);
          const double wgt = wx * wy;
          // Pixels the square only touches along an edge add nothing.
          if (wgt <= 0) continue;
          const uint8_t* p = &image.pixels[(static_cast<size_t>(py) * static_cast<size_t>(image.width) + static_cast<size_t>(px)) * 4];
          for (int b = 0; b < 3; ++b) sum[b] += p[b] * wgt;
          weight += wgt;
        }
      uint8_t* q = &out.pixels[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4];
      // Dividing by the weight actually found keeps squares cut off by the picture's edge at full
      // brightness; a square with no weight comes out black.
      for (int b = 0; b < 3; ++b) q[b] = static_cast<uint8_t>(std::lround(weight > 0 ? sum[b] / weight : 0));
      q[3] = 255;
    }
}

}  // namespace

// Sizes and the buffer length (width x height x 4 bytes) are checked before any pass reads pixels.
bool fBoardThumbnail(const KS_IMAGE& board, uint32_t felt, int width, int height, KS_IMAGE& thumb) {
  if (width <= 0 || height <= 0 || board.width <= 0 || board.height <= 0 ||
      board.pixels.size() < static_cast<size_t>(board.width) * static_cast<size_t>(board.height) * 4) {
    return false;
  }
  int x0, y0, x1, y1;
  fInkBox(board, felt, x0, y0, x1, y1);
  double left, top, cropWidth;
  // The thumbnail's aspect, e.g. 160 x 120 gives 4/3.
  fCrop(board, x0, y0, x1, y1, static_cast<double>(width) / height, left, top, cropWidth);
  // The output size must be set before fShrink, which sizes and fills the pixels from it.
  thumb.width = width;
  thumb.height = height;
  fShrink(board, left, top, cropWidth, thumb);
  return true;
}
