// Reads a shot the game wrote and prints, for each rectangle given, the mean
// brightness of its pixels (0 black to 255 white, the plain mean of red,
// green and blue), one integer a line, so that a replay script can tell a
// black screen, a darkened part or a lit part from a number.
//   shot_probe SHOT.png X0 Y0 X1 Y1 [X0 Y0 X1 Y1 ...]
// Rectangles include X0, Y0 and exclude X1, Y1, in pixels of the game's
// 1024 x 768 window from its top-left corner; a full-screen shot of another
// size shows the window scaled to fit and centred, and the rectangles are
// taken there the same way. Exit status 0, or 1 for an unreadable shot or
// a rectangle outside it, 2 for a wrong command line.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "render/KorImage.h"

int main(int argc, char** argv) {
  if (argc < 6 || (argc - 2) % 4 != 0) {
    std::fprintf(stderr, "usage: shot_probe SHOT.png X0 Y0 X1 Y1 [X0 Y0 X1 Y1 ...]\n");
    return 2;
  }
  KOR::IMAGE::KS_IMAGE image;
  if (!KOR::IMAGE::fDecodeFile(argv[1], image)) {
    std::fprintf(stderr, "shot_probe: %s is not a readable picture\n", argv[1]);
    return 1;
  }
  const double scale = std::min(image.width / 1024.0, image.height / 768.0);
  const double left = (image.width - 1024.0 * scale) / 2.0;
  const double top = (image.height - 768.0 * scale) / 2.0;
  const auto atX = [&](const char* value) { return static_cast<int>(left + std::atoi(value) * scale); };
  const auto atY = [&](const char* value) { return static_cast<int>(top + std::atoi(value) * scale); };
  for (int arg = 2; arg + 3 < argc; arg += 4) {
    const int x0 = atX(argv[arg]);
    const int y0 = atY(argv[arg + 1]);
    const int x1 = atX(argv[arg + 2]);
    const int y1 = atY(argv[arg + 3]);
    if (x0 < 0 || y0 < 0 || x1 > image.width || y1 > image.height || x0 >= x1 || y0 >= y1) {
      std::fprintf(stderr, "shot_probe: %d %d %d %d is not inside the %dx%d shot\n", x0, y0, x1, y1, image.width,
                   image.height);
      return 1;
    }
    unsigned long long sum = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        sum += image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2];
      }
    }
    const unsigned long long count = 3ull * static_cast<unsigned long long>(x1 - x0) * static_cast<unsigned long long>(y1 - y0);
    std::printf("%llu\n", sum / count);
  }
  return 0;
}
