#pragma once
// Tile sets: for every set of tiles.xml, the 9 x 6 sheet (42 faces, three
// bodies, the shadow) and its options preview, drawn at tiles.xml's geometry
// in the style of data/tilesets/<sheet name>.txt; the selection frame
// "Board.png"; and review sheets of each set, magnified and as a board.
#include <string>

#include "datagen/Canvas.h"
#include "datagen/Generator.h"
#include "datagen/TileBodies.h"
#include "datagen/TileStyle.h"

namespace datagen {

class TileStep {
 public:
  explicit TileStep(Generator& generator) : gen(generator) {}
  void Build();

 private:
  void DrawSheet(const Canvas& sheet, const TileStyle& style) const;
  void DrawIcon(const Canvas& icon, const TileStyle& style) const;
  void DrawSelectionFrame(const Canvas& frame) const;
  void Review(const std::string& name, const Canvas& sheet, const TileStyle& style) const;
  void LevelPages(const Canvas& sheet) const;

  Generator& gen;          // the run
  TileGeometry geometry;   // from tiles.xml; default 48 x 64, offsets 5
  int shadowX = 4;         // tiles.xml shadow_offsetX; default 4
  int shadowY = -4;        // tiles.xml shadow_offsetY; default -4
};

}  // namespace datagen
