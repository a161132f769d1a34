// strings.xml: the spreadsheet the localization manager walks, holding
// every key the game asks for, in column 2, with the format conversions the
// game fills in.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>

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
      "languages = en ru\n[a]\nen = x\n",               // a missing translation
      "languages = en\n[a]\nen = 100% sure\n",          // a lone percent sign
      "languages = en\n[a]\nen = x\n[a]\nen = y\n",     // a key twice
      "languages = en\n[a]\nde = x\n",                  // an unknown language
  };
  for (const char* text : bad) {
    datagen::StringTable table;
    EXPECT_FALSE(table.Parse(text, "test", diag)) << text;
  }
  datagen::StringTable good;
  ASSERT_TRUE(good.Parse("languages = en ru\n[a b]\nen = One\\nTwo 50%%\nru = Раз\n", "test", diag));
  const std::string sheet = good.ToSpreadsheet();
  EXPECT_NE(sheet.find("<Cell><Data ss:Type=\"String\">a b</Data></Cell><Cell><Data ss:Type=\"String\">One&#10;Two 50%%"),
            std::string::npos);
}

// Every line of a trophy's card must fit its column on the trophy shelf at the
// game's 1024 x 768: a title in the bold font, a description line in the
// regular one, measured the way the game draws them (glyph box less the
// spacing the game sets for that font). A line too long ran under the next
// cup or past the window's edge.
TEST(DatagenStrings, TrophyCardsFitTheirShelfColumn) {
  int columns = 0;
  const auto table = ReadTable(columns);
  const auto advances = [](const char* fnt) {
    std::map<int, int> widths;
    const std::string* desc = DataSet::Get().Find(fnt);
    pugi::xml_document doc;
    EXPECT_TRUE(desc && doc.load_buffer(desc->data(), desc->size())) << fnt;
    for (pugi::xml_node c : doc.child("font").child("chars").children("char"))
      widths[c.attribute("id").as_int()] = c.attribute("width").as_int();
    return widths;
  };
  const auto regular = advances("data/fonts/regular.fnt");
  const auto bold = advances("data/fonts/bold.fnt");
  const auto widest = [](const std::map<int, int>& font, int spacing, const std::string& text) {
    int most = 0, pen = 0;
    for (unsigned char c : text) {
      if (c == '\n') {
        pen = 0;
        continue;
      }
      const auto it = font.find(c);
      EXPECT_NE(it, font.end()) << "no glyph " << int(c) << " in '" << text << "'";
      if (it != font.end()) pen += it->second + spacing;
      most = std::max(most, pen);
    }
    return most;
  };
  // The right column's text starts at 831 (the cup at 741, text 90 to its
  // right) and the window ends at 1024; the left column's text has as much
  // room before the right column's cup.
  constexpr int kRoom = 1024 - 831 - 8;
  for (int n = 1; n <= 26; ++n) {
    const std::string title = table.at("trophy_title_" + std::to_string(n));
    const std::string text = table.at("tr" + std::to_string(n));
    EXPECT_LE(widest(bold, -3, title), kRoom) << title;
    EXPECT_LE(widest(regular, -8, text), kRoom) << text;
  }
}
