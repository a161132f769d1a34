// strings.xml: the spreadsheet the localization manager walks, holding
// every key the game asks for, in column 2, with the format conversions the
// game fills in; and every language's texts drawn in the game's fonts: no
// character without a glyph, no line wider than its place at 1024 x 768.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "DataSet.h"
#include "datagen/StringTable.h"

using datagen_test::DataSet;

namespace {

// Key -> column 2, read the way the game reads the workbook: the first
// worksheet's table, cells by position.
std::map<std::string, std::string> ReadTable(int& columns) {
  std::map<std::string, std::string> table;
  const std::string* bytes = DataSet::Get().Find("XML/config/strings.xml");
  EXPECT_NE(bytes, nullptr);
  if (!bytes) return table;
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_buffer(bytes->data(), bytes->size()));
  columns = -1;
  for (pugi::xml_node row = doc.child("Workbook").child("Worksheet").child("Table").child("Row"); row;
       row = row.next_sibling()) {
    std::vector<std::string> cells;
    for (pugi::xml_node cell : row.children()) cells.push_back(cell.first_child().text().get());
    if (columns < 0) columns = static_cast<int>(cells.size());
    EXPECT_EQ(static_cast<int>(cells.size()), columns) << "every row has a cell in every column";
    if (cells.size() >= 2 && !table.count(cells[0])) table[cells[0]] = cells[1];
  }
  return table;
}

std::vector<std::string> CatalogueKeys() {
  std::vector<std::string> keys = {
      "regular_font_fnt", "regular_font_png", "bold_font_fnt", "bold_font_png", "bold_font_stroke_png", "big_font_fnt",
      "big_font_png", "welcome", "players", "quit", "want2quit", "typenewplname", "changeplscr", "deleteplayer",
      "plexists", "career", "trophies", "options", "help", "sound", "music", "fullscr", "customcursor", "fronts",
      "credits", "rank2low", "lastlevelpack", "Flourishing Lotus", "Golden Shadoof", "Bamboo Coppice", "Red Phoenix",
      "Branch of Sakura", "Azure Dragon", "Candidate", "Novice", "Experienced", "Expert", "Master", "Grand Master",
      "page", "store_name", "level_start", "task_special", "task_time", "task_moves", "task_money", "level_end",
      "restartlevel", "level_fail", "no_moves_but_bonus", "pleaseclickanywhere", "help_header_1", "help_header_2",
      "help_header_3", "start_comics_text", "end_comics_player_name", "end_comics_text", "trophies_name",
      "resources_warning", "store", "notmoney", "buypack"};
  for (int i = 1; i <= 10; ++i) keys.push_back("tut" + std::to_string(i));
  for (int i = 1; i <= 12; ++i) keys.push_back("help_text_" + std::to_string(i));
  for (int i = 1; i <= 26; ++i) {
    keys.push_back("tr" + std::to_string(i));
    keys.push_back("trophy_title_" + std::to_string(i));
  }
  return keys;
}

std::string Conversions(const std::string& text) {
  std::string found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%') {
      if (text[i + 1] != '%') found += text.substr(i, 2);
      ++i;
    }
  return found;
}

}  // namespace

TEST(DatagenStrings, EveryCatalogueKeyHasAnEnglishText) {
  int columns = 0;
  const auto table = ReadTable(columns);
  EXPECT_GE(columns, 2);
  const auto keys = CatalogueKeys();
  EXPECT_EQ(keys.size(), 136u);  // 110 fixed keys and 26 trophy titles
  for (const std::string& key : keys) {
    auto it = table.find(key);
    ASSERT_NE(it, table.end()) << key;
    EXPECT_FALSE(it->second.empty()) << key;
  }
  // Credits run from 1 without a gap.
  EXPECT_TRUE(table.count("credits_1") || table.count("credits_1_b") || table.count("credits_1_company"));
}

TEST(DatagenStrings, FormatsAndFixedTexts) {
  int columns = 0;
  const auto table = ReadTable(columns);
  const std::pair<const char*, const char*> formats[] = {
      {"task_special", "%i"}, {"task_time", "%s"}, {"task_moves", "%s"}, {"task_money", "%s"},
      {"start_comics_text", "%s"}, {"end_comics_player_name", "%s"}};
  for (const auto& [key, expected] : formats) EXPECT_EQ(Conversions(table.at(key)), expected) << key;
  for (const auto& [key, value] : table) {
    bool formatted = false;
    for (const auto& f : formats) formatted |= key == f.first;
    if (!formatted) {
      EXPECT_EQ(Conversions(value), "") << key;
    }
  }
  EXPECT_EQ(table.at("quit"), "Exit");
  EXPECT_EQ(table.at("deleteplayer").find('?'), std::string::npos);
  for (unsigned char c : table.at("resources_warning")) EXPECT_LT(c, 128);
}

TEST(DatagenStrings, SourceFormatErrorsAreCaught) {
  datagen::Diagnostics diag;
  diag.SetQuiet(true);
  const char* bad[] = {
      "[a]\nen = x\n",                                  // no languages line
      "languages = en ru\n[a]\nru = x\n",               // no text in the first language
      "languages = en\n[a]\nen = 100% sure\n",          // a lone percent sign
      "languages = en\n[a]\nen = x\n[a]\nen = y\n",     // a key twice
      "languages = en\n[a]\nde = x\n",                  // an unknown language
  };
  for (const char* text : bad) {
    datagen::StringTable table;
    EXPECT_FALSE(table.Parse(text, "test", diag)) << text;
  }
  // A key not yet translated stands in with its first language's text.
  datagen::StringTable partly;
  ASSERT_TRUE(partly.Parse("languages = en ru\n[a]\nen = x\n[b]\nen = y\nru = z\n", "test", diag));
  ASSERT_EQ(partly.Rows().size(), 2u);
  EXPECT_EQ(partly.Rows()[0].values, (std::vector<std::string>{"x", "x"}));
  EXPECT_EQ(partly.Rows()[1].values, (std::vector<std::string>{"y", "z"}));
  datagen::StringTable good;
  ASSERT_TRUE(good.Parse("languages = en ru\n[a b]\nen = One\\nTwo 50%%\nru = Раз\n", "test", diag));
  const std::string sheet = good.ToSpreadsheet();
  EXPECT_NE(sheet.find("<Cell><Data ss:Type=\"String\">a b</Data></Cell><Cell><Data ss:Type=\"String\">One&#10;Two 50%%"),
            std::string::npos);
}

// --- every language in the game's fonts ---------------------------------------------------

namespace {

// Every column of the workbook: the header row's language tags, and for each
// key its texts in the same order.
struct Languages {
  std::vector<std::string> tags;                              // "en", "de", ...
  std::map<std::string, std::vector<std::string>> texts;      // key -> one text per tag

  const std::string& Text(const std::string& key, size_t language) const { return texts.at(key).at(language); }
};

Languages ReadLanguages() {
  Languages all;
  const std::string* bytes = DataSet::Get().Find("XML/config/strings.xml");
  EXPECT_NE(bytes, nullptr);
  if (!bytes) return all;
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_buffer(bytes->data(), bytes->size()));
  bool header = true;
  for (pugi::xml_node row = doc.child("Workbook").child("Worksheet").child("Table").child("Row"); row;
       row = row.next_sibling()) {
    std::vector<std::string> cells;
    for (pugi::xml_node cell : row.children()) cells.push_back(cell.first_child().text().get());
    if (cells.empty()) continue;
    const std::string key = cells[0];
    cells.erase(cells.begin());
    if (header) {
      all.tags = cells;
      header = false;
    } else if (!all.texts.count(key)) {
      all.texts[key] = cells;
    }
  }
  return all;
}

// UTF-8 to code points; a broken sequence gives 0xFFFD, which no font has.
std::vector<int> CodePoints(const std::string& text) {
  std::vector<int> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    int cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

// A font as the game draws it: glyph box widths and the letter spacing the
// game sets for it.
struct DrawnFont {
  std::map<int, int> widths;
  int spacing = 0;
  std::string name;

  // Glyphs the text needs that the font lacks (or has without width).
  std::string Missing(const std::string& text) const {
    std::string missing;
    for (int cp : CodePoints(text)) {
      if (cp == '\n') continue;
      const auto it = widths.find(cp);
      if (it == widths.end() || it->second <= 0) missing += " U+" + std::to_string(cp);
    }
    return missing;
  }
  // Widest line in pixels: the pen moves by box width plus spacing.
  int Widest(const std::string& text) const {
    int most = 0, pen = 0;
    for (int cp : CodePoints(text)) {
      if (cp == '\n') {
        pen = 0;
        continue;
      }
      const auto it = widths.find(cp);
      if (it != widths.end() && it->second > 0) pen += it->second + spacing;
      most = std::max(most, pen);
    }
    return most;
  }
};

DrawnFont LoadFont(const std::string& fnt, int spacing) {
  DrawnFont font;
  font.spacing = spacing;
  font.name = fnt;
  const std::string* desc = DataSet::Get().Find(fnt);
  pugi::xml_document doc;
  EXPECT_TRUE(desc && doc.load_buffer(desc->data(), desc->size())) << fnt;
  for (pugi::xml_node c : doc.child("font").child("chars").children("char"))
    font.widths[c.attribute("id").as_int()] = c.attribute("width").as_int();
  return font;
}

// The game sets the bold font's spacing to -3 only when the quit button
// reads "Exit" or its Russian form (spaces trimmed), to -6 otherwise.
int BoldSpacing(const Languages& all, size_t language) {
  std::string quit = all.Text("quit", language);
  quit.erase(0, quit.find_first_not_of(' '));
  quit.erase(quit.find_last_not_of(' ') + 1);
  return quit == "Exit" || quit == "\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4" ? -3 : -6;
}

// A trophy card's title or description; the shelf test measures those.
bool IsTrophyCard(const std::string& key) {
  if (key.rfind("trophy_title_", 0) == 0) return true;
  return key.size() > 2 && key.compare(0, 2, "tr") == 0 && key.find_first_not_of("0123456789", 2) == std::string::npos;
}

int Lines(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The game's formatter fills these in; the samples are about the widest a
// player meets (a name of ten letters, a five-digit score).
std::string Filled(const std::string& key, const std::string& text) {
  std::string sample = "Maximilian";
  if (key == "task_special") sample = "24";
  if (key == "task_time") sample = "10:00";
  if (key == "task_moves") sample = "150";
  if (key == "task_money") sample = "25000";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size()) {
      const char next = text[i + 1];
      out += next == '%' ? std::string("%") : sample;
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

enum FontKind { kRegular, kBold, kOutlined, kBig };

// Where each text is drawn: its font, the room a line has and how many lines
// fit. Room comes from the screens' layout at 1024 x 768: the plates and
// panels the text sits on, less a margin.
struct Place {
  FontKind font;
  int room;   // pixels a line may take
  int lines;  // lines the place holds
};

constexpr int kBoxRoom = 480;  // message box panel (560 wide), text centred
const std::map<std::string, Place>& Places() {
  static const std::map<std::string, Place> places = {
      {"welcome", {kOutlined, 420, 1}},   // above the Play button, the name on its own line
      {"players", {kBold, 180, 1}},       // on the 207 x 71 title buttons
      {"quit", {kBold, 180, 1}},
      {"want2quit", {kRegular, kBoxRoom, 3}},
      {"typenewplname", {kRegular, kBoxRoom, 1}},
      {"changeplscr", {kBold, 480, 1}},   // header of the 560-wide player panel
      {"deleteplayer", {kRegular, kBoxRoom, 2}},  // the name and "?" follow on a line of their own
      {"plexists", {kRegular, kBoxRoom, 1}},
      {"savefailed", {kRegular, kBoxRoom, 3}},
      // The left panel's 190-wide buttons, labels centred 20 px right of theirs.
      {"career", {kBold, 140, 1}},
      {"trophies", {kBold, 140, 1}},
      {"options", {kBold, 140, 1}},
      {"help", {kBold, 140, 1}},
      // Options: labels start at w/2 - 160; the sliders (centred at w/2 + 35)
      // begin about 60 px further right than that plus the label; the boxes at
      // w/2 + 106.
      {"sound", {kRegular, 120, 1}},
      {"music", {kRegular, 120, 1}},
      {"fullscr", {kRegular, 250, 1}},
      {"customcursor", {kRegular, 250, 1}},
      {"fronts", {kBold, 400, 1}},
      {"credits", {kRegular, 150, 1}},    // on the 160-wide Credits button
      {"rank2low", {kRegular, kBoxRoom, 3}},
      {"lastlevelpack", {kRegular, kBoxRoom, 3}},
      // Pack names on the 190-wide name plate; ranks on the rank plate of a
      // locked pack, centred 95 px in from its left end.
      {"Flourishing Lotus", {kRegular, 180, 1}},
      {"Golden Shadoof", {kRegular, 180, 1}},
      {"Bamboo Coppice", {kRegular, 180, 1}},
      {"Red Phoenix", {kRegular, 180, 1}},
      {"Branch of Sakura", {kRegular, 180, 1}},
      {"Azure Dragon", {kRegular, 180, 1}},
      {"Candidate", {kRegular, 180, 1}},
      {"Novice", {kRegular, 180, 1}},
      {"Experienced", {kRegular, 180, 1}},
      {"Expert", {kRegular, 180, 1}},
      {"Master", {kRegular, 180, 1}},
      {"Grand Master", {kRegular, 180, 1}},
      {"page", {kRegular, 150, 1}},       // " 2/4" follows
      // The start and end panels (480 wide); task lines sit between their
      // icon (165 px left of the text's centre) and star (195 px right).
      {"level_start", {kBold, 440, 1}},
      {"level_end", {kBold, 440, 1}},
      {"task_special", {kRegular, 280, 1}},
      {"task_time", {kRegular, 280, 1}},
      {"task_moves", {kRegular, 280, 1}},
      {"task_money", {kRegular, 280, 1}},
      {"restartlevel", {kRegular, kBoxRoom, 3}},
      {"level_fail", {kRegular, kBoxRoom, 3}},
      {"no_moves_but_bonus", {kRegular, kBoxRoom, 3}},
      {"pleaseclickanywhere", {kRegular, 1000, 1}},
      // The help sheet (960 wide): texts start at most 100 px left of its centre.
      {"help_header_1", {kBold, 600, 1}},
      {"help_header_2", {kBold, 600, 1}},
      {"help_header_3", {kBold, 600, 1}},
      // The opening comic's sign is about 300 px wide; the caption is drawn at
      // three quarters of the bold font's size.
      {"start_comics_text", {kBold, 400, 1}},
      {"end_comics_player_name", {kBold, 560, 1}},
      {"end_comics_text", {kRegular, 560, 2}},
      {"trophies_name", {kBig, 500, 1}},
  };
  return places;
}

// The place of a key, including the numbered families; false for texts that
// are not drawn in the game's fonts.
bool PlaceOf(const std::string& key, Place& place) {
  const auto& places = Places();
  if (const auto it = places.find(key); it != places.end()) {
    place = it->second;
    return true;
  }
  const auto starts = [&](const char* prefix) { return key.rfind(prefix, 0) == 0; };
  if (starts("tut")) {
    place = {kRegular, 820, 2};  // the band across the board, between the corner slots
    return true;
  }
  if (starts("help_text_")) {
    const int n = std::stoi(key.substr(10));
    place = {kRegular, 560, n >= 7 && n <= 10 ? 2 : 3};
    return true;
  }
  if (starts("credits_")) {
    const bool bold = key.find("_b") != std::string::npos, company = key.find("_company") != std::string::npos;
    place = {company ? kOutlined : bold ? kBold : kRegular, 860, 1};  // the 960-wide credits sheet
    return true;
  }
  return false;
}

}  // namespace

TEST(DatagenStrings, EveryLanguageHasEveryTextWithItsConversions) {
  const Languages all = ReadLanguages();
  ASSERT_GE(all.tags.size(), 4u);
  EXPECT_EQ(all.tags[0], "en");
  for (const char* tag : {"de", "fr", "es"}) {
    EXPECT_NE(std::find(all.tags.begin(), all.tags.end(), tag), all.tags.end()) << tag;
  }
  for (const auto& [key, texts] : all.texts) {
    ASSERT_EQ(texts.size(), all.tags.size()) << key;
    for (size_t l = 1; l < texts.size(); ++l) {
      SCOPED_TRACE(key + " in " + all.tags[l]);
      // The formatter fills the conversions in order: the same ones, in the
      // same order, or the game reads the wrong argument.
      EXPECT_EQ(Conversions(texts[l]), Conversions(texts[0]));
      EXPECT_EQ(texts[l].empty(), texts[0].empty());
    }
  }
}

TEST(DatagenStrings, EveryTextHasItsGlyphsAndFitsItsPlace) {
  const Languages all = ReadLanguages();
  ASSERT_FALSE(all.tags.empty());
  int measured = 0;
  for (size_t l = 0; l < all.tags.size(); ++l) {
    SCOPED_TRACE("language " + all.tags[l]);
    // Each language names its own font files.
    const DrawnFont fonts[] = {LoadFont(all.Text("regular_font_fnt", l), -8),
                               LoadFont(all.Text("bold_font_fnt", l), BoldSpacing(all, l)),
                               LoadFont(all.Text("bold_font_fnt", l), -3), LoadFont(all.Text("big_font_fnt", l), -3)};
    for (const auto& [key, texts] : all.texts) {
      if (key.find("_font_") != std::string::npos || key == "resources_warning") continue;  // not drawn by the fonts
      const std::string text = Filled(key, texts[l]);
      Place place{kRegular, 0, 0};
      const bool placed = PlaceOf(key, place);
      // Texts without a known place (looked up, never shown) still must not
      // lack a glyph in the regular font.
      const DrawnFont& font = fonts[placed ? place.font : kRegular];
      EXPECT_EQ(font.Missing(text), "") << key << " = '" << text << "' in " << font.name;
      if (!placed || IsTrophyCard(key)) continue;
      ++measured;
      EXPECT_LE(font.Widest(text), place.room) << key << " = '" << text << "'";
      EXPECT_LE(Lines(text), place.lines) << key << " = '" << text << "'";
    }
  }
  EXPECT_GE(measured, 80 * static_cast<int>(all.tags.size()));
}

// Every line of a trophy's card must fit its column on the trophy shelf at the
// game's 1024 x 768: a title in the bold font, a description line in the
// regular one, measured the way the game draws them (glyph box less the
// spacing the game sets for that font). A line too long ran under the next
// cup or past the window's edge. The rows are 200 px apart: a card's title
// and description together take at most five lines before the next card's
// title begins.
TEST(DatagenStrings, TrophyCardsFitTheirShelfColumn) {
  const Languages all = ReadLanguages();
  // The right column's text starts at 831 (the cup at 741, text 90 to its
  // right) and the window ends at 1024; the left column's text has as much
  // room before the right column's cup.
  constexpr int kRoom = 1024 - 831 - 8;
  for (size_t l = 0; l < all.tags.size(); ++l) {
    SCOPED_TRACE("language " + all.tags[l]);
    const DrawnFont regular = LoadFont(all.Text("regular_font_fnt", l), -8);
    const DrawnFont bold = LoadFont(all.Text("bold_font_fnt", l), BoldSpacing(all, l));
    for (int n = 1; n <= 26; ++n) {
      const std::string title = all.Text("trophy_title_" + std::to_string(n), l);
      const std::string text = all.Text("tr" + std::to_string(n), l);
      EXPECT_EQ(bold.Missing(title), "") << title;
      EXPECT_EQ(regular.Missing(text), "") << text;
      EXPECT_LE(bold.Widest(title), kRoom) << title;
      EXPECT_LE(regular.Widest(text), kRoom) << text;
      EXPECT_LE(Lines(title) + Lines(text), 5) << title << " / " << text;
    }
  }
}
