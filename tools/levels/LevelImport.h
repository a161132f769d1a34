#pragma once
// `ivory-levels import`: the other desktop games' layouts (the KDE game's
// ".layout" files, the GNOME game's XML maps) written as our level files,
// one per layout, each judged with the game's deal.
#include <cstdio>
#include <string>
#include <vector>

struct LEVEL_IMPORT_OPTIONS {
  std::vector<std::string> files;  // layout files; default empty
  std::string outFolder = ".";     // where the level files go; default the current folder
  int deals = 8;                   // generator states for the verdict; default 8
};

// One line per layout; answers 0 when every file was read and written, 1
// when one was not, 2 when nothing was given.
int fImportLayouts(const LEVEL_IMPORT_OPTIONS& options, FILE* out);

// The file name a layout's level gets: its name in lower case, letters and
// digits kept, everything else one '-'.
std::string fImportFileName(const std::string& name);
