/*
 * Fits a picture into an output rectangle and maps output points back into picture pixels, doing
 * every product of two sizes in 64-bit integers so it cannot overflow int.
 */
#include "math/KS_LETTERBOX.h"

#include <cstdint>

namespace KOR {

namespace {
// Integer arithmetic keeps the placement exact: the same sizes always give
// the same pixels, whatever the compiler does with floats.
int64_t roundedQuotient(int64_t numerator, int64_t denominator) {
  // Rounds half up for positive arguments: 7/2 gives (14 + 2) / 4 = 4.
  return (2 * numerator + denominator) / (2 * denominator);
}
int64_t floorQuotient(int64_t numerator, int64_t denominator) {
  const int64_t q = numerator / denominator;
  // Integer division truncates toward zero; stepping down once when signs differ and a remainder
  // is left gives the floor, so -1/3 is -1 rather than 0.
  return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? q - 1 : q;
}
}  // namespace

KS_LETTERBOX KS_LETTERBOX::fFit(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight) {
  KS_LETTERBOX box;
  box.pictureW = pictureWidth;
  box.pictureH = pictureHeight;
  box.w = pictureWidth;
  box.h = pictureHeight;
  if (pictureWidth <= 0 || pictureHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
  const int64_t pw = pictureWidth;
  const int64_t ph = pictureHeight;
  const int64_t ow = outputWidth;
  const int64_t oh = outputHeight;
  // Compares aspect ratios by cross-multiplying: 320x240 into 1920x1080 gives 460800 > 345600, so
  // the height decides, w = 1440 and x = 240.
  if (ow * ph <= oh * pw) {
    // The width decides: bars above and below (or none).
    box.w = outputWidth;
    box.h = static_cast<int>(roundedQuotient(ph * ow, pw));
    // Keeps rounding from pushing the scaled side past the output.
    if (box.h > outputHeight) box.h = outputHeight;
  } else {
    box.h = outputHeight;
    box.w = static_cast<int>(roundedQuotient(pw * oh, ph));
    if (box.w > outputWidth) box.w = outputWidth;
  }
  // An extreme ratio can round a side to zero; one pixel keeps fToPicture's divisions defined.
  if (box.w < 1) box.w = 1;
  if (box.h < 1) box.h = 1;
  box.x = (outputWidth - box.w) / 2;
  box.y = (outputHeight - box.h) / 2;
  return box;
}

KS_POINT KS_LETTERBOX::fToPicture(const KS_POINT& output) const {
  if (w <= 0 || h <= 0) return output;
  // Flooring keeps bar points outside: with the box above, output x 239 gives floor(-320 / 1440) =
  // -1, not 0.
  return KS_POINT(static_cast<int>(floorQuotient((static_cast<int64_t>(output.x) - x) * pictureW, w)),
                  static_cast<int>(floorQuotient((static_cast<int64_t>(output.y) - y) * pictureH, h)));
}

}  // namespace KOR
