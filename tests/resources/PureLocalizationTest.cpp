// The localization table read from an XML Spreadsheet 2003 workbook.
#include <pugixml.hpp>

#include "resources/KC_LOCALIZATION_MANAGER.h"
#include "resources/KorLanguage.h"
#include "resources/ResourceFixtures.h"

using namespace RESOURCES_TEST;
using KOR::KC_LOCALIZATION_MANAGER;

namespace {

// A workbook whose first worksheet's table holds the given rows.
std::string fWorkbook(const std::string& rows, const std::string& beforeRows = "") {
  // The second worksheet holds a row keyed "late", so the tests can show that only the first
  // worksheet's table is read.
  return "<?xml version=\"1.0\"?>\n"
         "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
         " <Worksheet ss:Name=\"strings\">\n  <Table>\n" +
         beforeRows + rows +
         "  </Table>\n </Worksheet>\n"
         " <Worksheet ss:Name=\"second\"><Table><Row><Cell><Data>late</Data></Cell>"
         "<Cell><Data>second sheet</Data></Cell></Row></Table></Worksheet>\n"
         "</Workbook>\n";
}

std::string fRow(const std::vector<std::string>& cells) {
  std::string row = "   <Row>";
  for (const std::string& cell : cells) row += cell;
  return row + "</Row>\n";
}

// The text is inserted without escaping, so callers must pass valid XML content.
std::string fCell(const std::string& text) { return "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>"; }

class Localization : public ::testing::Test {
 protected:
  // The result of load_string is ignored, so text that does not parse reaches fInit as whatever
  // partial document pugixml kept. Each call replaces the table built before it.
  int init(const std::string& xml, int keyColumn, int valueColumn) {
    document.load_string(xml.c_str());
    return table.fInit(&document, keyColumn, valueColumn);
  }
  pugi::xml_document document;
  KC_LOCALIZATION_MANAGER table;
};

TEST_F(Localization, RowsBecomeEntriesNumberedFromOne) {
  const std::string rows = fRow({fCell("key"), fCell("English"), fCell("Russian")}) +
                           fRow({fCell("welcome"), fCell("Welcome!"), fCell("\xD0\x9F\xD1\x80\xD0\xB8")}) +
                           fRow({fCell("twice"), fCell("first"), fCell("1")}) +
                           fRow({fCell("twice"), fCell("second"), fCell("2")});
  int count = 0;
  // The Column element before the rows is skipped, and "Locman init" is the only output.
  const Captured log = fCapture([&] { count = init(fWorkbook(rows, "   <Column ss:Width=\"80\"/>\n"), 1, 2); });
  EXPECT_EQ(log.out, "\nLocman init");
  // fInit returns the number of rows read. Rows are numbered from 1, so fGetValue(2) reads the
  // second row.
  EXPECT_EQ(count, 4);
  EXPECT_EQ(table.fGetRowCount(), 4);
  // The header row is an ordinary entry.
  EXPECT_EQ(table.fGetValue("key"), "English");
  EXPECT_EQ(table.fGetValue(2), "Welcome!");
  // The first row of a key wins; numbers reach each row.
  EXPECT_EQ(table.fGetValue("twice"), "first");
  EXPECT_EQ(table.fGetValue(3), "first");
  EXPECT_EQ(table.fGetValue(4), "second");
  // Lookup is exact and case-sensitive. Unknown keys and numbers outside 1..4 give "not found".
  for (const char* absent : {"Welcome", "WELCOME", "late", ""}) EXPECT_EQ(table.fGetValue(absent), "not found");
  for (int absent : {0, 5, -1}) EXPECT_EQ(table.fGetValue(absent), "not found");

  // Building again with value column 3 reads each row's third cell, and the row count is
  // unchanged.
  init(fWorkbook(rows), 1, 3);
  EXPECT_EQ(table.fGetValue("welcome"), "\xD0\x9F\xD1\x80\xD0\xB8");
  EXPECT_EQ(table.fGetRowCount(), 4);
}

TEST_F(Localization, ZeroColumnsMeanKeysInOneValuesInTwo) {
  // Zero for both columns falls back to key column 1 and value column 2.
  init(fWorkbook(fRow({fCell("a"), fCell("b"), fCell("c")})), 0, 0);
  EXPECT_EQ(table.fGetValue("a"), "b");
  // Key and value may be the same column.
  init(fWorkbook(fRow({fCell("a"), fCell("b"), fCell("c")})), 3, 3);
  EXPECT_EQ(table.fGetValue("c"), "c");
}

TEST_F(Localization, CellsCountByPositionOnly) {
  const std::string rows =
      fRow({fCell("short"), fCell("only two")}) +                                       // no third cell
      fRow({fCell("blank"), "<Cell/>", "<Cell/>"}) +                                    // empty cells
      fRow({fCell("indexed"), "<Cell ss:Index=\"3\"><Data>third</Data></Cell>"}) +  // index ignored
      fRow({"<Cell>bare text</Cell>", fCell("bare")});                                  // no Data element
  // With value column 3: a missing cell gives the placeholder, an empty Cell gives "", and
  // ss:Index is ignored, so the indexed cell counts as the second. Bare text in a Cell with no
  // Data child still serves as the key.
  init(fWorkbook(rows), 1, 3);
  EXPECT_EQ(table.fGetValue("short"), "Value not loaded");
  EXPECT_EQ(table.fGetValue("blank"), "");
  EXPECT_EQ(table.fGetValue("indexed"), "Value not loaded");
  init(fWorkbook(rows), 1, 2);
  EXPECT_EQ(table.fGetValue("indexed"), "third");
  EXPECT_EQ(table.fGetValue("bare text"), "bare");
  // A row without a key cell keeps the placeholder as its key.
  init(fWorkbook(fRow({}) + fRow({fCell("k"), fCell("v")})), 1, 2);
  EXPECT_EQ(table.fGetRowCount(), 2);
  EXPECT_EQ(table.fGetValue(1), "Value not loaded");
  EXPECT_EQ(table.fGetValue("Value not loaded"), "Value not loaded");
}

TEST_F(Localization, WithoutTableOrRowsTheTableIsEmpty) {
  const char* const cases[] = {
      "",
      "not xml at all",
      "<Workbook/>",
      "<Workbook><Worksheet/></Workbook>",
      "<Workbook><Worksheet><Table><Column/></Table></Worksheet></Workbook>",
      "<Workbook><Worksheet><Row><Cell><Data>k</Data></Cell></Row></Worksheet></Workbook>",
      "<ss:Workbook><ss:Worksheet><ss:Table><ss:Row/></ss:Table></ss:Worksheet></ss:Workbook>",
  };
  for (const char* xml : cases) {
    SCOPED_TRACE(xml);
    // Each case first builds a one-row table, so a refused workbook is seen to clear it.
    init(fWorkbook(fRow({fCell("k"), fCell("v")})), 1, 2);  // an earlier table goes
    // Empty or non-XML text, a workbook without a Worksheet or Table, rows outside a Table and
    // ss-prefixed element names all give 0 rows.
    EXPECT_EQ(init(xml, 1, 2), 0);
    EXPECT_EQ(table.fGetValue("k"), "not found");
    EXPECT_EQ(table.fGetValue(1), "not found");
  }
  EXPECT_EQ(table.fInit(nullptr, 1, 2), 0);
  // A file cut short keeps what was read before the cut.
  EXPECT_EQ(init("<Workbook><Worksheet><Table><Row><Cell><Data>k</Data>", 1, 2), 1);
  EXPECT_EQ(table.fGetValue("k"), "Value not loaded");
}

TEST_F(Localization, RowShowsItself) {
  init(fWorkbook(fRow({fCell("title"), fCell("Ivory")})), 1, 2);
  ASSERT_EQ(table.fGetRows().size(), 1u);
  const Captured log = fCapture([&] { table.fGetRows()[0]->fShow(); });
  // fShow prints "id", the row number, the key and the value, each separated by a space, on a new
  // line.
  EXPECT_EQ(log.out, "\nid1 title Ivory");
}

}  // namespace

// --- choosing the language ---------------------------------------------------------------

namespace {

using KOR::fLanguageColumn;
using KOR::fLocaleLanguages;
using KOR::fPickLanguageColumn;

// Each locale is lowercased and loses its .codeset and @modifier, then gives the full tag followed
// by its language part. C and POSIX give nothing, empty values count as unset, and tags already
// listed are dropped, so "fr::fr_CA:" with LANG fr_FR lists fr only once.
TEST(LanguageChoice, LocaleSettingsInTheirOrder) {
  struct Row {
    const char *language, *lcAll, *lcMessages, *lang;
    std::vector<std::string> wanted;
  };
  const Row rows[] = {
      {nullptr, nullptr, nullptr, nullptr, {}},
      {"", "", "", "", {}},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_de", "de"}},
      {nullptr, nullptr, nullptr, "C.UTF-8", {}},
      {nullptr, nullptr, nullptr, "POSIX", {}},
      // The first locale variable that is set decides; the later ones are not asked.
      {nullptr, "C", "fr_FR", "de_DE", {}},
      {nullptr, "", "fr_FR.UTF-8", "de_DE", {"fr_fr", "fr"}},
      {nullptr, "es_MX.utf8@euro", "fr_FR", "de_DE", {"es_mx", "es"}},
      // LANGUAGE comes first, entry by entry; the locale follows it.
      {"pt_BR:fr", nullptr, nullptr, "de_AT.UTF-8", {"pt_br", "pt", "fr", "de_at", "de"}},
      {"fr::fr_CA:", nullptr, nullptr, "fr_FR", {"fr", "fr_ca", "fr_fr"}},
      {"C", nullptr, nullptr, "es", {"es"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(fLocaleLanguages(row.language, row.lcAll, row.lcMessages, row.lang), row.wanted)
        << (row.language ? row.language : "-") << " " << (row.lcAll ? row.lcAll : "-") << " "
        << (row.lcMessages ? row.lcMessages : "-") << " " << (row.lang ? row.lang : "-");
  }
}

TEST(LanguageChoice, ColumnsAreFoundByTheHeaderRow) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(fWorkbook(fRow({fCell("key"), fCell("en"), fCell("de"), fCell("pt-BR")}) +
                                        fRow({fCell("en"), fCell("hello"), fCell("hallo"), fCell("ola")}))
                                  .c_str()));
  // Headers in the first row are matched without regard to case, with _ and - treated alike. The
  // key column's header does not count as a language, and a null document or an empty name gives
  // 0.
  EXPECT_EQ(fLanguageColumn(&doc, "en"), 2);
  EXPECT_EQ(fLanguageColumn(&doc, "DE"), 3);
  EXPECT_EQ(fLanguageColumn(&doc, "pt_br"), 4);
  EXPECT_EQ(fLanguageColumn(&doc, "key"), 0) << "the keys' own column is no language";
  EXPECT_EQ(fLanguageColumn(&doc, "fr"), 0);
  EXPECT_EQ(fLanguageColumn(&doc, ""), 0);
  EXPECT_EQ(fLanguageColumn(nullptr, "en"), 0);
  // Returns the column of the first wanted language present: fr_fr, fr and de_at are absent, and
  // de is column 3.
  EXPECT_EQ(fPickLanguageColumn(&doc, {"fr_fr", "fr", "de_at", "de"}), 3);
  EXPECT_EQ(fPickLanguageColumn(&doc, {"pt_br", "pt"}), 4);
  EXPECT_EQ(fPickLanguageColumn(&doc, {"fr"}), 0);
  EXPECT_EQ(fPickLanguageColumn(&doc, {}), 0);
  // The column found reads that language's texts.
  KC_LOCALIZATION_MANAGER texts;
  // de_CH.UTF-8 gives de_ch and then de, so column 3 is chosen and the row keyed "en" reads
  // "hallo".
  texts.fInit(&doc, 1, fPickLanguageColumn(&doc, fLocaleLanguages(nullptr, nullptr, nullptr, "de_CH.UTF-8")));
  EXPECT_EQ(texts.fGetValue("en"), "hallo");
}

}  // namespace
