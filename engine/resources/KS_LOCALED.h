#pragma once
// One row of the localization table: its number and the texts of its key
// and value columns.
#include <string>

namespace KOR {

struct KS_LOCALED {
  static constexpr const char* kNotLoaded = "Value not loaded";

  int id = 0;                   // the row's number, counting from 1; default 0
  std::string key = kNotLoaded;    // text of the key column; default "Value not loaded"
  std::string value = kNotLoaded;  // text of the value column; default "Value not loaded"

  // Logs "id" + id + " " + key + " " + value.
  void fShow() const;
};

}  // namespace KOR
