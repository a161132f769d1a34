/*
 * Draws a set of decorative pictures as cairo paths on a Canvas's context: lotus and pad, crane,
 * well sweep, bamboo, phoenix, blossoms, dragon, cloud, mountains, pavilion, lantern, waves and
 * reeds. Emblem picks a combination of them by pack number. Many motifs save the context,
 * translate to an anchor and scale by size/100, so their shapes are written in a 100-unit design
 * box. Colours come from one base colour through the Lighter, Darker and Gradient helpers. The
 * randomised motifs draw from an ArtRandom built from the caller's seed. Motifs without their own
 * save/restore leave their last line width, line cap and source on the context.
 */
#include "datagen/Motifs.h"

#include <cmath>
#include <vector>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;

// The blend target carries c's own alpha, so lightening by t changes only the colour channels;
// Darker does the same toward black.
Rgba Lighter(const Rgba& c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Rgba Darker(const Rgba& c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }

// Sets a two-stop linear gradient from a at (x0,y0) to b at (x1,y1) as the source for the next
// fill. The pattern can be destroyed at once because cairo_set_source holds its own reference. The
// coordinates are read in the user space current at this call.
void Gradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& a, const Rgba& b) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}
}  // namespace

// Lays seven pointed petals around a base at (x,y) in a 100-unit box scaled to size. The tallest
// petal reaches 66 units, which is 0.66*size above the base.
void Motifs::Lotus(const Canvas& c, double x, double y, double size, const Rgba& petal) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100, size / 100);
  // Back petals first, then the front ones, each a pointed leaf shape.
  const double angles[] = {-70, 70, -45, 45, -22, 22, 0};
  // Lengths pair with the angles above: the wide ±70° petals are shortest at 48, and the upright
  // one is longest at 66.
  const double lengths[] = {48, 48, 58, 58, 64, 64, 66};
  for (int i = 0; i < 7; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, angles[i] * kPi / 180);
    cairo_move_to(cr, 0, 8);
    // Each petal runs from the base point (0,8) out to its tip at (0,-length) and back; the
    // control points at ±22 set its width.
    cairo_curve_to(cr, 22, -lengths[i] * 0.3, 10, -lengths[i] * 0.8, 0, -lengths[i]);
    cairo_curve_to(cr, -10, -lengths[i] * 0.8, -22, -lengths[i] * 0.3, 0, 8);
    cairo_close_path(cr);
    // The gradient runs from base to tip in the rotated frame. The two widest petals, drawn
    // behind, get a darker base (0.2) than the rest (0.05).
    Gradient(cr, 0, 8, 0, -lengths[i], Darker(petal, i < 2 ? 0.2 : 0.05), Lighter(petal, 0.55));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    c.SetColour(WithAlpha(Darker(petal, 0.4), 0.7));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The golden centre is drawn after the loop so it sits on top of every petal, at the unrotated
  // (0,-8).
  cairo_arc(cr, 0, -8, 9, 0, 2 * kPi);
  c.SetColour({1.0, 0.85, 0.35, 1});
  cairo_fill(cr);
  cairo_restore(cr);
}

// Fills an ellipse with radii rx and ry centred at (x,y), with a wedge cut out, then strokes seven
// veins from the centre.
void Motifs::LotusPad(const Canvas& c, double x, double y, double rx, double ry, const Rgba& leaf) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Scaling by rx and ry turns the unit arc into the ellipse. cairo keeps the path in device
  // space, so it keeps this shape after the restore, and the strokes below use unscaled line
  // widths.
  cairo_scale(cr, rx, ry);
  cairo_move_to(cr, 0, 0);
  // The arc runs from 0.25 to 2π−0.05 rad. The missing 0.3 rad, joined through the centre by
  // move_to and close_path, forms the pad's notch.
  cairo_arc(cr, 0, 0, 1, 0.25, 2 * kPi - 0.05);
  cairo_close_path(cr);
  cairo_restore(cr);
  // The gradient is set after the restore, so its corners are canvas coordinates spanning the
  // bounding box, lighter toward the top-left.
  Gradient(cr, x - rx, y - ry, x + rx, y + ry, Lighter(leaf, 0.25), Darker(leaf, 0.25));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  c.SetColour(WithAlpha(Darker(leaf, 0.5), 0.6));
  cairo_stroke(cr);
  // Veins.
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 7; ++i) {
    // Vein angles are 0.6, 1.4, …, 5.4 rad, stepping by 0.8, which keeps them clear of the notch
    // near 0. Each vein ends at 85% of the radius.
    const double a = 0.6 + i * 0.8;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * rx * 0.85, y + std::sin(a) * ry * 0.85);
  }
  // All seven veins form one path and are stroked once.
  c.SetColour(WithAlpha(Lighter(leaf, 0.4), 0.5));
  cairo_stroke(cr);
}

// Draws a crane in flight in a 100-unit box, painting back to front. The wing argument multiplies
// only the y values of the wing points, so smaller values fold the wings down.
void Motifs::Crane(const Canvas& c, double x, double y, double size, double wing) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Using fabs only on the y scale lets a negative size mirror the bird left to right while
  // keeping it upright.
  cairo_scale(cr, size / 100, std::fabs(size) / 100);
  const Rgba white{0.98, 0.97, 0.93, 1}, black{0.1, 0.1, 0.12, 1}, red{0.8, 0.12, 0.1, 1};
  // Far wing.
  cairo_move_to(cr, -5, -2);
  // With wing 0.9, as Emblem passes, the far wing's tip lands at (-60, -55.8).
  cairo_curve_to(cr, -10, -30 * wing, -30, -55 * wing, -60, -62 * wing);
  cairo_curve_to(cr, -40, -35 * wing, -30, -15, -20, 2);
  cairo_close_path(cr);
  c.SetColour(Mix(white, black, 0.25));
  cairo_fill(cr);
  // Legs trailing behind.
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, -30, 4);
  cairo_line_to(cr, -75, 12);
  c.SetColour(black);
  cairo_stroke(cr);
  // Body.
  cairo_save(cr);
  // Squashing y to 0.42 inside save/restore turns the radius-30 circle into an ellipse 60 wide and
  // 25.2 tall.
  cairo_scale(cr, 1, 0.42);
  cairo_arc(cr, -8, 0, 30, 0, 2 * kPi);
  cairo_restore(cr);
  c.SetColour(white);
  cairo_fill(cr);
  // Neck and head.
  cairo_move_to(cr, 14, -6);
  cairo_curve_to(cr, 30, -10, 42, -12, 56, -14);
  cairo_set_line_width(cr, 6);
  c.SetColour(black);
  cairo_stroke(cr);
  cairo_arc(cr, 58, -14, 5, 0, 2 * kPi);
  c.SetColour(white);
  cairo_fill(cr);
  // A small red disc sits on the upper part of the white head at (58,-14).
  cairo_arc(cr, 58, -17, 2.6, 0, 2 * kPi);
  c.SetColour(red);
  cairo_fill(cr);
  // The beak is a triangle pointing right from the head to x=80.
  cairo_move_to(cr, 62, -15);
  cairo_line_to(cr, 80, -12);
  cairo_line_to(cr, 62, -12);
  cairo_close_path(cr);
  c.SetColour({0.75, 0.65, 0.3, 1});
  cairo_fill(cr);
  // Near wing with black flight feathers.
  cairo_move_to(cr, 0, -4);
  // The near wing is drawn after the body and far wing so it covers them. Its tip is at (-48,
  // -88*wing).
  cairo_curve_to(cr, 5, -35 * wing, -15, -70 * wing, -48, -88 * wing);
  cairo_curve_to(cr, -35, -50 * wing, -32, -20, -22, 0);
  cairo_close_path(cr);
  c.SetColour(white);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  c.SetColour(WithAlpha(black, 0.3));
  cairo_stroke(cr);
  // The black feather patch ends at the same point as the wing tip, so it caps the tip.
  cairo_move_to(cr, -30, -62 * wing);
  cairo_curve_to(cr, -38, -72 * wing, -44, -80 * wing, -48, -88 * wing);
  cairo_curve_to(cr, -40, -70 * wing, -38, -58 * wing, -36, -45 * wing);
  cairo_close_path(cr);
  c.SetColour(black);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Motifs::Shadoof(const Canvas& c, double x, double y, double size, const Rgba& colour) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100, size / 100);
  // Round caps soften the ends of the post, fork, beam and rope.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  c.SetColour(colour);
  // The forked post, the long sweep and its bucket on a rope.
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -70);
  cairo_move_to(cr, 0, -70);
  cairo_line_to(cr, -6, -80);
  cairo_move_to(cr, 0, -70);
  cairo_line_to(cr, 6, -80);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4);
  // The beam crosses x=0 at about y=-74.5, between the fork's base at -70 and its tips at -80, so
  // it rests in the fork.
  cairo_move_to(cr, -45, -50);
  cairo_line_to(cr, 80, -118);
  cairo_stroke(cr);
  // This square sits at the beam's short end, at (-45,-50).
  cairo_rectangle(cr, -52, -55, 14, 14);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  // The rope hangs from the beam's long end straight down to y=-40, where the trapezoid bucket
  // begins.
  cairo_move_to(cr, 80, -118);
  cairo_line_to(cr, 80, -40);
  cairo_stroke(cr);
  cairo_move_to(cr, 72, -40);
  cairo_line_to(cr, 88, -40);
  cairo_line_to(cr, 85, -26);
  cairo_line_to(cr, 75, -26);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The leaf starts at (x,y) and points along angle (in radians) for the given length. Its upper
// edge bulges to 0.12*length and its lower edge to 0.1*length.
void Motifs::BambooLeaf(const Canvas& c, double x, double y, double angle, double length, const Rgba& colour) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.12, length * 0.7, -length * 0.08, length, 0);
  cairo_curve_to(cr, length * 0.7, length * 0.06, length * 0.3, length * 0.1, 0, 0);
  cairo_close_path(cr);
  // The gradient runs along the leaf's axis, darker at the stem and lighter at the tip.
  Gradient(cr, 0, 0, length, 0, Darker(colour, 0.15), Lighter(colour, 0.2));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Motifs::Bamboo(const Canvas& c, double x, double y, double h, double w, const Rgba& colour, uint32_t seed) const {
  cairo_t* cr = c.Cr();
  ArtRandom rnd(seed);
  // Segments are about 4.5 stalk widths long, varied by ±15% per segment.
  const double segment = w * 4.5;
  double top = y;
  while (top > y - h) {
    const double len = segment * rnd.Range(0.85, 1.15);
    // The top segment is clamped at y-h so the stalk does not pass its height.
    const double y0 = std::max(top - len, y - h);
    cairo_rectangle(cr, x - w / 2, y0, w, top - y0);
    // Both y values are 0, so the gradient is horizontal: a light left edge and a dark right edge,
    // with the same bands in every segment.
    Gradient(cr, x - w / 2, 0, x + w / 2, 0, Lighter(colour, 0.25), Darker(colour, 0.3));
    cairo_fill(cr);
    // The node ring.
    cairo_rectangle(cr, x - w / 2 - 1, y0 - 2, w + 2, 4);
    c.SetColour(Darker(colour, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, x - w / 2 - 1, y0 + 2, w + 2, 1.5);
    c.SetColour(Lighter(colour, 0.4));
    cairo_fill(cr);
    // A node gets a leaf cluster when this draw is below 0.45; a second draw picks the side.
    if (rnd.Next() < 0.45) {
      const double side = rnd.Next() < 0.5 ? -1 : 1;
      // Right-side leaves point at -0.5, -0.15 and 0.2 rad. Left-side leaves use the mirrored
      // angles π+0.5, π+0.15 and π−0.2.
      for (int k = 0; k < 3; ++k)
        BambooLeaf(c, x + side * w / 2, y0, side > 0 ? -0.5 + k * 0.35 : kPi + 0.5 - k * 0.35, w * rnd.Range(2.6, 3.6),
                   Mix(colour, {0.2, 0.45, 0.15, 1}, 0.5));
    }
    // Stepping 0.01 past y0 ends the loop: once y0 is clamped to y-h, top becomes y-h-0.01 and
    // fails the test.
    top = y0 - 0.01;
  }
}

// Draws a right-facing phoenix in a 100-unit box: tail plumes first, then wings, body and head, so
// each later part covers the earlier ones. A negative size mirrors it, as in Crane.
void Motifs::Phoenix(const Canvas& c, double x, double y, double size, const Rgba& body, const Rgba& plume) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100, std::fabs(size) / 100);
  // Long tail plumes sweeping down and back, each with an eye at its end.
  for (int i = 0; i < 5; ++i) {
    // spread takes the values -28, -14, 0, 14, 28, which fan the plume ends to y = -26, 2, 30, 58
    // and 86.
    const double spread = (i - 2) * 14;
    cairo_move_to(cr, -10, 8);
    cairo_curve_to(cr, -50, 30 + spread, -90, -10 + spread * 1.5, -140, 30 + spread * 2);
    // The middle plume is 7 wide, tapering to 5 for the outermost ones.
    cairo_set_line_width(cr, 7 - std::abs(i - 2));
    // Odd-numbered plumes are blended halfway toward the body colour; even-numbered plumes use a
    // blend factor of 0.
    c.SetColour(Mix(plume, body, i % 2 * 0.5));
    cairo_stroke(cr);
    // Each plume ends in an eye: a plume-coloured disc with a body-coloured centre.
    cairo_arc(cr, -140, 30 + spread * 2, 7, 0, 2 * kPi);
    c.SetColour(plume);
    cairo_fill(cr);
    cairo_arc(cr, -140, 30 + spread * 2, 3, 0, 2 * kPi);
    c.SetColour(body);
    cairo_fill(cr);
  }
  // Raised wings.
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, -5, 0);
    // Both wings start at (-5,0); k moves the second wing's tip right and lower.
    cairo_curve_to(cr, -20, -30 - k * 10, -50 + k * 20, -70, -30 + k * 35, -95 + k * 10);
    cairo_curve_to(cr, -10 + k * 20, -60, 10, -30, 10, -2);
    cairo_close_path(cr);
    // The first wing gets a darker base, and both fade upward to the plume colour.
    Gradient(cr, 0, 0, 0, -90, k ? body : Darker(body, 0.2), plume);
    cairo_fill(cr);
  }
  // Body, neck, head with a crest.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 8, 24, 0, 2 * kPi);
  cairo_restore(cr);
  c.SetColour(body);
  cairo_fill(cr);
  cairo_move_to(cr, 14, 0);
  cairo_curve_to(cr, 30, -10, 28, -30, 38, -40);
  cairo_set_line_width(cr, 8);
  c.SetColour(body);
  cairo_stroke(cr);
  cairo_arc(cr, 40, -42, 7, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, 46, -44);
  cairo_line_to(cr, 58, -40);
  cairo_line_to(cr, 46, -38);
  cairo_close_path(cr);
  c.SetColour(st.goldLight);
  cairo_fill(cr);
  // The three crest feathers start at the same point behind the head and are gathered into one
  // path, stroked once.
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, 38, -48);
    cairo_curve_to(cr, 30 - k * 4, -60, 24 - k * 6, -62 + k * 4, 18 - k * 8, -58 + k * 6);
  }
  cairo_set_line_width(cr, 2);
  c.SetColour(plume);
  cairo_stroke(cr);
  cairo_arc(cr, 41, -43, 1.6, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.1, 0.05, 0.02);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Motifs::Blossom(const Canvas& c, double x, double y, double r, const Rgba& petal, double alpha) const {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 5; ++i) {
    // The petals start straight up (-π/2) and step by 72°. Discs of radius 0.5r set 0.55r out
    // overlap their neighbours.
    const double a = i * 2 * kPi / 5 - kPi / 2;
    cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, 0, 2 * kPi);
    // Petals 0, 2 and 4 are lightened; petals 1 and 3 keep the base colour. Every layer gets the
    // same alpha.
    c.SetColour(WithAlpha(i % 2 ? petal : Lighter(petal, 0.25), alpha));
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, r * 0.2, 0, 2 * kPi);
  c.SetColour(WithAlpha({0.95, 0.55, 0.6, 1}, alpha));
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.09, 0, 2 * kPi);
  c.SetColour(WithAlpha({1.0, 0.85, 0.4, 1}, alpha));
  cairo_fill(cr);
}

// Builds the branch as a list of straight segments, then strokes all the bark before adding any
// blossom, so no twig covers a flower.
void Motifs::BlossomBranch(const Canvas& c, double x0, double y0, double x1, double y1, double thickness,
                           const Rgba& petal, uint32_t seed) const {
  cairo_t* cr = c.Cr();
  ArtRandom rnd(seed);
  const Rgba bark{0.28, 0.18, 0.14, 1};
  // Endpoints of one straight segment and its stroke width t.
  struct Twig { double x0, y0, x1, y1, t; };
  std::vector<Twig> twigs;
  // The main branch wanders in four kinks; twigs leave at each.
  double px = x0, py = y0;
  const int kinks = 5;
  for (int i = 1; i <= kinks; ++i) {
    const double f = static_cast<double>(i) / kinks;
    // Each point lies on the line from (x0,y0) to (x1,y1) at fraction i/5, jittered up to
    // 2*thickness in x and y. The last point is jittered too, so the branch need not end exactly
    // at (x1,y1).
    const double nx = x0 + (x1 - x0) * f + rnd.Range(-1, 1) * thickness * 2;
    const double ny = y0 + (y1 - y0) * f + rnd.Range(-1, 1) * thickness * 2;
    // The width tapers linearly: with thickness 6, the first segment is 6*0.85=5.1 and the last is
    // 6*0.25=1.5.
    const double t = thickness * (1 - f * 0.75);
    twigs.push_back({px, py, nx, ny, t});
    if (i < kinks) {
      // Side twigs leave 0.9 rad off the branch's overall direction, alternating sides, with ±0.3
      // rad of jitter. They are 5–8 thicknesses long and half the local width.
      const double a = std::atan2(y1 - y0, x1 - x0) + (i % 2 ? 0.9 : -0.9) + rnd.Range(-0.3, 0.3);
      const double l = thickness * rnd.Range(5, 8);
      twigs.push_back({nx, ny, nx + std::cos(a) * l, ny + std::sin(a) * l, t * 0.5});
    }
    px = nx;
    py = ny;
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Twig& t : twigs) {
    cairo_move_to(cr, t.x0, t.y0);
    cairo_line_to(cr, t.x1, t.y1);
    cairo_set_line_width(cr, t.t);
    c.SetColour(bark);
    cairo_stroke(cr);
  }
  for (const Twig& t : twigs) {
    // Each segment, main or side, gets 2 + int(3*Next()) blossoms, placed in its outer 70% and
    // scattered up to one thickness either way.
    const int n = 2 + static_cast<int>(rnd.Next() * 3);
    for (int k = 0; k < n; ++k) {
      const double f = rnd.Range(0.3, 1.0);
      const double bx = t.x0 + (t.x1 - t.x0) * f + rnd.Range(-1, 1) * thickness;
      const double by = t.y0 + (t.y1 - t.y0) * f + rnd.Range(-1, 1) * thickness;
      Blossom(c, bx, by, thickness * rnd.Range(1.2, 1.9), petal, 1);
    }
  }
}

// Draws a serpentine dragon as 161 overlapping discs along a sine path between x0 and x1, then
// adds a head at the end chosen by headRight.
void Motifs::Dragon(const Canvas& c, double x0, double x1, double y, double amplitude, double thickness,
                    const Rgba& body, bool headRight) const {
  cairo_t* cr = c.Cr();
  const int steps = 160;
  // at() maps f in [0,1] to a point: x is linear, and y is 1.5 sine waves (3π across the span)
  // whose amplitude grows from 40% at x0 to 100% at x1.
  auto at = [&](double f, double& px, double& py) {
    px = x0 + (x1 - x0) * f;
    py = y + std::sin(f * 3 * kPi) * amplitude * (0.4 + 0.6 * f);
  };
  // Body: discs shrinking towards the tail, scales as lighter arcs.
  for (int i = 0; i <= steps; ++i) {
    // i counts from tail to head: with headRight the walk goes from x0 to x1, otherwise from x1 to
    // x0. The head-end discs are therefore drawn last and sit on top.
    const double f = headRight ? static_cast<double>(i) / steps : 1 - static_cast<double>(i) / steps;
    double px, py;
    at(f, px, py);
    const double along = static_cast<double>(i) / steps;
    // The radius grows from 0.25*thickness at the tail to thickness at the head, while the colour
    // goes from 30% darker to the plain body colour.
    const double r = thickness * (0.25 + 0.75 * along);
    cairo_arc(cr, px, py, r, 0, 2 * kPi);
    c.SetColour(Mix(Darker(body, 0.3), body, along));
    cairo_fill(cr);
    // Every sixth disc (i = 0, 6, …, 156, which is 27 discs) gets a scale arc across its lower
    // part and a spine on top.
    if (i % 6 == 0) {
      cairo_arc(cr, px, py - r * 0.2, r * 0.6, kPi * 0.15, kPi * 0.85);
      cairo_set_line_width(cr, 1.2);
      c.SetColour(WithAlpha(Lighter(body, 0.5), 0.8));
      cairo_stroke(cr);
      // Spines along the back.
      cairo_move_to(cr, px - r * 0.3, py - r * 0.9);
      cairo_line_to(cr, px, py - r * 1.45);
      cairo_line_to(cr, px + r * 0.3, py - r * 0.9);
      c.SetColour(st.gold);
      cairo_fill(cr);
    }
  }
  // Head.
  double hx, hy;
  at(headRight ? 1 : 0, hx, hy);
  const double dir = headRight ? 1 : -1;
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  // dir flips x so the head faces away from the body. The head shape spans about y=-18 to 18, so
  // at thickness/20 it is about 1.8*thickness tall, close to the last disc's diameter.
  cairo_scale(cr, dir * thickness / 20, thickness / 20);
  cairo_move_to(cr, -10, -18);
  cairo_curve_to(cr, 10, -26, 30, -18, 42, -6);
  cairo_line_to(cr, 44, 6);
  cairo_curve_to(cr, 30, 10, 20, 20, 0, 18);
  cairo_curve_to(cr, -12, 16, -18, 0, -10, -18);
  cairo_close_path(cr);
  c.SetColour(body);
  cairo_fill(cr);
  cairo_arc(cr, 14, -8, 4, 0, 2 * kPi);
  c.SetColour(st.goldLight);
  cairo_fill(cr);
  cairo_arc(cr, 15, -8, 1.8, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
  cairo_fill(cr);
  // Horns and whiskers.
  cairo_set_line_width(cr, 3);
  // The horn sweeps back over the head, and the two whiskers trail forward and down from the
  // snout.
  cairo_move_to(cr, 0, -18);
  cairo_curve_to(cr, -10, -34, -24, -38, -34, -36);
  c.SetColour(st.goldLight);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, 40, 2);
  cairo_curve_to(cr, 56, 8, 60, 26, 76, 24);
  cairo_move_to(cr, 38, 6);
  cairo_curve_to(cr, 48, 22, 40, 36, 54, 44);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Motifs::Cloud(const Canvas& c, double x, double y, double size, const Rgba& colour, double alpha) const {
  cairo_t* cr = c.Cr();
  // Three lobes on a flat base with a curl: the auspicious cloud.
  cairo_new_path(cr);
  // After new_path there is no current point, so this arc starts the path. Each later arc is
  // joined to the previous one by a straight line. Each arc runs from π to 2π, its upper half.
  cairo_arc(cr, x - size * 0.45, y, size * 0.32, kPi, 2 * kPi);
  cairo_arc(cr, x, y - size * 0.12, size * 0.42, kPi, 2 * kPi);
  cairo_arc(cr, x + size * 0.5, y, size * 0.3, kPi, 2 * kPi);
  cairo_line_to(cr, x + size * 0.8, y + size * 0.12);
  // The base runs from x+0.8*size, the right lobe's end (0.5+0.3), to x-0.77*size, the left lobe's
  // start (-0.45-0.32), so close_path meets the path's start.
  cairo_line_to(cr, x - size * 0.77, y + size * 0.12);
  cairo_close_path(cr);
  c.SetColour(WithAlpha(colour, alpha));
  cairo_fill_preserve(cr);
  // The outline is at least 1 unit wide, even for small clouds.
  cairo_set_line_width(cr, std::max(1.0, size * 0.04));
  c.SetColour(WithAlpha(Darker(colour, 0.25), alpha * 0.7));
  cairo_stroke(cr);
  // Called after the fill and outline, so it draws on top of them, at a point just right of and
  // above (x,y), with 0.3*size and a darker tint.
  kit.CloudScroll(c, x + size * 0.05, y - size * 0.05, size * 0.3, WithAlpha(Darker(colour, 0.2), alpha * 0.7));
}

void Motifs::Mountains(const Canvas& c, double y, double height, double width, const Rgba& colour, uint32_t seed) const {
  cairo_t* cr = c.Cr();
  ArtRandom rnd(seed);
  cairo_move_to(cr, 0, y);
  double x = 0;
  while (x < width) {
    // Each hill's peak lies 60–160 right of the current x, at 40–100% of height above y. The next
    // valley is another 60–160 further, at 5–25% of height.
    const double peakX = x + rnd.Range(60, 160), peakY = y - height * rnd.Range(0.4, 1.0);
    const double nextX = peakX + rnd.Range(60, 160);
    // Level handles 20 units either side of the peak round off its top.
    cairo_curve_to(cr, x + (peakX - x) * 0.6, peakY + height * 0.1, peakX - 20, peakY, peakX, peakY);
    cairo_curve_to(cr, peakX + 20, peakY, nextX - (nextX - peakX) * 0.6, peakY + height * 0.2, nextX,
                   y - height * rnd.Range(0.05, 0.25));
    // The loop stops once x reaches width, so the last valley can lie beyond it.
    x = nextX;
  }
  // The fill closes 2000 units below the baseline, so everything under the ridge is filled well
  // past y.
  cairo_line_to(cr, width, y + 2000);
  cairo_line_to(cr, 0, y + 2000);
  cairo_close_path(cr);
  c.SetColour(colour);
  cairo_fill(cr);
}

// Builds the pavilion upward from its base at (x,y) in a 100-unit box: platform, five posts, lower
// roof, a wall band, upper roof and finial.
void Motifs::Pavilion(const Canvas& c, double x, double y, double size, const Rgba& roof, const Rgba& wall) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100, size / 100);
  // Platform, posts, two tiers of upturned roofs and a finial.
  cairo_rectangle(cr, -60, -8, 120, 8);
  c.SetColour(Darker(wall, 0.3));
  cairo_fill(cr);
  for (int k = -2; k <= 2; ++k) {
    // The posts are centred at x=-44, -22, 0, 22 and 44, and each runs from -55 down to the
    // platform's top at -8.
    cairo_rectangle(cr, k * 22 - 3, -55, 6, 47);
    c.SetColour(wall);
    cairo_fill(cr);
  }
  for (int tier = 0; tier < 2; ++tier) {
    // Tier 0 sits on the posts at -55 with half-width 72; tier 1 sits at -95 with half-width 52,
    // narrower and higher.
    const double base = -55 - tier * 40, half = 72 - tier * 20;
    // The eave tips reach 8 past the half-width and rise 12 above the base, giving the upturned
    // ends.
    cairo_move_to(cr, -half - 8, base - 12);
    cairo_curve_to(cr, -half + 10, base - 4, -half * 0.5, base - 8, -half * 0.35, base - 30);
    cairo_line_to(cr, half * 0.35, base - 30);
    cairo_curve_to(cr, half * 0.5, base - 8, half - 10, base - 4, half + 8, base - 12);
    cairo_line_to(cr, half - 6, base);
    cairo_line_to(cr, -half + 6, base);
    cairo_close_path(cr);
    c.SetColour(roof);
    cairo_fill(cr);
    if (tier == 0) {
      // The band covers y=-95 to -83, spanning the lower roof's ridge at -85 and the upper roof's
      // base at -95.
      cairo_rectangle(cr, -36, base - 40, 72, 12);
      c.SetColour(wall);
      cairo_fill(cr);
    }
  }
  // The finial rises from the upper ridge at -125 (-95-30) to -142.
  cairo_move_to(cr, 0, -125);
  cairo_line_to(cr, 0, -142);
  cairo_set_line_width(cr, 3);
  c.SetColour(roof);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws a round lantern in a 20-unit box scaled by size/20: cord, elliptical body with a radial
// gradient, ribs, caps and a tassel.
void Motifs::Lantern(const Canvas& c, double x, double y, double size, const Rgba& colour, bool lit) const {
  cairo_t* cr = c.Cr();
  // The glow is drawn first so it sits behind the lantern.
  if (lit) kit.Glow(c, x, y, size * 1.6, size * 1.6, st.glow, 0.45);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 20, size / 20);
  cairo_move_to(cr, 0, -40);
  cairo_line_to(cr, 0, -24);
  cairo_set_line_width(cr, 1.2);
  c.SetColour(st.woodDark);
  cairo_stroke(cr);
  cairo_save(cr);
  // The body is a circle of radius 20 squashed to 0.85, so it is 40 wide and 34 tall.
  cairo_scale(cr, 1, 0.85);
  cairo_arc(cr, 0, 0, 20, 0, 2 * kPi);
  cairo_restore(cr);
  // The gradient's focus is offset to (-5,-5), which puts the highlight upper-left. When lit, the
  // inner colour is lightened by 0.6; the outer stop is 30% darker either way.
  cairo_pattern_t* g = cairo_pattern_create_radial(-5, -5, 2, 0, 0, 22);
  const Rgba inner = lit ? Lighter(colour, 0.6) : colour;
  cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(g, 1, Darker(colour, 0.3).r, Darker(colour, 0.3).g, Darker(colour, 0.3).b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int k = -1; k <= 1; ++k) {
    cairo_save(cr);
    // The scale is 0.75 for the middle rib and 0.45 for the outer two.
    cairo_scale(cr, 0.45 + 0.3 * (1 - std::abs(k)), 0.85);
    cairo_arc(cr, k * 12, 0, 20, -kPi / 2, kPi / 2);
    cairo_restore(cr);
  }
  cairo_set_line_width(cr, 0.8);
  c.SetColour(WithAlpha(Darker(colour, 0.5), 0.6));
  cairo_stroke(cr);
  // Caps at y=-19..-15 and 15..19 straddle the body's rim at ±17.
  cairo_rectangle(cr, -8, -19, 16, 4);
  cairo_rectangle(cr, -8, 15, 16, 4);
  c.SetColour(st.woodDark);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 19);
  cairo_line_to(cr, 0, 30);
  cairo_set_line_width(cr, 2);
  c.SetColour(st.gold);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws four rows of half-disc waves. Each wave's centre is half a size below the row's y, so its
// top reaches the row line. Rows step down by half a size, and odd rows shift right by half a
// size.
void Motifs::Waves(const Canvas& c, double x0, double x1, double y, double size, const Rgba& colour) const {
  cairo_t* cr = c.Cr();
  // Rows of overlapping wave arcs (the sea pattern), each row offset.
  for (int row = 0; row < 4; ++row) {
    const double yy = y + row * size * 0.5;
    const double off = row % 2 ? size * 0.5 : 0;
    // Columns start one size before x0 and run past x1, so both edges are covered even with the
    // odd-row offset.
    for (double x = x0 - size + off; x < x1 + size; x += size) {
      for (int ring = 0; ring < 3; ++ring) {
        // Clearing the path stops this arc being joined by a line to the previous wave's last
        // point.
        cairo_new_path(cr);
        // Ring radii are 0.5, 0.36 and 0.22 of size; only the outer ring is filled. Later rows
        // darken more (0.1, 0.16, 0.22, 0.28) and overlap the rows above.
        cairo_arc(cr, x, yy + size * 0.5, size * 0.5 * (1 - ring * 0.28), kPi, 2 * kPi);
        if (ring == 0) {
          cairo_close_path(cr);
          c.SetColour(Darker(colour, 0.1 + row * 0.06));
          cairo_fill_preserve(cr);
        }
        cairo_set_line_width(cr, std::max(1.0, size * 0.05));
        c.SetColour(WithAlpha(Lighter(colour, 0.5), 0.7));
        cairo_stroke(cr);
      }
    }
  }
}

void Motifs::Reeds(const Canvas& c, double x, double y, double h, const Rgba& colour, uint32_t seed) const {
  cairo_t* cr = c.Cr();
  ArtRandom rnd(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Fourteen stalks are rooted on y within ±0.3h of x. Each is 50–100% of h tall and leans
  // sideways by up to 0.35 of its height.
  for (int i = 0; i < 14; ++i) {
    const double bx = x + rnd.Range(-h * 0.3, h * 0.3), lean = rnd.Range(-0.35, 0.35), hh = h * rnd.Range(0.5, 1);
    cairo_move_to(cr, bx, y);
    cairo_curve_to(cr, bx, y - hh * 0.5, bx + lean * hh * 0.5, y - hh * 0.8, bx + lean * hh, y - hh);
    cairo_set_line_width(cr, rnd.Range(1.5, 3));
    c.SetColour(Mix(colour, {0, 0, 0, 1}, rnd.Range(0, 0.3)));
    cairo_stroke(cr);
    // Stalks 0, 3, 6, 9 and 12 get a head: a circle stretched to 6 wide and 18 tall, rotated by
    // the lean, at the stalk's tip.
    if (i % 3 == 0) {
      cairo_save(cr);
      cairo_translate(cr, bx + lean * hh, y - hh);
      cairo_rotate(cr, lean);
      cairo_scale(cr, 1, 3);
      cairo_arc(cr, 0, 0, 3, 0, 2 * kPi);
      cairo_restore(cr);
      c.SetColour(Darker(st.wood, 0.2));
      cairo_fill(cr);
    }
  }
}

void Motifs::Emblem(const Canvas& c, int pack, double x, double y, double size) const {
  // Colours cycle every six packs: packs 1 to 6 use entries 0 to 5, and pack 7 uses entry 0 again.
  const RoomColours& room = st.rooms[static_cast<std::size_t>((pack - 1) % 6)];
  switch (pack) {
    case 1:
      // The pads are drawn before the flower so the lotus sits on them.
      LotusPad(c, x - size * 0.3, y + size * 0.32, size * 0.4, size * 0.12, {0.3, 0.55, 0.3, 1});
      LotusPad(c, x + size * 0.35, y + size * 0.36, size * 0.3, size * 0.09, {0.28, 0.5, 0.28, 1});
      Lotus(c, x, y + size * 0.2, size * 0.75, room.accent);
      break;
    case 2:
      // The well sweep is drawn before the crane so the bird flies in front of it.
      Shadoof(c, x + size * 0.1, y + size * 0.42, size * 0.5, st.goldDark);
      Crane(c, x - size * 0.05, y - size * 0.05, size * 0.55, 0.9);
      break;
    case 3:
      // All three stalks share the base line y+0.5*size and the height 1.1*size, so they reach
      // y-0.6*size. Each gets its own seed, so their segments and leaves differ.
      Bamboo(c, x - size * 0.25, y + size * 0.5, size * 1.1, size * 0.1, room.accent, 31);
      Bamboo(c, x + size * 0.05, y + size * 0.5, size * 1.1, size * 0.13, Mix(room.accent, {0.6, 0.7, 0.3, 1}, 0.3), 32);
      Bamboo(c, x + size * 0.32, y + size * 0.5, size * 1.1, size * 0.08, room.accent, 33);
      break;
    case 4:
      Phoenix(c, x + size * 0.2, y + size * 0.05, size * 0.55, room.accent, st.gold);
      break;
    case 5:
      // The branch runs from the upper left to the lower right of the emblem.
      BlossomBranch(c, x - size * 0.6, y - size * 0.35, x + size * 0.55, y + size * 0.2, size * 0.06, room.accent, 51);
      break;
    default:
      // The cloud is drawn first, lower left, so the dragon passes in front of it.
      Cloud(c, x - size * 0.35, y + size * 0.3, size * 0.35, {0.92, 0.95, 1, 1}, 0.9);
      Dragon(c, x - size * 0.55, x + size * 0.35, y, size * 0.18, size * 0.08, room.accent, true);
      break;
  }
}

}  // namespace datagen
