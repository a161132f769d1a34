#pragma once
// Layouts of the other Mahjong solitaire games of Linux desktops, read into
// the editor's level:
//   - the KDE game's ".layout" text files: a header line
//     "kmahjongg-layout-v1.0" (a fixed 32 x 16 grid, 5 layers) or "-v1.1"
//     followed by "w<width>", "h<height>", "d<depth>" lines; '#' lines are
//     comments; then one block of `height` lines per layer, one character
//     per half-tile cell, each tile marked by its four quarters "12" over
//     "43" and empty cells by '.';
//   - the GNOME game's XML maps: `map` elements holding `layer` elements
//     (attribute `z`) of `row` (left, right, y), `column` (x, top, bottom),
//     `block` (left, right, top, bottom) and `tile` (x, y) elements, all in
//     half-tile units of the tile's top-left corner, rows and columns
//     stepping by whole tiles; any of them may carry its own `z`.
// Both grids are in half tiles, like ours, so each tile lands exactly: its
// centre is its corner cell plus one in each direction. The whole layout is
// then moved by whole half-tile steps so that it sits centred on the board.
//
// Neither format knows gold tiles. The covered tiles of the bottom layer
// (all tiles when nothing is covered) become gold candidates, and up to
// three of them stay gold in a game.
#include <string>
#include <vector>

#include "editor/EDITOR_LEVEL.h"

struct IMPORTED_LAYOUT {
  std::string name;    // the map's name, or the file's name without its extension; default empty
  EDITOR_LEVEL level;  // default empty
};

// The parsers on text already read. They answer false with a message in
// `error` when the text is not of their format or is broken.
bool fImportKdeLayout(const std::string& text, IMPORTED_LAYOUT& out, std::string& error);
bool fImportGnomeMaps(const std::string& text, std::vector<IMPORTED_LAYOUT>& out, std::string& error);
// Either format, told apart by the content. `columns` and `rows` are the
// board's size in whole tiles, for the centring.
bool fImportLayoutFile(const std::string& path, int columns, int rows, std::vector<IMPORTED_LAYOUT>& out,
                       std::string& error);
// Centres the tiles on a board of columns x rows whole tiles and picks the
// gold candidates (see above). The importers call it; exposed for tests.
void fPlaceImported(EDITOR_LEVEL& level, int columns, int rows);
