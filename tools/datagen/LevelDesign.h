#pragma once
// One level as the designer wrote it (data/levels/pk<P>/lvNN.txt).
#include <string>
#include <vector>

namespace datagen {

struct LevelTile {
  int posx = 0;          // centre in half tile widths from the frame corner; default 0
  int posy = 0;          // centre in half tile heights; default 0
  int level = 0;         // layer, 0 = bottom; default 0
  bool bonus = false;    // recharges the bonus when removed; default false
  bool special = false;  // gold tile candidate; default false
};

struct LevelTask {
  std::string type;   // "time", "moves", "money" or empty for none; default empty
  double value = 0;   // seconds for time, pairs for moves (0 = the deal's count), points for money; default 0
  int line = 0;       // source line, for messages; default 0
};

struct LevelDesign {
  std::string source;             // file the design came from; default empty
  int pack = 0;                   // 1-6; default 0
  int number = 0;                 // 1-20; default 0
  std::string name;               // the designer's title (not shown by the game); default empty
  int specials = 0;               // specsTotal: gold tiles that stay gold, 0 = all candidates; default 0
  std::vector<std::string> suits; // enabled suits by their file names; default empty
  LevelTask task1, task2;         // the extra tasks; default none
  std::vector<LevelTile> tiles;   // in the order they are written to the level file; default empty

  std::string ResourceName() const {
    return "XML/levels/pk" + std::to_string(pack) + "lv" + std::to_string(number) + ".xml";
  }
};

}  // namespace datagen
