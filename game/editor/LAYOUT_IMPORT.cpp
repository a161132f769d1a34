/*
 * Reads the tile layouts of two other mahjong games' file formats into EDITOR_LEVEL tiles on the
 * half-tile grid. fImportLayoutFile reads the whole file and sends text that starts with the KDE
 * header to fImportKdeLayout; it sends anything else to the GNOME XML reader. It then names
 * unnamed layouts after the file's stem and centres each one with fPlaceImported, which also marks
 * the gold candidates. On failure fImportLayoutFile leaves out untouched and puts the message in
 * error.
 */
#include "editor/LAYOUT_IMPORT.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Bounds the coordinates, sizes and layers read from a file, so the int conversions and the loops
// that follow stay bounded.
constexpr int kMaxGrid = 1000;  // cells per side or layers accepted from a file

// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool fStartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

void fTrimEnd(std::string& s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
}

// A coordinate of the GNOME maps: half tiles, whole numbers only.
bool fHalfTiles(const pugi::xml_node& n, const char* name, int& out, std::string& error) {
  const pugi::xml_attribute a = n.attribute(name);
  if (!a) {
    error = std::string("<") + n.name() + "> without " + name;
    return false;
  }
  const double v = a.as_double();
  // Fractions and values beyond plus or minus kMaxGrid are refused: "4.0" passes as 4, but "4.5"
  // fails.
  if (v != std::floor(v) || std::fabs(v) > kMaxGrid) {
    error = std::string("<") + n.name() + "> " + name + "=\"" + a.as_string() + "\" is not on the half-tile grid";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

// The readers pass the top-left corner of a tile two half-cells wide and high. The tile is stored
// one half-cell further along each axis, so a corner at (4, 6) becomes a tile at (5, 7).
void fAdd(EDITOR_LEVEL& level, int cornerX, int cornerY, int z) {
  EDITOR_TILE t;
  t.x = cornerX + 1;
  t.y = cornerY + 1;
  t.level = z;
  level.tiles.push_back(t);
}

// Walks the element children of node. A child's z attribute overrides the layer inherited from its
// parent, and <layer> recurses with that value, so nested layers hand their z down. Element kinds
// not handled below add nothing.
bool fReadGnomeNode(const pugi::xml_node& node, int z, EDITOR_LEVEL& level, std::string& error) {
  for (pugi::xml_node n : node.children()) {
    if (n.type() != pugi::node_element) continue;
    const std::string kind = n.name();
    const int layer = n.attribute("z").as_int(z);
    if (layer < 0 || layer > kMaxGrid) {
      error = "layer " + std::to_string(layer) + " out of range";
      return false;
    }
    int left = 0, right = 0, top = 0, bottom = 0, x = 0, y = 0;
    if (kind == "layer") {
      if (!fReadGnomeNode(n, layer, level, error)) return false;
    } else if (kind == "row") {
      if (!fHalfTiles(n, "left", left, error) || !fHalfTiles(n, "right", right, error) ||
          !fHalfTiles(n, "y", y, error)) {
        return false;
      }
      // A tile is two half-cells wide, so a row steps by 2 from left to right inclusive: left 0
      // and right 6 give corners 0, 2, 4 and 6. When right is less than left, no tiles are added.
      for (int i = left; i <= right; i += 2) fAdd(level, i, y, layer);
    } else if (kind == "column") {
      if (!fHalfTiles(n, "x", x, error) || !fHalfTiles(n, "top", top, error) ||
          !fHalfTiles(n, "bottom", bottom, error)) {
        return false;
      }
      for (int j = top; j <= bottom; j += 2) fAdd(level, x, j, layer);
    } else if (kind == "block") {
      if (!fHalfTiles(n, "left", left, error) || !fHalfTiles(n, "right", right, error) ||
          !fHalfTiles(n, "top", top, error) || !fHalfTiles(n, "bottom", bottom, error)) {
        return false;
      }
      for (int j = top; j <= bottom; j += 2) {
        for (int i = left; i <= right; i += 2) fAdd(level, i, j, layer);
      }
    } else if (kind == "tile") {
      if (!fHalfTiles(n, "x", x, error) || !fHalfTiles(n, "y", y, error)) return false;
      fAdd(level, x, y, layer);
    }
    // The cap is checked after each element, including inside nested layers, so one huge block
    // fails as soon as it has been added.
    if (level.tiles.size() > 100000) {
      error = "too many tiles";
      return false;
    }
  }
  return true;
}

}  // namespace

// Moves the layout so the midpoint of its bounding box lands on (columns, rows), then marks the
// gold candidates and sets specsTotal. An empty level is left as it is.
void fPlaceImported(EDITOR_LEVEL& level, int columns, int rows) {
  if (level.tiles.empty()) return;
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  for (const EDITOR_TILE& t : level.tiles) {
    minX = std::min(minX, t.x);
    maxX = std::max(maxX, t.x);
    minY = std::min(minY, t.y);
    maxY = std::max(maxY, t.y);
  }
  // Whole half-tile steps only, so the geometry stays exactly as it was.
  auto floorHalf = [](int sum) { return sum >= 0 ? sum / 2 : -((1 - sum) / 2); };
  // Example: with x running from 1 to 29 and columns 16, floorHalf(30) is 15 and dx is 1, so x
  // then runs from 2 to 30.
  const int dx = columns - floorHalf(minX + maxX);
  const int dy = rows - floorHalf(minY + maxY);
  for (EDITOR_TILE& t : level.tiles) {
    t.x += dx;
    t.y += dy;
  }
  // Gold candidates: the bottom tiles that something lies on.
  int candidates = 0;
  // A bottom-layer tile is a candidate when some layer-1 tile differs from it by at most one
  // half-cell in both axes, that is, when the two overlap.
  for (EDITOR_TILE& t : level.tiles) {
    if (t.level != 0) continue;
    for (const EDITOR_TILE& o : level.tiles) {
      if (o.level == 1 && std::abs(o.x - t.x) <= 1 && std::abs(o.y - t.y) <= 1) {
        t.special = true;
        ++candidates;
        break;
      }
    }
  }
  // A layout with nothing on layer 1 has no candidates, so every tile is marked.
  if (candidates == 0) {
    for (EDITOR_TILE& t : level.tiles) t.special = true;
    candidates = static_cast<int>(level.tiles.size());
  }
  // At most three gold tiles are kept, and fewer when there are fewer candidates.
  level.specsTotal = std::min(3, candidates);
}

// A v1.1 header allows w, h and d size lines before the grid. A v1.0 file keeps the defaults of 32
// by 16 with 5 layers.
bool fImportKdeLayout(const std::string& text, IMPORTED_LAYOUT& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) {
    error = "empty file";
    return false;
  }
  fTrimEnd(line);
  int width = 32, height = 16, depth = 5;
  bool sized = false;
  if (line == "kmahjongg-layout-v1.1") {
    sized = true;
  } else if (line != "kmahjongg-layout-v1.0") {
    error = "not a KDE layout file (first line \"" + line.substr(0, 40) + "\")";
    return false;
  }
  std::vector<std::string> grid;
  while (std::getline(in, line)) {
    fTrimEnd(line);
    if (line.empty()) continue;
    if (line[0] == '#') {
      // Only "# name:" or "#name:" comments set the name, with leading blanks removed. All other
      // comment lines are skipped.
      if (fStartsWith(line, "# name:") || fStartsWith(line, "#name:")) {
        std::string name = line.substr(line.find(':') + 1);
        name.erase(0, name.find_first_not_of(" \t"));
        out.name = name;
      }
      continue;
    }
    // Size lines count only in a v1.1 file and only before the first grid line: a letter w, h or d
    // followed by digits. Depth may be 1, but width and height must be at least 2 because a tile
    // spans two cells.
    if (sized && grid.empty() && (line[0] == 'w' || line[0] == 'h' || line[0] == 'd') && line.size() > 1 &&
        std::isdigit(static_cast<unsigned char>(line[1]))) {
      const long v = std::strtol(line.c_str() + 1, nullptr, 10);
      if (v < (line[0] == 'd' ? 1 : 2) || v > kMaxGrid) {
        error = "size line \"" + line + "\" out of range";
        return false;
      }
      (line[0] == 'w' ? width : line[0] == 'h' ? height : depth) = static_cast<int>(v);
      continue;
    }
    grid.push_back(line);
  }
  // The grid lines are layers stacked one after another, height lines each: 48 lines with height
  // 16 give 3 layers, and 40 lines are refused.
  if (grid.size() % static_cast<size_t>(height) != 0) {
    error = std::to_string(grid.size()) + " grid lines are not whole layers of " + std::to_string(height);
    return false;
  }
  const int layers = static_cast<int>(grid.size()) / height;
  if (layers > depth) {
    error = std::to_string(layers) + " layers where the file allows " + std::to_string(depth);
    return false;
  }
  // Cells past a line's end or past the width read as '.', so short lines count as padded and
  // extra columns are ignored.
  auto cell = [&](int z, int y, int x) -> char {
    const std::string& row = grid[static_cast<size_t>(z * height + y)];
    return x < static_cast<int>(row.size()) && x < width ? row[static_cast<size_t>(x)] : '.';
  };
  EDITOR_LEVEL level;
  for (int z = 0; z < layers; ++z) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // A tile is a 2x2 block that reads "12" on one line and "43" on the next. Its top-left
        // cell (x, y) is the corner passed to fAdd, and a '1' on the last line of a layer is
        // broken.
        if (cell(z, y, x) != '1') continue;
        if (y + 1 >= height || cell(z, y, x + 1) != '2' || cell(z, y + 1, x + 1) != '3' ||
            cell(z, y + 1, x) != '4') {
          error = "broken tile at layer " + std::to_string(z) + ", line " + std::to_string(y + 1) + ", column " +
                  std::to_string(x + 1);
          return false;
        }
        fAdd(level, x, y, z);
      }
    }
  }
  if (level.tiles.empty()) {
    error = "no tiles";
    return false;
  }
  out.level = level;
  return true;
}

// Reads every <map> anywhere in the document, each starting at layer 0. A map that fails or has no
// tiles fails the whole file, with the map's name in the message. out grows only after every map
// has been read.
bool fImportGnomeMaps(const std::string& text, std::vector<IMPORTED_LAYOUT>& out, std::string& error) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    error = std::string("not XML: ") + parsed.description();
    return false;
  }
  std::vector<pugi::xml_node> maps;
  for (pugi::xpath_node m : doc.select_nodes("//map")) maps.push_back(m.node());
  if (maps.empty()) {
    error = "no <map> element";
    return false;
  }
  std::vector<IMPORTED_LAYOUT> read;
  for (const pugi::xml_node& map : maps) {
    IMPORTED_LAYOUT layout;
    layout.name = map.attribute("name").as_string();
    if (!fReadGnomeNode(map, 0, layout.level, error)) {
      error = "map \"" + layout.name + "\": " + error;
      return false;
    }
    if (layout.level.tiles.empty()) {
      error = "map \"" + layout.name + "\": no tiles";
      return false;
    }
    read.push_back(layout);
  }
  out.insert(out.end(), read.begin(), read.end());
  return true;
}

bool fImportLayoutFile(const std::string& path, int columns, int rows, std::vector<IMPORTED_LAYOUT>& out,
                       std::string& error) {
  // Reads in binary so line ends arrive unchanged. fTrimEnd then strips any '\r'.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  // The stem is the text after the last '/' up to the last '.'. With no '/', npos + 1 wraps to 0
  // and the whole name is kept; with no '.', substr keeps everything.
  std::string stem = path.substr(path.find_last_of('/') + 1);
  stem = stem.substr(0, stem.find_last_of('.'));
  std::vector<IMPORTED_LAYOUT> read;
  if (fStartsWith(text, "kmahjongg-layout")) {
    IMPORTED_LAYOUT one;
    if (!fImportKdeLayout(text, one, error)) return false;
    read.push_back(one);
  } else if (!fImportGnomeMaps(text, read, error)) {
    return false;
  }
  // Only layouts without their own name take the stem. Every layout is centred on the caller's
  // grid before it is appended.
  for (IMPORTED_LAYOUT& l : read) {
    if (l.name.empty()) l.name = stem;
    fPlaceImported(l.level, columns, rows);
  }
  out.insert(out.end(), read.begin(), read.end());
  return true;
}
