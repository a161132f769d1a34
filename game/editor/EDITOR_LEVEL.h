#pragma once
// A level as the editor holds it: the tiles on the half-tile grid and the
// level's settings, read from and written to the game's level file format.
// No window and no board: the editor's model, the importer and the level
// tool share it.
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

struct EDITOR_TILE {
  int x = 0;             // centre in half tile widths from the board frame's corner (posx); default 0
  int y = 0;             // centre in half tile heights (posy); default 0
  int level = 0;         // layer, 0 = bottom; default 0
  int type = 42;         // 42: the deal chooses; default 42
  bool fixed = false;    // the type was chosen by the designer; default false
  bool bonus = false;    // default false
  bool special = false;  // a gold candidate; default false

  bool operator==(const EDITOR_TILE& o) const {
    return x == o.x && y == o.y && level == o.level && type == o.type && fixed == o.fixed && bonus == o.bonus &&
           special == o.special;
  }
};

struct EDITOR_TASK {
  std::string type;   // "time", "moves", "money" or empty for none; default empty
  std::string value;  // as written in the file (time as m.ss); default empty
  bool operator==(const EDITOR_TASK& o) const { return type == o.type && value == o.value; }
};

enum { editor_suit_count = 7 };

struct EDITOR_LEVEL {
  std::vector<EDITOR_TILE> tiles;                // in file order; default empty
  int specsTotal = 0;                            // gold tiles kept by the deal, 0 = all; default 0
  bool suits[editor_suit_count] = {true, true, true, true, true, true, true};  // default all on
  EDITOR_TASK task1, task2;                      // default none

  bool operator==(const EDITOR_LEVEL& o) const;
  bool operator!=(const EDITOR_LEVEL& o) const { return !(*this == o); }
};

// The suits' attribute names in the level file, in the board's order.
extern const char* const kEditorSuitNames[editor_suit_count];

// Reads a level document. Positions off the half-tile grid (fractions) are
// refused with a message in `error`; a document without `tiles` is refused.
bool fReadEditorLevel(const pugi::xml_document& doc, EDITOR_LEVEL& level, std::string& error);
bool fReadEditorLevelFile(const std::string& path, EDITOR_LEVEL& level, std::string& error);
// The level file's text, as the game's own level files are written.
std::string fEditorLevelXml(const EDITOR_LEVEL& level);
// Writes the file through a temporary beside it, so that a failed write
// never leaves half a level behind. Answers false (and `error`) on failure.
bool fWriteEditorLevelFile(const std::string& path, const EDITOR_LEVEL& level, std::string& error);
