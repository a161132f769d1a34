/*
 * Draws the level-play HUD pictures into the art book. Build registers each picture by its
 * resource path and pixel size with a drawing callback, and the private helpers each draw one kind
 * of picture with cairo in the kit's style colours. Several pictures are sprite sheets: the
 * multiplier and bonus rings are 33 frames on a five-column grid, and the digit strips hold twenty
 * 40-pixel cells. Helpers that mirror or move the context wrap the change in save and restore, so
 * later drawing in the same callback is unaffected.
 */
#include "datagen/HudArt.h"

#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
}

void HudArt::Build() {
  const ArtStyle& st = kit.Style();
  // Both bar ends share one drawing; the flag mirrors it for the right end.
  book.Add("data/surfaces/gamescreen/Left_back.png", 380, 72, [&](const Canvas& c) { BarEnd(c, false); });
  book.Add("data/surfaces/gamescreen/Right_back.png", 380, 72, [&](const Canvas& c) { BarEnd(c, true); });
  // Each pair is a file name and the icon name handed to the kit's Symbol.
  const std::pair<const char*, const char*> boxes[] = {
      {"Special_back.png", "tile"}, {"Step_back.png", "steps"}, {"Time_back.png", "clock"}, {"Money.png", "coin"}};
  for (const auto& [name, icon] : boxes)
    book.Add(std::string("data/surfaces/gamescreen/") + name, 130, 44, [&](const Canvas& c) { Box(c, icon); });
  book.Add("data/surfaces/gamescreen/mult_back.png", 330, 462, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    // Frames 0 to 32 make 33 frames; frame f sits at column f % 5 and row f / 5. Frame 32 lands at
    // (132, 396), so seven rows of 66 px fill the 462 px height and five columns fill the 330 px
    // width.
    for (int f = 0; f <= 32; ++f) {
      cairo_save(cr);
      cairo_translate(cr, (f % 5) * 66, (f / 5) * 66);
      Ring(c, f, 66, 31, 22, false);
      cairo_restore(cr);
    }
  });
  // Twenty cells: cell v - 1 shows the multiplier v.
  book.Strip("data/surfaces/gamescreen/Multiplier_numbers.png", 40, 40, 20,
             [&](const Canvas& c, int cell) { Digit(c, cell + 1, false); });
  // The selected strip has the same cells drawn white with a glow.
  book.Strip("data/surfaces/gamescreen/Multiplier_numbers_select.png", 40, 40, 20,
             [&](const Canvas& c, int cell) { Digit(c, cell + 1, true); });
  book.Add("data/surfaces/gamescreen/Multiplier_green.png", 8, 8, [&](const Canvas& c) { c.Fill({1, 1, 1, 1}); });
  book.Add("data/surfaces/gamescreen/Bonus_progres.png", 350, 490, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    // The same grid at 70 px per cell: 5 × 70 = 350 wide and 7 × 70 = 490 high, with a thicker
    // track (outer 34, inner 28).
    for (int f = 0; f <= 32; ++f) {
      cairo_save(cr);
      cairo_translate(cr, (f % 5) * 70, (f / 5) * 70);
      Ring(c, f, 70, 34, 28, true);
      cairo_restore(cr);
    }
  });
  // The full-charge picture is a glow behind a light ring of radius 38 centred in the 100 px
  // square.
  book.Add("data/surfaces/gamescreen/full_bonus_pbar.png", 100, 100, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    kit.Glow(c, 50, 50, 50, 50, st.glow, 0.5);
    cairo_arc(cr, 50, 50, 38, 0, 2 * kPi);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.95);
    cairo_stroke(cr);
  });
  book.Add("data/surfaces/gamescreen/Slots_back.png", 220, 300, [&](const Canvas& c) { SlotCorner(c); });
  book.Add("data/surfaces/gamescreen/Skill_Slot1.png", 100, 100, [&](const Canvas& c) { Socket(c); });
  book.Add("data/surfaces/gamescreen/Bonus_Slot1.png", 100, 100, [&](const Canvas& c) { Socket(c); });
  book.Add("data/buttons/game_gui/Skill3_s.png", 56, 56,
           [&](const Canvas& c) { kit.Symbol(c, "eye", 28, 28, 46, st.goldLight); });
  book.Add("data/buttons/game_gui/Bonus1_2s.png", 56, 56,
           [&](const Canvas& c) { kit.Symbol(c, "shuffle", 28, 28, 44, st.goldLight); });
  book.Add("data/surfaces/gamescreen/Menu_back.png", 76, 230, [&](const Canvas& c) {
    kit.Shadow(c, 6, 4, 64, 222, 28, 4, 0.45);
    kit.Lacquer(c, 6, 2, 64, 224, 30, st.lacquerDark);
    kit.Trim(c, 8, 4, 60, 220, 28, st.trim);
  });
  // Hint frame: a larger glowing outline around a tile block, white so
  // the flicker reads on every room.
  book.Add("data/surfaces/gamescreen/board.png", 78, 84, [&](const Canvas& c) {
    cairo_t* cr = c.Cr();
    // The outlines run widest and faintest first. For i = 5 the rectangle starts at 1.5 and is 75
    // × 81, with a 7 px line at alpha 0.1. For i = 1 it starts at 3.5 and is 71 × 77, with a 1.4
    // px line at alpha 0.46. The narrow bright lines end up on top.
    for (int i = 5; i >= 1; --i) {
      c.RoundedRect(4 - i * 0.5, 4 - i * 0.5, 70 + i, 76 + i, 9);
      cairo_set_line_width(cr, i * 1.4);
      cairo_set_source_rgba(cr, 1, 0.95, 0.65, 0.1 + 0.09 * (5 - i));
      cairo_stroke(cr);
    }
    // The crisp outline is drawn last, at the 70 × 76 block size, over the glow.
    c.RoundedRect(4, 4, 70, 76, 8);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 1);
    cairo_stroke(cr);
  });
  book.Add("data/surfaces/gamescreen/arrow_tutorial.png", 96, 96, [&](const Canvas& c) { Arrow(c); });

  // Start and end panel, task icons.
  book.Add("data/surfaces/gamescreen/FinishPanel_back.png", 480, 380, [&](const Canvas& c) {
    kit.Panel(c, 0, 0, 480, 380, 24, 21);
    kit.Cartouche(c, 240, 66, 260, 44);
  });
  const std::pair<const char*, const char*> icons[] = {
      {"Time_icon.png", "clock"}, {"Step_icon.png", "steps"}, {"Special_icon.png", "tile"}, {"Money_icon.png", "coin"}};
  for (const auto& [name, icon] : icons)
    book.Add(std::string("data/surfaces/gamescreen/") + name, 40, 40,
             [&](const Canvas& c) { kit.Symbol(c, icon, 20, 20, 38, st.goldLight); });
}

void HudArt::BarEnd(const Canvas& c, bool right) const {
  // A lacquer bar hanging from the top edge, ending in a curl; the right
  // end carries a round boss behind the multiplier ring at x 343.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  cairo_save(cr);
  // Translating by 380 and then scaling x by -1 maps x to 380 - x, so the left end's path draws
  // the right end mirrored.
  if (right) {
    cairo_translate(cr, 380, 0);
    cairo_scale(cr, -1, 1);
  }
  // The path starts 10 px outside the top and left edges, so the stroke's ends fall off the
  // canvas. An inset pulls the right side and bottom in for the trim line: with inset 5 the edge
  // sits at x 367 and the bottom at y 53.
  auto shape = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, 372 - inset, -10);
    cairo_curve_to(cr, 372 - inset, 30, 360 - inset, 56 - inset, 320, 58 - inset);
    cairo_line_to(cr, -10, 58 - inset);
    cairo_close_path(cr);
  };
  shape(0);
  // The 8 px dark stroke goes down first; the fill then covers its inner half, leaving a 4 px
  // shadow outside the shape.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  shape(0);
  // The gradient runs dark at the top, to full lacquer at 70 % (y 42), and back to dark at y 60.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 60);
  cairo_pattern_add_color_stop_rgb(g, 0, st.lacquerDark.r, st.lacquerDark.g, st.lacquerDark.b);
  cairo_pattern_add_color_stop_rgb(g, 0.7, st.lacquer.r, st.lacquer.g, st.lacquer.b);
  cairo_pattern_add_color_stop_rgb(g, 1, st.lacquerDark.r, st.lacquerDark.g, st.lacquerDark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  shape(5);
  cairo_set_line_width(cr, st.trim);
  c.SetColour(st.gold);
  cairo_stroke(cr);
  // Restored before the boss, so the boss is drawn unmirrored at x 343 in canvas coordinates.
  cairo_restore(cr);
  if (right) {
    cairo_arc(cr, 343, 38, 33, 0, 2 * kPi);
    kit.Glow(c, 343, 40, 36, 34, {0, 0, 0, 1}, 0.5);
    // A dark disc of radius 32 sits behind the multiplier ring.
    cairo_arc(cr, 343, 40, 32, 0, 2 * kPi);
    c.SetColour(st.lacquerDark);
    cairo_fill(cr);
  }
}

void HudArt::Box(const Canvas& c, const std::string& icon) const {
  // A dark inset box (the game writes in the money colour at +10 px), the
  // icon on the left.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // The same rounded path is filled and then stroked, thanks to fill_preserve.
  c.RoundedRect(2, 3, 126, 38, 12);
  cairo_set_source_rgba(cr, 0.01, 0.05, 0.03, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  c.SetColour(st.goldDark);
  cairo_stroke(cr);
  kit.Trim(c, 4, 5, 122, 34, 10, 1);
  // The icon is centred at (22, 22) and 30 px across, leaving the right side free for the game's
  // text.
  kit.Symbol(c, icon, 22, 22, 30, st.goldLight);
}

void HudArt::Ring(const Canvas& c, int frame, double size, double outer, double inner, bool charge) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // mid is the radius of the track's centre line and width is the stroke that spans inner to
  // outer. For the multiplier ring (31, 22) that gives mid 26.5 and width 9.
  const double cx = size / 2, cy = size / 2, mid = (outer + inner) / 2, width = outer - inner;
  if (!charge) {
    // The multiplier ring: a dark disc for the digits inside the track.
    cairo_arc(cr, cx, cy, outer + 1.5, 0, 2 * kPi);
    c.SetColour(st.lacquerDark);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, mid, 0, 2 * kPi);
  cairo_set_line_width(cr, width);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_stroke(cr);
  if (frame > 0) {
    // The arc starts at 12 o'clock (-π/2) and runs clockwise in cairo's y-down space. Frame 8 ends
    // at angle 0, which is 3 o'clock, and frame 32 closes the circle.
    const double end = -kPi / 2 + 2 * kPi * frame / 32.0;
    cairo_arc(cr, cx, cy, mid, -kPi / 2, end);
    cairo_set_line_width(cr, width - 1);
    // Butt caps make the arc stop exactly at the frame's angle instead of overhanging it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The fill shifts toward light gold as the frame grows: from jade for the charge ring, from
    // gold for the multiplier.
    const Rgba fill = charge ? Mix(st.jade, st.goldLight, frame / 32.0) : Mix(st.gold, st.goldLight, frame / 32.0);
    c.SetColour(fill);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
  cairo_set_line_width(cr, 1.5);
  c.SetColour(st.goldDark);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
  cairo_stroke(cr);
}

void HudArt::Digit(const Canvas& c, int v, bool select) const {
  const ArtStyle& st = kit.Style();
  const double cx = 20;
  const std::string text = std::to_string(v);
  // Values 10 to 20 drop to 22 px so two digits fit the 40 px cell.
  const double px = v < 10 ? 28 : 22;
  if (select) {
    // White, so the game's green tint shows.
    kit.Glow(c, cx, 20, 19, 19, {1, 1, 1, 1}, 0.45);
    c.TextCentred(text, st.Font(st.labelFont, px), cx, 20, {1, 1, 1, 1});
  } else {
    // A dark copy 1.5 px down and right serves as the shadow under the gold digit.
    c.TextCentred(text, st.Font(st.labelFont, px), cx + 1.5, 21.5, {0, 0, 0, 0.8});
    c.TextCentred(text, st.Font(st.labelFont, px), cx, 20, st.goldLight);
  }
}

void HudArt::SlotCorner(const Canvas& c) const {
  // Only the top 150 px show: a lacquer cloud rising from the corner with a
  // round backdrop for the slot at (60, 80).
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  auto shape = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 300);
    cairo_line_to(cr, -10, 80);
    // With inset 5 the arc's radius becomes 57. It runs from the left point (π) to just short of
    // the right point, then curves to the right edge at y 150.
    cairo_arc(cr, 60, 80, 62 - inset, kPi, 2 * kPi - 0.5);
    cairo_curve_to(cr, 150, 60 + inset, 180, 110 + inset, 214 - inset, 150);
    cairo_line_to(cr, 214 - inset, 300);
    cairo_close_path(cr);
  };
  shape(0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  shape(0);
  // The gradient spans y 10 to 160, the part that shows.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 160);
  cairo_pattern_add_color_stop_rgb(g, 0, st.lacquer.r, st.lacquer.g, st.lacquer.b);
  cairo_pattern_add_color_stop_rgb(g, 1, st.lacquerDark.r, st.lacquerDark.g, st.lacquerDark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  shape(5);
  cairo_set_line_width(cr, st.trim);
  c.SetColour(st.gold);
  cairo_stroke(cr);
  kit.CloudScroll(c, 160, 128, 14, WithAlpha(st.gold, 0.6));
}

void HudArt::Socket(const Canvas& c) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // A gold gradient disc of radius 48 under a dark disc of radius 43 leaves a 5 px rim.
  cairo_arc(cr, 50, 50, 48, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 98);
  cairo_pattern_add_color_stop_rgb(g, 0, st.goldLight.r, st.goldLight.g, st.goldLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, st.goldDark.r, st.goldDark.g, st.goldDark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, 50, 50, 43, 0, 2 * kPi);
  c.SetColour(st.lacquerDark);
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    // Twelve studs, 30° apart, sit at radius 45.5, midway across the rim from 43 to 48.
    cairo_arc(cr, 50 + std::cos(a) * 45.5, 50 + std::sin(a) * 45.5, 1.6, 0, 2 * kPi);
    c.SetColour(st.goldDark);
    cairo_fill(cr);
  }
}

void HudArt::Arrow(const Canvas& c) const {
  // Tip at (0, 0), shaft running to the lower right.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  cairo_save(cr);
  // Rotating by π/4 turns the shaft, drawn along +x, toward the lower right. Its end at x 124
  // lands near (87.7, 87.7), inside the 96 px square.
  cairo_rotate(cr, kPi / 4);
  auto path = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, 40, -26);
    cairo_line_to(cr, 40, -11);
    cairo_line_to(cr, 124, -11);
    cairo_line_to(cr, 124, 11);
    cairo_line_to(cr, 40, 11);
    cairo_line_to(cr, 40, 26);
    cairo_close_path(cr);
  };
  // The dark 5 px stroke is drawn before the fill, so only its outer half shows as a shadow.
  path();
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  path();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -26, 0, 26);
  // The gradient runs across the arrow in the rotated frame, from a light warm tone to cinnabar.
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.6, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 1, st.cinnabar.r, st.cinnabar.g, st.cinnabar.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 2.5);
  c.SetColour(st.goldLight);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace datagen
