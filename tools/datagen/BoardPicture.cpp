/*
 * Composes board pictures from cells of a tile sheet: Cell clips one cell out of the sheet, whose
 * rows hold 9 cells, and paints it centred at a point, and Draw orders the tiles and paints them
 * layer by layer. In each layer all shadows are painted before any body, so no shadow falls on a
 * tile of its own layer.
 */
#include "datagen/BoardPicture.h"

#include <algorithm>
#include <cmath>

namespace datagen {

void BoardPicture::Cell(const Canvas& target, int cell, double cx, double cy, double alpha) const {
  cairo_t* cr = target.Cr();
  const int cw = g.CellW(), ch = g.CellH();
  // Cells run row by row, 9 per row: cell 45 is column 0 of row 5, and cells 42 to 44 are columns
  // 6 to 8 of row 4.
  const int sx = (cell % 9) * cw, sy = (cell / 9) * ch;
  cairo_save(cr);
  cairo_rectangle(cr, cx - cw / 2.0, cy - ch / 2.0, cw, ch);
  cairo_clip(cr);
  // The sheet is offset so that the chosen cell lands in the clip rectangle around (cx, cy).
  cairo_set_source_surface(cr, sheet.Surface(), cx - cw / 2.0 - sx, cy - ch / 2.0 - sy);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void BoardPicture::Draw(const Canvas& target, double x0, double y0, std::vector<BoardTile> tiles) const {
  // A reference point far to the lower left; tiles farther from it sort first, so the nearer tiles
  // are painted over them.
  const double px = -1.5 * 1024, py = 2.0 * 768;
  auto screen = [&](const BoardTile& t, double& x, double& y) {
    x = x0 + t.posx * (g.w / 2);
    y = y0 + t.posy * (g.h / 2);
  };
  // A stable sort, so tiles at equal distance keep the caller's order.
  std::stable_sort(tiles.begin(), tiles.end(), [&](const BoardTile& a, const BoardTile& b) {
    if (a.level != b.level) return a.level < b.level;
    double ax, ay, bx, by;
    screen(a, ax, ay);
    screen(b, bx, by);
    return std::hypot(ax - px, ay - py) > std::hypot(bx - px, by - py);
  });
  int top = 0;
  for (const BoardTile& t : tiles) top = std::max(top, t.level);
  for (int level = 0; level <= top; ++level) {
    for (const BoardTile& t : tiles) {
      if (t.level != level) continue;
      double x, y;
      screen(t, x, y);
      Cell(target, 45, x + level * g.ox + shadowX, y - level * g.oy - shadowY);
    }
    for (const BoardTile& t : tiles) {
      if (t.level != level) continue;
      double x, y;
      screen(t, x, y);
      Cell(target, 42 + t.kind, x + level * g.ox, y - level * g.oy);
      // Bodies sit at the tile's own layer offset and faces one layer's offset higher.
      Cell(target, t.type, x + (level + 1) * g.ox, y - (level + 1) * g.oy);
      // Blocked tiles get cell 45 again over the body at alpha 0.8.
      if (t.dark) Cell(target, 45, x + level * g.ox, y - level * g.oy, 0.8);
    }
  }
}

}  // namespace datagen
