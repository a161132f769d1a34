#pragma once
#include "math/KS_POINT.h"

// The logical screen size the board lays itself out in: the game service's
// resolution, or 1024 x 768 when no game service runs (tools and tests).
KOR::KS_POINT fBoardScreenSize();
