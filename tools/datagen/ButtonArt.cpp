/*
 * Draws the button strips the game's screens use: each Strip call on book gets a size, a count of
 * 5 and a function that draws one state's cell on a canvas. Round and plate buttons with one
 * centred symbol go through RoundStrip and PlateStrip, framed picture buttons through Frame, and
 * the checkbox has its own layout. Colours come from kit's style; in the pressed state symbols and
 * sockets move 1.5 px down.
 */
#include "datagen/ButtonArt.h"

#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
}

void ButtonArt::RoundStrip(const std::string& resource, int size, const std::string& symbol, double symbolScale) {
  book.Strip(resource, size, size, 5, [&](const Canvas& c, int state) {
    // A 3 px margin around the disc; the play symbol is moved right by 3% of the size, 2.4 px at
    // 80.
    const double r = size / 2.0 - 3;
    const double sink = state == kPressed ? 1.5 : 0;
    kit.Round(c, size / 2.0, size / 2.0, r, state);
    if (!symbol.empty())
      kit.Symbol(c, symbol, size / 2.0 + (symbol == "play" ? size * 0.03 : 0), size / 2.0 + sink, size * symbolScale,
                 kit.StateInk(state));
  });
}

void ButtonArt::PlateStrip(const std::string& resource, int w, int h, const std::string& symbol, double symbolX) {
  book.Strip(resource, w, h, 5, [&](const Canvas& c, int state) {
    // Corner radius is half the height less 2, at most 14: a 60 px plate gets 14, a 20 px plate 8.
    kit.Plate(c, 2, 2, w - 4, h - 4, std::min(h / 2.0 - 2, 14.0), state);
    const double sink = state == kPressed ? 1.5 : 0;
    if (!symbol.empty()) kit.Symbol(c, symbol, symbolX, h / 2.0 + sink, h * 0.55, kit.StateInk(state));
  });
}

void ButtonArt::Frame(const Canvas& c, double w, double h, double wx, double wy, double ww, double wh,
                      int state) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  kit.Plate(c, 1, 1, w - 2, h - 2, 14, state);
  // Cut the window, then line it with gold and a soft inner shadow so the
  // picture below looks set into the frame.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  c.RoundedRect(wx, wy, ww, wh, 8);
  cairo_fill(cr);
  cairo_restore(cr);
  if (state == kInactive) {
    c.RoundedRect(wx, wy, ww, wh, 8);
    cairo_set_source_rgba(cr, 0.12, 0.13, 0.12, 0.62);
    cairo_fill(cr);
  }
  // Six 1 px outlines stepping inward, alpha from 0.28 down to about 0.047, make the inner shadow.
  for (int i = 0; i < 6; ++i) {
    c.RoundedRect(wx + i, wy + i, ww - 2 * i, wh - 2 * i, 8 - i * 0.5);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28 * (6 - i) / 6);
    cairo_stroke(cr);
  }
  if (state == kInactive) {
    c.RoundedRect(wx - 1, wy - 1, ww + 2, wh + 2, 9);
    cairo_set_line_width(cr, st.trim);
    c.SetColour(st.grey);
    cairo_stroke(cr);
  } else {
    // The trim thickens to 3 px on hover and selection.
    kit.Trim(c, wx - 1, wy - 1, ww + 2, wh + 2, 9, state == kSelected || state == kOver ? 3 : st.trim);
  }
}

void ButtonArt::CheckBox() {
  // Cells 0-2 the empty box, cell 3 the tick alone (drawn over 0-2 when
  // checked), cell 4 the box greyed.
  book.Strip("data/surfaces/options/Options_button.png", 40, 40, 5, [&](const Canvas& c, int state) {
    const ArtStyle& st = kit.Style();
    cairo_t* cr = c.Cr();
    // The selected cell holds only the gold tick, with no box, so it can be drawn over the other
    // cells.
    if (state == kSelected) {
      kit.Symbol(c, "tick", 21, 19, 34, st.gold);
      return;
    }
    if (state == kOver) kit.Glow(c, 20, 20, 20, 20, st.glow, 0.6);
    const double sink = state == kPressed ? 1 : 0;
    c.RoundedRect(7, 7 + sink, 26, 26, 5);
    // Vertical gradient over the box, y 7 to 33; pressing darkens its top colour to 80%.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 7, 0, 33);
    const Rgba top = state == kInactive ? st.grey : st.ivoryShade, bottom = state == kInactive ? st.grey : st.ivory;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r * (state == kPressed ? 0.8 : 1), top.g * (state == kPressed ? 0.8 : 1),
                                     top.b * (state == kPressed ? 0.8 : 1));
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, state == kOver ? 3 : 2);
    c.SetColour(state == kInactive ? st.greyDark : state == kOver ? st.gold : st.lacquer);
    cairo_stroke(cr);
    // The inactive box is also struck through with a diagonal line.
    if (state == kInactive) {
      cairo_move_to(cr, 12, 28);
      cairo_line_to(cr, 28, 12);
      cairo_set_line_width(cr, 2);
      c.SetColour(st.greyDark);
      cairo_stroke(cr);
    }
  });
}

void ButtonArt::Build() {
  const ArtStyle& st = kit.Style();
  // Title: a large round Play with a gold wreath of petals.
  book.Strip("data/buttons/PlayButton.png", 150, 150, 5, [&](const Canvas& c, int state) {
    cairo_t* cr = c.Cr();
    const double cx = 75, cy = 75;
    if (state != kInactive) {
      // Twelve petals 30 degrees apart on a radius of 60: each is a 12 px circle squashed to 0.55
      // across its own direction, i.e. 24 x 13.2 px.
      for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * 60, cy + std::sin(a) * 60);
        cairo_rotate(cr, a);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
        // The transform is restored before filling and stroking, so the 1.2 px outline is not
        // squashed with the path.
        cairo_restore(cr);
        c.SetColour(state == kSelected ? st.cinnabar : state == kOver ? st.goldLight : st.gold);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        c.SetColour(st.goldDark);
        cairo_stroke(cr);
      }
    }
    kit.Round(c, cx, cy, 56, state);
    kit.Symbol(c, "play", cx + 6, cy + (state == kPressed ? 1.5 : 0), 70, kit.StateInk(state));
  });
  // Plain plates: the game writes "Quit" and "Players" on them.
  for (const char* name : {"data/buttons/QuitButtin.png", "data/buttons/PlyersButton.png"}) {
    book.Strip(name, 207, 71, 5, [&](const Canvas& c, int state) {
      // Plate 199 x 59 at (4, 6); the two gold knots sit at x 21 and 186 on its vertical centre,
      // 35.5.
      kit.Plate(c, 4, 6, 199, 59, 22, state);
      const Rgba knot = state == kInactive ? st.grey : st.gold;
      for (int k = 0; k < 2; ++k) {
        const double x = k ? 186 : 21;
        cairo_arc(c.Cr(), x, 35.5 + (state == kPressed ? 1.5 : 0), 4, 0, 2 * kPi);
        c.SetColour(knot);
        cairo_fill(c.Cr());
      }
    });
  }
  RoundStrip("data/buttons/nextbtn.png", 80, "right", 0.6);
  PlateStrip("data/buttons/msgbox/Ok_middle.png", 100, 60, "tick", 50);
  PlateStrip("data/buttons/msgbox/Delete_middle.png", 100, 60, "cross", 50);
  RoundStrip("data/buttons/small/RightPoint_smoll.png", 48, "right", 0.62);
  RoundStrip("data/buttons/small/LeftPoint_smoll.png", 48, "left", 0.62);
  RoundStrip("data/buttons/small/DeleteButton_smoll.png", 40, "cross", 0.55);
  RoundStrip("data/buttons/small/PlusButton_smoll.png", 40, "plus", 0.6);
  RoundStrip("data/buttons/leftpanel/Back_button.png", 64, "back", 0.62);
  // Left panel: the label goes at +20 px, the icon sits in the left 40 px.
  const std::pair<const char*, const char*> menu[] = {{"Career", "tile"}, {"Trophies", "cup"}, {"Options", "gear"},
                                                       {"Help", "question"}};
  // Each menu symbol is drawn at x 27, inside the left 40 px.
  for (const auto& [name, symbol] : menu)
    PlateStrip(std::string("data/buttons/leftpanel/MainMenu_") + name + "Button.png", 190, 60, symbol, 27);
  RoundStrip("data/buttons/game_gui/GUI_menu_button.png", 56, "menu", 0.6);
  const std::pair<const char*, const char*> pause[] = {
      {"MainMenu", "home"}, {"Options", "gear"}, {"Replay", "replay"}, {"Tutorials", "question"}};
  for (const auto& [name, symbol] : pause) {
    book.Strip(std::string("data/buttons/game_gui/") + name + ".png", 64, 40, 5, [&](const Canvas& c, int state) {
      kit.Plate(c, 2, 2, 60, 36, 10, state);
      kit.Symbol(c, symbol, 32, 20 + (state == kPressed ? 1.5 : 0), 28, kit.StateInk(state));
    });
  }
  // The two slots: round sockets, the ability or bonus icon goes on top.
  for (const char* name : {"data/buttons/game_gui/Skill_01_small.png", "data/buttons/game_gui/Bonus_01_small.png"}) {
    // Small enough (radius 27) that the 70 px charge ring shows around it.
    book.Strip(name, 84, 84, 5, [&](const Canvas& c, int state) {
      // A dark disc of radius 19 inside the radius-27 button forms the socket, darker when
      // inactive.
      kit.Round(c, 42, 42, 27, state);
      cairo_arc(c.Cr(), 42, 42 + (state == kPressed ? 1.5 : 0), 19, 0, 2 * kPi);
      cairo_set_source_rgba(c.Cr(), 0, 0, 0, state == kInactive ? 0.35 : 0.2);
      cairo_fill(c.Cr());
    });
  }
  // Pack button: window on the left over the pack picture, a column for the
  // three stars on the right.
  book.Strip("data/surfaces/Packbtn/Pack_button.png", 300, 170, 5, [&](const Canvas& c, int state) {
    // A 208 x 146 window at (12, 12) leaves a column from x 220 to 300, where three star sockets
    // sit at x 264, y 45, 90 and 135.
    Frame(c, 300, 170, 12, 12, 208, 146, state);
    cairo_t* cr = c.Cr();
    for (int k = 0; k < 3; ++k) {
      cairo_arc(cr, 264, 45 + 45 * k, 17, 0, 2 * kPi);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
      cairo_fill(cr);
    }
  });
  book.Strip("data/surfaces/levelbtn/Levels_button.png", 170, 130, 5,
             [&](const Canvas& c, int state) { Frame(c, 170, 130, 21, 17, 128, 96, state); });
  book.Strip("data/surfaces/options/Credits_button.png", 160, 50, 5,
             [&](const Canvas& c, int state) { kit.Plate(c, 2, 2, 156, 46, 14, state); });
  CheckBox();
}

}  // namespace datagen
