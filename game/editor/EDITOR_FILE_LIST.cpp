/*
 * Builds the list that Open shows. It scans one folder for level files and layout files and reads
 * each one to count its tiles. For level files it also notes a same-named .png thumbnail, then
 * sorts the list by name. fMoveSelection maps navigation keys onto an index in that list and keeps
 * the index within the list's bounds.
 */
#include "editor/EDITOR_FILE_LIST.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

#include "editor/LAYOUT_IMPORT.h"

namespace fs = std::filesystem;

namespace {

// Returns the tile count, or -1 when the file cannot be parsed or yields no layout. An .xml file
// goes through the level reader and every other extension goes through the importer; only the
// importer's first result is counted.
int fCountTiles(const fs::path& file, int columns, int rows) {
  std::string error;
  if (file.extension() == ".xml") {
    pugi::xml_document doc;
    EDITOR_LEVEL level;
    if (!doc.load_file(file.c_str()) || !fReadEditorLevel(doc, level, error)) return -1;
    return static_cast<int>(level.tiles.size());
  }
  std::vector<IMPORTED_LAYOUT> imported;
  if (!fImportLayoutFile(file.string(), columns, rows, imported, error) || imported.empty()) return -1;
  return static_cast<int>(imported.front().level.tiles.size());
}

}  // namespace

std::string EDITOR_FILE_ENTRY::Label() const {
  return name + "   " + (tiles < 0 ? std::string("unreadable") : std::to_string(tiles) + " tiles");
}

std::vector<EDITOR_FILE_ENTRY> fListEditorFiles(const std::string& folder, int columns, int rows) {
  std::vector<EDITOR_FILE_ENTRY> files;
  std::error_code error;
  // An error from opening or advancing the iterator ends the loop, so a missing folder gives an
  // empty list instead of an exception.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !it->is_regular_file(error)) continue;
    const std::string ext = it->path().extension().string();
    if (ext != ".xml" && ext != ".layout" && ext != ".map") continue;
    EDITOR_FILE_ENTRY entry;
    entry.path = it->path().string();
    entry.name = name;
    entry.tiles = fCountTiles(it->path(), columns, rows);
    fs::path picture = it->path();
    picture.replace_extension(".png");
    // Only level files get a thumbnail; a .png beside a .layout or .map file is ignored.
    if (ext == ".xml" && fs::is_regular_file(picture, error)) entry.thumbnail = picture.string();
    files.push_back(entry);
  }
  std::sort(files.begin(), files.end(),
            [](const EDITOR_FILE_ENTRY& a, const EDITOR_FILE_ENTRY& b) { return a.name < b.name; });
  return files;
}

int fMoveSelection(int selected, int count, int key, int page) {
  if (count <= 0) return -1;
  switch (key) {
    case 38: selected -= 1; break;     // Up
    case 40: selected += 1; break;     // Down
    case 33: selected -= page; break;  // PgUp
    case 34: selected += page; break;  // PgDn
    case 36: selected = 0; break;      // Home
    case 35: selected = count - 1; break;  // End
    default: break;
  }
  // Example: with count 5, selected 3, PgDn and page 10, selected becomes 13 and is clamped to 4.
  // A key not listed keeps selected but still clamps it into 0..count-1.
  return std::clamp(selected, 0, count - 1);
}
