// Level thumbnails for the level page: every shipped level as dealt, drawn
// by the game's board drawing and shrunk to the level buttons' window.
#include <filesystem>
#include <regex>
#include <vector>

#include "LevelPainter.h"
#include "LevelRender.h"
#include "board/BoardThumbnail.h"
#include "board/MAHJONG_LAYOUT.h"

namespace fs = std::filesystem;
using KOR::IMAGE::KS_IMAGE;

int fRenderThumbnails(const LEVEL_THUMBS_OPTIONS& options, FILE* out) {
  LEVEL_PAINTER painter;
  painter.allFree = true;
  const std::string folder = options.resources.empty() ? fDefaultResources() : options.resources;
  if (!painter.fStart(folder, options.tileSet, out)) return 1;
  if (!painter.resources.fOpenPack("XML/levels", out)) return 1;
  painter.fSetFelt(options.felt);

  static const std::regex pattern(".*pk([0-9]+)lv([0-9]+)\\.xml");
  int status = 0, written = 0;
  for (const std::string& name : painter.resources.fLevelNames("XML/levels")) {
    std::smatch m;
    // Only the pack and level numbers are taken from the name; they make the output path.
    if (!std::regex_match(name, m, pattern)) continue;
    KS_IMAGE board;
    size_t tiles = 0;
    if (!painter.fPaint([&name](MAHJONG_LAYOUT& b) { b.LoadFromXML(name); }, options.seed, board, tiles, out)) {
      std::fprintf(out, "%s: not drawn\n", name.c_str());
      status = 1;
      // A level that fails to draw is reported and skipped, and the rest go on.
      continue;
    }
    KS_IMAGE thumb;
    fBoardThumbnail(board, options.felt, options.width, options.height, thumb);
    const fs::path dir = fs::path(options.outFolder) / m[1].str();
    std::error_code error;
    fs::create_directories(dir, error);
    const std::string file = (dir / (m[2].str() + ".png")).string();
    if (!KOR::IMAGE::fSavePng(thumb, file)) {
      std::fprintf(out, "cannot write %s\n", file.c_str());
      status = 1;
      continue;
    }
    ++written;
  }
  std::fprintf(out, "%d thumbnails of %d x %d, seed %u, tile set %s -> %s\n", written, options.width, options.height,
               options.seed, options.tileSet.c_str(), options.outFolder.c_str());
  // A run that wrote nothing fails even with no reported error, for example when the pack lists no
  // levels.
  return written > 0 ? status : 1;
}
