#include "datagen/TileBodies.h"

#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
}

void TileBodies::Block(const Rgba& top, const Rgba& topShade, const Rgba& side, const Rgba& sideShade) const {
  cairo_t* cr = cv.Cr();
  const double r = st.radius;
  const double steps = std::max(g.ox, g.oy) * 4.0;
  // Thickness: the top face's outline swept down-left, the upper part in the
  // face's shade (a facing layer), the lower part in the side colour.
  for (int i = static_cast<int>(steps); i >= 1; --i) {
    const double t = i / steps;
    cv.RoundedRect(2 * g.ox - t * g.ox, t * g.oy, g.w, g.h, r);
    cv.SetColour(t < 0.45 ? Mix(topShade, side, t * 0.6) : Mix(side, sideShade, (t - 0.45) / 0.55));
    cairo_fill(cr);
  }
  // A dark rim along the outer edge of the base keeps tiles apart on the board.
  cv.RoundedRect(g.ox + 0.5, g.oy + 0.5, g.w - 1, g.h - 1, r);
  cv.SetColour(WithAlpha(st.outline, 0.55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // Top face with a soft light from the upper left.
  cairo_pattern_t* grad = cairo_pattern_create_linear(2 * g.ox, 0, 2 * g.ox + g.w, g.h);
  cairo_pattern_add_color_stop_rgba(grad, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(grad, 1, topShade.r, topShade.g, topShade.b, topShade.a);
  cv.RoundedRect(2 * g.ox, 0, g.w, g.h, r);
  cairo_set_source(cr, grad);
  cairo_fill(cr);
  cairo_pattern_destroy(grad);
  // Highlight on the upper and left edges, outline around the face.
  cairo_set_line_width(cr, 1);
  cv.RoundedRect(2 * g.ox + 1.5, 1.5, g.w - 3, g.h - 3, r - 1);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_stroke(cr);
  cv.RoundedRect(2 * g.ox + 0.5, 0.5, g.w - 1, g.h - 1, r);
  cv.SetColour(st.outline);
  cairo_stroke(cr);
}

void TileBodies::Body(Kind kind) const {
  cairo_t* cr = cv.Cr();
  const double x0 = 2 * g.ox, w = g.w, h = g.h;
  if (kind == Normal) {
    Block(st.bodyTop, st.bodyTopShade, st.bodySide, st.bodySideShade);
    if (st.faceFrame) {
      cairo_set_line_width(cr, 0.8);
      cv.SetColour(WithAlpha(st.blue, 0.55));
      cv.RoundedRect(x0 + 3.5, 3.5, w - 7, h - 7, st.radius - 2);
      cairo_stroke(cr);
    }
    return;
  }
  if (kind == Bonus) {
    Block(st.bonusTop, st.bonusTopShade, st.bonusSide, Mix(st.bonusSide, {0, 0, 0, 1}, 0.35));
    // A dashed ring: the mark reads without colour.
    cairo_set_line_width(cr, 2.4);
    const double dash[] = {4.5, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    cv.SetColour(st.bonusMark);
    cv.RoundedRect(x0 + 3, 3, w - 6, h - 6, st.radius - 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Leaf marks in two corners.
    for (int i = 0; i < 2; ++i) {
      const double cx = i ? x0 + w - 6.5 : x0 + 6.5;
      const double cy = i ? h - 6.5 : 6.5;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, kPi / 4);
      cairo_scale(cr, 1, 0.55);
      cairo_arc(cr, 0, 0, 3.4, 0, 2 * kPi);
      cairo_restore(cr);
      cv.SetColour(st.bonusMark);
      cairo_fill(cr);
    }
    return;
  }
  Block(st.specialTop, st.specialTopShade, st.specialSide, Mix(st.specialSide, {0, 0, 0, 1}, 0.4));
  // A double ring and sparkles: gold reads as gold, and as "something else"
  // without colour too.
  cv.SetColour(st.specialMark);
  cairo_set_line_width(cr, 1.8);
  cv.RoundedRect(x0 + 2.5, 2.5, w - 5, h - 5, st.radius - 1);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.9);
  cv.RoundedRect(x0 + 5, 5, w - 10, h - 10, st.radius - 2);
  cairo_stroke(cr);
  for (int i = 0; i < 2; ++i) {
    const double cx = i ? x0 + w - 5 : x0 + 5;
    const double cy = i ? h - 5 : 5;
    const double s = 4.2;
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + 0.6, cy - 0.6, cx + 0.6, cy - 0.6, cx + s, cy);
    cairo_curve_to(cr, cx + 0.6, cy + 0.6, cx + 0.6, cy + 0.6, cx, cy + s);
    cairo_curve_to(cr, cx - 0.6, cy + 0.6, cx - 0.6, cy + 0.6, cx - s, cy);
    cairo_curve_to(cr, cx - 0.6, cy - 0.6, cx - 0.6, cy - 0.6, cx, cy - s);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 1);
    cairo_fill_preserve(cr);
    cv.SetColour(st.specialMark);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
}

void TileBodies::Shadow() const {
  // One flat alpha over the whole silhouette: the same image darkens blocked
  // tiles when stretched, so it must darken evenly.
  cairo_t* cr = cv.Cr();
  cairo_push_group(cr);
  const double steps = std::max(g.ox, g.oy) * 4.0;
  for (int i = 0; i <= static_cast<int>(steps); ++i) {
    const double t = i / steps;
    cv.RoundedRect(2 * g.ox - t * g.ox, t * g.oy, g.w, g.h, st.radius);
  }
  cairo_set_source_rgba(cr, st.shadow.r, st.shadow.g, st.shadow.b, 1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, st.shadow.a);
}

}  // namespace datagen
