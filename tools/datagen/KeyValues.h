#pragma once
// "key = value" text files (tile-set palettes, picture settings). Blank
// lines and lines starting with # are skipped; later keys replace earlier.
#include <filesystem>
#include <map>
#include <string>

#include "datagen/Canvas.h"
#include "datagen/Diagnostics.h"

namespace datagen {

class KeyValues {
 public:
  bool Load(const std::filesystem::path& file, Diagnostics& diag);
  void Parse(const std::string& text);

  bool Has(const std::string& key) const { return values.count(key) != 0; }
  std::string Text(const std::string& key, const std::string& fallback = "") const;
  double Number(const std::string& key, double fallback) const;
  // A colour "#RRGGBB[AA]"; a missing or bad value is an error in diag.
  Rgba Colour(const std::string& key, Diagnostics& diag) const;
  const std::string& Where() const { return where; }

 private:
  std::map<std::string, std::string> values;  // key -> trimmed value; default empty
  std::string where;                          // file name for messages; default empty
};

}  // namespace datagen
