// The editor's operations as a table of steps: each step's answer, the
// tiles afterwards; then every step undone back to the empty level and
// redone to the end.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "editor/EDITOR_MODEL.h"

namespace {

using PLACES = std::set<std::tuple<int, int, int>>;

// Each tile goes in as its (x, y, level) only, so the comparison ignores the order tiles are
// stored in and flags such as gold, and two tiles at one place would count once.
PLACES fPlaces(const EDITOR_MODEL& m) {
  PLACES p;
  for (const EDITOR_TILE& t : m.Level().tiles) p.insert({t.x, t.y, t.level});
  return p;
}

// A step's run result is checked against changes, and so is whether Revision moved, so a step that
// answers true must also bump the revision.
struct STEP {
  const char* what;
  std::function<bool(EDITOR_MODEL&)> run;
  bool changes;      // the step's answer
  PLACES after;      // tiles afterwards
};

}  // namespace

TEST(EditorModel, OperationsUndoAndRedo) {
  // Board 6 x 4 whole tiles: centres 1..11 by 1..7, mirror lines 6 and 4.
  EDITOR_MODEL m(6, 4);
  // The steps run in order on one model and lean on the layer, symmetry and tiles left by the
  // steps before, e.g. Remove(11, 4) under left-right symmetry takes the tile centred at (11, 5)
  // and its mirror at (1, 5); mirroring left-right maps x to 1 + 6 - x over the tiles' span 1..6,
  // so 3 becomes 4; Shift(0, -1) is refused because the tiles at y 1 would go to 0.
  const std::vector<STEP> steps = {
      {"place", [](EDITOR_MODEL& e) { return e.Place(1, 1); }, true, {{1, 1, 0}}},
      {"overlap refused", [](EDITOR_MODEL& e) { return e.Place(2, 2); }, false, {{1, 1, 0}}},
      {"off the board refused", [](EDITOR_MODEL& e) { return e.Place(0, 3); }, false, {{1, 1, 0}}},
      {"half step beside", [](EDITOR_MODEL& e) { return e.Place(3, 2); }, true, {{1, 1, 0}, {3, 2, 0}}},
      {"layer up, on top",
       [](EDITOR_MODEL& e) {
         e.LayerUp();
         return e.Place(2, 2);
       },
       true,
       {{1, 1, 0}, {3, 2, 0}, {2, 2, 1}}},
      {"symmetric left-right",
       [](EDITOR_MODEL& e) {
         e.LayerDown();
         e.SetSymmetry(symmetry_left_right);
         return e.Place(1, 5);
       },
       true,
       {{1, 1, 0}, {3, 2, 0}, {2, 2, 1}, {1, 5, 0}, {11, 5, 0}}},
      {"symmetric both, on the middle line",
       [](EDITOR_MODEL& e) {
         e.SetSymmetry(symmetry_both);
         return e.Place(6, 7);
       },
       true,
       {{1, 1, 0}, {3, 2, 0}, {2, 2, 1}, {1, 5, 0}, {11, 5, 0}, {6, 7, 0}, {6, 1, 0}}},
      {"remove takes the mirror too",
       [](EDITOR_MODEL& e) {
         e.SetSymmetry(symmetry_left_right);
         return e.Remove(11, 4);
       },
       true,
       {{1, 1, 0}, {3, 2, 0}, {2, 2, 1}, {6, 7, 0}, {6, 1, 0}}},
      {"remove where nothing is",
       [](EDITOR_MODEL& e) {
         e.SetSymmetry(symmetry_none);
         return e.Remove(9, 4);
       },
       false,
       {{1, 1, 0}, {3, 2, 0}, {2, 2, 1}, {6, 7, 0}, {6, 1, 0}}},
      {"mirror left-right about the layout's middle", [](EDITOR_MODEL& e) { return e.MirrorLeftRight(); }, true,
       {{6, 1, 0}, {4, 2, 0}, {5, 2, 1}, {1, 7, 0}, {1, 1, 0}}},
      {"mirror top-bottom", [](EDITOR_MODEL& e) { return e.MirrorTopBottom(); }, true,
       {{6, 7, 0}, {4, 6, 0}, {5, 6, 1}, {1, 1, 0}, {1, 7, 0}}},
      {"shift right", [](EDITOR_MODEL& e) { return e.Shift(2, 0); }, true,
       {{8, 7, 0}, {6, 6, 0}, {7, 6, 1}, {3, 1, 0}, {3, 7, 0}}},
      {"shift off the board refused", [](EDITOR_MODEL& e) { return e.Shift(0, -1); }, false,
       {{8, 7, 0}, {6, 6, 0}, {7, 6, 1}, {3, 1, 0}, {3, 7, 0}}},
      {"gold mark", [](EDITOR_MODEL& e) { return e.ToggleGold(3, 1); }, true,
       {{8, 7, 0}, {6, 6, 0}, {7, 6, 1}, {3, 1, 0}, {3, 7, 0}}},
      {"kept gold and a suit", [](EDITOR_MODEL& e) { return e.SetSpecsTotal(1) && e.ToggleSuit(2); }, true,
       {{8, 7, 0}, {6, 6, 0}, {7, 6, 1}, {3, 1, 0}, {3, 7, 0}}},
      {"task", [](EDITOR_MODEL& e) { return e.SetTask(1, {"time", "2.30"}); }, true,
       {{8, 7, 0}, {6, 6, 0}, {7, 6, 1}, {3, 1, 0}, {3, 7, 0}}},
  };
  // The empty starting level, then one entry per distinct level a step leaves; refused steps leave
  // the level equal and add nothing.
  std::vector<EDITOR_LEVEL> levels = {m.Level()};
  for (const STEP& s : steps) {
    SCOPED_TRACE(s.what);
    const unsigned before = m.Revision();
    EXPECT_EQ(s.run(m), s.changes);
    EXPECT_EQ(fPlaces(m), s.after);
    EXPECT_EQ(m.Revision() != before, s.changes);
    if (m.Level() != levels.back()) levels.push_back(m.Level());
  }
  EXPECT_EQ(m.CountText(), "5 tiles (odd)");
  EXPECT_TRUE(m.IsOdd());
  const EDITOR_LEVEL& last = m.Level();
  EXPECT_TRUE(last.tiles[3].special);
  EXPECT_EQ(last.specsTotal, 1);
  EXPECT_FALSE(last.suits[2]);
  EXPECT_EQ(last.task1.type, "time");

  // Undo walks back through every distinct level (the kept gold and the
  // suit were two changes), redo forward again.
  const size_t changes = levels.size() - 1 + 1;
  // Undo answers false once nothing is left to undo; counting the trues must give every recorded
  // change, the two-part gold-and-suit step included.
  size_t undone = 0;
  while (m.Undo()) ++undone;
  EXPECT_EQ(undone, changes);
  EXPECT_TRUE(m.Level().tiles.empty());
  size_t redone = 0;
  while (m.Redo()) ++redone;
  EXPECT_EQ(redone, changes);
  // Redo must rebuild the final level exactly, gold mark, kept gold, suit and task included, not
  // only the tile places.
  EXPECT_TRUE(m.Level() == last);

  // A new change after an undo drops what could have been redone.
  ASSERT_TRUE(m.Undo());
  ASSERT_TRUE(m.CanRedo());
  // The level left after the one undo has no tile at (11, 1), so this place succeeds and is a
  // genuine new change.
  m.SetLayer(0);
  EXPECT_TRUE(m.Place(11, 1));
  EXPECT_FALSE(m.CanRedo());
}

TEST(EditorModel, LayersStayInRangeAndCountSaysOdd) {
  EDITOR_MODEL m(18, 10);
  // Twenty steps either way are more than the layer range, so LayerUp stops at kLayers - 1 and
  // LayerDown at 0.
  for (int i = 0; i < 20; ++i) m.LayerUp();
  EXPECT_EQ(m.Layer(), EDITOR_MODEL::kLayers - 1);
  for (int i = 0; i < 20; ++i) m.LayerDown();
  EXPECT_EQ(m.Layer(), 0);
  // The count text says "tile" for one, "tiles" otherwise, and adds "(odd)" whenever the count is
  // odd.
  EXPECT_EQ(m.CountText(), "0 tiles");
  m.Place(1, 1);
  EXPECT_EQ(m.CountText(), "1 tile (odd)");
  m.Place(3, 1);
  EXPECT_EQ(m.CountText(), "2 tiles");
  EXPECT_TRUE(m.Modified());
  // Modified is true after any change and false again once MarkSaved is called.
  m.MarkSaved();
  EXPECT_FALSE(m.Modified());
  // Symmetric placing where the mirror image falls on the tile itself adds one.
  m.SetSymmetry(symmetry_left_right);
  // With 18 whole tiles across, the left-right mirror line is x 18, just as 6 across gave 6, so
  // this tile is its own image and the count goes from 2 to 3.
  EXPECT_TRUE(m.Place(18, 5));
  EXPECT_EQ(m.Count(), 3);
}
