#pragma once
// What the scripted player sees of a board and how it chooses: the drawn
// tiles (hit rectangle, face, free as the game shows them clickable), the
// free matching pair it takes next and the point of a tile it clicks. Needs
// no window and no game objects, so its choices are tested on small boards.
#include <vector>

struct AUTOPLAY_TILE {
  float x = 0.0f;        // hit rectangle's left on screen; default 0
  float y = 0.0f;        // its top; default 0
  float width = 0.0f;    // default 0
  float height = 0.0f;   // default 0
  int face = -1;         // the picture, 0-41; default -1 (none)
  int level = 0;         // layer, 0 = bottom; default 0
  bool free = false;     // drawn as clickable; default false
  bool special = false;  // a special (golden) tile; default false
  bool bonus = false;    // a bonus tile; default false
};

struct AUTOPLAY_PAIR {
  int first = -1;   // index into the tiles; -1 none
  int second = -1;  // default -1
  bool found() const { return first >= 0 && second >= 0; }
};

struct AUTOPLAY_POINT {
  float x = 0.0f;
  float y = 0.0f;
  bool found = false;  // the tile shows no spot of its own; default false
};

// Two faces a player may take together: the same picture, or two pictures
// of one four-picture group (34-37, 38-41).
bool fAutoplayFacesMatch(int a, int b);

// The free matching pair to take next, the tiles in drawing order (last
// drawn on top). While `selected` (an index, -1 none) is free and has a free
// partner, the pair keeps it, so a half-made move is finished. Among the
// pairs, special tiles come first (they end a level), then bonus tiles (they
// recharge the shuffle), then tiles that hold most others back.
AUTOPLAY_PAIR fAutoplayFindPair(const std::vector<AUTOPLAY_TILE>& tiles, int selected);

// A point inside the tile's rectangle where no tile drawn later covers it,
// nearest to the rectangle's centre; not found when the tile is hidden.
AUTOPLAY_POINT fAutoplayClickPoint(const std::vector<AUTOPLAY_TILE>& tiles, int index);
