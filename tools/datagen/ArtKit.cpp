/*
 * Draws the recurring pieces of the interface art onto a Canvas through its cairo context: lacquer
 * plates and panels, paper sheets, gold trim, soft shadows, glows, line symbols and cloud scrolls,
 * plus grain and vignette over the whole canvas. Colours and widths are read from st. Button
 * drawing picks the body and ink by a state code, and Round and Panel are built from Plate,
 * Lacquer, Shadow and Trim. Every method paints over what is already there, so callers draw from
 * back to front. Texture comes from an ArtRandom seeded by the caller, so one seed always gives
 * one picture.
 */
#include "datagen/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;

void Stop(cairo_pattern_t* p, double at, const Rgba& c) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// Blends toward white or black by t, putting c's own alpha in the target colour.
Rgba Lighter(const Rgba& c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Rgba Darker(const Rgba& c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
}  // namespace

void ArtKit::Lacquer(const Canvas& c, double x, double y, double w, double h, double r, const Rgba& base) const {
  cairo_t* cr = c.Cr();
  // The gradient is vertical over the shape's own height. It has a light band over the top 8
  // percent, the base colour at mid-height, and 35 percent toward black at the bottom.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  Stop(g, 0, Lighter(base, 0.28));
  Stop(g, 0.08, Lighter(base, 0.12));
  Stop(g, 0.5, base);
  Stop(g, 1, Darker(base, 0.35));
  c.RoundedRect(x, y, w, h, r);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A soft sheen across the upper third, the lacquer's gloss.
  cairo_pattern_t* s = cairo_pattern_create_linear(0, y, 0, y + h * 0.45);
  cairo_pattern_add_color_stop_rgba(s, 0, 1, 1, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(s, 1, 1, 1, 1, 0);
  // The sheen is inset 2 px. Its width and height are clamped to at least 1 and its radius to at
  // least 0, so small shapes never pass negative sizes to RoundedRect.
  c.RoundedRect(x + 2, y + 2, std::max(1.0, w - 4), std::max(1.0, h * 0.45), std::max(0.0, r - 2));
  cairo_set_source(cr, s);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
}

void ArtKit::Paper(const Canvas& c, double x, double y, double w, double h, double r, uint32_t seed) const {
  cairo_t* cr = c.Cr();
  // The clip keeps the wash and the fibres inside the rounded sheet. The restore comes before the
  // rim, so the rim stroke is not limited by the clip.
  cairo_save(cr);
  c.RoundedRect(x, y, w, h, r);
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(x + w * 0.4, y + h * 0.35, std::min(w, h) * 0.1, x + w / 2,
                                                   y + h / 2, std::max(w, h) * 0.75);
  Stop(g, 0, Lighter(st.ivory, 0.3));
  Stop(g, 0.6, st.ivory);
  Stop(g, 1, st.ivoryShade);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Fibres: short faint strokes, a few per hundred square pixels.
  ArtRandom rnd(seed);
  // There is one fibre per 600 square pixels, truncated. A 300 x 200 sheet gets 100 fibres, and a
  // sheet under 600 square pixels gets none.
  const int fibres = static_cast<int>(w * h / 600);
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < fibres; ++i) {
    // Each fibre takes four random draws in this order, plus a fifth for its colour. Reordering
    // them changes every later fibre for the same seed.
    const double fx = x + rnd.Next() * w, fy = y + rnd.Next() * h, a = rnd.Next() * kPi, l = rnd.Range(3, 10);
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + std::cos(a) * l, fy + std::sin(a) * l);
    const Rgba f = rnd.Next() < 0.5 ? st.inkSoft : Rgba{1, 1, 1, 1};
    cairo_set_source_rgba(cr, f.r, f.g, f.b, 0.07);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A darker rim inside the edge, as if the sheet were slightly curled.
  cairo_set_line_width(cr, 3);
  c.RoundedRect(x + 1.5, y + 1.5, w - 3, h - 3, std::max(0.0, r - 1.5));
  cairo_set_source_rgba(cr, st.inkSoft.r, st.inkSoft.g, st.inkSoft.b, 0.25);
  cairo_stroke(cr);
}

void ArtKit::Trim(const Canvas& c, double x, double y, double w, double h, double r, double width) const {
  cairo_t* cr = c.Cr();
  // The gradient runs from the top-left corner to a point 30 percent across the bottom, so the
  // gold is lightest at the upper left.
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
  Stop(g, 0, st.goldLight);
  Stop(g, 0.45, st.gold);
  Stop(g, 1, st.goldDark);
  c.RoundedRect(x, y, w, h, r);
  cairo_set_line_width(cr, width);
  cairo_set_source(cr, g);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
}

void ArtKit::Shadow(const Canvas& c, double x, double y, double w, double h, double r, double spread,
                    double alpha) const {
  cairo_t* cr = c.Cr();
  // Eight fills are stacked from the largest ring inward, each at alpha/8, so the overlap makes
  // the shadow darkest near the shape. With spread 3, the rings grow by 3, 2.625 and so on down to
  // 0.375. The whole shadow is shifted 0.35 spread right and 0.5 spread down.
  const int steps = 8;
  for (int i = steps; i >= 1; --i) {
    const double grow = spread * i / steps;
    c.RoundedRect(x - grow + spread * 0.35, y - grow + spread * 0.5, w + 2 * grow, h + 2 * grow, r + grow);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
    cairo_fill(cr);
  }
}

void ArtKit::Glow(const Canvas& c, double cx, double cy, double rx, double ry, const Rgba& colour, double alpha) const {
  cairo_t* cr = c.Cr();
  // A zero or negative radius would make the scale degenerate, so the method returns without
  // drawing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling the unit circle by rx and ry stretches both the arc and the radial gradient into an
  // ellipse. The restore removes the transform.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.45, colour.r, colour.g, colour.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Any state not listed here, in this method and in StateInk, takes the default body or ink.
Rgba ArtKit::StateBody(int state) const {
  switch (state) {
    case kOver: return st.lacquerLight;
    case kPressed: return st.lacquerDark;
    case kSelected: return st.cinnabar;
    case kInactive: return st.greyDark;
    default: return st.lacquer;
  }
}

Rgba ArtKit::StateInk(int state) const {
  switch (state) {
    case kOver: return Lighter(st.goldLight, 0.5);
    case kPressed: return st.gold;
    case kSelected: return st.goldLight;
    case kInactive: return WithAlpha(st.grey, 0.8);
    default: return st.ivory;
  }
}

void ArtKit::Plate(const Canvas& c, double x, double y, double w, double h, double r, int state) const {
  cairo_t* cr = c.Cr();
  // A pressed plate has its top edge moved down 1.5 px and its height reduced by the same amount.
  // It gets no drop shadow, so it looks pushed in.
  const double sink = state == kPressed ? 1.5 : 0;
  // The hover glow is drawn first so the plate covers its centre.
  if (state == kOver) Glow(c, x + w / 2, y + h / 2, w * 0.62, h * 0.9, st.glow, 0.55);
  if (state != kPressed && state != kInactive) Shadow(c, x + 1, y + 1, w - 2, h - 2, r, 3, 0.35);
  Lacquer(c, x + 1, y + 1 + sink, w - 2, h - 2 - sink, r, StateBody(state));
  if (state == kPressed) {
    // Pressed in: the top edge is shadowed from inside.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    c.RoundedRect(x + 1, y + 1 + sink, w - 2, h - 2 - sink, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The trim is inset by its own width tw and its radius is reduced by tw, but not below 0.
  // Inactive plates get a plain grey line instead of the gold gradient. Selected and hovered
  // plates get trim 1.5 times as thick.
  const double tw = st.trim;
  if (state == kInactive) {
    c.RoundedRect(x + 1 + tw, y + 1 + tw + sink, w - 2 - 2 * tw, h - 2 - 2 * tw - sink, std::max(0.0, r - tw));
    cairo_set_line_width(cr, tw);
    c.SetColour(WithAlpha(st.grey, 0.7));
    cairo_stroke(cr);
  } else {
    Trim(c, x + 1 + tw, y + 1 + tw + sink, w - 2 - 2 * tw, h - 2 - 2 * tw - sink, std::max(0.0, r - tw),
         state == kSelected || state == kOver ? tw * 1.5 : tw);
  }
  // Dark outer edge keeps the plate readable on any picture.
  c.RoundedRect(x + 0.75, y + 0.75 + sink, w - 1.5, h - 1.5 - sink, r);
  cairo_set_line_width(cr, st.outline);
  cairo_set_source_rgba(cr, 0.02, 0.08, 0.05, state == kInactive ? 0.5 : 0.85);
  cairo_stroke(cr);
}

void ArtKit::Round(const Canvas& c, double cx, double cy, double radius, int state) const {
  const double sink = state == kPressed ? 1.5 : 0;
  if (state == kOver) Glow(c, cx, cy, radius * 1.25, radius * 1.25, st.glow, 0.6);
  const double d = radius * 2;
  // Hovered rounds keep the full radius and all others shrink by 1.5 px, so hovering reads as a
  // slight swell. With radius 20, a normal round is 37 px across.
  const double r = radius - (state == kOver ? 0 : 1.5);
  if (state != kPressed && state != kInactive) Shadow(c, cx - r, cy - r, 2 * r, 2 * r, r, 2.5, 0.35);
  (void)d;
  // A plate on a 2r square with corner radius r is a circle, so all state handling is left to
  // Plate.
  Plate(c, cx - r, cy - r + sink, 2 * r, 2 * r - sink, r, state);
}

void ArtKit::StarPath(const Canvas& c, double cx, double cy, double outer, double inner) const {
  cairo_t* cr = c.Cr();
  // Ten points 36 degrees apart alternate between the outer and inner radius, starting straight up
  // at -90 degrees. The five outer points are the tips. The path is only built here; the caller
  // fills it.
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    else
      cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

void ArtKit::Symbol(const Canvas& c, const std::string& name, double cx, double cy, double size,
                    const Rgba& ink) const {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const double s = size / 2;  // half box
  // The line width scales with the symbol at st.symbol per 40 px of size, and is never below 1.5.
  const double lw = std::max(1.5, st.symbol * size / 40);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A dark halo under every symbol so it reads on lacquer and on paper.
  auto strokeWithHalo = [&]() {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_width(cr, lw + 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35 * ink.a);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    cairo_set_line_width(cr, lw);
    c.SetColour(ink);
    cairo_stroke(cr);
  };
  // Filled shapes get a 2.5 px dark stroke first. The ink fill then covers the stroke's inner
  // half, leaving a 1.25 px halo outside.
  auto fillWithHalo = [&]() {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35 * ink.a);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    c.SetColour(ink);
    cairo_fill(cr);
  };
  // Names are matched exactly, and an unknown name draws nothing. All coordinates are multiples of
  // s, half the box, around the translated centre.
  if (name == "tick") {
    cairo_move_to(cr, -s * 0.62, s * 0.02);
    cairo_line_to(cr, -s * 0.18, s * 0.48);
    cairo_line_to(cr, s * 0.66, -s * 0.52);
    strokeWithHalo();
  } else if (name == "cross") {
    cairo_move_to(cr, -s * 0.5, -s * 0.5);
    cairo_line_to(cr, s * 0.5, s * 0.5);
    cairo_move_to(cr, s * 0.5, -s * 0.5);
    cairo_line_to(cr, -s * 0.5, s * 0.5);
    strokeWithHalo();
  } else if (name == "plus") {
    cairo_move_to(cr, 0, -s * 0.55);
    cairo_line_to(cr, 0, s * 0.55);
    cairo_move_to(cr, -s * 0.55, 0);
    cairo_line_to(cr, s * 0.55, 0);
    strokeWithHalo();
  } else if (name == "left" || name == "right" || name == "play") {
    // k mirrors the arrow, with -1 pointing it left. "play" is drawn as its own wider triangle.
    const double k = name == "left" ? -1 : 1;
    if (name == "play") {
      cairo_move_to(cr, -s * 0.38, -s * 0.62);
      cairo_line_to(cr, s * 0.62, 0);
      cairo_line_to(cr, -s * 0.38, s * 0.62);
      cairo_close_path(cr);
      fillWithHalo();
    } else {
      cairo_move_to(cr, -k * s * 0.3, -s * 0.6);
      cairo_line_to(cr, k * s * 0.5, 0);
      cairo_line_to(cr, -k * s * 0.3, s * 0.6);
      cairo_close_path(cr);
      fillWithHalo();
    }
  } else if (name == "back") {
    // A curved arrow turning back to the left.
    cairo_move_to(cr, s * 0.55, s * 0.5);
    cairo_curve_to(cr, s * 0.6, -s * 0.2, s * 0.2, -s * 0.3, -s * 0.2, -s * 0.3);
    strokeWithHalo();
    cairo_move_to(cr, -s * 0.62, -s * 0.3);
    cairo_line_to(cr, -s * 0.12, -s * 0.68);
    cairo_line_to(cr, -s * 0.12, s * 0.08);
    cairo_close_path(cr);
    fillWithHalo();
  } else if (name == "home") {
    cairo_move_to(cr, -s * 0.7, -s * 0.05);
    cairo_line_to(cr, 0, -s * 0.68);
    cairo_line_to(cr, s * 0.7, -s * 0.05);
    strokeWithHalo();
    cairo_rectangle(cr, -s * 0.45, -s * 0.12, s * 0.9, s * 0.72);
    strokeWithHalo();
    cairo_rectangle(cr, -s * 0.12, s * 0.2, s * 0.24, s * 0.4);
    fillWithHalo();
  } else if (name == "gear") {
    // Sixteen arcs of 22.5 degrees each alternate between 0.72 s and 0.52 s. cairo joins each arc
    // to the previous one with a straight line, and those lines form the sides of the teeth.
    for (int i = 0; i < 16; ++i) {
      const double a0 = i * kPi / 8, r = i % 2 ? s * 0.52 : s * 0.72;
      const double a1 = a0 + kPi / 8;
      if (i == 0) cairo_move_to(cr, std::cos(a0) * r, std::sin(a0) * r);
      cairo_arc(cr, 0, 0, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, s * 0.22, 2 * kPi, 0);
    // With the even-odd rule the centre sub-path stays a hole. The rule stays set until the
    // restore at the end.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillWithHalo();
  } else if (name == "replay") {
    // The open arc runs from -63 to 243 degrees. The arrowhead is placed at its start point ex,
    // ey.
    cairo_arc(cr, 0, 0, s * 0.5, -kPi * 0.35, kPi * 1.35);
    strokeWithHalo();
    const double a = -kPi * 0.35;
    const double ex = std::cos(a) * s * 0.5, ey = std::sin(a) * s * 0.5;
    cairo_move_to(cr, ex + s * 0.3, ey - s * 0.12);
    cairo_line_to(cr, ex - s * 0.14, ey - s * 0.32);
    cairo_line_to(cr, ex - s * 0.02, ey + s * 0.22);
    cairo_close_path(cr);
    fillWithHalo();
  } else if (name == "question") {
    cairo_arc(cr, 0, -s * 0.25, s * 0.3, -kPi, kPi * 0.35);
    cairo_curve_to(cr, s * 0.1, -s * 0.05, 0, 0.02 * s, 0, s * 0.22);
    strokeWithHalo();
    // The dot's radius follows the line width, so it keeps pace with the stroke at any size.
    cairo_arc(cr, 0, s * 0.55, lw * 0.75, 0, 2 * kPi);
    fillWithHalo();
  } else if (name == "menu") {
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, -s * 0.5, i * s * 0.38);
      cairo_line_to(cr, s * 0.5, i * s * 0.38);
    }
    strokeWithHalo();
  } else if (name == "eye") {
    cairo_move_to(cr, -s * 0.75, 0);
    cairo_curve_to(cr, -s * 0.3, -s * 0.6, s * 0.3, -s * 0.6, s * 0.75, 0);
    cairo_curve_to(cr, s * 0.3, s * 0.6, -s * 0.3, s * 0.6, -s * 0.75, 0);
    cairo_close_path(cr);
    strokeWithHalo();
    cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * kPi);
    fillWithHalo();
    // The shade: a veil over the lower half.
    cairo_rectangle(cr, -s * 0.8, s * 0.12, s * 1.6, s * 0.55);
    // The veil is filled without a halo, at 35 percent of the ink's alpha, over the lower part of
    // the eye.
    cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, 0.35 * ink.a);
    cairo_fill(cr);
  } else if (name == "shuffle") {
    cairo_move_to(cr, -s * 0.7, -s * 0.4);
    cairo_curve_to(cr, -s * 0.1, -s * 0.4, s * 0.0, s * 0.4, s * 0.5, s * 0.4);
    cairo_move_to(cr, -s * 0.7, s * 0.4);
    cairo_curve_to(cr, -s * 0.1, s * 0.4, s * 0.0, -s * 0.4, s * 0.5, -s * 0.4);
    strokeWithHalo();
    for (int k = -1; k <= 1; k += 2) {
      cairo_move_to(cr, s * 0.78, k * s * 0.4);
      cairo_line_to(cr, s * 0.42, k * s * 0.4 - s * 0.22);
      cairo_line_to(cr, s * 0.42, k * s * 0.4 + s * 0.22);
      cairo_close_path(cr);
      fillWithHalo();
    }
  } else if (name == "clock") {
    cairo_arc(cr, 0, 0, s * 0.68, 0, 2 * kPi);
    // fill_preserve keeps the circle as the current path, so strokeWithHalo outlines the same
    // circle after the pale face is filled.
    cairo_set_source_rgba(cr, 1, 0.98, 0.9, ink.a);
    cairo_fill_preserve(cr);
    strokeWithHalo();
    cairo_move_to(cr, 0, -s * 0.45);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, s * 0.32, s * 0.18);
    strokeWithHalo();
  } else if (name == "steps") {
    // A pair of tiles side by side.
    for (int k = -1; k <= 1; k += 2) {
      c.RoundedRect(k * s * 0.36 - s * 0.3, -s * 0.45, s * 0.6, s * 0.9, s * 0.1);
      cairo_set_source_rgba(cr, 1, 0.98, 0.9, ink.a);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, lw * 0.6);
      c.SetColour(ink);
      cairo_stroke(cr);
      cairo_arc(cr, k * s * 0.36, 0, s * 0.14, 0, 2 * kPi);
      c.SetColour(WithAlpha(st.cinnabar, ink.a));
      cairo_fill(cr);
    }
  } else if (name == "coin") {
    // The back coin (k 1, offset up and right) is drawn first, so the front coin overlaps it.
    for (int k = 1; k >= 0; --k) {
      const double ox = k ? s * 0.22 : -s * 0.1, oy = k ? -s * 0.14 : s * 0.1;
      cairo_arc(cr, ox, oy, s * 0.5, 0, 2 * kPi);
      cairo_pattern_t* g = cairo_pattern_create_linear(ox - s * 0.5, oy - s * 0.5, ox + s * 0.5, oy + s * 0.5);
      Stop(g, 0, WithAlpha(st.goldLight, ink.a));
      Stop(g, 1, WithAlpha(st.goldDark, ink.a));
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      cairo_set_line_width(cr, lw * 0.5);
      cairo_set_source_rgba(cr, 0.3, 0.18, 0.02, ink.a);
      cairo_stroke(cr);
      // The square hole of an old coin.
      cairo_rectangle(cr, ox - s * 0.12, oy - s * 0.12, s * 0.24, s * 0.24);
      cairo_set_source_rgba(cr, 0.3, 0.18, 0.02, 0.8 * ink.a);
      cairo_fill(cr);
    }
  } else if (name == "tile") {
    // A gold tile.
    c.RoundedRect(-s * 0.4, -s * 0.52, s * 0.8, s * 1.04, s * 0.12);
    cairo_pattern_t* g = cairo_pattern_create_linear(-s * 0.4, -s * 0.5, s * 0.4, s * 0.5);
    Stop(g, 0, WithAlpha(st.goldLight, ink.a));
    Stop(g, 1, WithAlpha(st.gold, ink.a));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.02, ink.a);
    cairo_stroke(cr);
    c.RoundedRect(-s * 0.28, -s * 0.4, s * 0.56, s * 0.8, s * 0.08);
    cairo_stroke(cr);
    // The star is centred inside the tile's inner frame and filled without a halo.
    StarPath(c, 0, 0, s * 0.22, s * 0.09);
    cairo_set_source_rgba(cr, 0.55, 0.3, 0.02, ink.a);
    cairo_fill(cr);
  } else if (name == "lock") {
    // The arc from 180 to 360 degrees is the shackle, with its two legs added as separate
    // segments.
    cairo_arc(cr, 0, -s * 0.12, s * 0.32, kPi, 2 * kPi);
    cairo_line_to(cr, s * 0.32, s * 0.05);
    cairo_move_to(cr, -s * 0.32, s * 0.05);
    cairo_line_to(cr, -s * 0.32, -s * 0.12);
    strokeWithHalo();
    c.RoundedRect(-s * 0.5, -s * 0.02, s, s * 0.72, s * 0.1);
    fillWithHalo();
  } else if (name == "cup") {
    cairo_move_to(cr, -s * 0.5, -s * 0.6);
    cairo_line_to(cr, s * 0.5, -s * 0.6);
    cairo_curve_to(cr, s * 0.5, -s * 0.05, s * 0.25, s * 0.1, s * 0.08, s * 0.15);
    cairo_line_to(cr, s * 0.08, s * 0.4);
    cairo_line_to(cr, s * 0.35, s * 0.62);
    cairo_line_to(cr, -s * 0.35, s * 0.62);
    cairo_line_to(cr, -s * 0.08, s * 0.4);
    cairo_line_to(cr, -s * 0.08, s * 0.15);
    cairo_curve_to(cr, -s * 0.25, s * 0.1, -s * 0.5, -s * 0.05, -s * 0.5, -s * 0.6);
    cairo_close_path(cr);
    fillWithHalo();
    // The two handles are separate half-arcs on the sides, stroked thinner and without a halo.
    cairo_arc(cr, -s * 0.5, -s * 0.3, s * 0.2, kPi * 0.5, kPi * 1.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, s * 0.5, -s * 0.3, s * 0.2, -kPi * 0.5, kPi * 0.5);
    cairo_set_line_width(cr, lw * 0.7);
    c.SetColour(ink);
    cairo_stroke(cr);
  } else if (name == "star") {
    StarPath(c, 0, s * 0.04, s * 0.8, s * 0.34);
    fillWithHalo();
  }
  // The restore undoes the translation, the line settings and the gear's fill rule.
  cairo_restore(cr);
}

void ArtKit::Panel(const Canvas& c, double x, double y, double w, double h, double r, uint32_t seed) const {
  cairo_t* cr = c.Cr();
  Shadow(c, x + 4, y + 4, w - 8, h - 8, r, 6, 0.5);
  Lacquer(c, x + 2, y + 2, w - 4, h - 4, r, st.lacquer);
  // The border is 8 percent of the smaller side, capped at 18. A 200 x 150 panel gets 12. The
  // field's radius is at least 2.
  const double b = std::min(18.0, std::min(w, h) * 0.08);
  // The deep field inside the border.
  const double fx = x + b, fy = y + b, fw = w - 2 * b, fh = h - 2 * b, fr = std::max(2.0, r - b * 0.6);
  cairo_pattern_t* g = cairo_pattern_create_radial(fx + fw / 2, fy + fh * 0.4, std::min(fw, fh) * 0.1, fx + fw / 2,
                                                   fy + fh / 2, std::max(fw, fh) * 0.7);
  Stop(g, 0, Mix(st.lacquer, st.lacquerLight, 0.35));
  Stop(g, 1, st.lacquerDark);
  c.RoundedRect(fx, fy, fw, fh, fr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  c.RoundedRect(fx, fy, fw, fh, fr);
  cairo_clip(cr);
  ArtRandom rnd(seed);
  // Scrolls sit on a 90 x 60 grid starting 30 px in. Rows 1, 3 and so on shift 45 px so the
  // scrolls stagger, and each scroll is jittered up to 4 px sideways. The jitter is drawn in row
  // order, so the seed fixes the pattern.
  for (double py = fy + 30; py < fy + fh; py += 60)
    for (double px = fx + 30 + (static_cast<int>((py - fy) / 60) % 2) * 45; px < fx + fw; px += 90)
      CloudScroll(c, px + rnd.Range(-4, 4), py, 12, WithAlpha(st.gold, 0.06));
  // Inner shadow along the field's top edge.
  cairo_pattern_t* s = cairo_pattern_create_linear(0, fy, 0, fy + 14);
  cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.4);
  cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0);
  cairo_rectangle(cr, fx, fy, fw, 14);
  cairo_set_source(cr, s);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
  cairo_restore(cr);
  // One trim hugs the field 1 px outside it, and a 1 px trim runs near the panel's outer edge.
  Trim(c, fx - 1, fy - 1, fw + 2, fh + 2, fr + 1, st.trim);
  Trim(c, x + 5, y + 5, w - 10, h - 10, std::max(0.0, r - 4), 1);
  // Gold corner brackets.
  cairo_set_line_width(cr, 3);
  c.SetColour(st.gold);
  // Each bracket arm is 15 percent of the field's smaller side, at most 34, and set 7 px in from
  // the corner. dx and dy turn the arms inward at each corner. Every corner gets an outer L and a
  // shorter inner L 6 px further in, and all eight are stroked together.
  const double k = std::min(34.0, std::min(fw, fh) * 0.15), in = 7;
  const double xs[2] = {fx + in, fx + fw - in}, ys[2] = {fy + in, fy + fh - in};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      const double dx = i ? -1 : 1, dy = j ? -1 : 1;
      cairo_move_to(cr, xs[i], ys[j] + dy * k);
      cairo_line_to(cr, xs[i], ys[j]);
      cairo_line_to(cr, xs[i] + dx * k, ys[j]);
      cairo_move_to(cr, xs[i] + dx * 6, ys[j] + dy * k * 0.6);
      cairo_line_to(cr, xs[i] + dx * 6, ys[j] + dy * 6);
      cairo_line_to(cr, xs[i] + dx * k * 0.6, ys[j] + dy * 6);
    }
  cairo_stroke(cr);
  c.RoundedRect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, r);
  cairo_set_line_width(cr, st.outline);
  cairo_set_source_rgba(cr, 0.02, 0.06, 0.04, 0.9);
  cairo_stroke(cr);
}

void ArtKit::Cartouche(const Canvas& c, double cx, double cy, double w, double h) const {
  cairo_t* cr = c.Cr();
  // A radius of h/2 makes both ends fully round.
  Lacquer(c, cx - w / 2, cy - h / 2, w, h, h / 2, Mix(st.lacquer, st.lacquerLight, 0.4));
  Trim(c, cx - w / 2 + 2, cy - h / 2 + 2, w - 4, h - 4, h / 2 - 2, st.trim);
  // Gold lines run from 4 to 40 px beyond each end. Each ends in a dot of radius 4 centred 44 px
  // out, so the dot just meets the line.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx + k * (w / 2 + 4), cy);
    cairo_line_to(cr, cx + k * (w / 2 + 40), cy);
    cairo_set_line_width(cr, 2);
    c.SetColour(st.gold);
    cairo_stroke(cr);
    cairo_arc(cr, cx + k * (w / 2 + 44), cy, 4, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void ArtKit::Grain(const Canvas& c, double amount, uint32_t seed) const {
  cairo_surface_t* surface = c.Surface();
  // The pixels are edited directly. The flush puts pending drawing into memory first, and
  // mark_dirty afterwards tells cairo the data changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  ArtRandom rnd(seed);
  for (int y = 0; y < c.Height(); ++y) {
    // Rows are stride bytes apart, and stride can be larger than Width times 4.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < c.Width(); ++x) {
      // Alpha is read from the top byte, and fully transparent pixels are left alone.
      const uint32_t px = row[x];
      const int a = static_cast<int>(px >> 24);
      if (a == 0) continue;
      // One noise value n is shared by all three colour channels and scaled by alpha/255. With
      // Next 0.75 and amount 0.04, n is 5: an opaque pixel gains 5 per channel and a pixel with
      // alpha 128 gains 2. Each result is clamped to 0..alpha.
      const int n = static_cast<int>((rnd.Next() - 0.5) * 2 * amount * 255);
      auto ch = [&](int shift) {
        const int v = static_cast<int>((px >> shift) & 0xFF) + n * a / 255;
        return static_cast<uint32_t>(std::clamp(v, 0, a)) << shift;
      };
      row[x] = (px & 0xFF000000u) | ch(16) | ch(8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

void ArtKit::Vignette(const Canvas& c, double strength) const {
  cairo_t* cr = c.Cr();
  const double w = c.Width(), h = c.Height();
  // The overlay is clear inside 35 percent of the smaller side and reaches full strength at half
  // the diagonal, which is the corners. paint covers the whole canvas.
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, strength);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void ArtKit::CloudScroll(const Canvas& c, double x, double y, double size, const Rgba& colour) const {
  // A spiral ending in a curl: the classic cloud motif of carved beams.
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The line width is 9 percent of size, at least 1 px. The path spans from -size to 0.55 size
  // across the translated point.
  cairo_set_line_width(cr, std::max(1.0, size * 0.09));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  c.SetColour(colour);
  cairo_move_to(cr, -size, size * 0.3);
  cairo_curve_to(cr, -size * 0.6, size * 0.3, -size * 0.5, -size * 0.4, 0, -size * 0.4);
  cairo_curve_to(cr, size * 0.45, -size * 0.4, size * 0.55, size * 0.15, size * 0.2, size * 0.15);
  cairo_curve_to(cr, -size * 0.05, size * 0.15, -size * 0.05, -size * 0.15, size * 0.15, -size * 0.12);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace datagen
