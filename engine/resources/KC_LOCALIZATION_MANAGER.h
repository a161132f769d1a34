#pragma once
// The game's user-visible texts: key/value rows read from the first
// worksheet of a workbook in the XML Spreadsheet 2003 format. One column
// holds the keys, another the texts of the chosen language.
//
// Cells are counted by their position in the row; the format's ss:Index
// attribute (which lets a writer skip empty cells) is not honoured, so every
// column up to the value column needs a cell.
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/KS_LOCALED.h"

namespace pugi {
class xml_document;
}

namespace KOR {

class KC_LOCALIZATION_MANAGER {
 public:
  static constexpr const char* kNotFound = "not found";

  KC_LOCALIZATION_MANAGER() = default;
  ~KC_LOCALIZATION_MANAGER();
  KC_LOCALIZATION_MANAGER(const KC_LOCALIZATION_MANAGER&) = delete;
  KC_LOCALIZATION_MANAGER& operator=(const KC_LOCALIZATION_MANAGER&) = delete;

  // Reads Workbook / first Worksheet / Table / the first Row and every node
  // after it. A column of 0 means 1 for keys and 2 for values. A null
  // document, or one without that structure, gives an empty table. Replaces
  // an earlier table. Returns the row count.
  int fInit(const pugi::xml_document* document, int keyColumn, int valueColumn);

  // The value of the first row whose key equals key exactly, or "not found".
  const std::string& fGetValue(const std::string& key) const;
  // The value of the row with that number, or "not found".
  const std::string& fGetValue(int id) const;

  int fGetRowCount() const { return rowCount; }
  const std::vector<KS_LOCALED*>& fGetRows() const { return rows; }

 private:
  void fClearRows();

  std::vector<KS_LOCALED*> rows;  // in file order, owned; default empty
  int rowCount = 0;               // default 0
  int keyColumn = 0;              // default 0
  int valueColumn = 0;            // default 0
  // First row of every key, so lookups made while drawing stay cheap.
  std::unordered_map<std::string, const KS_LOCALED*> byKey;  // default empty
};

}  // namespace KOR
