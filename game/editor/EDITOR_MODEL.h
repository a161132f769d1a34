#pragma once
// The editor's model: one level on the half-tile grid, the operations on
// it, their undo and redo, and the layer being edited. No window: the panel
// draws this and turns clicks into these calls, and the tests drive it
// directly.
//
// Grid: a tile's place is its centre in half tiles from the board frame's
// corner, as in the level files. The board is `columns` x `rows` whole
// tiles, so centres run from 1 to 2 x columns - 1 (and 2 x rows - 1).
// Two tiles of one layer may not overlap (centres closer than a whole tile
// in both directions).
#include <string>
#include <utility>
#include <vector>

#include "editor/EDITOR_LEVEL.h"

enum EDITOR_SYMMETRY { symmetry_none = 0, symmetry_left_right = 1, symmetry_top_bottom = 2, symmetry_both = 3 };

class EDITOR_MODEL {
 public:
  static constexpr int kLayers = 8;  // layers 0 .. kLayers-1

  EDITOR_MODEL(int columns, int rows);

  // --- editing; each answers whether the level changed (one undo step) -----
  // Places a tile centred at (x, y) on the present layer, and its mirror
  // images under the symmetry; refused where a tile of the layer is in the way.
  bool Place(int x, int y);
  // Removes the present layer's tile nearest to (x, y) whose footprint holds
  // the point, and its mirror images under the symmetry.
  bool Remove(int x, int y);
  // Toggles the gold or bonus mark of the tile there (present layer).
  bool ToggleGold(int x, int y);
  bool ToggleBonus(int x, int y);
  // Moves every tile; refused when one would leave the board.
  bool Shift(int dx, int dy);
  // Mirrors the layout in place (about the middle of what it covers).
  bool MirrorLeftRight();
  bool MirrorTopBottom();
  bool SetSpecsTotal(int value);
  bool ToggleSuit(int suit);
  // Task 1 or 2: cycles off, time, moves, money; the value keeps its text.
  bool SetTask(int which, const EDITOR_TASK& task);
  // Replaces the whole level (opening a file, an import); undoable too.
  bool Replace(const EDITOR_LEVEL& level);

  bool Undo();
  bool Redo();
  bool CanUndo() const { return !undo.empty(); }
  bool CanRedo() const { return !redo.empty(); }

  // --- layer and symmetry (not part of the level, not undone) ---------------
  int Layer() const { return layer; }
  void LayerUp();
  void LayerDown();
  void SetLayer(int value);
  EDITOR_SYMMETRY Symmetry() const { return symmetry; }
  void SetSymmetry(EDITOR_SYMMETRY value) { symmetry = value; }

  // --- reading -------------------------------------------------------------
  const EDITOR_LEVEL& Level() const { return level; }
  int Count() const { return static_cast<int>(level.tiles.size()); }
  bool IsOdd() const { return level.tiles.size() % 2 != 0; }
  // "144 tiles" or "143 tiles (odd)".
  std::string CountText() const;
  // Index of the present layer's tile whose footprint holds (x, y), the
  // nearest one; -1 when none.
  int TileAt(int x, int y) const;
  // Whether a tile centred at (x, y) fits on the present layer.
  bool Fits(int x, int y) const { return FitsOn(x, y, layer); }
  bool OnBoard(int x, int y) const { return x >= 1 && y >= 1 && x <= 2 * columns - 1 && y <= 2 * rows - 1; }
  int Columns() const { return columns; }
  int Rows() const { return rows; }
  // Bumped by every change of the level (also undo and redo), so that the
  // panel knows when to judge it again.
  unsigned Revision() const { return revision; }
  // True once changed since the last MarkSaved (or since Replace).
  bool Modified() const { return savedRevision != revision; }
  void MarkSaved() { savedRevision = revision; }

 private:
  bool FitsOn(int x, int y, int onLayer) const;
  int TileOn(int x, int y, int onLayer) const;
  // The places a click at (x, y) stands for under the present symmetry.
  std::vector<std::pair<int, int>> Images(int x, int y) const;
  void Commit(const EDITOR_LEVEL& before);

  int columns;                             // board size in whole tiles
  int rows;
  EDITOR_LEVEL level;                      // default empty, all suits
  int layer = 0;                           // the layer edited; default 0
  EDITOR_SYMMETRY symmetry = symmetry_none;  // default none
  std::vector<EDITOR_LEVEL> undo;          // earlier levels, latest last; default empty
  std::vector<EDITOR_LEVEL> redo;          // undone levels, latest last; default empty
  unsigned revision = 0;                   // default 0
  unsigned savedRevision = 0;              // default 0
};
