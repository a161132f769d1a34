/*
 * Reads a level's text into a LevelDesign: settings lines first, then `layer N` blocks whose grid
 * lines become tiles. Parse drives a line loop with three pieces of running state (current layer,
 * row within it, whether suits were seen) and hands task values to ParseTask. Problems go to
 * Diagnostics instead of stopping the parse, so one pass reports every bad line. At the end the
 * tiles are sorted into layer, row, column order.
 */
#include "datagen/LevelParser.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace datagen {

namespace {

// Strips spaces, tabs and carriage returns at both ends; an all-blank input gives an empty string.
std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Reads "type amount" from a task value into task; reports through diag and answers false when the
// value is rejected.
bool ParseTask(const std::string& value, LevelTask& task, const std::string& at, Diagnostics& diag) {
  std::istringstream in(value);
  std::string type, amount;
  in >> type >> amount;
  // The type is stored before it is checked, so a rejected task keeps its unknown or malformed
  // type.
  task.type = type;
  // A missing type or "none" clears the task, which means "no task" to the rest of the generator.
  if (type == "none" || type.empty()) {
    task.type.clear();
    return true;
  }
  if (type == "time") {
    const std::size_t colon = amount.find(':');
    // Exactly two digits must follow the colon: "6:00" has the colon at 1 in a 4-character string
    // (4 - 1 = 3) and passes, but "6:0" and "6:000" fail.
    if (colon == std::string::npos || amount.size() - colon != 3) {
      diag.Error(at, "a time task reads time M:SS");
      return false;
    }
    const int minutes = std::atoi(amount.substr(0, colon).c_str());
    const int seconds = std::atoi(amount.substr(colon + 1).c_str());
    // Zero time is refused, and so are seconds over 59. Minutes have no upper bound.
    if (seconds > 59 || minutes < 0 || (minutes == 0 && seconds == 0)) {
      diag.Error(at, "bad time " + amount);
      return false;
    }
    // Example: "6:00" gives 6 * 60 + 0 = 360 seconds.
    task.value = minutes * 60 + seconds;
    return true;
  }
  if (type == "moves" || type == "money") {
    // Digits only, so signs, decimals and spaces are rejected before atof converts the value.
    if (amount.empty() || amount.find_first_not_of("0123456789") != std::string::npos) {
      diag.Error(at, "a " + type + " task needs a whole number");
      return false;
    }
    task.value = std::atof(amount.c_str());
    // A moves task may be 0, which is left to the deal's own count. A money task must be positive.
    if (type == "money" && task.value <= 0) {
      diag.Error(at, "a money task needs a score above 0");
      return false;
    }
    return true;
  }
  diag.Error(at, "unknown task \"" + type + "\" (time, moves, money or none)");
  return false;
}

}  // namespace

// Answers true only if no error was added during this call; errors already in diag do not count.
bool LevelParser::Parse(const std::string& text, LevelDesign& level, Diagnostics& diag) {
  const int before = diag.Errors();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // -1 means no layer has started yet, so lines are still read as settings.
  int layer = -1;
  int row = 0;
  bool sawSuits = false;
  while (std::getline(in, line)) {
    ++number;
    const std::string at = level.source + ":" + std::to_string(number);
    // Removes a Windows line ending before the raw line is used as a grid.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = Trim(line);
    // Comment lines are skipped everywhere, including inside a layer's grid.
    if (!t.empty() && t[0] == '#') continue;
    // Matches any trimmed line that begins with "layer". The number is read from the text after
    // those five letters, e.g. "layer 2" gives 2.
    if (t.rfind("layer", 0) == 0) {
      const int next = std::atoi(t.c_str() + 5);
      // Since layer starts at -1, the first block must be layer 0. The new number is kept even
      // after an error.
      if (next != layer + 1) diag.Error(at, "layers must be numbered 0, 1, 2 ... in order");
      layer = next;
      row = 0;
      continue;
    }
    // Once a layer has started, every later line that is not a comment or a layer line is a grid
    // row. A blank line still advances the row, and a key = value line here is reported cell by
    // cell. The raw line is scanned, so leading blanks keep their columns.
    if (layer >= 0) {
      // A grid line: every character is one half-tile cell.
      ++row;
      for (std::size_t c = 0; c < line.size(); ++c) {
        const char ch = line[c];
        if (ch == '.' || ch == ' ' || ch == '\t') continue;
        if (ch != 'o' && ch != 'b' && ch != 's') {
          diag.Error(at, std::string("unknown cell '") + ch + "' (o, b, s or .)");
          continue;
        }
        LevelTile tile;
        // Example: an 'o' at index 2 on the third grid line of layer 1 becomes posx 3, posy 3,
        // level 1.
        tile.posx = static_cast<int>(c) + 1;
        tile.posy = row;
        tile.level = layer;
        tile.bonus = ch == 'b';
        tile.special = ch == 's';
        level.tiles.push_back(tile);
      }
      continue;
    }
    if (t.empty()) continue;
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos) {
      diag.Error(at, "expected key = value or layer N");
      continue;
    }
    const std::string key = Trim(t.substr(0, eq));
    std::string value = Trim(t.substr(eq + 1));
    // Only " #" with a leading space starts an inline comment, so a '#' glued to a word stays in
    // the value.
    const std::size_t hash = value.find(" #");
    if (hash != std::string::npos) value = Trim(value.substr(0, hash));
    if (key == "name") {
      level.name = value;
    } else if (key == "specials") {
      level.specials = std::atoi(value.c_str());
    } else if (key == "suits") {
      sawSuits = true;
      std::istringstream words(value);
      std::string s;
      static const char* known[] = {"digits", "dots", "bamboo", "dragons", "winds", "flowers", "seasons"};
      while (words >> s) {
        // Unknown suits are reported. A repeated suit is silently kept once.
        if (std::find(std::begin(known), std::end(known), s) == std::end(known))
          diag.Error(at, "unknown suit \"" + s + "\"");
        else if (std::find(level.suits.begin(), level.suits.end(), s) == level.suits.end())
          level.suits.push_back(s);
      }
    } else if (key == "task1" || key == "task2") {
      LevelTask& task = key == "task1" ? level.task1 : level.task2;
      // The task remembers its line so later checks can point back to it.
      task.line = number;
      // The result is not needed here: any failure has already been counted in diag.
      ParseTask(value, task, at, diag);
    } else {
      diag.Error(at, "unknown setting \"" + key + "\"");
    }
  }
  // This fails both when the suits key is absent and when every named suit was unknown.
  if (!sawSuits || level.suits.empty()) diag.Error(level.source, "a level needs suits = ... with at least one suit");
  // The game reads tiles in file order, and the deal depends on it: write
  // them layer by layer, row by row.
  std::stable_sort(level.tiles.begin(), level.tiles.end(), [](const LevelTile& a, const LevelTile& b) {
    // Orders by layer, then row, then column. The stable sort keeps the file order of any tiles
    // with equal keys.
    if (a.level != b.level) return a.level < b.level;
    if (a.posy != b.posy) return a.posy < b.posy;
    return a.posx < b.posx;
  });
  return diag.Errors() == before;
}

}  // namespace datagen
