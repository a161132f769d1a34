/*
 * Builds an owned table of key/value rows from a spreadsheet XML document and answers lookups by
 * key or by row number. fInit clears any earlier table, then walks each node from the first Row
 * on, keeping the texts of the cells at the key and value positions. Rows go into a vector in file
 * order and into a hash map by key. Both lookups return a reference to a stored string or to one
 * shared fallback text.
 */
#include "resources/KC_LOCALIZATION_MANAGER.h"

#include <pugixml.hpp>

#include "core/KorLog.h"

namespace KOR {

namespace {

const std::string& fNotFound() {
  // A function-local static, so the reference both lookups return stays valid after the call.
  static const std::string text = KC_LOCALIZATION_MANAGER::kNotFound;
  return text;
}

}  // namespace

KC_LOCALIZATION_MANAGER::~KC_LOCALIZATION_MANAGER() { fClearRows(); }

void KC_LOCALIZATION_MANAGER::fClearRows() {
  for (KS_LOCALED* row : rows) delete row;
  rows.clear();
  byKey.clear();
  rowCount = 0;
}

int KC_LOCALIZATION_MANAGER::fInit(const pugi::xml_document* document, int keyCol, int valueCol) {
  fLog("Locman init");
  fClearRows();
  valueColumn = valueCol != 0 ? valueCol : 2;
  keyColumn = keyCol != 0 ? keyCol : 1;
  if (document == nullptr) return rowCount;

  const pugi::xml_node first = document->child("Workbook").child("Worksheet").child("Table").child("Row");
  int number = 0;
  for (pugi::xml_node row = first; row; row = row.next_sibling()) {
    auto* entry = new KS_LOCALED();
    entry->id = ++number;
    int position = 0;
    for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
      ++position;
      if (position != keyColumn && position != valueColumn) continue;
      // The cell's text is that of its first child (the Data element).
      const std::string text = cell.first_child().text().get();
      if (position == keyColumn) entry->key = text;
      if (position == valueColumn) entry->value = text;
    }
    rows.push_back(entry);
    // emplace keeps an entry already there, so a repeated key maps to its first row, while every
    // row still gets its own number.
    byKey.emplace(entry->key, entry);
  }
  rowCount = static_cast<int>(rows.size());
  return rowCount;
}

const std::string& KC_LOCALIZATION_MANAGER::fGetValue(const std::string& key) const {
  const auto found = byKey.find(key);
  return found != byKey.end() ? found->second->value : fNotFound();
}

const std::string& KC_LOCALIZATION_MANAGER::fGetValue(int id) const {
  // Rows are numbered in order from 1.
  if (id < 1 || id > rowCount) return fNotFound();
  return rows[static_cast<size_t>(id - 1)]->value;
}

}  // namespace KOR
