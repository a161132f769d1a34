/*
 * Draws the menu and screen artwork. Build registers each picture with book under its output path
 * and size; Strip pictures get a drawing callback that also receives the cell index. The callbacks
 * draw with cairo on the Canvas they are given and use kit for shared pieces such as panels,
 * lacquer, trim, glows and scrolls. The private drawing methods hold the larger pictures, and
 * every colour comes from kit's ArtStyle.
 */
#include "datagen/MenuArt.h"

#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
// Blends c toward black by t while keeping c's own alpha.
Rgba Darker(const Rgba& c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
}  // namespace

void MenuArt::Build() {
  const ArtStyle& st = kit.Style();
  // The lambdas capture st and this by reference, so book must run them while this MenuArt and its
  // kit are still alive.
  book.Add("data/surfaces/TitleScreenButtun_back.png", 600, 170, [&](const Canvas& c) { TitlePlate(c); });
  book.Add("data/surfaces/ChangePlayerScreenTitle_back.png", 560, 580, [&](const Canvas& c) { PlayerList(c); });
  book.Add("data/surfaces/ChangePlayerScreenTitle_select.png", 486, 50, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    // A 480 x 40 pill, inset so its 1.5 px outline stays inside the 486 x 50 picture.
    c.RoundedRect(3, 5, 480, 40, 20);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 5, 0, 45);
    cairo_pattern_add_color_stop_rgba(g, 0, st.goldLight.r, st.goldLight.g, st.goldLight.b, 0.42);
    cairo_pattern_add_color_stop_rgba(g, 1, st.gold.r, st.gold.g, st.gold.b, 0.22);
    cairo_set_source(cr, g);
    // fill_preserve keeps the path so the same pill can be stroked. The pattern is released after
    // use because the context holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.5);
    c.SetColour(WithAlpha(st.goldLight, 0.9));
    cairo_stroke(cr);
  });
  // Ivory name plate: one cell under a pack's button, both cells as the
  // player-name field (the game writes the name in black on it).
  book.Strip("data/surfaces/Packbtn/PackName_button.png", 190, 44, 2, [&](const Canvas& c, int) {
    // Shadow, paper and trim are each offset about a pixel from the last, so the shadow shows at
    // the lower right. The cell index is ignored, so both cells are drawn the same.
    kit.Shadow(c, 3, 4, 184, 36, 9, 2, 0.3);
    kit.Paper(c, 2, 3, 186, 37, 9, 7);
    kit.Trim(c, 3.5, 4.5, 183, 34, 8, st.trim);
  });
  book.Add("data/buttons/msgbox/Message_back.png", 560, 380,
           [&](const Canvas& c) { kit.Panel(c, 0, 0, 560, 380, 24, 3); });
  // Two flat fills: a 58% black veil and a fully black mask.
  book.Add("data/surfaces/Dark_back.png", 64, 64, [&](const Canvas& c) { c.Fill({0, 0, 0, 0.58}); });
  book.Add("data/surfaces/black_mask.png", 64, 64, [&](const Canvas& c) { c.Fill({0, 0, 0, 1}); });

  // Left panel.
  book.Add("data/surfaces/leftpanel/MainMenu_back.png", 240, 768, [&](const Canvas& c) { LeftColumn(c); });
  book.Add("data/surfaces/leftpanel/MainMenu_ButtonBack.png", 230, 300, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    c.RoundedRect(6, 6, 212, 288, 14);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 230, 0);
    // A horizontal gradient that is darkest at both edges, with a darkened middle.
    cairo_pattern_add_color_stop_rgb(g, 0, st.lacquerDark.r, st.lacquerDark.g, st.lacquerDark.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, st.lacquer.r * 0.8, st.lacquer.g * 0.8, st.lacquer.b * 0.8);
    cairo_pattern_add_color_stop_rgb(g, 1, st.lacquerDark.r, st.lacquerDark.g, st.lacquerDark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Five dark 2 px grooves at y 26, 94, 162, 230 and 298, which is 68 px apart.
    for (int k = 0; k < 5; ++k) {
      cairo_rectangle(cr, 14, 28 + k * 68 - 2, 196, 2);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
      cairo_fill(cr);
    }
  });
  book.Add("data/surfaces/leftpanel/MainMenu_UpLayer.png", 240, 320, [&](const Canvas& c) { UpLayer(c); });
  book.Add("data/surfaces/leftpanel/Experience_back.png", 210, 70, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    kit.Plate(c, 0, 0, 210, 70, 14, kNormal);
    // A light field for the rank title (written in black) and the bar's groove.
    kit.Paper(c, 16, 8, 178, 32, 8, 11);
    // The groove sits below the paper field. Experience_color's 180 x 14 bar is sized to fit
    // inside its 184 x 18 opening.
    c.RoundedRect(13, 48, 184, 18, 8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_fill(cr);
    kit.Trim(c, 13, 48, 184, 18, 8, 1);
  });
  book.Add("data/surfaces/leftpanel/Experience_color.png", 180, 14, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    c.RoundedRect(0, 0, 180, 14, 7);
    // A vertical gradient from light gold at the top to dark gold at the bottom, so the bar looks
    // rounded.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 14);
    cairo_pattern_add_color_stop_rgb(g, 0, st.goldLight.r, st.goldLight.g, st.goldLight.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, st.gold.r, st.gold.g, st.gold.b);
    cairo_pattern_add_color_stop_rgb(g, 1, st.goldDark.r, st.goldDark.g, st.goldDark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  });
  book.Add("data/surfaces/leftpanel/Money_back.png", 200, 44, [&](const Canvas& c) {
    kit.Plate(c, 0, 0, 200, 44, 20, kNormal);
    // The coin is centred 22 px in, at half the plate's height.
    kit.Symbol(c, "coin", 24, 22, 34, {1, 1, 1, 1});
  });
  book.Add("data/buttons/leftpanel/Glow.png", 210, 76,
           [&](const Canvas& c) { kit.Glow(c, 105, 38, 105, 38, {1, 0.97, 0.85, 1}, 0.85); });

  // Pack screen.
  book.Add("data/surfaces/Packbtn/Pack_button_glow.png", 320, 190, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    // Rings are drawn from the outside in, each wider by 1.6 px and more transparent. For example,
    // i = 10 is a 316 x 186 ring at alpha 0.08, and i = 1 is a 301.6 x 171.6 ring at alpha 0.8, so
    // the glow fades outward.
    for (int i = 10; i >= 1; --i) {
      c.RoundedRect(10 - i * 0.8, 10 - i * 0.8, 300 + i * 1.6, 170 + i * 1.6, 14 + i);
      cairo_set_line_width(cr, 2.2);
      cairo_set_source_rgba(cr, 1, 0.93, 0.7, 0.08 * (11 - i));
      cairo_stroke(cr);
    }
  });
  // Both lock images share one drawing method; the flash version is lighter and glows.
  book.Add("data/surfaces/Packbtn/Lock.png", 90, 110, [&](const Canvas& c) { Padlock(c, false); });
  book.Add("data/surfaces/Packbtn/Lock_flash.png", 90, 110, [&](const Canvas& c) { Padlock(c, true); });
  // The ray count and seed differ from the level-page burst, so the two flashes are not identical.
  book.Add("data/surfaces/Packbtn/pcbtn_flash.png", 340, 210, [&](const Canvas& c) { Burst(c, 16, 3); });
  book.Strip("data/surfaces/Packbtn/Exp_back.png", 230, 40, 2, [&](const Canvas& c, int cell) {
    // Cell 0 is the inactive plate with a grey lock. Cell 1 is the normal plate with a gold star.
    kit.Plate(c, 2, 2, 226, 36, 16, cell ? kNormal : kInactive);
    kit.Symbol(c, cell ? "star" : "lock", 24, 20, 22, cell ? st.gold : st.grey);
  });
  // Level page.
  book.Add("data/surfaces/levelbtn/Levels_button_glow.png", 190, 150, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    for (int i = 9; i >= 1; --i) {
      // The same fading-ring scheme as the pack glow, with nine rings. The outermost ring starts
      // at 1.9 px and has alpha 0.09.
      c.RoundedRect(10 - i * 0.9, 10 - i * 0.9, 170 + i * 1.8, 130 + i * 1.8, 14 + i);
      cairo_set_line_width(cr, 2.2);
      cairo_set_source_rgba(cr, 1, 0.93, 0.7, 0.09 * (10 - i));
      cairo_stroke(cr);
    }
  });
  book.Strip("data/surfaces/levelbtn/star_active_passive.png", 36, 36, 2, [&](const Canvas& c, int cell) {
    cairo_t* cr = c.Cr();
    kit.StarPath(c, 18, 19, 16, 7);
    // Cell 0 is the earned star, filled with gold and outlined in brown. Cell 1 is a dark,
    // unearned star with a grey outline. Both outlines are stroked after the branch.
    if (cell == 0) {
      cairo_pattern_t* g = cairo_pattern_create_linear(6, 4, 30, 34);
      cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.75);
      cairo_pattern_add_color_stop_rgb(g, 0.5, st.gold.r, st.gold.g, st.gold.b);
      cairo_pattern_add_color_stop_rgb(g, 1, st.goldDark.r, st.goldDark.g, st.goldDark.b);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      cairo_set_line_width(cr, 1.5);
      cairo_set_source_rgb(cr, 0.35, 0.2, 0.02);
    } else {
      cairo_set_source_rgba(cr, 0.1, 0.14, 0.12, 0.75);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.5);
      c.SetColour(WithAlpha(st.grey, 0.9));
    }
    cairo_stroke(cr);
  });
  book.Add("data/surfaces/levelbtn/flash.png", 200, 160, [&](const Canvas& c) { Burst(c, 12, 5); });

  // Options, help and credits.
  book.Add("data/surfaces/options/OptionsPanel_back.png", 620, 640, [&](const Canvas& c) { OptionsPanel(c); });
  book.Strip("data/surfaces/options/sound_slider.png", 240, 24, 2, [&](const Canvas& c, int cell) {
    cairo_t* cr = c.Cr();
    c.RoundedRect(2, 4, 236, 16, 8);
    // Cell 0 is the empty dark groove with a gold outline. Cell 1 is the same shape filled with
    // gold, as the slider's filled part.
    if (cell == 0) {
      cairo_set_source_rgba(cr, 0.02, 0.06, 0.04, 0.85);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.2);
      c.SetColour(st.goldDark);
      cairo_stroke(cr);
    } else {
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, 20);
      cairo_pattern_add_color_stop_rgb(g, 0, st.goldLight.r, st.goldLight.g, st.goldLight.b);
      cairo_pattern_add_color_stop_rgb(g, 1, st.goldDark.r, st.goldDark.g, st.goldDark.b);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  });
  book.Add("data/surfaces/options/Runner_button.png", 28, 40, [&](const Canvas& c) {
    kit.Shadow(c, 4, 4, 20, 32, 8, 2, 0.4);
    kit.Lacquer(c, 3, 2, 22, 34, 8, st.cinnabar);
    kit.Trim(c, 4, 3, 20, 32, 7, 2);
    cairo_t* cr = c.Cr();
    // Three light bars, 6 px apart around the middle, form the grip of the slider knob.
    for (int k = -1; k <= 1; ++k) {
      cairo_rectangle(cr, 9, 19 + k * 6, 10, 2);
      c.SetColour(st.goldLight);
      cairo_fill(cr);
    }
  });
  book.Add("data/surfaces/Credits_back.png", 960, 700, [&](const Canvas& c) { Sheet(c); });

  // Cursor and the full-screen side bars.
  book.Add("data/surfaces/Cursor.png", 32, 32, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    // The arrow tip sits at (0.5, 0.5), so the hotspot is the top-left pixel. The path runs down
    // the left edge, out along the tail and back to the right shoulder.
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, 0.5, 24);
    cairo_line_to(cr, 6.5, 18.5);
    cairo_line_to(cr, 11, 28);
    cairo_line_to(cr, 15, 26);
    cairo_line_to(cr, 10.5, 17);
    cairo_line_to(cr, 18, 17);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 18, 28);
    cairo_pattern_add_color_stop_rgb(g, 0, st.goldLight.r, st.goldLight.g, st.goldLight.b);
    cairo_pattern_add_color_stop_rgb(g, 1, st.gold.r, st.gold.g, st.gold.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.3);
    // The outline is the dark lacquer pushed 30% further toward black.
    c.SetColour(Darker(st.lacquerDark, 0.3));
    cairo_stroke(cr);
  });
  book.Add("data/surfaces/pazz.png", 128, 128, [&](const Canvas& c) { SideBarPattern(c); });
  book.Add("data/surfaces/golden_stripe.png", 16, 16, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    c.Fill(st.gold);
    // A small lozenge at the centre and quarter lozenges at the corners,
    // which meet across the edges whichever way the stripe repeats.
    for (int i = 0; i < 5; ++i) {
      // i = 0..3 put lozenge centres on the four corners (0,0), (16,0), (0,16) and (16,16), and i
      // = 4 puts one in the middle. The corner shapes are clipped to quarters and form whole
      // lozenges when the picture repeats.
      const double cx = i == 4 ? 8 : (i % 2) * 16, cy = i == 4 ? 8 : (i / 2) * 16;
      cairo_move_to(cr, cx, cy - 4);
      cairo_line_to(cr, cx + 4, cy);
      cairo_line_to(cr, cx, cy + 4);
      cairo_line_to(cr, cx - 4, cy);
      cairo_close_path(cr);
    }
    c.SetColour(st.goldDark);
    // One fill covers all five lozenges at once.
    cairo_fill(cr);
  });
}

void MenuArt::TitlePlate(const Canvas& c) const {
  // A lacquer bridge: a long bar with a raised round centre for Play.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // Builds the outline, inset by a given amount, so the same shape can serve as shadow, body and
  // trim. The bottom edge at y 172 lies below the 170 px picture.
  auto shape = [&](double inset) {
    cairo_new_path(cr);
    const double top = 70 + inset, r = 90 - inset;
    cairo_move_to(cr, 10 + inset, 172);
    cairo_line_to(cr, 10 + inset, top + 18);
    cairo_curve_to(cr, 10 + inset, top, 20 + inset, top, 40 + inset, top);
    cairo_line_to(cr, 300 - r * 0.94, top);
    // The arc is centred at (300, 88) and sweeps over the top, from just past 180° to just short
    // of 360°. cairo joins it to the current point with a straight line.
    cairo_arc(cr, 300, 88, r, kPi + 0.35, 2 * kPi - 0.35);
    cairo_line_to(cr, 560 - inset, top);
    cairo_curve_to(cr, 580 - inset, top, 590 - inset, top, 590 - inset, top + 18);
    cairo_line_to(cr, 590 - inset, 172);
    cairo_close_path(cr);
  };
  // The outline is built three times because cairo_stroke and cairo_fill clear the path: once for
  // an 8 px dark stroke, then for the gradient body, which covers the inner half of that stroke.
  shape(0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  shape(0);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 170);
  const Rgba a = Mix(st.lacquer, st.lacquerLight, 0.5), b = st.lacquerDark;
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The trim follows a 5 px inset copy of the outline.
  shape(5);
  cairo_set_line_width(cr, st.trim);
  c.SetColour(st.gold);
  cairo_stroke(cr);
  // Scrolls are drawn at x 60 and 540. The next step, 1020, is past 560.
  for (double x = 60; x < 560; x += 480) kit.CloudScroll(c, x, 140, 14, WithAlpha(st.gold, 0.5));
}

void MenuArt::PlayerList(const Canvas& c) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  kit.Panel(c, 0, 0, 560, 580, 26, 5);
  kit.Cartouche(c, 280, 65, 330, 48);
  // Seven faint row bands for the names (rows 41 px apart from y 151).
  for (int k = 0; k < 7; ++k) {
    // Each 36 px band is centred on its row, from 151 to 397. Even rows are darker (0.2) than odd
    // rows (0.12).
    c.RoundedRect(48, 151 + k * 41 - 18, 464, 36, 8);
    cairo_set_source_rgba(cr, 0, 0, 0, k % 2 ? 0.12 : 0.2);
    cairo_fill(cr);
  }
  // A thin gold rule under the name rows.
  cairo_rectangle(cr, 60, 497, 440, 1.5);
  c.SetColour(WithAlpha(st.gold, 0.5));
  cairo_fill(cr);
}

void MenuArt::LeftColumn(const Canvas& c) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const double w = c.Width(), h = c.Height();
  // The body stops 8 px short of the right edge, leaving room for the shadow strip.
  cairo_rectangle(cr, 0, 0, w - 8, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, st.lacquerDark.r, st.lacquerDark.g, st.lacquerDark.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, st.lacquer.r, st.lacquer.g, st.lacquer.b);
  cairo_pattern_add_color_stop_rgb(g, 1, st.lacquerDark.r, st.lacquerDark.g, st.lacquerDark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Shadow thrown to the right and the gold edge.
  cairo_rectangle(cr, w - 8, 0, 8, h);
  cairo_pattern_t* s = cairo_pattern_create_linear(w - 8, 0, w, 0);
  // The shadow fades from half black at the body's edge to clear at the picture's edge.
  cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.5);
  cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0);
  cairo_set_source(cr, s);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
  cairo_rectangle(cr, w - 13, 0, 3, h);
  c.SetColour(st.gold);
  cairo_fill(cr);
  cairo_rectangle(cr, w - 18, 0, 1, h);
  c.SetColour(WithAlpha(st.gold, 0.5));
  cairo_fill(cr);
  // Faint cloud pattern, a carved cap behind the Back button and a lotus
  // emblem at the foot.
  for (double y = 30; y < h; y += 70)
    for (double x = 40 + (static_cast<int>(y / 70) % 2) * 60; x < w - 30; x += 120)
      kit.CloudScroll(c, x, y, 12, WithAlpha(st.gold, 0.06));
  // The cartouche is centred at x 120, the middle of a 240 px wide column.
  kit.Cartouche(c, 120, 45, 120, 40);
  kit.Glow(c, 115, 700, 90, 60, st.gold, 0.15);
  // The lotus is drawn around (115, 712), inside the glow drawn just before.
  cairo_save(cr);
  cairo_translate(cr, 115, 712);
  for (int i = 0; i < 7; ++i) {
    // Seven petals start at -70° and are 23.3° apart, ending near 70°, so the fan is almost
    // symmetric about the vertical.
    const double a = (-70 + i * 23.3) * kPi / 180;
    cairo_save(cr);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 12, -14, 8, -36, 0, -44);
    cairo_curve_to(cr, -8, -36, -12, -14, 0, 0);
    // Restoring the rotation does not move the petals already added, because cairo stores path
    // points in device space. All petals are stroked together after the loop.
    cairo_restore(cr);
  }
  cairo_set_line_width(cr, 2);
  c.SetColour(WithAlpha(st.gold, 0.55));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void MenuArt::UpLayer(const Canvas& c) const {
  // A frame around the four buttons (x 17-207, y 28-292 in this picture):
  // carved bars above and below, thin posts at the sides.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // Bars at the top (y 2) and bottom (y 296), each with its own trim inset 2 px.
  kit.Lacquer(c, 2, 2, 228, 22, 8, st.lacquer);
  kit.Trim(c, 4, 4, 224, 18, 6, 1.5);
  kit.Lacquer(c, 2, 296, 228, 22, 8, st.lacquer);
  kit.Trim(c, 4, 298, 224, 18, 6, 1.5);
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 214 : 4;
    kit.Lacquer(c, x, 20, 12, 280, 4, st.lacquerDark);
    cairo_rectangle(cr, x + 5, 20, 2, 280);
    c.SetColour(st.gold);
    cairo_fill(cr);
  }
  for (int k = 0; k < 2; ++k) {
    // Small scrolls centred on each bar, at x 116 and y 13 or 307.
    kit.CloudScroll(c, 116, k ? 307 : 13, 7, st.goldLight);
  }
}

void MenuArt::Burst(const Canvas& c, double rays, uint32_t seed) const {
  // White light rays and a bright core; the game scales and fades it.
  cairo_t* cr = c.Cr();
  // The burst fills the whole picture, so its radii are half the width and half the height.
  const double cx = c.Width() / 2.0, cy = c.Height() / 2.0, rx = c.Width() / 2.0, ry = c.Height() / 2.0;
  ArtRandom rnd(seed);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // After this scaling, the picture is a unit circle and ray lengths are fractions of its radius.
  // On a non-square picture the rays follow the ellipse.
  cairo_scale(cr, rx, ry);
  for (int i = 0; i < rays; ++i) {
    // Each ray is a triangle from the centre. Its direction is jittered by up to ±0.1 rad, its
    // half-width is 0.04 to 0.09 rad, and its length is 75% to 100% of the radius.
    const double a = i * 2 * kPi / rays + rnd.Range(-0.1, 0.1), half = rnd.Range(0.04, 0.09), len = rnd.Range(0.75, 1);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a - half) * len, std::sin(a - half) * len);
    cairo_line_to(cr, std::cos(a + half) * len, std::sin(a + half) * len);
    cairo_close_path(cr);
    // Each ray fades from 90% white at the centre to clear at its own tip.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, len);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
  // The core glow is drawn after restoring the transform, so it uses the picture's own
  // coordinates, covering about half of each radius.
  kit.Glow(c, cx, cy, rx * 0.55, ry * 0.55, {1, 1, 1, 1}, 1);
}

void MenuArt::Padlock(const Canvas& c, bool flash) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  if (flash) kit.Glow(c, 45, 60, 45, 55, {1, 1, 1, 1}, 0.9);
  // Shackle.
  cairo_arc(cr, 45, 44, 24, kPi, 2 * kPi);
  cairo_line_to(cr, 69, 58);
  cairo_move_to(cr, 21, 58);
  cairo_line_to(cr, 21, 44);
  cairo_set_line_width(cr, 11);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  // The path is kept so a narrower light stroke can go on top, leaving a dark edge 1.5 px wide on
  // each side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 8);
  c.SetColour(flash ? Rgba{1, 1, 0.95, 1} : st.goldLight);
  cairo_stroke(cr);
  // Body: cinnabar lacquer with gold rim and keyhole.
  kit.Shadow(c, 10, 54, 70, 50, 10, 3, 0.4);
  // In the flash version, the body is blended 60% toward white.
  kit.Lacquer(c, 8, 52, 74, 52, 10, flash ? Mix(st.cinnabar, {1, 1, 1, 1}, 0.6) : st.cinnabar);
  kit.Trim(c, 10, 54, 70, 48, 8, 2.5);
  // The keyhole is a circle and a trapezoid filled in one step.
  cairo_arc(cr, 45, 72, 6, 0, 2 * kPi);
  cairo_move_to(cr, 42, 74);
  cairo_line_to(cr, 48, 74);
  cairo_line_to(cr, 50, 90);
  cairo_line_to(cr, 40, 90);
  cairo_close_path(cr);
  c.SetColour(flash ? Rgba{1, 1, 1, 1} : st.cinnabarDark);
  cairo_fill(cr);
}

void MenuArt::OptionsPanel(const Canvas& c) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  kit.Panel(c, 0, 0, 620, 640, 28, 8);
  kit.Cartouche(c, 310, 95, 300, 50);
  // Separators between the settings, the heading and the tile-set tray.
  for (double y : {240.0, 338.0, 480.0}) {
    cairo_rectangle(cr, 90, y, 440, 1.5);
    c.SetColour(WithAlpha(st.gold, 0.4));
    cairo_fill(cr);
  }
  // The tray sits between the second and third rules.
  c.RoundedRect(130, 378, 360, 94, 16);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  c.SetColour(WithAlpha(st.gold, 0.5));
  cairo_stroke(cr);
}

void MenuArt::Sheet(const Canvas& c) const {
  // The help and credits sheet: a hanging scroll of dark silk between two
  // rods, a brocade border, a faint line where the pictures column ends.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // The silk panel is inset 22 px top and bottom so the rods overlap its ends.
  kit.Panel(c, 10, 22, 940, 656, 10, 13);
  for (int k = 0; k < 2; ++k) {
    // Rods at y 4 and 668, each 28 px high and the full 960 px wide.
    const double y = k ? 668 : 4;
    kit.Shadow(c, 0, y, 960, 28, 12, 3, 0.4);
    kit.Lacquer(c, 0, y, 960, 28, 13, st.wood);
    kit.Trim(c, 2, y + 2, 956, 24, 11, 1.5);
    for (int s = 0; s < 2; ++s) {
      // Gold knobs of radius 12 are centred 14 px in from each end of a rod.
      cairo_arc(cr, s ? 946 : 14, y + 14, 12, 0, 2 * kPi);
      c.SetColour(st.gold);
      cairo_fill(cr);
    }
  }
  // The column rule at x 240 runs from y 70 to 630.
  cairo_rectangle(cr, 240, 70, 1.5, 560);
  c.SetColour(WithAlpha(st.gold, 0.35));
  cairo_fill(cr);
}

void MenuArt::SideBarPattern(const Canvas& c) const {
  // Seamless 128 x 128: dark lacquer with a key-fret lattice whose lines
  // run across the edges at the same place on both sides.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  c.Fill(Darker(st.lacquerDark, 0.3));
  cairo_set_line_width(cr, 2);
  c.SetColour(WithAlpha(st.gold, 0.22));
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      // Each 64 x 64 quarter gets the same fret, so the pattern lines up across the edges when it
      // repeats. The fret runs round the outside and spirals in to end near the centre.
      const double x = i * 64, y = j * 64;
      // One fret unit per 64 x 64 quarter.
      cairo_move_to(cr, x + 8, y + 8);
      cairo_line_to(cr, x + 56, y + 8);
      cairo_line_to(cr, x + 56, y + 56);
      cairo_line_to(cr, x + 20, y + 56);
      cairo_line_to(cr, x + 20, y + 20);
      cairo_line_to(cr, x + 44, y + 20);
      cairo_line_to(cr, x + 44, y + 44);
      cairo_line_to(cr, x + 32, y + 44);
    }
  // One stroke draws all four frets.
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  c.SetColour(WithAlpha(st.gold, 0.12));
  // The 0.5 offsets centre each 1 px line on a pixel row or column so it is not spread over two.
  // The lines at k = 0 and k = 2 fall on opposite edges.
  for (int k = 0; k <= 2; ++k) {
    cairo_move_to(cr, k * 64 + 0.5, 0);
    cairo_line_to(cr, k * 64 + 0.5, 128);
    cairo_move_to(cr, 0, k * 64 + 0.5);
    cairo_line_to(cr, 128, k * 64 + 0.5);
  }
  cairo_stroke(cr);
}

}  // namespace datagen
