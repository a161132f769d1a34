/*
 * Draws the three comic panels and the closing picture into the art book, each added with its file
 * name, pixel size and a drawing callback. Panels are framed by Begin and End, which must come in
 * pairs: Begin draws the card and leaves a clip saved on the context, and End restores it and
 * strokes the borders over the scene. Each scene is layered back to front from gradient skies, kit
 * materials, scenery motifs and the robed Person figure. Every random placement passes its own
 * fixed seed.
 */
#include "datagen/ComicArt.h"

#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
// Mixes toward white by t while keeping the colour's own alpha, so 0.2 moves each channel a fifth
// of the way to 1.
Rgba Lighter(const Rgba& c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }

void Vertical(cairo_t* cr, double y0, double y1, const Rgba& a, const Rgba& b) {
  // The gradient runs from a at y0 to b at y1 in the user space in force when it is set, so inside
  // Person's scaled frame these are figure units. The pattern is released at once because, as the
  // source, it is held by the context.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}
}  // namespace

void ComicArt::Build() {
  // Panels 1 and 2 share a top at screen y 9 and a bottom at 409; panel 3
  // starts 12 px lower, so the gutters are even.
  book.Add("data/surfaces/Comic1.png", 560, 412, [&](const Canvas& c) {
    // The scene must be drawn between Begin and End, since End undoes the clip that Begin leaves
    // saved.
    Begin(c, 8, 8, 540, 400);
    Gate(c);
    End(c, 8, 8, 540, 400);
  });
  book.Add("data/surfaces/Comic2.png", 470, 420, [&](const Canvas& c) {
    Begin(c, 8, 8, 454, 400);
    Scroll(c);
    End(c, 8, 8, 454, 400);
  });
  book.Add("data/surfaces/Comic3.png", 1024, 360, [&](const Canvas& c) {
    Begin(c, 8, 14, 1008, 338);
    Lake(c);
    End(c, 8, 14, 1008, 338);
  });
  book.Add("data/surfaces/bgnd/Comic_finish.jpg", 1024, 768, [&](const Canvas& c) { Finish(c); });
}

void ComicArt::Begin(const Canvas& c, double x, double y, double w, double h) const {
  cairo_t* cr = c.Cr();
  // Order matters: the shadow goes under the ivory card, and the card goes under the inset clip
  // that the scene then fills.
  kit.Shadow(c, x, y, w, h, 10, 6, 0.6);
  c.RoundedRect(x, y, w, h, 10);
  c.SetColour(kit.Style().ivory);
  cairo_fill(cr);
  cairo_save(cr);
  // The clip is inset 7 px with radius 6 and stays on the context until End's restore; a Begin
  // without its End leaves the context clipped and one save deep.
  c.RoundedRect(x + 7, y + 7, w - 14, h - 14, 6);
  cairo_clip(cr);
}

void ComicArt::End(const Canvas& c, double x, double y, double w, double h) const {
  cairo_t* cr = c.Cr();
  // Restoring first lets both borders draw outside the clip. The 3 px ink line covers the scene's
  // edge. The gold line sits 0.75 px in, so its 1.5 px width falls exactly on the card's outer
  // pixels, x to x + 1.5.
  cairo_restore(cr);
  c.RoundedRect(x + 7, y + 7, w - 14, h - 14, 6);
  cairo_set_line_width(cr, 3);
  c.SetColour(kit.Style().ink);
  cairo_stroke(cr);
  c.RoundedRect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, 10);
  cairo_set_line_width(cr, 1.5);
  c.SetColour(kit.Style().goldDark);
  cairo_stroke(cr);
}

void ComicArt::Person(const Canvas& c, double x, double y, double size, const Rgba& robe, bool hat, bool staff) const {
  // A figure in a long robe, base at (x, y), seen a little from the side.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The figure is drawn in units where 100 is its full size: at size 130 the scale is 1.3, so the
  // hat's tip at -98 stands about 127 px above the base.
  cairo_scale(cr, size / 100, size / 100);
  if (staff) {
    // The staff is drawn first so the robe covers its lower end.
    cairo_move_to(cr, 28, 0);
    cairo_line_to(cr, 22, -95);
    cairo_set_line_width(cr, 3.5);
    c.SetColour(st.wood);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -22, 0);
  cairo_curve_to(cr, -18, -30, -16, -55, -12, -68);
  cairo_line_to(cr, 12, -68);
  cairo_curve_to(cr, 16, -55, 18, -30, 24, 0);
  cairo_close_path(cr);
  // The shoulders at y -68 get the robe colour lightened by a fifth, fading to the plain robe
  // colour at the hem.
  Vertical(cr, -68, 0, Lighter(robe, 0.2), robe);
  cairo_fill(cr);
  cairo_move_to(cr, -12, -66);
  cairo_line_to(cr, 4, -30);
  cairo_line_to(cr, 12, -66);
  c.SetColour(Lighter(robe, 0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, -15, -42, 32, 5);
  c.SetColour(st.gold);
  cairo_fill(cr);
  // Sleeves and hands reaching forward.
  cairo_move_to(cr, -10, -62);
  cairo_curve_to(cr, 2, -54, 16, -52, 26, -50);
  cairo_set_line_width(cr, 9);
  c.SetColour(Lighter(robe, 0.1));
  cairo_stroke(cr);
  cairo_arc(cr, 28, -50, 3.5, 0, 2 * kPi);
  c.SetColour({0.93, 0.8, 0.66, 1});
  cairo_fill(cr);
  // The face is filled in the skin colour set for the hand just before.
  cairo_arc(cr, 0, -78, 10, 0, 2 * kPi);
  cairo_fill(cr);
  if (hat) {
    cairo_move_to(cr, -24, -78);
    cairo_line_to(cr, 0, -98);
    cairo_line_to(cr, 24, -78);
    cairo_close_path(cr);
    c.SetColour({0.78, 0.66, 0.4, 1});
    cairo_fill(cr);
  } else {
    // Without a hat: an upper half circle of grey hair, a small topknot and the beard, all filled
    // with the grey set once here.
    cairo_arc(cr, 0, -84, 8, kPi, 2 * kPi);
    c.SetColour({0.85, 0.85, 0.82, 1});
    cairo_fill(cr);
    cairo_arc(cr, 2, -92, 3.5, 0, 2 * kPi);
    cairo_fill(cr);
    // A long white beard.
    cairo_move_to(cr, -4, -72);
    cairo_curve_to(cr, -2, -60, 6, -55, 4, -50);
    cairo_curve_to(cr, 8, -58, 8, -66, 6, -72);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void ComicArt::Gate(const Canvas& c) const {
  // Evening: a white wall with a round moon gate; through it the garden
  // glows; the traveller walks up the path with a staff.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // The sky gradient is painted over the whole picture; only the panel's clip limits it.
  Vertical(cr, 0, 412, {0.28, 0.38, 0.5, 1}, {0.95, 0.72, 0.5, 1});
  cairo_paint(cr);
  motifs.Mountains(c, 250, 80, 560, {0.4, 0.45, 0.55, 0.8}, 41);
  // Wall with tiled coping.
  cairo_rectangle(cr, 0, 120, 560, 220);
  c.SetColour({0.93, 0.9, 0.84, 1});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 108, 560, 16);
  c.SetColour({0.2, 0.25, 0.28, 1});
  cairo_fill(cr);
  // One half-circle tile every 14 px gives 40 tiles across 560 px, each the upper half of a circle
  // on y 110.
  for (double x = 0; x < 560; x += 14) {
    cairo_arc(cr, x + 7, 110, 7, kPi, 2 * kPi);
    c.SetColour({0.28, 0.33, 0.36, 1});
    cairo_fill(cr);
  }
  // The gate and the lit garden beyond.
  cairo_arc(cr, 300, 240, 100, 0, 2 * kPi);
  // The gradient runs from 140 to 340, exactly the top and bottom of a circle of radius 100 around
  // y 240.
  Vertical(cr, 140, 340, {1, 0.9, 0.7, 1}, {0.55, 0.75, 0.55, 1});
  cairo_fill(cr);
  cairo_save(cr);
  // The same circle clips the pavilion and branch so the garden stays inside the gate; the ring
  // stroked afterwards covers their cut edges.
  cairo_arc(cr, 300, 240, 100, 0, 2 * kPi);
  cairo_clip(cr);
  motifs.Pavilion(c, 300, 300, 80, st.cinnabarDark, st.cinnabar);
  motifs.BlossomBranch(c, 200, 160, 320, 190, 6, {0.98, 0.75, 0.82, 1}, 7);
  cairo_restore(cr);
  cairo_arc(cr, 300, 240, 100, 0, 2 * kPi);
  cairo_set_line_width(cr, 8);
  c.SetColour({0.45, 0.42, 0.4, 1});
  cairo_stroke(cr);
  motifs.Lantern(c, 168, 170, 14, st.cinnabar, true);
  motifs.Lantern(c, 432, 170, 14, st.cinnabar, true);
  // Ground and path.
  cairo_rectangle(cr, 0, 340, 560, 80);
  c.SetColour({0.4, 0.5, 0.36, 1});
  cairo_fill(cr);
  // The path widens from 100 px at the foot of the wall to 260 px at the picture's bottom.
  cairo_move_to(cr, 250, 340);
  cairo_line_to(cr, 350, 340);
  cairo_line_to(cr, 420, 412);
  cairo_line_to(cr, 160, 412);
  cairo_close_path(cr);
  c.SetColour({0.78, 0.72, 0.6, 1});
  cairo_fill(cr);
  motifs.Bamboo(c, 60, 412, 330, 14, {0.35, 0.55, 0.3, 1}, 71);
  motifs.Bamboo(c, 95, 412, 280, 11, {0.4, 0.6, 0.32, 1}, 72);
  Person(c, 330, 395, 130, {0.3, 0.4, 0.55, 1}, true, true);
}

void ComicArt::Scroll(const Canvas& c) const {
  // The old gardener lifts a long paper scroll; the game writes the welcome
  // with the player's name across its middle.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  Vertical(cr, 0, 420, {0.85, 0.92, 0.88, 1}, {0.55, 0.72, 0.6, 1});
  cairo_paint(cr);
  // The glow is centred on the caption point, behind the sheet.
  kit.Glow(c, kCaptionX, kCaptionY, 230, 140, {1, 1, 0.95, 1}, 0.6);
  motifs.BlossomBranch(c, 470, 30, 300, 70, 8, {0.98, 0.72, 0.8, 1}, 12);
  motifs.Lotus(c, 60, 400, 60, st.rooms[0].accent);
  Person(c, 360, 410, 190, {0.55, 0.25, 0.2, 1}, false, false);
  // The scroll: a light sheet between two rods, tilted up to the right.
  cairo_save(cr);
  // After the translate and rotate, (0, 0) is the caption point and the sheet's x axis tilts by
  // kCaptionAngle; with y pointing down, a negative angle lifts the right end. The 340 x 96 sheet
  // is centred on that point.
  cairo_translate(cr, kCaptionX, kCaptionY);
  cairo_rotate(cr, kCaptionAngle * kPi / 180);
  kit.Shadow(c, -170, -48, 340, 96, 6, 6, 0.4);
  cairo_rectangle(cr, -170, -48, 340, 96);
  Vertical(cr, -48, 48, {1, 0.99, 0.95, 1}, {0.98, 0.94, 0.84, 1});
  cairo_fill(cr);
  cairo_rectangle(cr, -160, -38, 320, 76);
  cairo_set_line_width(cr, 1.5);
  c.SetColour(WithAlpha(st.cinnabar, 0.55));
  cairo_stroke(cr);
  for (int k = -1; k <= 1; k += 2) {
    // The rods sit at x ±178, 8 px beyond the sheet's ±170 edges: the 16 px lacquer bar that
    // starts at k*178-8 is centred there, and the knobs at y ±60 cap its ends at ±58.
    kit.Lacquer(c, k * 178 - 8, -58, 16, 116, 7, st.wood);
    cairo_arc(cr, k * 178, -60, 6, 0, 2 * kPi);
    cairo_arc(cr, k * 178, 60, 6, 0, 2 * kPi);
    c.SetColour(st.gold);
    cairo_fill(cr);
  }
  // A red seal in the corner, away from the text.
  cairo_rectangle(cr, 128, 14, 20, 20);
  // In sheet coordinates, x 128 ... 148 and y 14 ... 34 is the lower-right corner, inside the
  // ruled border at ±160 by ±38.
  c.SetColour(WithAlpha(st.cinnabar, 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
}

void ComicArt::Lake(const Canvas& c) const {
  // The six pavilions around the lake, each with its room's colour; the
  // lower right stays calm for the Next button.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  Vertical(cr, 0, 360, {0.98, 0.8, 0.6, 1}, {0.6, 0.75, 0.78, 1});
  cairo_paint(cr);
  kit.Glow(c, 520, 120, 180, 90, {1, 0.95, 0.75, 1}, 0.6);
  motifs.Mountains(c, 170, 90, 1024, {0.55, 0.6, 0.7, 0.7}, 81);
  cairo_rectangle(cr, 0, 190, 1024, 170);
  Vertical(cr, 190, 360, {0.55, 0.72, 0.78, 1}, {0.3, 0.5, 0.55, 1});
  cairo_fill(cr);
  const double xs[6] = {110, 260, 410, 600, 750, 890};
  const double ys[6] = {200, 186, 196, 184, 198, 190};
  for (int i = 0; i < 6; ++i) {
    const RoomColours& room = st.rooms[static_cast<std::size_t>(i)];
    // Even pavilions get size 70 and odd ones 82. The loop reads st.rooms 0 ... 5, so the style
    // needs six room entries.
    const double s = 70 + (i % 2) * 12;
    motifs.Pavilion(c, xs[i], ys[i], s, room.post, Lighter(room.post, 0.2));
    motifs.Lantern(c, xs[i] + s * 0.5, ys[i] - s * 0.55, 7, room.accent, true);
    // Reflection.
    cairo_save(cr);
    // Translating and then scaling maps a point's y to 2·ys − 0.6·y, which gives a flipped,
    // flattened copy lower down. For the first pavilion (ys 200) the base lands at 280, and a
    // point 50 above the base lands at 310.
    cairo_translate(cr, 0, 2 * ys[i]);
    cairo_scale(cr, 1, -0.6);
    motifs.Pavilion(c, xs[i], ys[i], s, WithAlpha(room.post, 0.25), WithAlpha(room.post, 0.2));
    cairo_restore(cr);
  }
  motifs.Crane(c, 520, 90, 60, 0.9);
  motifs.Crane(c, 600, 120, 40, 0.6);
  motifs.LotusPad(c, 120, 320, 60, 14, {0.32, 0.55, 0.32, 1});
  motifs.LotusPad(c, 230, 340, 40, 10, {0.3, 0.5, 0.3, 1});
  motifs.Lotus(c, 150, 318, 50, st.rooms[0].accent);
  motifs.Reeds(c, 40, 352, 120, {0.3, 0.42, 0.25, 1}, 4);
}

void ComicArt::Firework(const Canvas& c, double x, double y, double r, const Rgba& colour, uint32_t seed) const {
  cairo_t* cr = c.Cr();
  ArtRandom rnd(seed);
  kit.Glow(c, x, y, r * 1.2, r * 1.2, colour, 0.3);
  // The round line cap is set without save and restore, so it stays on the context for later
  // strokes.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Draws 28 rays, each at its even angle plus up to ±0.05 rad and 70 % to 100 % of r long. Each
  // ray starts a quarter of its length out, so the centre stays open, and ends in a bright dot.
  for (int i = 0; i < 28; ++i) {
    const double a = i * 2 * kPi / 28 + rnd.Range(-0.05, 0.05), l = r * rnd.Range(0.7, 1);
    cairo_move_to(cr, x + std::cos(a) * l * 0.25, y + std::sin(a) * l * 0.25);
    cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
    cairo_set_line_width(cr, 2);
    c.SetColour(WithAlpha(Lighter(colour, 0.3), 0.8));
    cairo_stroke(cr);
    cairo_arc(cr, x + std::cos(a) * l, y + std::sin(a) * l, 2.5, 0, 2 * kPi);
    c.SetColour(Lighter(colour, 0.6));
    cairo_fill(cr);
  }
}

void ComicArt::Finish(const Canvas& c) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const double w = c.Width(), h = c.Height();
  Vertical(cr, 0, h, {0.05, 0.1, 0.2, 1}, {0.15, 0.3, 0.35, 1});
  cairo_paint(cr);
  // Drawn back to front: sky, fireworks, mountains, ground from y 600, pavilions, lanterns,
  // banner, petals, then vignette and grain over everything.
  Firework(c, 180, 150, 110, {1, 0.6, 0.4, 1}, 1);
  Firework(c, 520, 110, 90, {1, 0.9, 0.5, 1}, 2);
  Firework(c, 860, 170, 120, {0.7, 0.9, 1, 1}, 3);
  Firework(c, 330, 250, 60, {0.9, 0.6, 0.9, 1}, 4);
  motifs.Mountains(c, 560, 80, w, {0.08, 0.15, 0.18, 1}, 91);
  cairo_rectangle(cr, 0, 600, w, 168);
  Vertical(cr, 600, h, {0.1, 0.22, 0.26, 1}, {0.04, 0.1, 0.12, 1});
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const RoomColours& room = st.rooms[static_cast<std::size_t>(i)];
    const double x = 90 + i * 170;
    // Room colours are pulled 40 % and 30 % toward black for the night; at 170 px spacing from 90,
    // the six are placed at x 90 ... 940.
    motifs.Pavilion(c, x, 610, 70, Mix(room.post, {0, 0, 0, 1}, 0.4), Mix(room.post, {0, 0, 0, 1}, 0.3));
    motifs.Lantern(c, x + 34, 560, 8, room.accent, true);
  }
  // Twelve lanterns 87 px apart from x 40, their heights cycling through 22, 32 and 42.
  for (int i = 0; i < 12; ++i) motifs.Lantern(c, 40 + i * 87, 22 + (i % 3) * 10, 12, st.cinnabar, true);
  // The banner for the two red lines at (638, 356) and (638, 420).
  const double bx = 638, by = 388, bw = 600, bh = 170;
  // The banner spans x 338 ... 938 and y 303 ... 473, so both red lines, at y 356 and 420, fall
  // inside it.
  kit.Shadow(c, bx - bw / 2, by - bh / 2, bw, bh, 8, 8, 0.6);
  cairo_rectangle(cr, bx - bw / 2, by - bh / 2, bw, bh);
  Vertical(cr, by - bh / 2, by + bh / 2, {1, 0.99, 0.94, 1}, {0.97, 0.92, 0.8, 1});
  cairo_fill(cr);
  cairo_rectangle(cr, bx - bw / 2 + 10, by - bh / 2 + 10, bw - 20, bh - 20);
  cairo_set_line_width(cr, 2);
  c.SetColour(st.gold);
  cairo_stroke(cr);
  for (int k = -1; k <= 1; k += 2) {
    // Each rod stands 6 px beyond a banner side (306 from the centre) and runs 14 px past the top
    // and bottom, with a knob on each end.
    kit.Lacquer(c, bx + k * (bw / 2 + 6) - 9, by - bh / 2 - 14, 18, bh + 28, 8, st.wood);
    cairo_arc(cr, bx + k * (bw / 2 + 6), by - bh / 2 - 14, 7, 0, 2 * kPi);
    cairo_arc(cr, bx + k * (bw / 2 + 6), by + bh / 2 + 14, 7, 0, 2 * kPi);
    c.SetColour(st.gold);
    cairo_fill(cr);
  }
  motifs.BlossomBranch(c, bx - bw / 2 - 40, by - bh / 2 - 30, bx - bw / 2 + 110, by - bh / 2 + 5, 7,
                       {0.98, 0.75, 0.82, 1}, 33);
  // Petals over the whole picture, none on the banner's text.
  ArtRandom rnd(44);
  for (int i = 0; i < 60; ++i) {
    const double x = rnd.Range(0, w), y = rnd.Range(0, h);
    // Petals that land inside the banner grown by 10 px (x 328 ... 948, y 293 ... 483) are
    // skipped, not moved, so fewer than 60 appear.
    if (x > bx - bw / 2 - 10 && x < bx + bw / 2 + 10 && y > by - bh / 2 - 10 && y < by + bh / 2 + 10) continue;
    motifs.Blossom(c, x, y, rnd.Range(4, 9), {1, 0.78, 0.86, 1}, rnd.Range(0.4, 0.9));
  }
  kit.Vignette(c, 0.35);
  kit.Grain(c, 0.015, 66);
}

}  // namespace datagen
