#pragma once
// Reads the level text format:
//
//   name = Lotus Pond
//   specials = 2                    gold tiles that stay gold (0 = all marked)
//   suits = digits dots flowers seasons
//   task1 = time 6:00               time M:SS | moves N (0 = the deal's own count) | money N
//   task2 = moves 0
//   layer 0                         then one line per half tile height:
//   ..o.o.o.o..                     column c is posx c + 1, line r is posy r + 1
//   layer 1                         o tile, b bonus tile, s gold tile, . or blank nothing
//   ...
//
// Lines starting with # are comments. Tiles are written out layer by layer,
// top to bottom, left to right.
#include <string>

#include "datagen/Diagnostics.h"
#include "datagen/LevelDesign.h"

namespace datagen {

class LevelParser {
 public:
  static bool Parse(const std::string& text, LevelDesign& level, Diagnostics& diag);
};

}  // namespace datagen
