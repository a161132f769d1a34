/*
 * Imports other games' layout files as level files. Each file is parsed into layouts against the
 * board's column and row counts, each layout is written under a slug of its name, and each written
 * level is judged over the given number of deals, with one output line per layout. Slugs are made
 * unique within one run by a number suffix.
 */
#include "LevelImport.h"

#include <cctype>
#include <filesystem>
#include <set>

#include "LevelCheck.h"
#include "board/BoardGlobals.h"
#include "editor/EDITOR_VERDICT.h"
#include "editor/LAYOUT_IMPORT.h"

namespace fs = std::filesystem;

// "Big Red Dragon!" becomes "big-red-dragon": each run of other characters gives one '-', and none
// lead or trail. A name with no letters or digits gives "layout".
std::string fImportFileName(const std::string& name) {
  std::string slug;
  for (unsigned char c : name) {
    if (std::isalnum(c)) {
      slug += static_cast<char>(std::tolower(c));
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug.empty() ? "layout" : slug;
}

int fImportLayouts(const LEVEL_IMPORT_OPTIONS& options, FILE* out) {
  if (options.files.empty()) return 2;
  fSetCheckGeometry("", out);
  std::error_code error;
  fs::create_directories(options.outFolder, error);
  int failed = 0;
  std::set<std::string> written;
  for (const std::string& file : options.files) {
    std::vector<IMPORTED_LAYOUT> layouts;
    std::string why;
    if (!fImportLayoutFile(file, _layout_cols, _layout_rows, layouts, why)) {
      std::fprintf(out, "%s: %s\n", file.c_str(), why.c_str());
      ++failed;
      continue;
    }
    for (const IMPORTED_LAYOUT& layout : layouts) {
      std::string stem = fImportFileName(layout.name);
      // Only names written in this run are checked: a second "Dragon" becomes "dragon-2", a third
      // "dragon-3". Files already in the folder are not consulted.
      for (int n = 2; written.count(stem) != 0; ++n) stem = fImportFileName(layout.name) + "-" + std::to_string(n);
      // The stem is kept taken even when its write then fails.
      written.insert(stem);
      const std::string target = (fs::path(options.outFolder) / (stem + ".xml")).string();
      if (!fWriteEditorLevelFile(target, layout.level, why)) {
        std::fprintf(out, "%s: %s\n", file.c_str(), why.c_str());
        ++failed;
        continue;
      }
      const EDITOR_VERDICT v = fJudgeLevel(layout.level, options.deals);
      std::string verdict = v.text;
      if (v.dealable && v.fallback > 0) {
        verdict += " (searched deal in " + std::to_string(v.fallback) + " of " + std::to_string(v.deals) + ")";
      }
      std::fprintf(out, "%s: \"%s\" %zu tiles -> %s  %s\n", file.c_str(), layout.name.c_str(),
                   layout.level.tiles.size(), target.c_str(), verdict.c_str());
    }
  }
  return failed == 0 ? 0 : 1;
}
