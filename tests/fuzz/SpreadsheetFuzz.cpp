// The text table's spreadsheet reader on arbitrary documents. The first
// byte picks the key and value columns (0 to 3 and 0 to 7); the rest is
// parsed as the resource loader parses any XML file, and the table is then
// asked for keys and row numbers.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "resources/KC_LOCALIZATION_MANAGER.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int keyColumn = data[0] & 3;
  const int valueColumn = (data[0] >> 2) & 7;
  pugi::xml_document document;
  document.load_buffer(data + 1, size - 1, pugi::parse_default, pugi::encoding_auto);

  KOR::KC_LOCALIZATION_MANAGER table;
  const int rows = table.fInit(&document, keyColumn, valueColumn);
  if (rows != table.fGetRowCount()) __builtin_trap();
  for (int id = -1; id <= rows + 1; ++id) table.fGetValue(id);
  std::map<std::string, const KOR::KS_LOCALED*> first;
  for (const KOR::KS_LOCALED* row : table.fGetRows()) {
    first.emplace(row->key, row);
    // The first row of a key answers for it; a number for its own row.
    if (table.fGetValue(row->key) != first[row->key]->value) __builtin_trap();
    if (table.fGetValue(row->id) != row->value) __builtin_trap();
  }
  table.fGetValue(std::string("key"));
  return 0;
}
