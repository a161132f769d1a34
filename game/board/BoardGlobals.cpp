/*
 * Defines the tile geometry globals, all zero until set, and zeroed pair counters.
 */
#include "board/BoardGlobals.h"

int _layout_chip_width = 0;
int _layout_chip_height = 0;
int _chip_offset_x = 0;
int _chip_offset_y = 0;
int _shadow_offset_x = 0;
int _shadow_offset_y = 0;
int _layout_rows = 0;
int _layout_cols = 0;

int tilescounter[layout_chipset] = {};
