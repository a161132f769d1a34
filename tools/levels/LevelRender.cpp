/*
 * Renders one level to a PNG. A path to a regular file that does not begin with the zip signature
 * is parsed here as level XML; anything else is turned into a pack resource name that must exist
 * in "XML/levels". The painter then deals it from the given seed and the picture is saved. Each
 * failure writes a line and answers 1.
 */
#include "LevelRender.h"

#include <pugixml.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "LevelPainter.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace fs = std::filesystem;
using namespace KOR;

namespace {

// "PK\3\4" is the zip signature, so packs count as not plain; a file shorter than four bytes
// counts as plain.
bool fIsPlainFile(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  char head[4] = {};
  return !(in.read(head, 4) && std::memcmp(head, "PK\3\4", 4) == 0);
}

}  // namespace

int fRenderLevel(const LEVEL_RENDER_OPTIONS& options, FILE* out) {
  const std::string folder = options.resources.empty() ? fDefaultResources() : options.resources;
  // A level file is read as it lies; anything else names a level of the
  // level pack, read by the board through the loader as the game reads it.
  pugi::xml_document file;
  // Stays empty for a plain level file; the load below uses that to pick its source.
  std::string packName;
  if (fIsPlainFile(options.level)) {
    if (!file.load_file(options.level.c_str()) || !file.first_child()) {
      std::fprintf(out, "cannot read the level %s\n", options.level.c_str());
      return 1;
    }
  } else {
    packName = fLevelResourceName(options.level);
    if (packName.empty()) {
      std::fprintf(out, "%s: neither a level file nor a level name such as pk2lv7\n", options.level.c_str());
      return 1;
    }
  }

  LEVEL_PAINTER painter;
  if (!painter.fStart(folder, options.tileSet, out)) return 1;
  if (!packName.empty()) {
    // Opened through the painter's resources after fStart, since those are what hold the packs.
    if (!painter.resources.fOpenPack("XML/levels", out)) return 1;
    if (!kcRESOUCES->fCheckPack("XML/levels")->fFind(packName)) {
      std::fprintf(out, "%s: no %s in XML/levels\n", painter.resources.fFolder().c_str(), packName.c_str());
      return 1;
    }
  }
  // Captures by reference; it runs only inside fPaint below, while file and packName are alive.
  LEVEL_PAINTER::LOAD load = [&](MAHJONG_LAYOUT& board) {
    if (packName.empty()) {
      // The already parsed document is handed over with its path, so the board does not read the
      // file again.
      board.LoadFromXML(options.level, &file);
    } else {
      board.LoadFromXML(packName);
    }
  };
  IMAGE::KS_IMAGE image;
  size_t tiles = 0;
  if (!painter.fPaint(load, options.seed, image, tiles, out)) return 1;
  if (!IMAGE::fSavePng(image, options.out)) {
    std::fprintf(out, "cannot write %s\n", options.out.c_str());
    return 1;
  }
  // The line names the pack resource when one was used, otherwise the given path.
  std::fprintf(out, "%s: %zu tiles, seed %u, tile set %s -> %s\n",
               packName.empty() ? options.level.c_str() : packName.c_str(), tiles, options.seed,
               options.tileSet.c_str(), options.out.c_str());
  return 0;
}
