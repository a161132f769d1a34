#pragma once
// Where a picture of fixed size sits in an output of another size: scaled
// uniformly as large as fits, centred, with bars on the two sides or above
// and below. The renderer copies its picture into the window with it and
// the window maps mouse positions back through it, so a click lands on the
// pixel it was seen on.
#include "math/KS_POINT.h"

namespace KOR {

struct KS_LETTERBOX {
  int x = 0;  // left of the picture in the output, output pixels from the left; default 0
  int y = 0;  // top of the picture, output pixels from the top; default 0
  int w = 0;  // width of the picture in the output; default 0
  int h = 0;  // default 0
  int pictureW = 0;  // the picture's own size; default 0
  int pictureH = 0;  // default 0

  // A size that is not positive on either side gives the picture unscaled at
  // the origin (nothing to fit into, or nothing to fit).
  static KS_LETTERBOX fFit(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight);
  // The picture fills the output exactly, pixel for pixel.
  bool fIdentity() const { return x == 0 && y == 0 && w == pictureW && h == pictureH; }
  // An output point to the picture pixel shown there. Points on the bars
  // land outside the picture (negative, or at least its size).
  KS_POINT fToPicture(const KS_POINT& output) const;
};

}  // namespace KOR
