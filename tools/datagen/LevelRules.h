#pragma once
// The geometric rules every level must keep: an even number of tiles, no two
// tiles of a layer overlapping, every upper tile resting fully on the layer
// below (tiles two layers up never block on their own, so a tile over a gap
// would be free too early), every tile inside the board frame and clear of
// the two corner slots, gold tiles present, and the tutorial level's extras.
#include "datagen/Diagnostics.h"
#include "datagen/LevelDesign.h"

namespace datagen {

struct BoardFrame {
  int tileW = 48;     // sizeX; default 48
  int tileH = 64;     // sizeY; default 64
  int layerX = 5;     // layer_offsetX; default 5
  int layerY = 5;     // layer_offsetY; default 5
  int rows = 10;      // layout rows; default 10
  int columns = 18;   // layout columns; default 18
  int screenW = 1024; // logical screen; default 1024
  int screenH = 768;  // default 768

  // The frame's top-left corner, in the game's integer arithmetic.
  int OriginX() const { return ((screenW / tileW) / 2 - columns / 2) * tileW + tileW / 2 + 6; }
  int OriginY() const { return ((screenH / tileH) / 2 - rows / 2) * tileH + tileH / 2 - 13; }
};

class LevelRules {
 public:
  explicit LevelRules(const BoardFrame& frame) : f(frame) {}
  // Reports every broken rule; answers true when none is.
  bool Check(const LevelDesign& level, Diagnostics& diag) const;

 private:
  const BoardFrame& f;  // board geometry
};

}  // namespace datagen
