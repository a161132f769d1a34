#pragma once
// Tile bodies and the shadow, drawn in sheet-cell coordinates: the cell is
// (W + 2 OX) x (H + 2 OY); the top face spans x 2 OX ... 2 OX + W, y 0 ... H,
// the base footprint x OX ... OX + W, y OY ... OY + H, and the block between
// them shows its thickness on the left and bottom sides. The top face stays
// free of pictures (the face cell supplies them) but carries the kind's
// marking on its rim: a dashed ring for bonus tiles, a double gold ring for
// special ones.
#include "datagen/Canvas.h"
#include "datagen/TileStyle.h"

namespace datagen {

struct TileGeometry {
  int w = 48;   // footprint width (sizeX); default 48
  int h = 64;   // footprint height (sizeY); default 64
  int ox = 5;   // layer offset x, the visible thickness; default 5
  int oy = 5;   // layer offset y; default 5
  int CellW() const { return w + 2 * ox; }
  int CellH() const { return h + 2 * oy; }
};

class TileBodies {
 public:
  enum Kind { Normal = 0, Bonus = 1, Special = 2 };

  TileBodies(const Canvas& canvas, const TileStyle& style, const TileGeometry& geometry)
      : cv(canvas), st(style), g(geometry) {}

  // Draws with the cell's corner at the current origin.
  void Body(Kind kind) const;
  void Shadow() const;

 private:
  void Block(const Rgba& top, const Rgba& topShade, const Rgba& side, const Rgba& sideShade) const;

  const Canvas& cv;       // target
  const TileStyle& st;    // colours
  const TileGeometry& g;  // sizes
};

}  // namespace datagen
