#pragma once
// The game's texts. The source (data/text/strings.txt) is a list of blocks:
//
//   languages = en ru        the value columns, in order (column 2, 3, ...)
//   [key]                    a key, exactly as the game asks for it
//   en = Text, with \n for a line break
//   ru = ...
//
// The output is the spreadsheet the game reads: key in column 1, one column
// per language, a cell in every column of every row.
#include <filesystem>
#include <string>
#include <vector>

#include "datagen/Diagnostics.h"

namespace datagen {

class StringTable {
 public:
  struct Row {
    std::string key;                  // default empty
    std::vector<std::string> values;  // one per language; default empty
    int line = 0;                     // line of the key in the source; default 0
  };

  bool Load(const std::filesystem::path& file, Diagnostics& diag);
  // Parses text; where names the source in messages.
  bool Parse(const std::string& text, const std::string& where, Diagnostics& diag);

  const std::vector<std::string>& Languages() const { return languages; }
  const std::vector<Row>& Rows() const { return rows; }
  // Value of key in the first language; empty when missing.
  std::string Value(const std::string& key) const;

  // The XML Spreadsheet 2003 workbook with a header row.
  std::string ToSpreadsheet() const;

 private:
  bool CheckValue(const Row& row, const std::string& value, const std::string& where, Diagnostics& diag) const;

  std::vector<std::string> languages;  // language tags in column order; default empty
  std::vector<Row> rows;               // in source order; default empty
};

}  // namespace datagen
