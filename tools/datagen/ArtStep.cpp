/*
 * Draws with Cairo the pictures that sit outside the tile sets and hands each to the generator:
 * two splash JPEGs and the window icon as plain files, an optional icon theme at eight sizes, and
 * particle, cursor, concealed-trophy and Next-button PNGs added to their packs. Build must load
 * data/art/pictures.txt and set diag before any drawing method runs, since Splash reads its
 * colours and texts through both. When the review option is set, the finished canvases are also
 * pasted onto one contact sheet.
 */
#include "datagen/ArtStep.h"

#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
}

void ArtStep::Build() {
  // Set first: Load below and every colour lookup in Splash dereference diag.
  diag = &gen.Diag();
  // If the picture texts cannot be loaded, Build returns before drawing or writing anything.
  if (!texts.Load(gen.Options().data / "art" / "pictures.txt", *diag)) return;

  // Both splash canvases stay alive to the end because the review sheet pastes them again.
  Canvas first(1024, 768), second(1024, 768);
  Splash(first, true);
  Splash(second, false);
  gen.WritePlain("Resources/spl1.jpg", first.Jpeg(90));
  gen.WritePlain("Resources/spl2.jpg", second.Jpeg(90));

  Canvas icon(128, 128);
  Icon(icon);
  gen.WritePlain("Resources/icon.png", icon.Png());
  // The desktop's icon theme: each size drawn at that size, sharper than
  // the window icon scaled.
  if (!gen.Options().icons.empty()) {
    // Icon draws in a 128-unit space, so scaling by size / 128 fits it to each canvas, e.g. 0.125
    // for the 16 x 16 icon.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
      Canvas sized(size, size);
      cairo_scale(sized.Cr(), size / 128.0, size / 128.0);
      Icon(sized);
      gen.WriteIcon(std::to_string(size) + ".png", sized.Png());
    }
  }

  // Each kind gets its own 64 x 64 canvas and goes into the data/particles pack under its kind's
  // name.
  for (const char* kind : {"petal", "glow", "spark"}) {
    Canvas p(64, 64);
    Particle(p, kind);
    gen.Pack("data/particles").Add(std::string("data/particles/") + kind + ".png", p.Png());
  }

  Canvas cursor(32, 32);
  Cursor(cursor);
  gen.Pack("data/surfaces").Add("data/surfaces/Cursor.png", cursor.Png());
  Canvas concealed(150, 150);
  Concealed(concealed);
  gen.Pack("data/trophies").Add("data/trophies/concealed.png", concealed.Png());
  // One 80 x 80 cell per button state side by side, 400 x 80 in all.
  Canvas next(5 * 80, 80);
  NextButton(next);
  gen.Pack("data/btns").Add("data/buttons/nextbtn.png", next.Png());

  if (!gen.Options().review.empty()) {
    // 1364 x 828: the two splashes at factor 0.5 take 512 x 384 each at x 20 and 542, and a 300 px
    // column from x 1084 holds icon, cursor and trophy.
    Canvas sheet(1024 + 40 + 300, 768 / 2 * 2 + 60);
    sheet.Fill({0.2, 0.2, 0.2, 1});
    sheet.Paint(first, 20, 20, 0.5);
    sheet.Paint(second, 20 + 522, 20, 0.5);
    sheet.Paint(icon, 1084, 20);
    sheet.Paint(icon, 1084 + 140, 20, 0.25);
    sheet.Paint(cursor, 1084, 170, 2);
    sheet.Paint(concealed, 1084, 250);
    sheet.Paint(next, 20, 430);
    int x = 460;
    // The particles are drawn afresh for the sheet, 80 px apart from x 460.
    for (const char* kind : {"petal", "glow", "spark"}) {
      Canvas p(64, 64);
      Particle(p, kind);
      sheet.Paint(p, x, 440);
      x += 80;
    }
    gen.WriteReview("pictures.png", sheet.Png());
  }
}

void ArtStep::Blossom(const Canvas& c, double x, double y, double r, const Rgba& petal, double alpha) const {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 - kPi / 2;
    cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, 0, 2 * kPi);
    c.SetColour(WithAlpha(petal, alpha));
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, r * 0.22, 0, 2 * kPi);
  c.SetColour(WithAlpha({1, 0.85, 0.4, 1}, alpha));
  cairo_fill(cr);
}

void ArtStep::Splash(const Canvas& c, bool studio) const {
  cairo_t* cr = c.Cr();
  const Rgba top = texts.Colour("splash_top", *diag), bottom = texts.Colour("splash_bottom", *diag);
  const Rgba gold = texts.Colour("splash_gold", *diag), ink = texts.Colour("splash_ink", *diag);
  // Radial sky from a 60 px circle at (512, 330) to a 700 px circle at (512, 384): the bottom
  // colour in the middle, the top colour at the edges.
  cairo_pattern_t* sky = cairo_pattern_create_radial(512, 330, 60, 512, 384, 700);
  cairo_pattern_add_color_stop_rgb(sky, 0, bottom.r, bottom.g, bottom.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, top.r, top.g, top.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);

  // The studio picture is two gold rings (radius 110 at width 6 and 124 at width 2) around a
  // blossom of radius 70, with the studio text below; it returns before any game art is drawn.
  if (studio) {
    // The studio's mark: a gold ring holding a blossom, and the name.
    cairo_set_line_width(cr, 6);
    c.SetColour(gold);
    cairo_arc(cr, 512, 300, 110, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, 512, 300, 124, 0, 2 * kPi);
    cairo_stroke(cr);
    Blossom(c, 512, 300, 70, {1.0, 0.82, 0.88, 1}, 1);
    // Names only: the splash pictures are the same in every language.
    c.TextCentred(texts.Text("studio"), "DejaVu Serif Bold 44px", 512, 500, ink);
    return;
  }
  // The game's own splash: a stack of three tiles under falling petals.
  uint32_t state = 7;
  auto rnd = [&]() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  };
  // All four numbers are drawn for every candidate, even a skipped one, so the sequence stays
  // fixed; petals that land in the box 300-724 by 190-630 are dropped, so fewer than 80 appear.
  for (int i = 0; i < 80; ++i) {
    const double x = rnd() * 1024, y = rnd() * 768, r = 6 + rnd() * 14, a = 0.15 + rnd() * 0.35;
    // Keep the tiles and the lettering clear.
    if (x > 300 && x < 724 && y > 190 && y < 630) continue;
    Blossom(c, x, y, r, {1.0, 0.78, 0.86, 1}, a);
  }
  const char* faces[] = {"中", "花", "竹"};
  for (int i = 0; i < 3; ++i) {
    // Tiles at x 380, 512 and 644, each 120 wide; the middle one is raised 24 px (y 226 instead of
    // 250).
    const double x = 380 + i * 132, y = 250 - (i == 1 ? 24 : 0);
    // Twelve copies shifted d px left and down, drawn from d 12 to d 1 so the nearer ones cover
    // the farther ones; together they make a green backing that reaches 12 px to the lower left of
    // the face.
    for (int d = 12; d >= 1; --d) {
      c.RoundedRect(x - d, y + d, 120, 160, 12);
      c.SetColour(Mix({0.25, 0.56, 0.35, 1}, {0.12, 0.34, 0.2, 1}, d / 12.0));
      cairo_fill(cr);
    }
    // Diagonal ivory gradient across the face, lighter at its top-left corner.
    cairo_pattern_t* face = cairo_pattern_create_linear(x, y, x + 120, y + 160);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.985, 0.94);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.93, 0.88, 0.76);
    c.RoundedRect(x, y, 120, 160, 12);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // The three face characters are drawn in red, pink and green in turn, centred on their tiles.
    c.TextCentred(faces[i], "WenQuanYi Zen Hei 84px", x + 60, y + 80,
                  i == 0 ? Rgba{0.77, 0.13, 0.16, 1} : i == 1 ? Rgba{0.85, 0.33, 0.5, 1} : Rgba{0.07, 0.48, 0.23, 1});
  }
  c.TextCentred(texts.Text("title"), "DejaVu Serif Bold 64px", 512, 520, gold);
}

// The splash tile again at icon scale: a 10-layer green backing, an 86 x 108 ivory face at (22,
// 8), a gold line inset 6 px, and a blossom of radius 30 at (65, 62), the centre of the face.
void ArtStep::Icon(const Canvas& c) const {
  // One ivory tile with a blossom, on its green backing.
  cairo_t* cr = c.Cr();
  for (int d = 10; d >= 1; --d) {
    c.RoundedRect(22 - d, 8 + d, 86, 108, 12);
    c.SetColour(Mix({0.25, 0.56, 0.35, 1}, {0.1, 0.3, 0.18, 1}, d / 10.0));
    cairo_fill(cr);
  }
  cairo_pattern_t* face = cairo_pattern_create_linear(22, 8, 108, 116);
  cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.985, 0.94);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.92, 0.86, 0.72);
  c.RoundedRect(22, 8, 86, 108, 12);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  cairo_set_line_width(cr, 3);
  c.SetColour({0.85, 0.66, 0.2, 1});
  c.RoundedRect(28, 14, 74, 96, 9);
  cairo_stroke(cr);
  Blossom(c, 65, 62, 30, {0.89, 0.33, 0.5, 1}, 1);
}

// Only "glow" and "spark" get the radial shapes; any other kind, "petal" included, is drawn as the
// petal.
void ArtStep::Particle(const Canvas& c, const std::string& kind) const {
  // White shapes: the particle colours of each description tint them.
  cairo_t* cr = c.Cr();
  if (kind == "glow" || kind == "spark") {
    cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 0, 32, 32, 31);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    // Glow: alpha 1 at the centre, 0.6 at 35% of the 31 px radius, 0 at the edge; spark: a tighter
    // core that is still 0.9 at 15%.
    cairo_pattern_add_color_stop_rgba(g, kind == "spark" ? 0.15 : 0.35, 1, 1, 1, kind == "spark" ? 0.9 : 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    if (kind == "spark") {
      cairo_set_line_width(cr, 2.5);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
      // Four 60 px lines through the centre at 0, 45, 90 and 135 degrees make eight rays, stroked
      // together in one call.
      for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, 32 - std::cos(a) * 30, 32 - std::sin(a) * 30);
        cairo_line_to(cr, 32 + std::cos(a) * 30, 32 + std::sin(a) * 30);
      }
      cairo_stroke(cr);
    }
    return;
  }
  // A petal with a soft edge and a notch at its tip.
  cairo_save(cr);
  cairo_translate(cr, 32, 34);
  // The petal runs from its base at (0, 26) up to two points at (6, -26) and (-6, -26) with a
  // notch at (0, -20); after the translation to (32, 34) it spans y 8 to 60 of the canvas.
  cairo_move_to(cr, 0, 26);
  cairo_curve_to(cr, 24, 12, 22, -18, 6, -26);
  cairo_line_to(cr, 0, -20);
  cairo_line_to(cr, -6, -26);
  cairo_curve_to(cr, -22, -18, -24, 12, 0, 26);
  cairo_close_path(cr);
  // Opaque around (0, 10), thinning to alpha 0.7 at 30 px, so the edge looks soft.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 10, 2, 0, 0, 30);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.7);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void ArtStep::Cursor(const Canvas& c) const {
  // An arrow whose tip is pixel (0, 0).
  cairo_t* cr = c.Cr();
  // The half-pixel coordinates put the tip on the centre of pixel (0, 0), so the 1.2 px outline
  // stays crisp there.
  cairo_move_to(cr, 0.5, 0.5);
  cairo_line_to(cr, 0.5, 24);
  cairo_line_to(cr, 6.5, 18.5);
  cairo_line_to(cr, 11, 28);
  cairo_line_to(cr, 15, 26);
  cairo_line_to(cr, 10.5, 17);
  cairo_line_to(cr, 18, 17);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 18, 28);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.62, 0.2);
  cairo_set_source(cr, g);
  // fill_preserve keeps the arrow's path for the dark outline stroked over the gradient.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1.2);
  cairo_set_source_rgb(cr, 0.25, 0.15, 0.05);
  cairo_stroke(cr);
}

void ArtStep::Concealed(const Canvas& c) const {
  // A trophy not won yet: a dim cup silhouette with a question mark.
  cairo_t* cr = c.Cr();
  // The cup is symmetric about x 75: bowl from 40 to 110 at y 20, stem 68 to 82, foot 50 to 100 at
  // y 140; the "?" sits inside the bowl at (75, 58).
  cairo_move_to(cr, 40, 20);
  cairo_line_to(cr, 110, 20);
  cairo_curve_to(cr, 110, 80, 95, 95, 82, 100);
  cairo_line_to(cr, 82, 120);
  cairo_line_to(cr, 100, 140);
  cairo_line_to(cr, 50, 140);
  cairo_line_to(cr, 68, 120);
  cairo_line_to(cr, 68, 100);
  cairo_curve_to(cr, 55, 95, 40, 80, 40, 20);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.25, 0.22, 0.2, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0.6, 0.55, 0.45, 0.9);
  cairo_stroke(cr);
  c.TextCentred("?", "DejaVu Serif Bold 48px", 75, 58, {0.85, 0.8, 0.7, 0.9});
}

void ArtStep::NextButton(const Canvas& c) const {
  // Five cells: normal, hover, pressed, selected, inactive.
  cairo_t* cr = c.Cr();
  // One factor per state multiplies both the body and the rim colour: hover brightest at 1.0,
  // inactive darkest at 0.45.
  const double shade[5] = {0.85, 1.0, 0.7, 0.95, 0.45};
  for (int i = 0; i < 5; ++i) {
    // Cells are centred at x 40, 120 ... 360; the pressed cell is shifted 1 px down.
    const double cx = 40 + i * 80, cy = 40 + (i == 2 ? 1 : 0);
    cairo_arc(cr, cx, cy, 34, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.1 * shade[i], 0.35 * shade[i], 0.25 * shade[i], 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.95 * shade[i], 0.79 * shade[i], 0.42 * shade[i], 1);
    cairo_stroke(cr);
    // The triangle is filled with the source still set to the rim colour, so the arrow matches the
    // rim of its cell.
    cairo_move_to(cr, cx - 12, cy - 16);
    cairo_line_to(cr, cx + 16, cy);
    cairo_line_to(cr, cx - 12, cy + 16);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

}  // namespace datagen
