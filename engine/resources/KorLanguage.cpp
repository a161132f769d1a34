/*
 * Turns desktop locale settings into an ordered list of language tags and finds a matching header
 * column in a spreadsheet-style XML text table. Tags from the environment and header cells both
 * pass through normalTag, so case, "-" and "_" never decide a match. fPickLanguageColumn tries
 * each wanted tag in order and returns the first column found.
 */
#include "resources/KorLanguage.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdlib>

namespace KOR {

namespace {

// Lower case, "-" as "_": "pt-BR" and "pt_br" name one language.
std::string normalTag(const std::string& tag) {
  std::string out;
  // The unsigned char cast keeps tolower defined for bytes above 127.
  for (char c : tag) out += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void addLocale(const std::string& name, std::vector<std::string>& out) {
  // Cuts at the first '.' or '@': "de_DE.UTF-8@euro" gives "de_DE".
  std::string base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return;
  base = normalTag(base);
  // "de_de" gives "de". A tag without '_' yields itself, and that second copy is skipped as a
  // duplicate.
  const std::string bare = base.substr(0, base.find('_'));
  for (const std::string& tag : {base, bare}) {
    bool known = false;
    for (const std::string& have : out) known = known || have == tag;
    if (!known && !tag.empty()) out.push_back(tag);
  }
}

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::vector<std::string> fLocaleLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                          const char* lang) {
  std::vector<std::string> wanted;
  if (isSet(language)) {
    const std::string list = language;
    size_t from = 0;
    // With "<=", an empty piece after a trailing colon is still visited, and addLocale drops it.
    // For "de:fr" the pieces are "de" and "fr"; from then reaches 6, past the size of 5.
    while (from <= list.size()) {
      const size_t colon = list.find(':', from);
      const size_t end = colon == std::string::npos ? list.size() : colon;
      addLocale(list.substr(from, end - from), wanted);
      from = end + 1;
    }
  }
  // Only the first set value of the three counts, appended after the LANGUAGE entries.
  for (const char* locale : {lcAll, lcMessages, lang}) {
    if (!isSet(locale)) continue;
    addLocale(locale, wanted);
    break;
  }
  return wanted;
}

std::vector<std::string> fDesktopLanguages() {
  return fLocaleLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                          std::getenv("LANG"));
}

int fLanguageColumn(const pugi::xml_document* table, const std::string& tag) {
  if (table == nullptr || tag.empty()) return 0;
  // The header is the first Row of the first Table of the first Worksheet. A missing node yields
  // an empty handle, so the loop never runs and 0 comes back.
  const pugi::xml_node header = table->child("Workbook").child("Worksheet").child("Table").child("Row");
  const std::string wanted = normalTag(tag);
  int column = 0;
  for (pugi::xml_node cell = header.first_child(); cell; cell = cell.next_sibling()) {
    ++column;
    // Every child of the row counts as a column. Column 1 holds the keys and is never matched; a
    // cell's text comes from its first child.
    if (column > 1 && normalTag(cell.first_child().text().get()) == wanted) return column;
  }
  return 0;
}

int fPickLanguageColumn(const pugi::xml_document* table, const std::vector<std::string>& wanted) {
  for (const std::string& tag : wanted) {
    if (const int column = fLanguageColumn(table, tag); column > 0) return column;
  }
  return 0;
}

}  // namespace KOR
