// ivory-datagen: builds the game's data from the text sources in data/.
//
//   ivory-datagen --data DIR --out GAME_DIR [--review DIR] [--icons DIR] [--music-seconds S]
//                 [--levels-tool PATH] [--exit-url=URL] [--art-only] [--quiet]
//
// --levels-tool names ivory-levels, which draws the level thumbnails with the
// game's board drawing once the packs are written; --art-only draws just the
// screen art and its review sheets (for working on the art), no packs.
//
// --exit-url=URL is the link play.url carries (http or https); without it
// the link is empty and the game opens nothing when it closes.
//
// GAME_DIR receives play.url and Resources/ (the zip packs, the splash
// pictures and the window icon); --icons DIR gets the desktop icon as
// SIZE.png at the icon theme's sizes. Exit code 0 when everything was written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "datagen/Generator.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

int main(int argc, char** argv) {
  datagen::GeneratorOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue) {
      options.data = argv[++i];
    } else if (arg == "--out" && hasValue) {
      options.out = argv[++i];
    } else if (arg == "--review" && hasValue) {
      options.review = argv[++i];
    } else if (arg == "--icons" && hasValue) {
      options.icons = argv[++i];
    } else if (arg == "--music-seconds" && hasValue) {
      options.musicSeconds = std::atof(argv[++i]);
    } else if (arg == "--levels-tool" && hasValue) {
      options.levelsTool = argv[++i];
    } else if (arg.rfind("--exit-url=", 0) == 0) {
      options.exitUrl = arg.substr(std::strlen("--exit-url="));
    } else if (arg == "--art-only") {
      options.artOnly = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else {
      std::fprintf(stderr,
                   "usage: ivory-datagen --data DIR --out GAME_DIR [--review DIR] [--icons DIR] [--music-seconds S]\n"
                   "                     [--levels-tool PATH] [--exit-url=URL] [--art-only] [--quiet]\n");
      return 2;
    }
  }
  if (options.data.empty() || options.out.empty()) {
    std::fprintf(stderr, "ivory-datagen: --data and --out are required\n");
    return 2;
  }
  int errors = 0;
  {
    datagen::Generator generator(options);
    errors = generator.Run();
  }
  // Hand back the font and drawing caches the libraries keep for the life
  // of the process, so leak checkers see only what the generator owns.
  pango_cairo_font_map_set_default(nullptr);
  cairo_debug_reset_static_data();
  FcFini();
  if (errors) std::fprintf(stderr, "ivory-datagen: %d error(s); the data set is incomplete\n", errors);
  return errors ? 1 : 0;
}
