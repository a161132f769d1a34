/*
 * Paints the picture on a tile's top face for a numeric tile type, using the shared Canvas and the
 * TileStyle colours and fonts. Draw picks the finish: "flat" paints directly. Any other finish
 * first records the picture in a cairo group, then uses that group as a mask for offset edge
 * copies before painting it on top. DrawPlain maps the type number to a suit and rank, and each
 * suit painter builds its picture from the primitives Index, Dot, Stick and Petal. All positions
 * are fixed numbers relative to the current origin, and each painter that strokes sets its own
 * line width first.
 */
#include "datagen/TileFaces.h"

#include <cmath>
#include <string>

namespace datagen {

namespace {

constexpr double kPi = 3.14159265358979;

// Font string for TextCentred: the family, a space, then std::to_string's six-decimal size and
// "px", e.g. 11 gives "11.000000px".
std::string Px(const std::string& family, double px) { return family + " " + std::to_string(px) + "px"; }

}  // namespace

void TileFaces::Draw(int type) const {
  cairo_t* cr = cv.Cr();
  // Only "flat" skips the masked edge, so "raised" and every other value take the path below.
  if (st.finish == "flat") {
    DrawPlain(type);
    return;
  }
  // Carved and raised faces: the face is drawn once as a mask for its edge,
  // then on top of it.
  cairo_push_group(cr);
  DrawPlain(type);
  // The popped pattern is owned here and destroyed at the end; its alpha serves as the mask shape.
  cairo_pattern_t* face = cairo_pop_group(cr);
  cairo_save(cr);
  if (st.finish == "raised") {
    cairo_save(cr);
    // For "raised", a white copy shifted 0.7 px up-left shows as a lit edge beneath the face.
    cairo_translate(cr, -0.7, -0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_mask(cr, face);
    cairo_restore(cr);
  }
  // The finishColour copy shifted 0.9 px down-right is drawn for every non-flat finish; the outer
  // restore removes the shift before the face is painted in place.
  cairo_translate(cr, 0.9, 0.9);
  cv.SetColour(st.finishColour);
  cairo_mask(cr, face);
  cairo_restore(cr);
  cairo_set_source(cr, face);
  cairo_paint(cr);
  cairo_pattern_destroy(face);
}

void TileFaces::DrawPlain(int type) const {
  // Types 0–8 are characters 1–9, 9–17 dots 1–9, 18–26 bamboo 1–9, 27–29 dragons, 30–33 winds,
  // 34–37 flowers and 38 upward seasons; e.g. type 12 gives Dots(4) and type 31 gives Wind(1).
  if (type < 9) {
    Characters(type + 1);
  } else if (type < 18) {
    Dots(type - 8);
  } else if (type < 27) {
    Bamboo(type - 17);
  } else if (type < 30) {
    Dragon(type - 27);
  } else if (type < 34) {
    Wind(type - 30);
  } else if (type < 38) {
    Flower(type - 34);
  } else {
    Season(type - 38);
  }
}

void TileFaces::Index(const std::string& label) const {
  // Rank label in the face's upper-left corner.
  cv.TextCentred(label, Px(st.latinFont, 11), 9.5, 10.5, st.ink);
}

void TileFaces::Characters(int rank) const {
  // Indexed by rank - 1, so rank must be 1 to 9.
  static const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  Index(std::to_string(rank));
  cv.TextCentred(numerals[rank - 1], Px(st.cjkFont, 21), 25, 25, st.ink);
  cv.TextCentred("萬", Px(st.cjkFont, 21), 24, 48, st.red);
}

// A colour disc, a white disc at 62% and a colour disc at 36% make a ring round a solid centre; r
// 10 gives a ring from 6.2 to 10 around a 3.6 core.
void TileFaces::Dot(double x, double y, double r, const Rgba& c) const {
  cairo_t* cr = cv.Cr();
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cv.SetColour(c);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.62, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.36, 0, 2 * kPi);
  cv.SetColour(c);
  cairo_fill(cr);
  // Only the one-dot tile (r 15) passes: eight discs of radius 1.5 at 12 px from the centre every
  // 45°, filled together 35% toward white.
  if (r > 8) {
    // The big single circle gets a petal ring so it does not read as a button.
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      cairo_arc(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.1, 0, 2 * kPi);
    }
    cv.SetColour(Mix(c, {1, 1, 1, 1}, 0.35));
    cairo_fill(cr);
  }
}

void TileFaces::Dots(int rank) const {
  Index(std::to_string(rank));
  const Rgba& b = st.blue;
  const Rgba& g = st.green;
  const Rgba& r = st.red;
  switch (rank) {
    case 1: Dot(24, 37, 15, r); break;
    case 2: Dot(24, 25, 9, g); Dot(24, 48, 9, b); break;
    case 3: Dot(13, 21, 7, b); Dot(24, 37, 7, r); Dot(35, 53, 7, g); break;
    case 4:
      Dot(15, 26, 8, b); Dot(33, 26, 8, g); Dot(15, 48, 8, g); Dot(33, 48, 8, b);
      break;
    case 5:
      Dot(14, 24, 7, b); Dot(34, 24, 7, g); Dot(24, 37, 7, r); Dot(14, 50, 7, g); Dot(34, 50, 7, b);
      break;
    case 6:
      for (int i = 0; i < 3; ++i) {
        // Six: the top pair is green and the lower four are red, in rows 15 px apart from y 22.
        Dot(15, 22 + i * 15, 6.5, i == 0 ? g : r);
        Dot(33, 22 + i * 15, 6.5, i == 0 ? g : r);
      }
      break;
    case 7:
      // Seven: a falling diagonal of three green dots above a red block of four.
      Dot(14, 21.5, 5.5, g); Dot(24, 26, 5.5, g); Dot(34, 30.5, 5.5, g);
      Dot(16, 44, 5.5, r); Dot(32, 44, 5.5, r); Dot(16, 55.5, 5.5, r); Dot(32, 55.5, 5.5, r);
      break;
    case 8:
      for (int i = 0; i < 4; ++i) {
        Dot(16, 20 + i * 11.5, 5.2, b);
        Dot(32, 20 + i * 11.5, 5.2, b);
      }
      break;
    default:
      // Nine, and any higher rank: a 3×3 grid with 12 px columns and 14 px rows, coloured blue,
      // red and green by row.
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) Dot(12 + col * 12, 24 + row * 14, 5.5, row == 0 ? b : row == 1 ? r : g);
  }
}

void TileFaces::Stick(double x, double y, double w, double h, const Rgba& c) const {
  // One bamboo stick: a rounded cane with a joint in the middle and at both
  // ends, so it reads as bamboo even in one colour.
  cairo_t* cr = cv.Cr();
  // Radius w/2 rounds the ends fully: a pill w wide and h tall, centred on (x, y).
  cv.RoundedRect(x - w / 2, y - h / 2, w, h, w / 2);
  cv.SetColour(c);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  // Joints 1.5 px inside each end and at the middle; for h 18, fy = ±0.417, i.e. 7.5 px from the
  // centre.
  for (double fy : {-0.5 + 1.5 / h, 0.0, 0.5 - 1.5 / h}) {
    cairo_move_to(cr, x - w / 2 + 0.6, y + fy * h);
    cairo_line_to(cr, x + w / 2 - 0.6, y + fy * h);
  }
  cairo_stroke(cr);
  // A faint highlight left of centre at x - 0.12w, broken 1.5 px either side of the middle joint
  // and stopping 2.5 px short of each end.
  cairo_move_to(cr, x - w * 0.12, y - h / 2 + 2.5);
  cairo_line_to(cr, x - w * 0.12, y - 1.5);
  cairo_move_to(cr, x - w * 0.12, y + 1.5);
  cairo_line_to(cr, x - w * 0.12, y + h / 2 - 2.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_stroke(cr);
}

void TileFaces::BambooStalk() const {
  // The one of bamboo: a tall cane with leaves instead of a single stick.
  cairo_t* cr = cv.Cr();
  // The cane spans y 18 to 58, so the red dot at (22, 18) caps its top.
  Stick(22, 38, 7, 40, st.green);
  // Two cubic curves run from base to tip and back, with control points pushed along (-dy, dx)
  // going out and the opposite way returning, which makes a pointed lens; each leaf fills its own
  // path.
  auto leaf = [&](double x, double y, double dx, double dy) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dx * 0.3 - dy * 0.35, y + dy * 0.3 + dx * 0.35, x + dx * 0.7 - dy * 0.3,
                   y + dy * 0.7 + dx * 0.3, x + dx, y + dy);
    cairo_curve_to(cr, x + dx * 0.7 + dy * 0.3, y + dy * 0.7 - dx * 0.3, x + dx * 0.3 + dy * 0.35,
                   y + dy * 0.3 - dx * 0.35, x, y);
    cv.SetColour(st.green);
    cairo_fill(cr);
  };
  leaf(25, 27, 14, -9);
  leaf(25, 34, 15, 2);
  leaf(19, 45, -12, -6);
  cv.SetColour(st.red);
  cairo_arc(cr, 22, 18, 2.2, 0, 2 * kPi);
  cairo_fill(cr);
}

void TileFaces::Bamboo(int rank) const {
  Index(std::to_string(rank));
  const Rgba& g = st.green;
  const Rgba& r = st.red;
  const Rgba& b = st.blue;
  switch (rank) {
    case 1: BambooStalk(); break;
    case 2: Stick(24, 27, 6, 18, g); Stick(24, 49, 6, 18, b); break;
    case 3: Stick(24, 26, 6, 18, b); Stick(16, 49, 6, 18, g); Stick(32, 49, 6, 18, g); break;
    case 4:
      Stick(16, 27, 6, 18, b); Stick(32, 27, 6, 18, g); Stick(16, 49, 6, 18, g); Stick(32, 49, 6, 18, b);
      break;
    case 5:
      Stick(13, 27, 5.5, 18, g); Stick(35, 27, 5.5, 18, b); Stick(24, 38, 5.5, 18, r);
      Stick(13, 49, 5.5, 18, b); Stick(35, 49, 5.5, 18, g);
      break;
    case 6:
      for (int i = 0; i < 3; ++i) {
        Stick(12 + i * 12, 27, 5.5, 18, g);
        Stick(12 + i * 12, 49, 5.5, 18, b);
      }
      break;
    case 7:
      Stick(24, 21, 5, 13, r);
      for (int i = 0; i < 3; ++i) {
        Stick(12 + i * 12, 37, 5, 13, g);
        Stick(12 + i * 12, 53, 5, 13, g);
      }
      break;
    case 8:
      for (int i = 0; i < 4; ++i) {
        // x runs 9.5, 19.2, 28.9, 38.6; i % 3 == 0 picks the outer pair, blue above and green
        // below, and the inner pair is the reverse.
        Stick(9.5 + i * 9.7, 28, 5, 18, i % 3 == 0 ? b : g);
        Stick(9.5 + i * 9.7, 50, 5, 18, i % 3 == 0 ? g : b);
      }
      break;
    default:
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) Stick(12 + col * 12, 22 + row * 15.5, 5, 13, col == 1 ? r : row == 1 ? b : g);
  }
}

void TileFaces::Dragon(int which) const {
  cairo_t* cr = cv.Cr();
  // Dragons carry no corner label; 0 is red, 1 is green, and any other value draws the empty
  // frame.
  if (which == 0) {
    cv.TextCentred("中", Px(st.cjkFont, 34), 24, 33, st.red);
  } else if (which == 1) {
    cv.TextCentred("發", Px(st.cjkFont, 32), 24, 33, st.green);
  } else {
    // The white dragon: an empty double frame.
    cairo_set_line_width(cr, 2.4);
    cv.SetColour(st.blue);
    cv.RoundedRect(9, 12, 30, 42, 3);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    cv.RoundedRect(13.5, 16.5, 21, 33, 2);
    cairo_stroke(cr);
  }
}

void TileFaces::Wind(int which) const {
  static const char* signs[] = {"東", "南", "西", "北"};
  static const char* letters[] = {"E", "S", "W", "N"};
  // which indexes both arrays, 0 for east through 3 for north.
  Index(letters[which]);
  cv.TextCentred(signs[which], Px(st.cjkFont, 30), 25, 37, st.ink);
}

// Teardrop from (cx, cy) to a tip length away, bulging width to each side; angle 0 points straight
// up, and positive angles turn clockwise on screen because y grows downward. save/restore keeps
// the rotation local.
void TileFaces::Petal(double cx, double cy, double angle, double length, double width, const Rgba& c) const {
  cairo_t* cr = cv.Cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, width, -length * 0.3, width, -length * 0.8, 0, -length);
  cairo_curve_to(cr, -width, -length * 0.8, -width, -length * 0.3, 0, 0);
  cv.SetColour(c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void TileFaces::Flower(int which) const {
  cairo_t* cr = cv.Cr();
  // Family frame: an arch.
  cairo_set_line_width(cr, 1.5);
  cv.SetColour(st.accent);
  cairo_move_to(cr, 7, 60);
  cairo_line_to(cr, 7, 26);
  // Arc of radius 17 about (24, 26) from π to 2π passes over the top at y 9 to (41, 26); the next
  // segment and close_path finish the arch.
  cairo_arc(cr, 24, 26, 17, kPi, 2 * kPi);
  cairo_line_to(cr, 41, 60);
  cairo_close_path(cr);
  cairo_stroke(cr);
  Index(std::to_string(which + 1));
  const double cx = 24, cy = 34;
  switch (which) {
    case 0: {  // plum blossom on a twig
      cairo_set_line_width(cr, 2.2);
      cv.SetColour(st.ink);
      cairo_move_to(cr, 10, 57);
      cairo_curve_to(cr, 16, 50, 20, 44, cx, cy + 4);
      cairo_stroke(cr);
      // Five circles of radius 5.2 on a 6.5 px ring, the first straight up, each filled on its
      // own.
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 - kPi / 2;
        cairo_arc(cr, cx + std::cos(a) * 6.5, cy + std::sin(a) * 6.5, 5.2, 0, 2 * kPi);
        cv.SetColour(st.pink);
        cairo_fill(cr);
      }
      cairo_arc(cr, cx, cy, 3, 0, 2 * kPi);
      cv.SetColour(st.gold);
      cairo_fill(cr);
      break;
    }
    case 1: {  // orchid: three long sepals, two short petals, long leaves
      cairo_set_line_width(cr, 1.6);
      cv.SetColour(st.green);
      cairo_move_to(cr, 24, 58);
      cairo_curve_to(cr, 20, 50, 12, 46, 9, 40);
      cairo_move_to(cr, 24, 58);
      cairo_curve_to(cr, 28, 50, 36, 48, 40, 44);
      cairo_stroke(cr);
      // Adding π/2 turns -π/2 into 0, straight up, with the other sepals 2.1 rad to either side;
      // the shorter petals at ±0.9 rad are lighter blue.
      for (double a : {-kPi / 2, -kPi / 2 + 2.1, -kPi / 2 - 2.1}) Petal(cx, cy - 2, a + kPi / 2, 15, 4.6, st.blue);
      for (double a : {-0.9, 0.9}) Petal(cx, cy - 2, a, 9, 3.6, Mix(st.blue, {1, 1, 1, 1}, 0.35));
      cairo_arc(cr, cx, cy - 2, 2.4, 0, 2 * kPi);
      cv.SetColour(st.red);
      cairo_fill(cr);
      break;
    }
    case 2: {  // chrysanthemum: many narrow petals
      // Eighteen outer petals every 20°, then twelve shorter accent petals offset 0.2 rad on top.
      for (int i = 0; i < 18; ++i) Petal(cx, cy, i * 2 * kPi / 18, 13, 2.0, st.gold);
      for (int i = 0; i < 12; ++i) Petal(cx, cy, i * 2 * kPi / 12 + 0.2, 8, 1.8, st.accent);
      cairo_arc(cr, cx, cy, 3.2, 0, 2 * kPi);
      cv.SetColour(st.red);
      cairo_fill(cr);
      break;
    }
    default: {  // lotus over water
      cairo_set_line_width(cr, 1.4);
      cv.SetColour(st.blue);
      for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 10, 52 + i * 4);
        cairo_curve_to(cr, 17, 49 + i * 4, 31, 55 + i * 4, 38, 52 + i * 4);
      }
      cairo_stroke(cr);
      // Petals rooted at (24, 46) fan out at ±0.6 and ±1.2 rad, tinted 25% toward red; the
      // upright, longest petal is drawn last so it lies on top.
      for (double a : {-1.2, -0.6, 0.6, 1.2}) Petal(cx, cy + 12, a, 17, 4.6, Mix(st.pink, st.red, 0.25));
      Petal(cx, cy + 12, 0, 21, 5.6, st.pink);
      break;
    }
  }
}

void TileFaces::Season(int which) const {
  cairo_t* cr = cv.Cr();
  // Family frame: a cut-corner panel.
  cairo_set_line_width(cr, 1.5);
  cv.SetColour(st.accent);
  // Panel spans x 7–41 and y 9–60, with each corner cut 7 px.
  cairo_move_to(cr, 14, 9);
  cairo_line_to(cr, 34, 9);
  cairo_line_to(cr, 41, 16);
  cairo_line_to(cr, 41, 53);
  cairo_line_to(cr, 34, 60);
  cairo_line_to(cr, 14, 60);
  cairo_line_to(cr, 7, 53);
  cairo_line_to(cr, 7, 16);
  cairo_close_path(cr);
  cairo_stroke(cr);
  // Drawn directly rather than through Index: a 10 px number set inside the cut corner.
  cv.TextCentred(std::to_string(which + 1), Px(st.latinFont, 10), 12.5, 15.5, st.ink);
  const double cx = 24, cy = 36;
  switch (which) {
    case 0: {  // spring: a sprout with two leaves
      cairo_set_line_width(cr, 2.2);
      cv.SetColour(st.green);
      cairo_move_to(cr, cx, 56);
      cairo_curve_to(cr, cx, 46, cx - 1, 38, cx + 1, 30);
      cairo_stroke(cr);
      // Leaves at -1.0 rad (up-left) and 1.05 rad (up-right).
      Petal(cx, 40, -1.0, 14, 5, st.green);
      Petal(cx, 36, 1.05, 15, 5.2, Mix(st.green, {1, 1, 1, 1}, 0.2));
      cairo_arc(cr, cx + 1, 27, 4, 0, 2 * kPi);
      cv.SetColour(st.pink);
      cairo_fill(cr);
      cairo_set_line_width(cr, 1.6);
      cv.SetColour(st.ink);
      cairo_move_to(cr, 13, 56.5);
      cairo_line_to(cr, 35, 56.5);
      cairo_stroke(cr);
      break;
    }
    case 1: {  // summer: the sun
      cv.SetColour(st.red);
      // Twelve rays every 30°: each is a triangle based on a 10.5 px circle over ±0.13 rad, with
      // its apex at 16 px, all filled in one call.
      for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, cx + std::cos(a - 0.13) * 10.5, cy + std::sin(a - 0.13) * 10.5);
        cairo_line_to(cr, cx + std::cos(a) * 16, cy + std::sin(a) * 16);
        cairo_line_to(cr, cx + std::cos(a + 0.13) * 10.5, cy + std::sin(a + 0.13) * 10.5);
        cairo_close_path(cr);
      }
      cairo_fill(cr);
      cairo_arc(cr, cx, cy, 9, 0, 2 * kPi);
      cv.SetColour(st.gold);
      // fill_preserve keeps the disc path for the red outline.
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.2);
      cv.SetColour(st.red);
      cairo_stroke(cr);
      break;
    }
    case 2: {  // autumn: a maple leaf
      // Twenty outline offsets from the centre, from the tip at (0, -16) round to the stem at (0,
      // 16).
      static const double pts[][2] = {
          {0, -16}, {3, -8},  {9, -11}, {7, -4},  {15, -5}, {10, 1},  {13, 4},  {5, 4},
          {6, 10},  {1, 6},   {0, 16},  {-1, 6},  {-6, 10}, {-5, 4},  {-13, 4}, {-10, 1},
          {-15, -5}, {-7, -4}, {-9, -11}, {-3, -8}};
      cairo_move_to(cr, cx + pts[0][0], cy + pts[0][1]);
      for (const auto& p : pts) cairo_line_to(cr, cx + p[0], cy - 2 + p[1]);
      cairo_close_path(cr);
      cv.SetColour(Mix(st.red, st.gold, 0.3));
      cairo_fill(cr);
      cairo_set_line_width(cr, 1.1);
      cv.SetColour(st.ink);
      // Midrib from below the leaf to near its tip, then two side veins out from the centre.
      cairo_move_to(cr, cx, cy + 18);
      cairo_line_to(cr, cx, cy - 12);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + 9, cy - 6);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx - 9, cy - 6);
      cairo_stroke(cr);
      break;
    }
    default: {  // winter: a snowflake
      cairo_set_line_width(cr, 2.0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cv.SetColour(st.blue);
      // Six 15 px arms every 60° from straight up; at 50% and 78% along each arm, two 5 px
      // branches angle off by ±0.7 rad.
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 - kPi / 2;
        const double ex = cx + std::cos(a) * 15, ey = cy + std::sin(a) * 15;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        for (double f : {0.5, 0.78}) {
          const double bx = cx + std::cos(a) * 15 * f, by = cy + std::sin(a) * 15 * f;
          for (double s : {-0.7, 0.7}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a + s) * 5, by + std::sin(a + s) * 5);
          }
        }
      }
      cairo_stroke(cr);
      // Restores cairo's default butt cap so later strokes on this context are not rounded.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_arc(cr, cx, cy, 2.6, 0, 2 * kPi);
      cv.SetColour(st.blue);
      cairo_fill(cr);
      break;
    }
  }
}

}  // namespace datagen
