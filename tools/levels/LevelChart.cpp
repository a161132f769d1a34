/*
 * Draws the difficulty chart as a 1500 x 620 PNG with cairo. Levels run left to right in the given
 * order, one equal slot each. Each run of adjacent levels with the same pack number becomes one
 * stretch, with its pack's band and dashed mean when the curve lists that pack, a separator line
 * and a label. Four series then plot every level's win share on a 0 to 1 axis, followed by the
 * title and legend.
 */
#include "LevelChart.h"

#include <cairo.h>

#include <string>

#include "LevelCurve.h"

namespace {

// The margins leave a plot area of 1420 x 500.
constexpr double kWidth = 1500, kHeight = 620;
constexpr double kLeft = 60, kRight = 20, kTop = 50, kBottom = 70;

// One plotted line: which player, with or without the shuffle bonus, its colour and its legend
// text.
struct SERIES {
  LEVEL_PLAYER_KIND kind;
  bool shuffles;
  double r, g, b;
  const char* name;
};

const SERIES kSeries[] = {
    {player_random, false, 0.15, 0.35, 0.80, "random player"},
    {player_greedy, false, 0.80, 0.20, 0.15, "greedy player"},
    {player_random, true, 0.45, 0.70, 0.95, "random, shuffle bonus"},
    {player_greedy, true, 0.95, 0.60, 0.20, "greedy, shuffle bonus"},
};

}  // namespace

bool fWriteDifficultyChart(const std::vector<LEVEL_MEASURE>& measures, const LEVEL_CURVE* curve,
                           const std::string& file, FILE* out) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kWidth), static_cast<int>(kHeight));
  cairo_t* cr = cairo_create(surface);
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  // n is at least 1, so an empty list still gives a finite scale.
  const double n = static_cast<double>(measures.empty() ? 1 : measures.size());
  // Each level sits at the centre of its slot: with 100 levels a slot is 14.2 wide, so level 0
  // lands at x = 67.1.
  auto x = [&](size_t i) { return kLeft + (static_cast<double>(i) + 0.5) * plotW / n; };
  // A share of 1 maps to the top of the plot and 0 to the bottom; 0.5 gives y = 300.
  auto y = [&](double share) { return kTop + (1.0 - share) * plotH; };

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  // Target bands and means, one stretch per pack.
  for (size_t i = 0; i < measures.size();) {
    // A stretch ends at the first level with another pack number, so a pack whose levels are not
    // adjacent gets several stretches.
    size_t j = i;
    while (j < measures.size() && measures[j].pack == measures[i].pack) ++j;
    const double x0 = kLeft + static_cast<double>(i) * plotW / n, x1 = kLeft + static_cast<double>(j) * plotW / n;
    if (curve) {
      const auto pack = curve->packs.find(measures[i].pack);
      if (pack != curve->packs.end()) {
        cairo_set_source_rgb(cr, 0.90, 0.95, 0.88);
        // The band spans from the high share, which is higher on the page, down to the low share.
        cairo_rectangle(cr, x0, y(pack->second.high), x1 - x0, y(pack->second.low) - y(pack->second.high));
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.35, 0.60, 0.30);
        cairo_set_line_width(cr, 1.5);
        const double dash[] = {6, 4};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, x0, y(pack->second.mean));
        cairo_line_to(cr, x1, y(pack->second.mean));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
      }
    }
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_set_line_width(cr, 1);
    // The separator is drawn at the right end of every stretch.
    cairo_move_to(cr, x1, kTop);
    cairo_line_to(cr, x1, kTop + plotH);
    cairo_stroke(cr);
    cairo_set_font_size(cr, 14);
    const std::string label = "pack " + std::to_string(measures[i].pack);
    cairo_move_to(cr, (x0 + x1) / 2 - 22, kTop + plotH + 22);
    cairo_show_text(cr, label.c_str());
    i = j;
  }

  // Axes and grid.
  cairo_set_font_size(cr, 12);
  for (int k = 0; k <= 10; ++k) {
    const double share = k / 10.0;
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, kLeft, y(share));
    cairo_line_to(cr, kLeft + plotW, y(share));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", share);
    cairo_move_to(cr, kLeft - 32, y(share) + 4);
    cairo_show_text(cr, text);
  }
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_set_line_width(cr, 1.2);
  cairo_rectangle(cr, kLeft, kTop, plotW, plotH);
  cairo_stroke(cr);

  // The four series.
  for (const SERIES& s : kSeries) {
    cairo_set_source_rgb(cr, s.r, s.g, s.b);
    cairo_set_line_width(cr, s.shuffles ? 1.2 : 2.0);
    for (size_t i = 0; i < measures.size(); ++i) {
      const double v = measures[i].Share(s.kind, s.shuffles);
      // The pen is lifted at each pack boundary, so no line joins one pack to the next.
      const bool joined = i > 0 && measures[i - 1].pack == measures[i].pack;
      if (joined) {
        cairo_line_to(cr, x(i), y(v));
      } else {
        cairo_move_to(cr, x(i), y(v));
      }
    }
    cairo_stroke(cr);
    for (size_t i = 0; i < measures.size(); ++i) {
      // Dots are drawn at every level, including the first level of each pack, where the line
      // starts without a segment.
      cairo_arc(cr, x(i), y(measures[i].Share(s.kind, s.shuffles)), s.shuffles ? 1.8 : 2.6, 0, 6.2832);
      cairo_fill(cr);
    }
  }

  // Title and legend.
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_font_size(cr, 16);
  // The deal count comes from the first measure only.
  const std::string title = "Win share per level (" + std::to_string(measures.empty() ? 0 : measures.front().deals) +
                            " deals)" + (curve ? ", target band and mean of the random player" : "");
  cairo_move_to(cr, kLeft, 30);
  cairo_show_text(cr, title.c_str());
  cairo_set_font_size(cr, 13);
  double lx = kLeft;
  for (const SERIES& s : kSeries) {
    cairo_set_source_rgb(cr, s.r, s.g, s.b);
    cairo_rectangle(cr, lx, kHeight - 30, 24, 4);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, lx + 30, kHeight - 24);
    cairo_show_text(cr, s.name);
    // Legend entries sit at fixed 230 px steps, which is enough room for the four names.
    lx += 230;
  }

  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  // The context is destroyed before this check, so a failed write leaves nothing to clean up
  // except the message.
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(out, "%s: cannot write the chart (%s)\n", file.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}
