#pragma once
// The options panel's arithmetic, apart from any picture: where the
// tile-set carousel puts its previews, how a slider's percent becomes a
// stored volume and back, which index a stored tile-set name stands for,
// and which bars full screen needs on a desktop of a given shape.
#include <string>
#include <vector>

// One preview placed in the carousel row: its index and its offset in x
// from the row's centre (0 for the current one).
struct CAROUSEL_SLOT {
  int index = 0;
  float dx = 0.0f;
};

// The previews a carousel of `count` sets shows around `current` (already
// in range). Five slots 70 px apart with more than four sets, three with
// three or four; with one or two sets only the sets there are, each once,
// and none at all with no set.
std::vector<CAROUSEL_SLOT> fCarouselSlots(int count, int current);

// An index stepped past either end continues at the other end; 0 with no set.
int fWrapTileSetIndex(int index, int count);

// The index of a stored tile-set name ("1" is index 0); a name that is no
// number counts as 0, so it wraps to the last set like any number out of range.
int fTileSetIndexOfName(const std::string& name, int count);

// A slider's percent as the volume OK stores: at or below 8 % silence, at
// or above 90 % full volume (a drag never reaches either end).
float fVolumeFromPercent(float percent);

// Where a stored volume puts the slider: 100 x the volume, kept within
// 8 % and 90 %.
float fPercentFromVolume(float volume);

// The bars full screen needs around a window of ww x wh on a desktop of
// dw x dh: none when both have the same shape, above and below when the
// desktop is taller than the window, else at the sides.
enum class FULL_SCREEN_BARS { none, top, side };
FULL_SCREEN_BARS fFullScreenBars(int dw, int dh, int ww, int wh);

// Full screen is only tried on a desktop whose size is known; a size of 0
// (no display mode to read) keeps the window.
bool fFullScreenPossible(int dw, int dh);
