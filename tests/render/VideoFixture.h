#pragma once
// Ogg files made in memory for the video tests and the fuzz seeds: a small
// Theora video of flat-coloured frames, and an Ogg holding only Vorbis audio.
#include <cstdint>
#include <string>
#include <vector>

namespace VIDEO_TEST {

// One frame's colour as Y', Cb, Cr. A ramp adds ramp * (x + 2 y) to the
// luma at picture pixel (x, y), so misplaced rows or columns show.
struct Flat {
  uint8_t y, cb, cr;
  uint8_t ramp = 0;
};

// A 4:2:0 Theora video of the given picture size (frames padded to whole
// 16-pixel blocks), one flat frame per entry, at 30 frames per second.
std::string fTheora(int width, int height, const std::vector<Flat>& frames);
// A mono Vorbis stream: its three headers and a little silence.
std::string fVorbisOnly();
// What the engine's conversion makes of a colour: B, G, R (at pixel x, y
// of a ramp).
void fExpectedBgr(const Flat& colour, int bgr[3], int x = 0, int y = 0);

}  // namespace VIDEO_TEST
