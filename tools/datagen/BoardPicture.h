#pragma once
// Draws tiles the way the board does (shadows of a layer, then its tiles
// farthest from the lower left first; bodies at the base position, faces one
// layer up), from a tile sheet. Used for the review sheets.
#include <vector>

#include "datagen/Canvas.h"
#include "datagen/TileBodies.h"

namespace datagen {

struct BoardTile {
  double posx = 0;  // half tile widths from the frame's corner; default 0
  double posy = 0;  // half tile heights; default 0
  int level = 0;    // layer; default 0
  int type = 0;     // face 0-41; default 0
  int kind = 0;     // 0 normal, 1 bonus, 2 special; default 0
  bool dark = false;  // drawn with the darkening overlay (blocked); default false
};

class BoardPicture {
 public:
  BoardPicture(const Canvas& tileSheet, const TileGeometry& geometry, int shadowOffsetX, int shadowOffsetY)
      : sheet(tileSheet), g(geometry), shadowX(shadowOffsetX), shadowY(shadowOffsetY) {}

  // Draws tiles with the frame's corner at (x0, y0) of target.
  void Draw(const Canvas& target, double x0, double y0, std::vector<BoardTile> tiles) const;

 private:
  void Cell(const Canvas& target, int cell, double cx, double cy, double alpha = 1.0) const;

  const Canvas& sheet;    // the 9 x 6 tile sheet
  const TileGeometry& g;  // tile sizes
  int shadowX;            // shadow offset x (tiles.xml shadow_offsetX)
  int shadowY;            // shadow offset y (tiles.xml shadow_offsetY; negative moves it down)
};

}  // namespace datagen
