/*
 * Paints the full-screen backgrounds and the small pack pictures with cairo and registers each
 * with the art book under the file name the pack holds it by. Build queues six rooms, six 300 x
 * 170 pack pictures, the night garden and the title. A room is layered as Sky, RoomMotifs,
 * PavilionFrame, then vignette and grain, so the frame covers motifs at the edges and the
 * finishing passes lie over everything. Colours come from the style's per-room RoomColours,
 * indexed pack - 1, and scatter comes from ArtRandom streams with fixed seeds.
 */
#include "datagen/RoomArt.h"

#include <cmath>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
// Both pass c's own alpha as the target's, so the blend moves only the colour toward white or
// black by t.
Rgba Lighter(const Rgba& c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Rgba Darker(const Rgba& c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
// Indexed by pack - 1 in Build, so this order decides which pack's room is written under which
// file name.
const char* const kRooms[6] = {"Lotus_room.jpg",      "Crane_room2.jpg",     "Bamboo_room3.jpg",
                               "Phoenix_room.jpg",    "CherryTree_room.jpg", "Dragon_room6.jpg"};
}  // namespace

void RoomArt::Build() {
  // pack runs 1 to 6, the same range the rooms lookup in Room and PackPicture needs.
  for (int pack = 1; pack <= 6; ++pack) {
    book.Add(std::string("data/surfaces/bgnd/") + kRooms[pack - 1], 1024, 768,
             [&](const Canvas& c) { Room(c, pack); });
    book.Add("data/surfaces/Packbtn/" + std::to_string(pack) + "_back.png", 300, 170,
             [&](const Canvas& c) { PackPicture(c, pack); });
  }
  book.Add("data/surfaces/bgnd/screen_back.jpg", 1024, 768, [&](const Canvas& c) { Garden(c); });
  book.Add("data/surfaces/bgnd/title_screen.jpg", 1024, 768, [&](const Canvas& c) { Title(c); });
}

// Fills the whole canvas with a three-stop vertical gradient, lays two faint hill ranges on the
// horizon, then brightens the middle. Room and PackPicture share it with different horizons.
void RoomArt::Sky(const Canvas& c, const RoomColours& room, double horizon) const {
  cairo_t* cr = c.Cr();
  const double w = c.Width(), h = c.Height();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgba top = Mix(room.sky, room.water, 0.25), mid = Lighter(room.sky, 0.25), low = Mix(room.sky, room.water, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  // The middle stop sits at 90% of the horizon's fraction of the height; for a room, 0.62 x 768 =
  // 476.16 gives 476.16 / 768 x 0.9 = 0.558.
  cairo_pattern_add_color_stop_rgb(g, horizon / h * 0.9, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Two faint ranges of hills on the horizon, low contrast.
  motifs.Mountains(c, horizon, h * 0.12, w, WithAlpha(Mix(room.sky, room.water, 0.3), 0.3), 11);
  // The second range sits 5% of the height lower and is shorter and a little more toward the water
  // colour. Its own seed gives it a different outline from the first.
  motifs.Mountains(c, horizon + h * 0.05, h * 0.08, w, WithAlpha(Mix(room.sky, room.water, 0.45), 0.3), 12);
  // The calm middle: a soft light where the board and panels go.
  kit.Glow(c, w / 2, h * 0.52, w * 0.45, h * 0.42, Lighter(room.sky, 0.6), 0.55);
}

void RoomArt::PavilionFrame(const Canvas& c, const RoomColours& room) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const double w = c.Width(), h = c.Height();
  // Posts at the sides.
  for (int side = 0; side < 2; ++side) {
    // Posts are 38 px wide, flush with the left edge and the right edge.
    const double x = side ? w - 38 : 0;
    cairo_rectangle(cr, x, 0, 38, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 38, 0);
    const Rgba a = Lighter(room.post, 0.2), b = Darker(room.post, 0.45);
    // Both end stops are the dark colour and the centre is the light one, so each post shades like
    // a round column.
    cairo_pattern_add_color_stop_rgb(g, side ? 1 : 0, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, side ? 0 : 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The 2 px gold line goes on each post's inner side: x 34 on the left, w - 36 on the right.
    cairo_rectangle(cr, side ? x + 2 : x + 34, 0, 2, h);
    c.SetColour(st.gold);
    cairo_fill(cr);
  }
  // The carved beam across the top, with a fretwork edge hanging below it.
  kit.Lacquer(c, -10, -10, w + 20, 56, 0, room.post);
  cairo_rectangle(cr, 0, 40, w, 3);
  c.SetColour(st.gold);
  cairo_fill(cr);
  // Scrolls every 120 px from x 60 while below w - 40; on a 1024 px room that is eight, the last
  // at 900.
  for (double x = 60; x < w - 40; x += 120) kit.CloudScroll(c, x, 20, 14, WithAlpha(st.gold, 0.8));
  cairo_set_line_width(cr, 3);
  c.SetColour(Darker(room.post, 0.2));
  for (int side = 0; side < 2; ++side) {
    // Corner brackets of fretwork.
    const double x = side ? w - 38 : 38, dir = side ? -1 : 1;
    // Four struts per corner, each starting 18 px lower on the post and reaching 20 px less along
    // the beam: the first runs 90 px along y 43, the last from y 97 to 30 px out.
    for (int k = 0; k < 4; ++k) {
      cairo_move_to(cr, x, 43 + k * 18);
      cairo_line_to(cr, x + dir * (90 - k * 20), 43);
    }
    cairo_move_to(cr, x, 43);
    cairo_line_to(cr, x, 43 + 90);
  }
  // One stroke draws every strut and upright of both corners, because the path collects all the
  // segments added above.
  cairo_stroke(cr);
  // The low railing along the bottom.
  const double rail = h - 52;
  kit.Lacquer(c, -10, rail, w + 20, 12, 0, room.post);
  kit.Lacquer(c, -10, h - 10, w + 20, 20, 0, Darker(room.post, 0.2));
  // Balusters every 40 px from x 50, each 30 px tall: from rail + 12, just under the rail bar, to
  // h - 10, where the bottom beam starts.
  for (double x = 50; x < w - 40; x += 40) {
    cairo_rectangle(cr, x, rail + 12, 6, 30);
    c.SetColour(Darker(room.post, 0.15));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, rail, w, 2);
  c.SetColour(st.gold);
  cairo_fill(cr);
}

void RoomArt::RoomMotifs(const Canvas& c, int pack) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  // pack must be 1 to 6 for this index.
  const RoomColours& room = st.rooms[static_cast<std::size_t>(pack - 1)];
  const double w = c.Width(), h = c.Height();
  // Each room gets its own seed, e.g. pack 3 uses 303. Placements follow the order of the draws,
  // so adding a draw moves everything drawn after it.
  ArtRandom rnd(static_cast<uint32_t>(pack * 101));
  switch (pack) {
    case 1: {
      // A lotus pond along the bottom, flowers in the two lower corners.
      cairo_rectangle(cr, 0, h - 150, w, 150);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, h - 150, 0, h);
      cairo_pattern_add_color_stop_rgba(g, 0, room.water.r, room.water.g, room.water.b, 0);
      cairo_pattern_add_color_stop_rgba(g, 0.3, room.water.r, room.water.g, room.water.b, 0.6);
      cairo_pattern_add_color_stop_rgba(g, 1, room.water.r * 0.7, room.water.g * 0.7, room.water.b * 0.7, 1);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      const Rgba leaf{0.32, 0.55, 0.32, 1};
      for (int i = 0; i < 9; ++i) {
        // The first five pads go in the left corner (x 40 to 260), the other four in the right
        // (770 to 990). These fixed x values assume a 1024 px canvas.
        const double x = i < 5 ? rnd.Range(40, 260) : rnd.Range(770, 990);
        motifs.LotusPad(c, x, rnd.Range(h - 110, h - 60), rnd.Range(30, 52), rnd.Range(9, 15), leaf);
      }
      for (int i = 0; i < 4; ++i) {
        // Four smaller, fainter pads across the middle stay low, between h - 75 and h - 60, clear
        // of the calm centre.
        const double x = rnd.Range(300, 720);
        motifs.LotusPad(c, x, rnd.Range(h - 75, h - 60), rnd.Range(22, 32), rnd.Range(6, 9), WithAlpha(leaf, 0.7));
      }
      motifs.Lotus(c, 120, h - 95, 110, room.accent);
      motifs.Lotus(c, 215, h - 70, 70, Lighter(room.accent, 0.2));
      motifs.Lotus(c, 900, h - 100, 100, room.accent);
      // Willow strands hanging into the upper corners.
      cairo_set_line_width(cr, 1.5);
      for (int i = 0; i < 16; ++i) {
        // Eight strands from the left at x 40, 56, ... 152, and eight from the right mirrored from
        // w - 40 inward.
        const double x = i < 8 ? 40 + i * 16 : w - 40 - (i - 8) * 16;
        const double len = rnd.Range(90, 220);
        cairo_move_to(cr, x, 40);
        cairo_curve_to(cr, x + 6, 40 + len * 0.4, x - 6, 40 + len * 0.7, x + 3, 40 + len);
        c.SetColour(WithAlpha({0.35, 0.55, 0.3, 1}, 0.75));
        cairo_stroke(cr);
        // t takes 0.3, 0.42, ... 0.9, six leaves per strand. The angle alternates ±0.5 rad about
        // π/2 from strand to strand.
        for (double t = 0.3; t < 1; t += 0.12) {
          motifs.BambooLeaf(c, x + std::sin(t * 5) * 4, 40 + len * t, kPi / 2 + (i % 2 ? 0.5 : -0.5), 12,
                            {0.4, 0.62, 0.32, 0.85});
        }
      }
      break;
    }
    case 2: {
      // Golden fields, reeds, the well sweep, cranes high in the corners.
      cairo_rectangle(cr, 0, h - 140, w, 140);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, h - 140, 0, h);
      cairo_pattern_add_color_stop_rgba(g, 0, room.accent.r, room.accent.g, room.accent.b, 0.0);
      cairo_pattern_add_color_stop_rgba(g, 0.4, room.accent.r, room.accent.g, room.accent.b, 0.55);
      cairo_pattern_add_color_stop_rgba(g, 1, room.accent.r * 0.6, room.accent.g * 0.55, room.accent.b * 0.4, 1);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      motifs.Reeds(c, 130, h - 52, 150, {0.55, 0.45, 0.2, 1}, 21);
      motifs.Reeds(c, 230, h - 52, 100, {0.6, 0.5, 0.25, 1}, 22);
      motifs.Shadoof(c, 880, h - 52, 130, {0.38, 0.25, 0.12, 1});
      motifs.Crane(c, 160, 150, 110, 1.0);
      motifs.Crane(c, 270, 210, 70, 0.6);
      // The negative size mirrors this crane to face left, toward the room's middle.
      motifs.Crane(c, 880, 130, -95, 0.8);
      kit.Glow(c, 860, 330, 90, 90, {1, 0.9, 0.6, 1}, 0.5);
      break;
    }
    case 3: {
      // Groves of bamboo on both sides, leaves over the top corners.
      const Rgba green = room.accent;
      for (int i = 0; i < 5; ++i) {
        // Five stalks per side, 38 px apart with ±8 px jitter, rooted at the bottom edge and as
        // tall as the canvas. Colours alternate between pure accent and 30% toward the sky; the
        // right side uses (i + 1) so its pattern is offset from the left.
        motifs.Bamboo(c, 55 + i * 38 + rnd.Range(-8, 8), h, h, rnd.Range(14, 22), Mix(green, room.sky, i % 2 * 0.3),
                      300 + i);
        motifs.Bamboo(c, w - 55 - i * 38 + rnd.Range(-8, 8), h, h, rnd.Range(14, 22),
                      Mix(green, room.sky, (i + 1) % 2 * 0.3), 310 + i);
      }
      for (int i = 0; i < 14; ++i) {
        motifs.BambooLeaf(c, rnd.Range(180, 260), rnd.Range(50, 140), rnd.Range(-0.2, 1.2), rnd.Range(40, 70),
                          Mix(green, {0.2, 0.4, 0.1, 1}, 0.4));
        // Mirrors the left leaves: x is measured from the right edge and the angle becomes π minus
        // the left one.
        motifs.BambooLeaf(c, w - rnd.Range(180, 260), rnd.Range(50, 140), kPi - rnd.Range(-0.2, 1.2),
                          rnd.Range(40, 70), Mix(green, {0.2, 0.4, 0.1, 1}, 0.4));
      }
      break;
    }
    case 4: {
      // A warm sunset low on the horizon, clouds, the phoenix in the upper right.
      kit.Glow(c, w / 2, h - 140, w * 0.6, 140, {1, 0.6, 0.35, 1}, 0.35);
      motifs.Cloud(c, 140, h - 120, 110, {0.98, 0.85, 0.75, 1}, 0.85);
      motifs.Cloud(c, 890, h - 130, 120, {0.98, 0.85, 0.75, 1}, 0.85);
      motifs.Cloud(c, 150, 170, 90, {1, 0.9, 0.82, 1}, 0.7);
      motifs.Phoenix(c, 880, 200, 130, room.accent, st.gold);
      break;
    }
    case 5: {
      // Blossoming branches from the top corners, petals drifting at the edges.
      motifs.BlossomBranch(c, 20, 70, 330, 175, 12, room.accent, 501);
      motifs.BlossomBranch(c, w - 20, 60, w - 290, 190, 11, Lighter(room.accent, 0.15), 502);
      for (int i = 0; i < 40; ++i) {
        double x = rnd.Range(40, w - 40), y = rnd.Range(60, h - 60);
        // Keep the middle calm.
        if (x > 240 && x < w - 200 && y > 150 && y < h - 130) continue;
        motifs.Blossom(c, x, y, rnd.Range(4, 8), room.accent, rnd.Range(0.4, 0.8));
      }
      // The colours' 0.55 alpha keeps this distant pavilion faint against the sky.
      motifs.Pavilion(c, 880, h - 130, 60, {0.45, 0.3, 0.3, 0.55}, {0.5, 0.35, 0.3, 0.55});
      break;
    }
    // Pack 6 takes this branch.
    default: {
      // The sea along the bottom, clouds, the dragon winding through the waves.
      motifs.Waves(c, 0, w, h - 140, 56, room.water);
      motifs.Dragon(c, 40, 330, h - 170, 28, 22, room.accent, true);
      motifs.Cloud(c, 130, 150, 100, {0.93, 0.96, 1, 1}, 0.85);
      motifs.Cloud(c, 900, 140, 110, {0.93, 0.96, 1, 1}, 0.85);
      motifs.Cloud(c, 860, h - 210, 80, {0.93, 0.96, 1, 1}, 0.8);
      break;
    }
  }
}

void RoomArt::Room(const Canvas& c, int pack) const {
  const RoomColours& room = kit.Style().rooms[static_cast<std::size_t>(pack - 1)];
  // The room's horizon is at 62% of the height, about y 476 on a 768 px canvas.
  Sky(c, room, c.Height() * 0.62);
  RoomMotifs(c, pack);
  PavilionFrame(c, room);
  kit.Vignette(c, 0.35);
  kit.Grain(c, 0.018, static_cast<uint32_t>(pack));
}

void RoomArt::PackPicture(const Canvas& c, int pack) const {
  const RoomColours& room = kit.Style().rooms[static_cast<std::size_t>(pack - 1)];
  // The pack picture's horizon sits lower, at 70%, which is 119 px of 170. The strip below starts
  // at 78%, about y 133.
  Sky(c, room, c.Height() * 0.7);
  cairo_t* cr = c.Cr();
  // A strip of water or ground under the emblem.
  cairo_rectangle(cr, 0, c.Height() * 0.78, c.Width(), c.Height());
  c.SetColour(WithAlpha(room.water, 0.55));
  cairo_fill(cr);
  // The emblem sits in the button's window (the left 220 px).
  motifs.Emblem(c, pack, 116, 80, 120);
  kit.Vignette(c, 0.3);
}

void RoomArt::Garden(const Canvas& c) const {
  // The garden at night: dark lacquer, a lattice screen, a moon glow and a
  // far row of pavilions; quiet everywhere the pack buttons go.
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const double w = c.Width(), h = c.Height();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  // The gradient runs from the garden sky darkened 30% at the top, through the plain sky at 55%,
  // to the garden water at the bottom.
  const Rgba top = Darker(st.garden.sky, 0.3), low = st.garden.water;
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, st.garden.sky.r, st.garden.sky.g, st.garden.sky.b);
  cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  kit.Glow(c, 640, 380, 520, 380, Lighter(st.garden.sky, 0.35), 0.5);
  // Lattice of the window screen: faint gold squares with a key pattern.
  cairo_set_line_width(cr, 1.2);
  // A 48 px grid over the whole canvas, built as one path and stroked once at 7% gold.
  for (double x = 0; x < w; x += 48) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  for (double y = 0; y < h; y += 48) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  c.SetColour(WithAlpha(st.gold, 0.07));
  cairo_stroke(cr);
  // 16 px squares centred at 24 + 96k in each direction, which puts one in the middle of every
  // other grid cell both ways.
  for (double x = 24; x < w; x += 96)
    for (double y = 24; y < h; y += 96) {
      cairo_rectangle(cr, x - 8, y - 8, 16, 16);
      c.SetColour(WithAlpha(st.gold, 0.06));
      cairo_stroke(cr);
    }
  motifs.Mountains(c, h - 60, 60, w, WithAlpha(Darker(st.garden.sky, 0.45), 0.8), 77);
  // Six pavilions 130 px apart from x 300 to 950, with sizes alternating 34 and 42.
  for (int i = 0; i < 6; ++i)
    motifs.Pavilion(c, 300 + i * 130, h - 40, 34 + (i % 2) * 8, WithAlpha(Darker(st.garden.sky, 0.6), 0.9),
                    WithAlpha(Darker(st.garden.sky, 0.5), 0.9));
  // Nine lit lanterns 90 px apart from x 290 to 1010, hung alternately at y 18 and 30.
  for (int i = 0; i < 9; ++i) motifs.Lantern(c, 290 + i * 90, 18 + (i % 2) * 12, 9, st.cinnabar, true);
  kit.Vignette(c, 0.45);
  kit.Grain(c, 0.02, 70);
}

void RoomArt::Title(const Canvas& c) const {
  cairo_t* cr = c.Cr();
  const ArtStyle& st = kit.Style();
  const double w = c.Width(), h = c.Height();
  // Dusk over the lake: a deep sky, the moon, pavilions on both shores and
  // their reflections; the logo in the upper half.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  // The title uses fixed colours rather than a room's or the garden's palette.
  cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.13, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.16, 0.34, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0.62, 0.2, 0.36, 0.31);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.04, 0.12, 0.1);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  kit.Glow(c, 820, 120, 160, 160, {1, 0.95, 0.8, 1}, 0.35);
  // The moon's 38 px disc shares its centre with the glow drawn just before it.
  cairo_arc(cr, 820, 120, 38, 0, 2 * kPi);
  c.SetColour({1, 0.97, 0.86, 1});
  cairo_fill(cr);
  // Seed 5 scatters 90 stars of random size and brightness over the top 45% of the picture.
  ArtRandom rnd(5);
  for (int i = 0; i < 90; ++i) {
    const double x = rnd.Range(0, w), y = rnd.Range(0, h * 0.45);
    cairo_arc(cr, x, y, rnd.Range(0.5, 1.4), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 0.9, rnd.Range(0.2, 0.7));
    cairo_fill(cr);
  }
  const double shore = h * 0.6;
  motifs.Mountains(c, shore, 90, w, {0.1, 0.22, 0.2, 1}, 3);
  // Shores with pavilions, mirrored into the water below.
  for (int mirror = 0; mirror < 2; ++mirror) {
    cairo_save(cr);
    if (mirror) {
      cairo_translate(cr, 0, 2 * shore);
      cairo_scale(cr, 1, -1);
    }
    const Rgba roof = {0.05, 0.1, 0.09, mirror ? 0.35 : 1.0};
    motifs.Pavilion(c, 150, shore, 120, roof, roof);
    motifs.Pavilion(c, 880, shore, 100, roof, roof);
    motifs.Pavilion(c, 300, shore, 55, roof, roof);
    cairo_restore(cr);
  }
  // The water tint covers the reflections drawn above and sinks them into the lake.
  cairo_rectangle(cr, 0, shore, w, h - shore);
  cairo_set_source_rgba(cr, 0.05, 0.15, 0.14, 0.55);
  cairo_fill(cr);
  // Moonlight on the water, away from the lower middle.
  for (int i = 0; i < 14; ++i) {
    const double y = shore + 12 + i * 9;
    cairo_move_to(cr, 820 - 40 + i * 2, y);
    cairo_line_to(cr, 820 + 40 - i * 2, y);
  }
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.25);
  cairo_stroke(cr);
  // Lanterns along the top.
  for (int i = 0; i < 7; ++i) motifs.Lantern(c, 80 + i * 144, 30 + (i % 2) * 20, 14, st.cinnabar, true);
  // Branches of blossom in the upper corners.
  motifs.BlossomBranch(c, -10, 120, 200, 60, 9, {0.98, 0.75, 0.82, 1}, 91);
  // The logo: a carved tile beside two lines of gold lettering.
  const double ly = 235;
  // The dark glow behind the logo gives the gold lettering contrast against the sky.
  kit.Glow(c, w / 2, ly, 380, 150, {0, 0, 0, 1}, 0.45);
  const std::string logo = st.texts.Text("logo", "Ivory Garden"), line = st.texts.Text("logo_line", "Tiles");
  // The first pass draws a dark shadow offset 3 px down and right; the second draws gold on top of
  // it. Swapping the order would bury the lettering under its shadow.
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba ink = pass ? st.goldLight : Rgba{0.08, 0.05, 0.02, 0.9};
    const double off = pass ? 0 : 3;
    c.TextCentred(logo, st.Font(st.logoFont, 84), w / 2 + off, ly - 28 + off, ink);
    c.TextCentred(line, st.Font(st.logoFont, 54), w / 2 + off, ly + 62 + off, pass ? st.gold : ink);
  }
  cairo_set_line_width(cr, 2);
  // k = -1 and k = 1 draw gold rules from 90 to 250 px either side of the centre at the second
  // line's height. Each ends in a 4 px dot at 255 px, filled with the gold set for the stroke.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, w / 2 + k * 90, ly + 62);
    cairo_line_to(cr, w / 2 + k * 250, ly + 62);
    c.SetColour(st.gold);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2 + k * 255, ly + 62, 4, 0, 2 * kPi);
    cairo_fill(cr);
  }
  kit.Vignette(c, 0.4);
  kit.Grain(c, 0.015, 9);
}

}  // namespace datagen
