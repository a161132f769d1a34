/*
 * Draws the trophy images into the book: 26 numbered 150 x 150 trophies in seven series chosen by
 * id, a placeholder for trophies not yet won, and a 1100 x 48 shelf. Most series take a grade,
 * which Grade turns into a three-colour Metal. MetalFill paints that metal as a horizontal sheen,
 * and Edge outlines the current path in a darkened tone. Drawings share a layout: a plinth whose
 * top is at y = 134 on the vertical centre line x = 75, with the trophy above it.
 */
#include "datagen/TrophyArt.h"

#include <cmath>
#include <cstdio>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;

// The gradient is dark at both ends, light at 30% and mid at 55% of the span from x0 to x1. The
// pattern is released right after being set, because the context keeps its own reference.
void MetalFill(cairo_t* cr, const Metal& m, double x0, double x1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, m.dark.r, m.dark.g, m.dark.b);
  cairo_pattern_add_color_stop_rgb(g, 0.3, m.light.r, m.light.g, m.light.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, m.mid.r, m.mid.g, m.mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, m.dark.r, m.dark.g, m.dark.b);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// Stroking consumes the path, so callers that also fill use cairo_fill_preserve first.
void Edge(const Canvas& c, const Metal& m, double width) {
  cairo_set_line_width(c.Cr(), width);
  c.SetColour(Mix(m.dark, {0, 0, 0, 1}, 0.5));
  cairo_stroke(c.Cr());
}
}  // namespace

// Grades 0 and 1 have fixed colours. Every other value, including 3 and above, gets the style's
// gold.
Metal TrophyArt::Grade(int grade) const {
  const ArtStyle& st = kit.Style();
  switch (grade) {
    case 0: return {{0.93, 0.7, 0.5, 1}, {0.72, 0.45, 0.25, 1}, {0.4, 0.22, 0.1, 1}};
    case 1: return {{0.97, 0.98, 1.0, 1}, {0.74, 0.77, 0.8, 1}, {0.38, 0.4, 0.45, 1}};
    default: return {st.goldLight, st.gold, st.goldDark};
  }
}

void TrophyArt::Build() {
  // Ids map to series: 1-3 purse, 4-8 medal, 9-14 plaque (packs 1-6), 15-17 tower, 18-20 fan,
  // 21-23 cup and 24-26 stars. Each series receives a grade counted from 0, except the plaque,
  // which receives its pack. For example, id 16 is Tower grade 1.
  for (int id = 1; id <= 26; ++id) {
    char name[64];
    // %02d pads the id, giving trophy01.png to trophy26.png.
    std::snprintf(name, sizeof name, "data/trophies/trophy%02d.png", id);
    book.Add(name, 150, 150, [&](const Canvas& c) {
      if (id <= 3) Purse(c, id - 1);
      else if (id <= 8) Medal(c, id - 4);
      else if (id <= 14) Plaque(c, id - 8);
      else if (id <= 17) Tower(c, id - 15);
      else if (id <= 20) Fan(c, id - 18);
      else if (id <= 23) Cup(c, id - 21, id == 21 ? "×5" : id == 22 ? "×10" : "×15");
      else Stars(c, id - 24);
    });
  }
  book.Add("data/trophies/concealed.png", 150, 150, [&](const Canvas& c) { Concealed(c); });
  book.Add("data/trophies/shelf.png", 1100, 48, [&](const Canvas& c) { Shelf(c); });
}

void TrophyArt::Plinth(const Canvas& c, const Metal& m, double width) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // The lacquer block spans y 134 to 148, centred on x = 75. A 3 px metal strip, inset 4 px on
  // each side, caps its top.
  kit.Lacquer(c, 75 - width / 2, 134, width, 14, 3, st.woodDark);
  cairo_rectangle(cr, 75 - width / 2 + 4, 134, width - 8, 3);
  MetalFill(cr, m, 75 - width / 2, 75 + width / 2);
  cairo_fill(cr);
}

void TrophyArt::Purse(const Canvas& c, int grade) const {
  // A silk purse tied with gold cord, coins spilling: more and brighter
  // coins with every grade.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const Metal m = Grade(grade);
  // silk is indexed by grade, so the purse only accepts grades 0 to 2.
  const Rgba silk[3] = {{0.45, 0.28, 0.18, 1}, {0.2, 0.35, 0.55, 1}, st.cinnabar};
  kit.Glow(c, 75, 90, 60 + grade * 6, 50, m.light, 0.15 + grade * 0.12);
  // Every trophy stands on something: the purse on a low plinth.
  Plinth(c, m, 120);
  cairo_save(cr);
  // This shift lifts everything up to the matching restore, coins included, by 8 px.
  cairo_translate(cr, 0, -8);
  cairo_move_to(cr, 52, 48);
  cairo_curve_to(cr, 10, 70, 20, 140, 75, 140);
  cairo_curve_to(cr, 130, 140, 140, 70, 98, 48);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(60, 85, 5, 75, 95, 65);
  cairo_pattern_add_color_stop_rgb(g, 0, Mix(silk[grade], {1, 1, 1, 1}, 0.35).r, Mix(silk[grade], {1, 1, 1, 1}, 0.35).g,
                                    Mix(silk[grade], {1, 1, 1, 1}, 0.35).b);
  cairo_pattern_add_color_stop_rgb(g, 1, silk[grade].r * 0.6, silk[grade].g * 0.6, silk[grade].b * 0.6);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // Passing the silk as all three metal colours makes the outline the silk mixed halfway to black.
  Edge(c, {silk[grade], silk[grade], silk[grade]}, 1.5);
  // Ruffled neck and cord.
  cairo_move_to(cr, 52, 48);
  cairo_curve_to(cr, 45, 30, 60, 22, 66, 34);
  cairo_curve_to(cr, 70, 20, 82, 20, 86, 34);
  cairo_curve_to(cr, 92, 22, 106, 30, 98, 48);
  cairo_close_path(cr);
  c.SetColour(Mix(silk[grade], {1, 1, 1, 1}, 0.2));
  cairo_fill(cr);
  cairo_rectangle(cr, 50, 46, 50, 6);
  MetalFill(cr, Grade(2), 50, 100);
  cairo_fill(cr);
  // A coin emblem on the silk.
  kit.Symbol(c, "coin", 75, 95, 40, {1, 1, 1, 1});
  // Spilled coins at the foot.
  const int coins = 2 + grade * 3;
  for (int i = 0; i < coins; ++i) {
    // x steps by 37 modulo 90, scattering the coins across 30 to 119: i = 1 gives 67 and i = 2
    // gives 104. Every four coins the row rises by 5 px.
    const double x = 30 + (i * 37) % 90, y = 142 - (i / 4) * 5;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
    // Restoring before the fill keeps the flattened ellipse path, since paths are stored in device
    // space, while the fill and stroke are no longer squashed.
    cairo_restore(cr);
    MetalFill(cr, m, x - 9, x + 9);
    cairo_fill_preserve(cr);
    Edge(c, m, 1);
  }
  cairo_restore(cr);
}

void TrophyArt::Medal(const Canvas& c, int grade) const {
  // A medallion on a ribbon, 1 to 5 stars; the metal rises with the rank.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // The metal is clamped, so grades 2 to 4 are all gold. Grades 3 and 4 stand out by their jade or
  // cinnabar ribbon, glow and inner disc instead.
  const Metal m = Grade(std::min(grade, 2));
  const Rgba ribbon = grade == 3 ? st.jade : grade == 4 ? st.cinnabar : Rgba{0.2, 0.35, 0.6, 1};
  if (grade >= 3) kit.Glow(c, 75, 95, 70, 60, grade == 3 ? st.jade : st.cinnabar, 0.35);
  // A small easel stand behind the medal.
  Plinth(c, m, 80);
  cairo_move_to(cr, 55, 134);
  cairo_line_to(cr, 75, 100);
  cairo_line_to(cr, 95, 134);
  cairo_set_line_width(cr, 4);
  c.SetColour(st.woodDark);
  cairo_stroke(cr);
  // k = -1 draws the left ribbon tail and k = 1 the right one, 25% darker. The two tails cross
  // below the top edge.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, 75 + k * 8, 4);
    cairo_line_to(cr, 75 + k * 34, 4);
    cairo_line_to(cr, 75 + k * 6, 62);
    cairo_line_to(cr, 75 - k * 10, 62);
    cairo_close_path(cr);
    c.SetColour(k < 0 ? ribbon : Mix(ribbon, {0, 0, 0, 1}, 0.25));
    cairo_fill(cr);
  }
  const double cy = 88, r = 40;
  cairo_arc(cr, 75, cy, r, 0, 2 * kPi);
  MetalFill(cr, m, 35, 115);
  cairo_fill_preserve(cr);
  Edge(c, m, 2);
  cairo_arc(cr, 75, cy, r - 7, 0, 2 * kPi);
  c.SetColour(grade == 3 ? st.jade : grade == 4 ? st.cinnabar : m.dark);
  cairo_fill(cr);
  // The rank's stars: one in the middle, the rest in a ring around it.
  const int stars = grade + 1;
  for (int i = 0; i < stars; ++i) {
    double sx = 75, sy = cy;
    const double big = stars == 1 ? 22 : 13;
    // One star sits alone in the middle at size 22. Two stars both go on a ring of radius 17,
    // turned by pi/2 so they sit side by side: k = 0 points right and k = 1 left. Three or more
    // put the first in the middle at 11.7 and the rest evenly round the ring from the top; five
    // stars, for example, give four at 90° steps.
    if (i > 0 || stars == 2) {
      const int ring = stars == 2 ? 2 : stars - 1, k = stars == 2 ? i : i - 1;
      const double a = -kPi / 2 + k * 2 * kPi / ring + (stars == 2 ? kPi / 2 : 0);
      sx = 75 + std::cos(a) * 17;
      sy = cy + std::sin(a) * 17;
    }
    kit.StarPath(c, sx, sy, i == 0 && stars > 2 ? big * 0.9 : big * (stars > 2 ? 0.62 : 1), stars > 2 ? 3.2 : 5);
    MetalFill(cr, Grade(2), sx - 12, sx + 12);
    cairo_fill_preserve(cr);
    Edge(c, Grade(2), 0.8);
  }
}

void TrophyArt::Plaque(const Canvas& c, int pack) const {
  // A round window in a gold frame showing the room's emblem, on a stand.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // rooms is indexed by pack - 1, so pack must run from 1 up to the number of rooms; Build passes
  // 1 to 6.
  const RoomColours& room = st.rooms[static_cast<std::size_t>(pack - 1)];
  const Metal gold = Grade(2);
  Plinth(c, gold, 96);
  cairo_move_to(cr, 60, 134);
  cairo_line_to(cr, 68, 116);
  cairo_line_to(cr, 82, 116);
  cairo_line_to(cr, 90, 134);
  cairo_close_path(cr);
  MetalFill(cr, gold, 60, 90);
  cairo_fill(cr);
  const double cx = 75, cy = 64, r = 56;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  MetalFill(cr, gold, cx - r, cx + r);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r - 7, 0, 2 * kPi);
  // The clip keeps the sky-to-water gradient and the emblem inside the window. The restore lifts
  // it before the rim is outlined.
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  cairo_pattern_add_color_stop_rgb(g, 0, room.sky.r, room.sky.g, room.sky.b);
  cairo_pattern_add_color_stop_rgb(g, 1, room.water.r, room.water.g, room.water.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  motifs.Emblem(c, pack, cx, cy, 78);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r - 7, 0, 2 * kPi);
  Edge(c, gold, 2);
}

void TrophyArt::Tower(const Canvas& c, int grade) const {
  // Ivory tiles stacked into a pyramid: 3, 6 and 10 tiles.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const Metal m = Grade(grade);
  Plinth(c, m, 120);
  // Grades 0 to 2 give 2, 3 and 4 rows. Each row holds one tile fewer than the row below, for 3, 6
  // and 10 tiles.
  const int rows = grade + 2;
  const double tw = 24, th = 32;
  for (int row = 0; row < rows; ++row) {
    const int n = rows - row;
    for (int i = 0; i < n; ++i) {
      // Rows step up by th - 2, so each row overlaps the one below by 2 px. Each tile first gets a
      // lacquer copy offset 3 px left and down as its dark side.
      const double x = 75 - n * tw / 2 + i * tw + 2, y = 134 - (row + 1) * (th - 2);
      c.RoundedRect(x - 3, y + 3, tw - 2, th - 2, 4);
      c.SetColour(st.lacquer);
      cairo_fill(cr);
      c.RoundedRect(x, y, tw - 2, th - 2, 4);
      cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + tw, y + th);
      cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.99, 0.94);
      cairo_pattern_add_color_stop_rgb(g, 1, st.ivoryShade.r, st.ivoryShade.g, st.ivoryShade.b);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      cairo_arc(cr, x + tw / 2 - 1, y + th / 2 - 1, 5, 0, 2 * kPi);
      // The centre dot cycles through cinnabar, light lacquer and the metal's mid tone with row +
      // i, so neighbouring tiles differ.
      c.SetColour((row + i) % 3 == 0 ? st.cinnabar : (row + i) % 3 == 1 ? st.lacquerLight : m.mid);
      cairo_fill(cr);
    }
  }
  // The glow is drawn last so it lies over the top of the stack.
  if (grade == 2) kit.Glow(c, 75, 30, 40, 30, st.glow, 0.5);
}

void TrophyArt::Fan(const Canvas& c, int grade) const {
  // A folding fan opening wider with every grade.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const Metal m = Grade(grade);
  // The fan opens 100°, 135° and 170° for grades 0 to 2, centred on straight up. Its pivot drops 6
  // px and its radius shrinks 4 px per grade, so the wider fans still fit the 150 px image.
  const double open = (100 + grade * 35) * kPi / 180;
  Plinth(c, m, 70);
  const double px = 75, py = 104 + grade * 6, r = 72 - grade * 4;
  const double a0 = -kPi / 2 - open / 2, a1 = -kPi / 2 + open / 2;
  cairo_move_to(cr, px, py);
  cairo_arc(cr, px, py, r, a0, a1);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(px, py, 20, px, py, r);
  const Rgba paper = grade == 2 ? st.cinnabar : grade == 1 ? Rgba{0.25, 0.4, 0.6, 1} : Rgba{0.5, 0.35, 0.22, 1};
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.9);
  // The inner 45% of the radius is plain cream, and the paper colour starts sharply at 50%.
  cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 0.97, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 0.5, paper.r, paper.g, paper.b);
  cairo_pattern_add_color_stop_rgb(g, 1, paper.r * 0.75, paper.g * 0.75, paper.b * 0.75);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const int ribs = 12;
  // The loop runs to i <= ribs, giving 13 ribs including both outer edges, and all of them are
  // stroked in one call.
  for (int i = 0; i <= ribs; ++i) {
    const double a = a0 + (a1 - a0) * i / ribs;
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + std::cos(a) * r, py + std::sin(a) * r);
  }
  cairo_set_line_width(cr, 1.5);
  c.SetColour(m.dark);
  cairo_stroke(cr);
  // Blossoms sit in every other gap between ribs, six in all, at three quarters of the radius.
  for (int i = 0; i < ribs; i += 2) {
    const double a = a0 + (a1 - a0) * (i + 0.5) / ribs;
    motifs.Blossom(c, px + std::cos(a) * r * 0.75, py + std::sin(a) * r * 0.75, 7, {1, 0.8, 0.85, 1}, 0.9);
  }
  cairo_arc(cr, px, py, 7, 0, 2 * kPi);
  MetalFill(cr, m, px - 7, px + 7);
  cairo_fill(cr);
  cairo_move_to(cr, px, py + 7);
  cairo_curve_to(cr, px + 4, py + 14, px - 6, py + 16, px + 2, py + 22);
  cairo_set_line_width(cr, 2);
  c.SetColour(m.mid);
  cairo_stroke(cr);
}

void TrophyArt::Cup(const Canvas& c, int grade, const std::string& label) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const Metal m = Grade(grade);
  Plinth(c, m, 84 + grade * 8);
  // The cup grows 8% per grade, scaled about the plinth top at (75, 134). Below, y is negative
  // upwards from that point.
  const double s = 1.0 + grade * 0.08;
  cairo_save(cr);
  cairo_translate(cr, 75, 134);
  cairo_scale(cr, s, s);
  auto body = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -118);
    cairo_line_to(cr, 40, -118);
    cairo_curve_to(cr, 40, -70, 22, -56, 7, -52);
    cairo_line_to(cr, 7, -28);
    cairo_line_to(cr, 24, -12);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, -24, 0);
    cairo_line_to(cr, -24, -12);
    cairo_line_to(cr, -7, -28);
    cairo_line_to(cr, -7, -52);
    cairo_curve_to(cr, -22, -56, -40, -70, -40, -118);
    cairo_close_path(cr);
  };
  // The handles are stroked before the body, so the body covers their inner halves.
  for (int k = -1; k <= 1; k += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, k * 40, -96, 15, k < 0 ? kPi * 0.5 : -kPi * 0.5, k < 0 ? kPi * 1.5 : kPi * 0.5);
    cairo_set_line_width(cr, 6);
    c.SetColour(m.dark);
    cairo_stroke(cr);
  }
  body();
  MetalFill(cr, m, -40, 40);
  cairo_fill_preserve(cr);
  Edge(c, m, 1.5);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.22);
  // Dividing the centre by 0.22 cancels the vertical squash, so the rim ellipse lands at y = -118,
  // on the cup's top edge.
  cairo_arc(cr, 0, -118 / 0.22, 40, 0, 2 * kPi);
  cairo_restore(cr);
  c.SetColour(m.dark);
  cairo_fill(cr);
  cairo_restore(cr);
  // 134 - 88 * s follows the scaled cup, placing the label at the same spot on the bowl at every
  // grade.
  c.TextCentred(label, st.Font(st.labelFont, 22 + grade * 2), 75, 134 - 88 * s, st.cinnabarDark);
  if (grade == 2) kit.Glow(c, 75, 30, 50, 22, st.glow, 0.45);
}

void TrophyArt::Stars(const Canvas& c, int grade) const {
  // One, three and five stars rising from a cloud: the star collector's series.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const Metal m = Grade(2);
  kit.Glow(c, 75, 70, 60 + grade * 8, 55 + grade * 6, st.glow, 0.25 + grade * 0.15);
  motifs.Cloud(c, 75, 128, 64, {0.95, 0.96, 1, 1}, 1);
  // Grades 0 to 2 give 1, 3 and 5 stars.
  const int count = grade * 2 + 1;
  for (int i = 0; i < count; ++i) {
    // f spreads the stars evenly from 0 to 1. The sine lifts the middle ones highest: for grade 1
    // the stars span 80 px and the middle one rises 20 px.
    const double f = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    const double x = 75 + (f - 0.5) * (40 + grade * 40), y = 70 - std::sin(f * kPi) * (grade * 20) + (count == 1 ? 0 : 10);
    // A lone star has radius 40. Otherwise the middle star has 26 and the others 18, each with an
    // inner radius of 0.42 times that.
    const double r = count == 1 ? 40 : i == count / 2 ? 26 : 18;
    kit.StarPath(c, x, y, r, r * 0.42);
    MetalFill(cr, m, x - r, x + r);
    cairo_fill_preserve(cr);
    Edge(c, m, 1.5);
  }
}

void TrophyArt::Concealed(const Canvas& c) const {
  // A trophy not won yet: a veiled cup with a question mark.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // This is Cup's outline at scale 1, moved to (75, 134): the cup's (-40, -118) becomes (35, 16).
  cairo_move_to(cr, 35, 16);
  cairo_line_to(cr, 115, 16);
  cairo_curve_to(cr, 115, 64, 97, 78, 82, 82);
  cairo_line_to(cr, 82, 106);
  cairo_line_to(cr, 99, 122);
  cairo_line_to(cr, 99, 134);
  cairo_line_to(cr, 51, 134);
  cairo_line_to(cr, 51, 122);
  cairo_line_to(cr, 68, 106);
  cairo_line_to(cr, 68, 82);
  cairo_curve_to(cr, 53, 78, 35, 64, 35, 16);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.12, 0.16, 0.14, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  c.SetColour(WithAlpha(st.grey, 0.9));
  cairo_stroke(cr);
  kit.Lacquer(c, 35, 134, 80, 14, 3, st.greyDark);
  c.TextCentred("?", st.Font(st.logoFont, 50), 75, 50, WithAlpha(st.ivoryShade, 0.9));
}

void TrophyArt::Shelf(const Canvas& c) const {
  // A wooden plank seen from slightly above: top face, front edge, shadow.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const double w = c.Width();
  // The top face spans y 4 to 18, lightened towards the back. The lacquered front edge spans 18 to
  // 38 with a 2 px gold line near its top, and a fading shadow spans 38 to 48.
  cairo_rectangle(cr, 0, 4, w, 14);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 18);
  cairo_pattern_add_color_stop_rgb(g, 0, Mix(st.wood, {1, 1, 1, 1}, 0.3).r, Mix(st.wood, {1, 1, 1, 1}, 0.3).g,
                                    Mix(st.wood, {1, 1, 1, 1}, 0.3).b);
  cairo_pattern_add_color_stop_rgb(g, 1, st.wood.r, st.wood.g, st.wood.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  kit.Lacquer(c, 0, 18, w, 20, 2, st.woodDark);
  cairo_rectangle(cr, 0, 19, w, 2);
  c.SetColour(st.gold);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 38, w, 10);
  cairo_pattern_t* s = cairo_pattern_create_linear(0, 38, 0, 48);
  cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.5);
  cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0);
  cairo_set_source(cr, s);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
  // The grain generator is seeded with the constant 17. Its 40 streaks are all built into one path
  // and stroked at once, at 35% opacity.
  ArtRandom rnd(17);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 40; ++i) {
    const double y = rnd.Range(5, 17), x = rnd.Range(0, w);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rnd.Range(40, 160), y + rnd.Range(-1, 1));
  }
  c.SetColour(WithAlpha(st.woodDark, 0.35));
  cairo_stroke(cr);
}

}  // namespace datagen
