/*
 * Builds every tile-set image from config/tiles.xml. It first reads the tile geometry and shadow
 * offsets, and every drawing method below depends on those members. Then, for each <set> whose
 * style file loads, it draws a 9 x 6 cell sheet and a one-tile preview, adds both to the
 * "data/tiles" pack and passes the sheet on to the review pages. After the loop it draws the
 * selection frame, which does not depend on any set. Review and LevelPages write nothing unless a
 * review option is given.
 */
#include "datagen/TileStep.h"

#include <pugixml.hpp>

#include "datagen/BoardPicture.h"
#include "datagen/TileFaces.h"

namespace datagen {

namespace {

// Resource name "data/tiles/tileset1.png" -> "tileset1".
std::string Stem(const std::string& resource) {
  // If the name has no '/', find_last_of returns npos and npos + 1 wraps to 0, so the whole string
  // is kept; "data/tiles/tileset1.png" gives "tileset1.png".
  std::string name = resource.substr(resource.find_last_of('/') + 1);
  // With no '.', substr(0, npos) keeps the whole name.
  return name.substr(0, name.find_last_of('.'));
}

}  // namespace

void TileStep::Build() {
  Diagnostics& diag = gen.Diag();
  const auto tilesFile = gen.Options().data / "config" / "tiles.xml";
  pugi::xml_document doc;
  if (!doc.load_file(tilesFile.c_str())) return;  // reported by the configuration step
  pugi::xml_node tiles = doc.child("tiles");
  // A missing <tiles> node or attribute yields an empty attribute, so as_int falls back to the
  // default given here.
  geometry.w = tiles.attribute("sizeX").as_int(48);
  geometry.h = tiles.attribute("sizeY").as_int(64);
  geometry.ox = tiles.attribute("layer_offsetX").as_int(5);
  geometry.oy = tiles.attribute("layer_offsetY").as_int(5);
  shadowX = tiles.attribute("shadow_offsetX").as_int(4);
  shadowY = tiles.attribute("shadow_offsetY").as_int(-4);
  // Shadow offsets are not range-checked, and a negative shadowY is the default. Failing here
  // leaves every set and Board.png unbuilt.
  if (geometry.w < 16 || geometry.h < 16 || geometry.ox < 0 || geometry.oy < 0) {
    diag.Error(tilesFile.string(), "tile sizes out of range");
    return;
  }

  for (pugi::xml_node set : tiles.children("set")) {
    const std::string pic = set.attribute("pic").value();
    const std::string icon = set.attribute("options_btn").value();
    TileStyle style;
    // A set whose style file fails to load or reports errors is skipped, but the loop and
    // Board.png carry on.
    if (!style.Load(gen.Options().data / "tilesets" / (Stem(pic) + ".txt"), diag)) continue;
    Canvas sheet(geometry.CellW() * 9, geometry.CellH() * 6);
    DrawSheet(sheet, style);
    gen.Pack("data/tiles").Add(pic, sheet.Png());
    Canvas preview(geometry.CellW(), geometry.CellH());
    DrawIcon(preview, style);
    gen.Pack("data/tiles").Add(icon, preview.Png());
    Review(Stem(pic), sheet, style);
    // Only the set whose name attribute is exactly "2" feeds the level pages.
    if (std::string(set.attribute("name").value()) == "2") LevelPages(sheet);
  }
  Canvas frame(geometry.w + 2 * geometry.ox, geometry.h);
  DrawSelectionFrame(frame);
  gen.Pack("data/tiles").Add("data/tiles/Board.png", frame.Png());
}

void TileStep::DrawSheet(const Canvas& sheet, const TileStyle& style) const {
  cairo_t* cr = sheet.Cr();
  const int cw = geometry.CellW(), ch = geometry.CellH();
  TileFaces faces(sheet, style);
  // Face n goes to column n % 9 and row n / 9. Type 27, for example, lands in column 0, row 3. The
  // save/restore pair keeps each face's clip and transform from leaking into the next cell.
  for (int type = 0; type < 42; ++type) {
    cairo_save(cr);
    // Faces stay inside the cell's central W x H area.
    cairo_rectangle(cr, (type % 9) * cw + geometry.ox, (type / 9) * ch + geometry.oy, geometry.w, geometry.h);
    cairo_clip(cr);
    cairo_translate(cr, (type % 9) * cw + geometry.ox, (type / 9) * ch + geometry.oy);
    // After this scale, TileFaces draws in 48 x 64 units whatever the real tile size is.
    cairo_scale(cr, geometry.w / 48.0, geometry.h / 64.0);
    faces.Draw(type);
    cairo_restore(cr);
  }
  TileBodies bodies(sheet, style, geometry);
  for (int kind = 0; kind < 3; ++kind) {
    // The three bodies fill cells 42 to 44, which are columns 6 to 8 of row 4. They are translated
    // to the bare cell corner, without the ox/oy inset used for faces.
    const int cell = 42 + kind;
    cairo_save(cr);
    cairo_translate(cr, (cell % 9) * cw, (cell / 9) * ch);
    bodies.Body(static_cast<TileBodies::Kind>(kind));
    cairo_restore(cr);
  }
  cairo_save(cr);
  // The shadow takes cell 45, column 0 of row 5. The remaining eight cells of the 54 stay empty.
  cairo_translate(cr, (45 % 9) * cw, (45 / 9) * ch);
  bodies.Shadow();
  cairo_restore(cr);
}

void TileStep::DrawIcon(const Canvas& icon, const TileStyle& style) const {
  // One tile of the set: its body with the red dragon, which shows the
  // set's colours and lettering at a glance.
  cairo_t* cr = icon.Cr();
  TileBodies bodies(icon, style, geometry);
  bodies.Body(TileBodies::Normal);
  cairo_save(cr);
  // The face is shifted by 2 * ox horizontally and not at all vertically, then scaled the same way
  // as the sheet faces.
  cairo_translate(cr, 2 * geometry.ox, 0);
  cairo_scale(cr, geometry.w / 48.0, geometry.h / 64.0);
  TileFaces(icon, style).Draw(27);
  cairo_restore(cr);
}

void TileStep::DrawSelectionFrame(const Canvas& frame) const {
  // A glowing outline of a top face, white so it can be faded and tinted.
  cairo_t* cr = frame.Cr();
  const double w = frame.Width(), h = frame.Height();
  // Six strokes run from i = 6, the widest at 6.6 px with alpha 0.12 and an inset of 2, to i = 1,
  // the narrowest at 1.1 px with alpha 0.62 and an inset of 4. Each pass is narrower, brighter and
  // slightly inset, which builds up a soft glow.
  for (int i = 6; i >= 1; --i) {
    frame.RoundedRect(2 + (6 - i) * 0.4, 2 + (6 - i) * 0.4, w - 4 - (6 - i) * 0.8, h - 4 - (6 - i) * 0.8, 6);
    cairo_set_line_width(cr, i * 1.1);
    cairo_set_source_rgba(cr, 1.0, 0.93, 0.6, 0.12 + 0.1 * (6 - i));
    cairo_stroke(cr);
  }
  // A crisp 2 px line at inset 3 goes over the glow.
  frame.RoundedRect(3, 3, w - 6, h - 6, 5);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 1);
  cairo_stroke(cr);
}

void TileStep::Review(const std::string& name, const Canvas& sheet, const TileStyle& style) const {
  if (gen.Options().review.empty()) return;
  const int scale = 2;
  const int margin = 24;
  const int boardH = 420;
  // The width fits the sheet at 2x plus margins and a 560 px panel for the board.
  Canvas page(sheet.Width() * scale + 2 * margin + 560, sheet.Height() * scale + 2 * margin + 40);
  page.Fill({0.20, 0.24, 0.22, 1});
  page.Text(name + " — " + style.title + " (sheet at 2x; right: a board at 1x)", "DejaVu Sans Bold 15px", margin, 10, 0,
            0, {1, 1, 1, 1});
  // Checker behind the sheet shows the transparent margins.
  cairo_t* cr = page.Cr();
  for (int y = 0; y < sheet.Height() * scale; y += 12)
    for (int x = 0; x < sheet.Width() * scale; x += 12) {
      // The +40 and -40 cancel, so the checker starts exactly where the sheet is painted, at
      // (margin, margin + 30).
      cairo_rectangle(cr, margin + 40 - 40 + x, margin + 30 + y, 12, 12);
      const bool dark = ((x / 12) + (y / 12)) % 2;
      cairo_set_source_rgb(cr, dark ? 0.55 : 0.62, dark ? 0.58 : 0.65, dark ? 0.56 : 0.63);
      cairo_fill(cr);
    }
  cairo_save(cr);
  cairo_translate(cr, margin, margin + 30);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, sheet.Surface(), 0, 0);
  // Nearest filtering keeps each sheet pixel a sharp 2 x 2 block instead of a blurred one.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);

  // A small three-layer board at the game's scale, with every kind of body,
  // a blocked (darkened) tile and faces from each suit.
  std::vector<BoardTile> tiles;
  int type = 0;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 6; ++col) {
      BoardTile t;
      t.posx = 1 + col * 2;
      t.posy = 1 + row * 2;
      // Because 7 divides 42, (n * 7) % 42 only yields 0, 7, 14, 21, 28 and 35, repeating every
      // six tiles.
      t.type = (type++ * 7) % 42;
      // One tile of kind 1, at row 2, column 0, and one of kind 2, at row 4, column 5. All the
      // others are kind 0.
      t.kind = (row == 2 && col == 0) ? 1 : (row == 4 && col == 5) ? 2 : 0;
      tiles.push_back(t);
    }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      BoardTile t;
      t.posx = 4 + col * 2;
      t.posy = 3 + row * 2;
      t.level = 1;
      // The second layer uses types 27 to 35, in row-major order.
      t.type = (27 + row * 3 + col) % 42;
      t.kind = (row == 1 && col == 1) ? 2 : 0;
      // The middle column's top and bottom tiles are darkened, but its centre is not.
      t.dark = col == 1 && row != 1;
      tiles.push_back(t);
    }
  BoardTile topTile;
  topTile.posx = 6;
  topTile.posy = 5;
  topTile.level = 2;
  topTile.type = 34;
  topTile.kind = 1;
  tiles.push_back(topTile);
  // The board panel starts one margin to the right of the magnified sheet.
  const double bx = margin * 2 + sheet.Width() * scale, by = margin + 60;
  cairo_rectangle(cr, bx - 10, by - 20, 540, boardH);
  cairo_set_source_rgb(cr, 0.15, 0.30, 0.24);
  cairo_fill(cr);
  BoardPicture(sheet, geometry, shadowX, shadowY).Draw(page, bx, by, tiles);
  gen.WriteReview(name + ".png", page.Png());
}

}  // namespace datagen

namespace datagen {

void TileStep::LevelPages(const Canvas& sheet) const {
  // Every level as dealt (faces from the deal's pairs), twenty to a page, in
  // the default tile set.
  if (gen.Options().review.empty()) return;
  // The frame is 18 tiles wide and 10 tall. At the default 48 x 64 that gives 864 x 640, so cellW
  // = 276 + 16 = 292 and cellH = 204 + 34 = 238, making the page 1480 x 1002.
  const int frameW = 18 * geometry.w, frameH = 10 * geometry.h;
  const double scale = 0.32;
  const int cellW = static_cast<int>(frameW * scale) + 16, cellH = static_cast<int>(frameH * scale) + 34;
  for (int pack = 1; pack <= 6; ++pack) {
    Canvas page(cellW * 5 + 20, cellH * 4 + 50);
    page.Fill({0.12, 0.26, 0.2, 1});
    page.Text("Pack " + std::to_string(pack) + ", levels 1-20 as dealt (tile set 2)", "DejaVu Sans Bold 16px", 12, 10, 0, 0,
              {1, 1, 1, 1});
    int index = 0;
    for (const LevelPreview& level : gen.Previews()) {
      // rfind(prefix, 0) == 0 is a starts-with test: only previews named "pk<pack>lv..." are
      // placed. Their order follows gen.Previews().
      if (level.name.rfind("pk" + std::to_string(pack) + "lv", 0) != 0) continue;
      // Matches fill five columns per row in encounter order, and the page has room for four rows.
      const int col = index % 5, row = index / 5;
      ++index;
      Canvas board(frameW + 40, frameH + 40);
      board.Fill({0.16, 0.36, 0.28, 1});
      cairo_set_source_rgba(board.Cr(), 1, 1, 1, 0.08);
      cairo_rectangle(board.Cr(), 20, 20, frameW, frameH);
      cairo_fill(board.Cr());
      BoardPicture(sheet, geometry, shadowX, shadowY).Draw(board, 20, 30, level.tiles);
      const double x = 10 + col * cellW, y = 40 + row * cellH;
      // The board is painted 18 px below its label and shrunk by scale.
      page.Paint(board, x, y + 18, scale);
      page.Text(level.name + " (" + std::to_string(level.tiles.size()) + " tiles)", "DejaVu Sans 13px", x, y, 0, 0,
                {1, 1, 0.85, 1});
    }
    gen.WriteReview("levels_pk" + std::to_string(pack) + ".png", page.Png());
  }
}

}  // namespace datagen
