#pragma once
// Program-wide values of the board: the tile-set geometry read from
// tiles.xml and the deal's per-type pair counters.

// Number of tile faces; type 42 marks a position whose face the deal picks.
inline constexpr int layout_chipset = 42;
inline constexpr int unassigned_chip_type = 42;

extern int _layout_chip_width;   // W, tile footprint width in pixels; default 0
extern int _layout_chip_height;  // H, tile footprint height in pixels; default 0
extern int _chip_offset_x;       // screen shift right per level; default 0
extern int _chip_offset_y;       // screen shift up per level; default 0
extern int _shadow_offset_x;     // shadow displacement right; default 0
extern int _shadow_offset_y;     // shadow displacement up; default 0
extern int _layout_rows;         // board frame height in whole tiles; default 0
extern int _layout_cols;         // board frame width in whole tiles; default 0

// Pairs dealt so far of each type 0-41. Zero at start; only the deal resets
// it, so counts carry over from one level (and one shuffle) to the next.
extern int tilescounter[layout_chipset];
