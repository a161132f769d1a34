#pragma once
// The files the editor's Open offers: the level files of the player's
// levels folder and the other games' layouts put there, each with its tile
// count and the thumbnail saved beside it. No window: the panel shows the
// list, the tests read it.
#include <string>
#include <vector>

struct EDITOR_FILE_ENTRY {
  std::string path;       // the file; default empty
  std::string name;       // its name in the folder; default empty
  int tiles = -1;         // tiles of the layout, -1 when it cannot be read; default -1
  std::string thumbnail;  // NAME.png beside it when there is one; default empty

  // "layout-1.xml  144 tiles", "…  unreadable".
  std::string Label() const;
};

// Level files (.xml) and layouts (.layout, .map) of the folder, by name;
// hidden files (the Try's own) are left out. `columns` and `rows`: the
// board's size, for reading the layouts. Empty for a missing folder.
std::vector<EDITOR_FILE_ENTRY> fListEditorFiles(const std::string& folder, int columns, int rows);

// Where the selection of a list of `count` rows goes on a key: Up, Down,
// PgUp, PgDn (`page` rows), Home, End; any other key leaves it. -1 for an
// empty list.
int fMoveSelection(int selected, int count, int key, int page);
