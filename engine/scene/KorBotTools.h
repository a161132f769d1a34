#pragma once
// Small pieces the bots share: the time-and-speed derivation and writing a
// colour or an alpha into every vertex of a raster.
#include <cstdint>

#include "math/KS_COLOR.h"
#include "math/KS_RASTER.h"
#include "math/KS_VECTOR3.h"

namespace KOR::BOTS {

// Completes whichever of time and speed is 0 from the length of d (time 1
// and speed |d| when both are), then makes d unit length.
void fDerive(KS_VECTOR3& d, float& time, float& speed);

// The raster's first vertex colour; opaque white without vertices.
KS_COLOR fFirstColor(const KS_RASTER* raster);
void fPaint(KS_RASTER* raster, KS_COLOR colour);
// Every vertex gets this alpha with the R, G, B of the given colour.
void fPaintAlpha(KS_RASTER* raster, KS_COLOR rgb, int alpha);
// a + (b - a) * k on each channel, truncated to 8 bits.
KS_COLOR fMixColor(KS_COLOR a, KS_COLOR b, float k);

}  // namespace KOR::BOTS
