/*
 * Composes review sheets of the game's screens, each a 1024 × 768 PNG built from pictures in the
 * art book at hand-set coordinates. Build decodes the tile sheet and tile-set icons from the
 * data/tiles pack, then, for each pair of sheet name and drawing function in its table, fills a
 * fresh canvas black, calls the function and hands the PNG to the generator. The drawing functions
 * share Put to place a picture or one cell of it by a hot point, Say for text in three faces, Text
 * for strings with fallbacks, and the common parts Background, LeftPanel and Board. Board needs
 * the sheet that Build sets.
 */
#include "datagen/ScreenReview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace datagen {

namespace {
constexpr double kPi = 3.14159265358979;
// Byte values divided by 255 give cairo's 0-1 channels.
const Rgba kGolden{0xF2 / 255.0, 0xC9 / 255.0, 0x6B / 255.0, 1};  // consts.xml golden_color
const Rgba kMoney{1, 0xE0 / 255.0, 0x66 / 255.0, 1};             // consts.xml money_color
const Rgba kWhite{1, 1, 1, 1};
const Rgba kBlack{0, 0, 0, 1};
// The board frame's corner as the game computes it for 48 x 64 tiles on
// 1024 x 768 (see the board's origin).
constexpr double kBoardX = 78, kBoardY = 83;
}  // namespace

// An empty or unknown string falls back. Each two-character backslash-n becomes a real newline, so
// "a\nb" as written in the strings file splits into two lines.
std::string ScreenReview::Text(const std::string& key, const std::string& fallback) const {
  std::string v = book.Gen().Strings().Value(key);
  if (v.empty()) v = fallback;
  // The search resumes at the replaced spot, which now holds a one-character newline, so the next
  // find starts on fresh text.
  for (std::size_t at = v.find("\\n"); at != std::string::npos; at = v.find("\\n", at)) v.replace(at, 2, "\n");
  return v;
}

// Positions a named picture on the canvas, or one cell of it, with the hot point at (x, y) and a
// size of w × h, which defaults to the cell size.
void ScreenReview::Put(const Canvas& c, const std::string& name, double x, double y, Hot hot, int cell, double w,
                       double h, double alpha, bool mirror, int columns, int rows) const {
  const ArtImage* image = book.Find(name);
  // A missing picture draws a 16 × 16 red square centred on (x, y).
  if (!image) {
    // The game's missing-image texture, so a gap shows on the sheet.
    cairo_rectangle(c.Cr(), x - 8, y - 8, 16, 16);
    cairo_set_source_rgb(c.Cr(), 1, 0.14, 0);
    cairo_fill(c.Cr());
    return;
  }
  const Canvas& src = *image->canvas;
  double cw = src.Width(), ch = src.Height(), sx = 0, sy = 0;
  // A grid is read row-major, so cell 22 of a 5 × 7 grid is column 2, row 4; rows must then be
  // above 0.
  if (columns > 0) {
    cw = src.Width() / static_cast<double>(columns);
    ch = src.Height() / static_cast<double>(rows);
    sx = (cell % columns) * cw;
    sy = (cell / columns) * ch;
  } else if (image->cells > 1) {
    cw = src.Width() / static_cast<double>(image->cells);
    sx = cell * cw;
  }
  if (w <= 0) w = cw;
  if (h <= 0) h = ch;
  // Centre is the default. The single-axis cases keep the other axis centred, so kLeftCentre still
  // centres vertically.
  double left = x - w / 2, top = y - h / 2;
  switch (hot) {
    case kTopLeft: left = x; top = y; break;
    case kTopRight: left = x - w; top = y; break;
    case kLeftCentre: left = x; break;
    case kRightCentre: left = x - w; break;
    case kBottomLeft: left = x; top = y - h; break;
    case kBottomRight: left = x - w; top = y - h; break;
    case kBottomCentre: top = y - h; break;
    case kTopCentre: top = y; break;
    default: break;
  }
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, left, top);
  // The flip translates by w in target units, so it has to happen before the scale below.
  // Otherwise the mirrored picture would land outside its box.
  if (mirror) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_scale(cr, w / cw, h / ch);
  cairo_rectangle(cr, 0, 0, cw, ch);
  // The clip to one cell keeps neighbouring cells of a strip from bleeding into the scaled
  // picture.
  cairo_clip(cr);
  cairo_set_source_surface(cr, src.Surface(), -sx, -sy);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void ScreenReview::Say(const Canvas& c, const std::string& text, const std::string& font, double x, double y,
                       const Rgba& colour, int align) const {
  // "big" is bold serif at 40, "bold" is bold sans at 22, and any other name gives plain sans at
  // 18.
  const std::string face = font == "big"    ? st.Font(st.serif + " Bold", 40)
                           : font == "bold" ? st.Font(st.sans + " Bold", 22)
                                            : st.Font(st.sans, 18);
  double w = 0, h = 0;
  // The ink height is measured so y can act as the vertical centre of the text, raised 4 px more.
  c.TextInk(text, face, w, h);
  // Align 1 centres the text in an 800-wide box around x. Any other value starts the text at x.
  if (align == 1) {
    c.Text(text, face, x - 400, y - h / 2 - 4, 800, 1, colour);
  } else {
    c.Text(text, face, x, y - h / 2 - 4, 0, 0, colour);
  }
}

void ScreenReview::Label(const Canvas& c, const std::string& title) const {
  // The sheet's name in a corner tag, outside the game's own picture.
  c.Text(title, "DejaVu Sans Bold 11px", 4, 754, 0, 0, {1, 1, 1, 0.55});
}

// The full-screen picture is centred, not drawn from the corner.
void ScreenReview::Background(const Canvas& c, const std::string& name) const {
  Put(c, name, 512, 383);
}

// Draws the menu column; selected 0-3 gets the glow and cell 3 of its button, and any other value
// highlights none.
void ScreenReview::LeftPanel(const Canvas& c, int selected) const {
  Put(c, "MainMenu_back.png", -2, 384, kLeftCentre);
  Put(c, "MainMenu_ButtonBack.png", 0, 475, kLeftCentre);
  const char* buttons[4] = {"MainMenu_CareerButton.png", "MainMenu_TrophiesButton.png", "MainMenu_OptionsButton.png",
                            "MainMenu_HelpButton.png"};
  const char* labels[4] = {"career", "trophies", "options", "help"};
  const char* fallback[4] = {"Career", "Trophies", "Options", "Help"};
  for (int i = 0; i < 4; ++i) {
    // The buttons sit 68 px apart from y 373, and their labels below use the same rows.
    const double y = 373 + 68 * i;
    if (i == selected) Put(c, "Glow.png", 110, y);
    Put(c, buttons[i], 110, y, kCentre, i == selected ? 3 : 0);
  }
  // The upper layer goes over the buttons but under the labels, which are drawn after it.
  Put(c, "MainMenu_UpLayer.png", -2, 475, kLeftCentre);
  for (int i = 0; i < 4; ++i) Say(c, Text(labels[i], fallback[i]), "bold", 130, 373 + 68 * i, kGolden);
  Put(c, "Back_button.png", 145, 45);
  Put(c, "Experience_back.png", 110, 140);
  Say(c, "Gardener", "regular", 113, 130, kBlack);
  // The bar is filled to 0.6 of 180 px, 108 px, matching the 21/35 written over it.
  Put(c, "Experience_color.png", 20, 162, kLeftCentre, 0, 180 * 0.6, 14);
  cairo_save(c.Cr());
  Say(c, "21/35", "regular", 110, 162, kGolden);
  cairo_restore(c.Cr());
  Put(c, "Money_back.png", 110, 235);
  Say(c, "12 480", "regular", 110, 238, kMoney);
}

// Draws the dealt tiles of the named level preview at the board corner. Only the first match is
// drawn, and a missing sheet or name draws nothing.
void ScreenReview::Board(const Canvas& c, const std::string& level, int keepEvery) const {
  if (!sheet) return;
  for (const LevelPreview& p : book.Gen().Previews()) {
    if (p.name != level) continue;
    std::vector<BoardTile> tiles;
    int i = 0;
    for (BoardTile t : p.tiles) {
      ++i;
      // With keepEvery above 1, bottom-layer tiles are thinned to every keepEvery-th one, so 5
      // keeps the 5th, 10th and 15th. Higher layers all stay.
      if (keepEvery > 1 && i % keepEvery != 0 && t.level == 0) continue;
      // Every tile is drawn lit here, whatever the preview marked dark.
      t.dark = false;
      tiles.push_back(t);
    }
    TileGeometry g;
    BoardPicture(*sheet, g, 4, -4).Draw(c, kBoardX, kBoardY, tiles);
    return;
  }
}

void ScreenReview::Title(const Canvas& c) const {
  Background(c, "title_screen.jpg");
  // The plate centre is 684 and the buttons sit 8 px higher, at 676.
  const double plateY = 768 + 1 - 85, playY = plateY - 8;
  Put(c, "TitleScreenButtun_back.png", 512, plateY);
  Put(c, "PlyersButton.png", 372, playY);
  // Cell 1 is the hovered state the label describes.
  Put(c, "QuitButtin.png", 652, playY, kCentre, 1);
  Put(c, "PlayButton.png", 512, playY);
  Say(c, Text("players", "Players"), "bold", 372, playY, kGolden);
  Say(c, Text("quit", "Quit"), "bold", 652, playY, kGolden);
  Say(c, Text("welcome", "Welcome,") + " Anna!", "big", 512, playY - 120, kGolden);
  Label(c, "title: title_screen.jpg, button plate, Play/Players/Quit (Quit hovered)");
}

void ScreenReview::Players(const Canvas& c) const {
  Background(c, "title_screen.jpg");
  Put(c, "Dark_back.png", 512, 384, kCentre, 0, 1024, 768);
  Put(c, "ChangePlayerScreenTitle_back.png", 512, 384);
  // Rows are 41 px apart from 245. The selection bar at 245 + 41 marks the second name, and the
  // plus button sits one row below the last.
  const double y0 = 384 - 139;
  const char* names[] = {"Anna", "Mikhail", "Grandpa Lee", "Zoë"};
  Put(c, "ChangePlayerScreenTitle_select.png", 512, y0 + 41, kCentre, 0, 486, 50);
  for (int i = 0; i < 4; ++i) {
    const double y = y0 + i * 41;
    Say(c, names[i], "regular", 512 - 210, y, kGolden, 0);
    Put(c, "DeleteButton_smoll.png", 512 + 210, y, kCentre, i == 2 ? 1 : 0);
  }
  Put(c, "PlusButton_smoll.png", 512 - 190, y0 + 4 * 41);
  Put(c, "Ok_middle.png", 512, 384 + 258);
  Say(c, Text("changeplscr", "Players"), "bold", 512, 384 - 225, kGolden);
  Label(c, "player list: panel, selection bar, delete and plus buttons, OK");
}

void ScreenReview::NameBox(const Canvas& c) const {
  Background(c, "title_screen.jpg");
  Put(c, "Dark_back.png", 512, 384, kCentre, 0, 1024, 768);
  Put(c, "Message_back.png", 512, 384);
  Say(c, Text("typenewplname", "Type your name"), "regular", 512, 384 - 90, kGolden);
  // Passing a 1 × 1 grid makes the whole picture one cell, so it is stretched to 380 × 44 instead
  // of split into strip cells.
  Put(c, "PackName_button.png", 512, 384 - 20, kCentre, 0, 380, 44, 1, false, 1, 1);
  Say(c, "Anna", "regular", 512 - 180, 384 - 20, kBlack, 0);
  Say(c, Text("plexists", "This name is taken"), "regular", 512, 384 + 30, kGolden);
  Put(c, "Ok_middle.png", 512 - 60, 384 + 150);
  // Cell 4 is the not-active state, since the name box has no typed name yet.
  Put(c, "Delete_middle.png", 512 + 60, 384 + 150, kCentre, 4);
  Label(c, "message box with the name field (No inactive: a name must be entered)");
}

void ScreenReview::Packs(const Canvas& c) const {
  Background(c, "screen_back.jpg");
  LeftPanel(c, 0);
  const double xs[2] = {450, 800}, ys[3] = {192, 402, 612};
  const char* names[6] = {"Flourishing Lotus", "Golden Shadoof", "Bamboo Coppice", "Red Phoenix", "Branch of Sakura",
                          "Azure Dragon"};
  for (int p = 0; p < 6; ++p) {
    // Two columns by three rows: pack index 3 gives x 800, y 402.
    const double x = xs[p % 2], y = ys[p / 2];
    const bool locked = p >= 3;
    if (p == 2) Put(c, "Pack_button_glow.png", x, y);
    Put(c, std::to_string(p + 1) + "_back.png", x, y);
    // Locked packs use cell 4, the not-active state, and pack index 1 uses cell 1, the hovered
    // one.
    Put(c, "Pack_button.png", x, y, kCentre, locked ? 4 : p == 1 ? 1 : 0);
    const int stars = p == 0 ? 3 : p == 1 ? 2 : p == 2 ? 1 : 0;
    for (int k = 0; k < 3; ++k)
      Put(c, "star_active_passive.png", x + 150 - 18, y - 85 + 45 + 45 * k, kRightCentre, k < stars ? 0 : 1);
    if (locked) {
      Put(c, "Lock.png", x - 40, y);
      Put(c, "Exp_back.png", x - 150 - 5, y + 85, kCentre, p == 3 ? 1 : 0);
      Say(c, Text("rank" + std::to_string(p + 1), "Rank " + std::to_string(p + 1)), "regular", x - 150 + 90,
          y + 85 - 23, kMoney, 0);
    } else {
      Put(c, "PackName_button.png", x, y + 85, kCentre, 0);
      Say(c, Text(names[p], names[p]), "regular", x, y + 85 - 23 + 23, kBlack);
    }
  }
  Label(c, "packs: three open (second hovered, third glowing), three locked with rank plates");
}

void ScreenReview::LevelPage(const Canvas& c) const {
  Background(c, "Lotus_room.jpg");
  Put(c, "Dark_back.png", 512, 384, kCentre, 0, 1024, 768);
  LeftPanel(c, 0);
  const double xs[3] = {390, 610, 830}, ys[3] = {130, 280, 430};
  for (int level = 1; level <= 10; ++level) {
    // Levels 1-9 fill a 3 × 3 grid, so level 5 lands at 610, 280. Level 10 sits alone, centred
    // below.
    const double x = level == 10 ? 610 : xs[(level - 1) % 3], y = level == 10 ? 580 : ys[(level - 1) / 3];
    const bool locked = level > 7;
    if (level == 7) Put(c, "Levels_button_glow.png", x, y);
    // The thumbnail is drawn under the button frame; if it is absent, Put shows the red square.
    Put(c, "Levels/1/" + std::to_string(level) + ".png", x, y);
    Put(c, "Levels_button.png", x, y, kCentre, locked ? 4 : level == 5 ? 1 : 0);
    const int stars = level <= 3 ? 3 : level <= 5 ? 2 : level == 6 ? 1 : 0;
    for (int k = 0; k < 3; ++k)
      Put(c, "star_active_passive.png", x + 90, y - 42 + 42 * k, kRightCentre, k < stars ? 0 : 1);
  }
  Put(c, "RightPoint_smoll.png", 610, 768 - 37);
  Say(c, "1/2", "regular", 560, 768 - 37, kGolden);
  Label(c, "level page (pack 1): thumbnails under the level buttons, levels 8-10 locked, 7 glowing");
}

void ScreenReview::StartPanel(const Canvas& c) const {
  Background(c, "Bamboo_room3.jpg");
  // The board goes down before the darkening layer so it shows dimmed behind the panel.
  Board(c, "pk3lv4", 1);
  Put(c, "Dark_back.png", 512, 384, kCentre, 0, 1024, 768);
  Put(c, "FinishPanel_back.png", 512, 384);
  // The panel top is 384 - 126.67. Task rows follow 45 px apart below the gold-tile line at top +
  // 89.
  const double top = 384 - 380 / 3.0;
  Say(c, Text("level_start", "Level tasks"), "bold", 509, top, kGolden);
  Say(c, "Remove all 4 gold tiles", "regular", 512, top + 89, kGolden);
  const char* icons[3] = {"Time_icon.png", "Step_icon.png", "Money_icon.png"};
  const char* lines[3] = {"Finish within 4:30", "Use at most 70 moves", "Score at least 2 400 points"};
  for (int i = 0; i < 3; ++i) {
    const double y = top + 89 + 45 * (i + 1);
    Put(c, icons[i], 512 - 165, y);
    Say(c, lines[i], "regular", 512, y, kGolden);
    Put(c, "star_active_passive.png", 512 + 195, y, kCentre, 1);
  }
  Put(c, "Ok_middle.png", 512, 384 + 190 - 10 - 30);
  Label(c, "start panel over the bamboo room with the dealt board");
}

void ScreenReview::Play(const Canvas& c) const {
  Background(c, "Lotus_room.jpg");
  Board(c, "pk1lv6", 1);
  // Hint frames on two tiles and the selection frame on a third, where the
  // game puts them (a tile's base at origin + pos x half sizes).
  for (const LevelPreview& p : book.Gen().Previews()) {
    // At least 30 tiles are needed because tile index 28 is read.
    if (p.name != "pk1lv6" || p.tiles.size() < 30) continue;
    const BoardTile* picks[3] = {&p.tiles[3], &p.tiles[20], &p.tiles[28]};
    for (int i = 0; i < 3; ++i) {
      const BoardTile& t = *picks[i];
      // A tile's base is the corner plus position times half tile sizes, 24 and 32. Position 10, 4
      // gives 318, 211.
      const double x = kBoardX + t.posx * 24, y = kBoardY + t.posy * 32;
      if (i < 2)
        Put(c, "board.png", x + t.level * 5, y - t.level * 5 - 5, kCentre, 0, 78, 84);
      else
        Put(c, "Board.png", x + (t.level + 1) * 5, y - (t.level + 1) * 5, kCentre, 0, 58, 64);
    }
  }
  Put(c, "Left_back.png", 0, 0, kTopLeft);
  Put(c, "Right_back.png", 1024, 0, kTopRight);
  Put(c, "GUI_menu_button.png", 37, 33);
  Put(c, "Special_back.png", 140, 29);
  Put(c, "Step_back.png", 288, 29);
  Put(c, "Time_back.png", 734, 29);
  Put(c, "Money.png", 880, 29);
  Say(c, "3", "regular", 150, 31, kMoney);
  Say(c, "24", "regular", 298, 31, kMoney);
  Say(c, "02:17", "regular", 744, 31, kMoney);
  Say(c, "1 860", "regular", 890, 31, kMoney);
  // Cell 20 of the 5 × 7 grid is column 0, row 4.
  Put(c, "mult_back.png", 987, 45, kCentre, 20, 66, 66, 1, false, 5, 7);
  Put(c, "Multiplier_numbers.png", 989, 43, kCentre, 2, 800 / 19.0, 40);
  // The slot strips are anchored 150 px below the canvas, so only their upper part shows. The
  // right one is the left picture mirrored.
  Put(c, "Slots_back.png", 0, 768 + 150, kBottomLeft);
  Put(c, "Slots_back.png", 1024, 768 + 150, kBottomRight, 0, 0, 0, 1, true);
  Put(c, "Skill_Slot1.png", 60, 768 - 70);
  Put(c, "Skill_01_small.png", 60, 768 - 70, kCentre, 0);
  Put(c, "Skill3_s.png", 60, 768 - 70);
  Put(c, "Bonus_Slot1.png", 1024 - 60, 768 - 70);
  // Cell 22 of the 5 × 7 grid is column 2, row 4.
  Put(c, "Bonus_progres.png", 1024 - 60, 768 - 70, kCentre, 22, 70, 70, 1, false, 5, 7);
  Put(c, "Bonus_01_small.png", 1024 - 60, 768 - 70, kCentre, 4);
  Put(c, "Bonus1_2s.png", 1024 - 60, 768 - 70, kCentre, 0, 0, 0, 0.6);
  Label(c, "level play: lotus room, dealt pk1lv6, HUD, hint frames, bonus charging");
}

void ScreenReview::EndPanel(const Canvas& c) const {
  Background(c, "Phoenix_room.jpg");
  // Keeping every fifth bottom tile makes the board look partly cleared.
  Board(c, "pk4lv2", 5);
  Put(c, "Dark_back.png", 512, 384, kCentre, 0, 1024, 768);
  Put(c, "FinishPanel_back.png", 512, 384);
  const double x0 = 512, y0 = 384 - 25;
  Say(c, Text("level_end", "Level complete!"), "bold", x0, y0 - 90, kGolden);
  Put(c, "Special_icon.png", x0 - 100, y0);
  Say(c, "4", "regular", x0, y0, kGolden);
  const char* icons[3] = {"Time_icon.png", "Step_icon.png", "Money_icon.png"};
  const char* lines[3] = {"3:12", "58", "2 940"};
  for (int i = 0; i < 3; ++i) {
    const double y = y0 + 45 * (i + 1);
    Put(c, icons[i], x0 - 100, y);
    Say(c, lines[i], "regular", x0, y, kGolden);
    // The first two rows get active stars, the two tasks met.
    Put(c, "star_active_passive.png", 512 + 120, y, kCentre, i < 2 ? 0 : 1);
  }
  Put(c, "Ok_middle.png", 512, 384 + 155, kCentre, 1);
  Label(c, "end panel over the phoenix room (two tasks met)");
}

void ScreenReview::Options(const Canvas& c) const {
  Background(c, "screen_back.jpg");
  LeftPanel(c, 2);
  Put(c, "Dark_back.png", 512, 384, kCentre, 0, 1024, 768);
  const double x = 512, y = 384;
  Put(c, "OptionsPanel_back.png", x, y);
  Say(c, Text("options", "Options"), "bold", x, y - 225, kGolden);
  const double sliders[2] = {y - 145, y - 105};
  const double volume[2] = {0.8, 0.45};
  for (int i = 0; i < 2; ++i) {
    Put(c, "sound_slider.png", x + 35, sliders[i], kCentre, 0);
    // The filled cell is stretched from the track's left end to 240 × volume, so 0.8 gives 192 px
    // and the runner at 619.
    Put(c, "sound_slider.png", x + 35 - 120, sliders[i], kLeftCentre, 1, 240 * volume[i], 24);
    Put(c, "Runner_button.png", x + 35 - 120 + 240 * volume[i], sliders[i]);
    Say(c, Text(i ? "music" : "sound", i ? "Music" : "Sound"), "regular", x - 160, sliders[i], kGolden, 0);
  }
  Put(c, "Options_button.png", x + 126, y - 60, kCentre, 0);
  Put(c, "Options_button.png", x + 126, y - 60, kCentre, 3);
  Put(c, "Options_button.png", x + 126, y - 10, kCentre, 1);
  Say(c, Text("fullscr", "Full screen"), "regular", x - 160, y - 60, kGolden, 0);
  Say(c, Text("customcursor", "Custom cursor"), "regular", x - 160, y - 10, kGolden, 0);
  Say(c, Text("fronts", "Tile sets"), "bold", x, y + 50, kGolden);
  for (int k = -1; k <= 1; ++k) {
    const std::string icon = "tileset" + std::to_string(k + 2) + "_icon.png";
    // Icons are drawn only if present, so a missing one leaves a gap instead of the red square.
    // The side icons, k -1 and 1, are at 0.8 size.
    const ArtImage* image = book.Find(icon);
    if (image) Put(c, icon, x + 70 * k, y + 105, kCentre, 0, image->canvas->Width() * (k ? 0.8 : 1),
                   image->canvas->Height() * (k ? 0.8 : 1));
  }
  Put(c, "LeftPoint_smoll.png", x - 210, y + 105);
  Put(c, "RightPoint_smoll.png", x + 210, y + 105);
  Put(c, "Credits_button.png", x + 125, y + 195);
  Say(c, Text("credits", "Credits"), "regular", x + 125, y + 195, kGolden);
  Put(c, "Ok_middle.png", x, y + 285);
  Label(c, "options over the pack screen");
}

void ScreenReview::Help(const Canvas& c) const {
  Background(c, "screen_back.jpg");
  LeftPanel(c, 3);
  Put(c, "Dark_back.png", 512, 384, kCentre, 0, 1024, 768);
  // The panel size keeps the content relative to its edges: the left column sits at 512 - 480 +
  // 130 = 162.
  const double x = 512, y = 384, sw = 960, sh = 700;
  Put(c, "Credits_back.png", x, y);
  Say(c, Text("help_header_3", "Ability and bonus"), "bold", x, y - sh / 2 + 60, kGolden);
  Put(c, "Skill_01_small.png", x - sw / 2 + 130, y - 150, kCentre, 1);
  Put(c, "Skill3_s.png", x - sw / 2 + 130, y - 150);
  Put(c, "Bonus_01_small.png", x - sw / 2 + 130, y + 20, kCentre, 1);
  Put(c, "Bonus1_2s.png", x - sw / 2 + 130, y + 20);
  // Cell 32 of the 5 × 7 grid is column 2, row 6.
  Put(c, "mult_back.png", x - sw / 2 + 130, y + 170, kCentre, 32, 66, 66, 1, false, 5, 7);
  Put(c, "Multiplier_numbers.png", x - sw / 2 + 132, y + 168, kCentre, 2, 800 / 19.0, 40);
  Say(c, Text("help_text_11", "The ability darkens blocked tiles."), "regular", x - sw / 2 + 260, y - 150, kGolden, 0);
  Say(c, Text("help_text_12", "The bonus shuffles the tiles."), "regular", x - sw / 2 + 260, y + 20, kGolden, 0);
  Say(c, Text("help_text_4", "Quick matches raise the multiplier."), "regular", x - sw / 2 + 260, y + 170, kGolden, 0);
  Put(c, "LeftPoint_smoll.png", x - 80, y + sh / 2 - 40);
  // Cell 4 shows the arrow not active.
  Put(c, "RightPoint_smoll.png", x + 85, y + sh / 2 - 40, kCentre, 4);
  Put(c, "Ok_middle.png", x - sw / 2 + 80, y + sh / 2 - 80);
  Label(c, "help, page 4, over the pack screen");
}

void ScreenReview::Comics(const Canvas& c) const {
  c.Fill(kBlack);
  // The three panels are anchored to three different corners of the canvas.
  Put(c, "Comic1.png", 1, 1, kTopLeft);
  Put(c, "Comic2.png", 1024, 1, kTopRight);
  Put(c, "Comic3.png", 1025, 767, kBottomRight);
  // The caption across panel 2's scroll: bold at 0.75, black, tilted.
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, 740, 210);
  cairo_rotate(cr, -13.5 * kPi / 180);
  const std::string caption = Text("start_comics_text", "%s's garden");
  std::string text = caption;
  // Only the first %s is replaced; a caption without one is drawn as it stands.
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, "Anna");
  c.TextCentred(text, st.Font(st.sans + " Bold", 22 * 0.75), 0, 0, kBlack);
  cairo_restore(cr);
  Put(c, "nextbtn.png", 1024 - 50, 768 - 60);
  Label(c, "opening comics: three panels, caption on the scroll, Next");
}

void ScreenReview::ComicEnd(const Canvas& c) const {
  Background(c, "Comic_finish.jpg");
  const Rgba red{0.85, 0.1, 0.1, 1};
  std::string name = Text("end_comics_player_name", "Well done, %s!");
  // The same first-%s substitution as the opening caption.
  const std::size_t at = name.find("%s");
  if (at != std::string::npos) name.replace(at, 2, "Anna");
  Say(c, name, "big", 638, 356, red);
  Say(c, Text("end_comics_text", "You have completed every pack!"), "bold", 638, 420, red);
  Put(c, "nextbtn.png", 1024 - 50, 768 - 60);
  Label(c, "closing picture with the two red lines");
}

void ScreenReview::Trophies(const Canvas& c) const {
  Background(c, "screen_back.jpg");
  Put(c, "shelf.png", 1024 / 2 + 120, 768 - 110, kCentre, 0, 2200, 48);
  LeftPanel(c, 1);
  Say(c, Text("trophies_name", "Trophies"), "big", 512 + 65, 50, kGolden);
  // A 0 entry shows the concealed card and skips the title and description.
  const int shown[6] = {1, 4, 9, 15, 0, 24};
  for (int i = 0; i < 6; ++i) {
    const double x = i % 2 ? 741 : 415, y = 252 + (i / 2) * 200;
    char name[32];
    // Zero-padded to two digits, so 4 becomes trophy04.png.
    std::snprintf(name, sizeof name, "trophy%02d.png", shown[i]);
    Put(c, shown[i] ? name : "concealed.png", x, y, kBottomCentre);
    if (shown[i]) {
      const std::string number = std::to_string(shown[i]);
      // The fallback is empty, so a missing string draws nothing.
      Say(c, Text("trophy_title_" + number, ""), "bold", x + 90, y - 105, kWhite, 0);
      Say(c, Text("tr" + number, ""), "regular", x + 90, y - 55, kGolden, 0);
    }
  }
  Put(c, "RightPoint_smoll.png", 610, 768 - 37);
  Label(c, "trophy shelf, page 1 (one group concealed)");
}

void ScreenReview::Buttons(const Canvas& c) const {
  // Every strip, cell by cell, on the garden background: the five states
  // side by side.
  Background(c, "screen_back.jpg");
  double y = 10, x = 10, rowH = 0;
  for (const auto& [name, image] : book.Images()) {
    // Only pictures with exactly five cells are shown.
    if (image.cells != 5) continue;
    const double cw = image.canvas->Width() / 5.0, ch = image.canvas->Height();
    // Cells wider than 200 px are halved so long strips still fit a row.
    const double scale = cw > 200 ? 0.5 : 1.0;
    // A strip that would pass the right edge, with 20 px to spare, starts a new row under the
    // tallest strip of the current one.
    if (x + 5 * cw * scale + 20 > 1024) {
      x = 10;
      y += rowH + 8;
      rowH = 0;
    }
    for (int cell = 0; cell < 5; ++cell)
      Put(c, name, x + cell * (cw * scale + 2), y, kTopLeft, cell, cw * scale, ch * scale);
    x += 5 * (cw * scale + 2) + 14;
    rowH = std::max(rowH, ch * scale);
  }
  Label(c, "every 5-cell strip: normal, over, pressed, selected, not active");
}

void ScreenReview::Series(const Canvas& c) const {
  // The 26 pictures by group, one group to a row, and the concealed card.
  Background(c, "screen_back.jpg");
  // Each pair is an inclusive range of trophy ids, one range per row.
  const int groups[][2] = {{1, 3}, {4, 8}, {9, 14}, {15, 17}, {18, 20}, {21, 23}, {24, 26}};
  for (int g = 0; g < 7; ++g) {
    // Groups 0-3 fill the left column and groups 4-6 the right one from the top. Group 4 sits at y
    // 170, x 540.
    const double y = 20 + (g % 4) * 185 + 150, x0 = g < 4 ? 20 : 540;
    for (int id = groups[g][0]; id <= groups[g][1]; ++id) {
      char name[32];
      std::snprintf(name, sizeof name, "trophy%02d.png", id);
      // The wider groups, indices 1 and 2, use 90 px pictures spaced 80 apart. The rest use 150 px
      // pictures spaced 160 apart.
      const double x = x0 + 75 + (id - groups[g][0]) * (g == 1 || g == 2 ? 80 : 160);
      Put(c, name, x, y, kBottomCentre, 0, g == 1 || g == 2 ? 90 : 150, g == 1 || g == 2 ? 90 : 150);
    }
  }
  Put(c, "concealed.png", 540 + 75 + 320, 20 + 3 * 185 + 150, kBottomCentre);
  Label(c, "trophies 1-26 by group (rows 2 and 3 at 60 %) and the concealed card");
}

void ScreenReview::Rooms(const Canvas& c) const {
  // The six rooms at half size, each with its pack picture in the corner.
  const char* rooms[6] = {"Lotus_room.jpg", "Crane_room2.jpg", "Bamboo_room3.jpg", "Phoenix_room.jpg",
                          "CherryTree_room.jpg", "Dragon_room6.jpg"};
  for (int i = 0; i < 6; ++i) {
    // Rooms fill a 3 × 2 grid of 341.33 × 256 boxes, 1024 / 3 by 768 / 3.
    Put(c, rooms[i], (i % 3) * 341.33, (i / 3) * 256, kTopLeft, 0, 341.33, 256);
    // The pack pictures sit in one row at y 560, 168 px apart.
    Put(c, std::to_string(i + 1) + "_back.png", 12 + i * 168, 560, kTopLeft, 0, 160, 90.67);
  }
  Label(c, "the six rooms at a third of their size, and the six pack pictures");
}

void ScreenReview::Build() {
  Generator& gen = book.Gen();
  const auto& entries = gen.Pack("data/tiles").Entries();
  auto it = entries.find("data/tiles/tileset2.png");
  // tileset2.png becomes the board sheet; without it every Board call draws nothing.
  if (it != entries.end()) sheet = ArtBook::Decode(it->second);
  for (const char* icon : {"tileset1_icon.png", "tileset2_icon.png", "tileset3_icon.png"}) {
    auto e = entries.find(std::string("data/tiles/") + icon);
    // Icons already in the book are left as they are. The others are decoded only so the options
    // sheet can show them.
    if (e != entries.end() && !book.Find(icon)) {
      // Review only: the previews live in the tile step's pack already.
      std::shared_ptr<Canvas> canvas = ArtBook::Decode(e->second);
      if (canvas) book.KeepForReview(e->first, canvas);
    }
  }
  const std::pair<const char*, void (ScreenReview::*)(const Canvas&) const> screens[] = {
      {"screen_title.png", &ScreenReview::Title},         {"screen_players.png", &ScreenReview::Players},
      {"screen_namebox.png", &ScreenReview::NameBox},     {"screen_packs.png", &ScreenReview::Packs},
      {"screen_levels.png", &ScreenReview::LevelPage},    {"screen_start.png", &ScreenReview::StartPanel},
      {"screen_play.png", &ScreenReview::Play},           {"screen_end.png", &ScreenReview::EndPanel},
      {"screen_options.png", &ScreenReview::Options},     {"screen_help.png", &ScreenReview::Help},
      {"screen_comics.png", &ScreenReview::Comics},       {"screen_comic_end.png", &ScreenReview::ComicEnd},
      {"screen_trophies.png", &ScreenReview::Trophies},   {"screen_buttons.png", &ScreenReview::Buttons},
      {"trophy_series.png", &ScreenReview::Series},       {"rooms.png", &ScreenReview::Rooms}};
  for (const auto& [file, draw] : screens) {
    Canvas c(1024, 768);
    // Each sheet starts black, so any area no picture covers stays black.
    c.Fill(kBlack);
    (this->*draw)(c);
    // Each sheet is handed to the generator under its file name from the table.
    gen.WriteReview(file, c.Png());
  }
}

}  // namespace datagen
