#pragma once
// A board's picture made small: cropped to what was drawn over the plain
// background (with a margin, and never closer than the middle half of the
// picture, so that small boards still look small) and scaled down by area
// averaging. The level tool's level thumbnails and the editor's layout
// thumbnails are both made this way.
#include <cstdint>

#include "render/KorImage.h"

// `board`: the drawn picture; `felt`: its background colour (0xAARRGGBB).
// `thumb` gets width x height opaque pixels; false when either size is not
// positive or the picture is empty.
bool fBoardThumbnail(const KOR::IMAGE::KS_IMAGE& board, uint32_t felt, int width, int height,
                     KOR::IMAGE::KS_IMAGE& thumb);
