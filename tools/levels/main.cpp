// ivory-levels: a developer tool for level files.
//
//   ivory-levels check [--seeds N] [--tiles tiles.xml] [--curve FILE] [--fingerprints] PATH...
//   ivory-levels difficulty [--seeds N] [--tiles tiles.xml] [--curve FILE] [--chart FILE.png] PATH...
//   ivory-levels import [--out FOLDER] [--seeds N] LAYOUT...
//   ivory-levels render LEVEL [--tileset NAME] [--seed S] --out FILE.png [--resources DIR]
//   ivory-levels sheet [--tileset NAME] [--seed S] [--pack P] --out FOLDER [--resources DIR]
//   ivory-levels thumbs [--tileset NAME] [--seed S] [--size WxH] [--felt RRGGBB] --out FOLDER [--resources DIR]
//
// PATH is a level file, a folder of them, a zip pack of the game
// (Resources/XML/levels) or the game's Resources folder; `difficulty` also
// reads the designer's texts (data/levels, or one pkP/lvNN.txt). LEVEL is a level
// file or a level of the packs (pk2lv7). DIR is the game's Resources folder,
// by default the one the build writes beside the tools (../game/Resources).
//
// The board and the resource loader write their log lines to standard
// output; the tool sends them to /dev/null (unless --verbose) and prints its
// own report on a duplicate of the original standard output, which shares
// its file position. Message boxes of the engine are written to standard
// error instead of waiting for a click.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LevelCheck.h"
#include "LevelDifficulty.h"
#include "LevelImport.h"
#ifdef IVORY_LEVELS_RENDER
#include "LevelRender.h"
#endif

namespace {

int fUsage() {
  std::fprintf(stderr,
               "usage: ivory-levels check [--seeds N] [--tiles tiles.xml] [--curve FILE] [--fingerprints] [--verbose] PATH...\n"
               "       ivory-levels difficulty [--seeds N] [--tiles tiles.xml] [--curve FILE] [--chart FILE.png]\n"
               "                               [--verbose] PATH...\n"
               "       ivory-levels import [--out FOLDER] [--seeds N] [--verbose] LAYOUT...\n"
               "       ivory-levels render LEVEL [--tileset NAME] [--seed S] --out FILE.png [--resources DIR]\n"
               "       ivory-levels sheet [--tileset NAME] [--seed S] [--pack P] --out FOLDER [--resources DIR]\n"
               "       ivory-levels thumbs [--tileset NAME] [--seed S] [--size WxH] [--felt RRGGBB] --out FOLDER\n"
               "                           [--resources DIR]\n");
  return 2;
}

// A report stream that survives moving the engine's log away from stdout.
FILE* fReportStream(bool keepLog) {
  if (keepLog) return stdout;
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  FILE* report = saved >= 0 ? fdopen(saved, "w") : nullptr;
  if (!report) return stdout;
  if (!std::freopen("/dev/null", "w", stdout)) return report;
  return report;
}

bool fNumber(const char* text, long long low, long long high, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end && *end == '\0' && end != text && value >= low && value <= high;
}

int fCheck(int argc, char** argv) {
  LEVEL_CHECK_OPTIONS options;
  bool verbose = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    long long n = 0;
    if (arg == "--seeds" && i + 1 < argc) {
      if (!fNumber(argv[++i], 1, 100000, n)) return fUsage();
      options.seeds = static_cast<int>(n);
    } else if (arg == "--tiles" && i + 1 < argc) {
      options.tilesFile = argv[++i];
    } else if (arg == "--curve" && i + 1 < argc) {
      options.curveFile = argv[++i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--fingerprints") {
      options.fingerprints = true;
    } else if (arg.rfind("--", 0) == 0) {
      return fUsage();
    } else {
      options.paths.push_back(arg);
    }
  }
  if (options.paths.empty()) return fUsage();
  FILE* report = fReportStream(verbose);
  const int status = fCheckLevels(options, report);
  std::fflush(report);
  return status;
}

int fDifficulty(int argc, char** argv) {
  LEVEL_DIFFICULTY_OPTIONS options;
  bool verbose = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    long long n = 0;
    if (arg == "--seeds" && i + 1 < argc) {
      if (!fNumber(argv[++i], 1, 100000, n)) return fUsage();
      options.deals = static_cast<int>(n);
    } else if (arg == "--tiles" && i + 1 < argc) {
      options.tilesFile = argv[++i];
    } else if (arg == "--curve" && i + 1 < argc) {
      options.curveFile = argv[++i];
    } else if (arg == "--chart" && i + 1 < argc) {
      options.chartFile = argv[++i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg.rfind("--", 0) == 0) {
      return fUsage();
    } else {
      options.paths.push_back(arg);
    }
  }
  if (options.paths.empty()) return fUsage();
  FILE* report = fReportStream(verbose);
  const int status = fLevelDifficulty(options, report);
  std::fflush(report);
  return status;
}

// LAYOUT is a KDE ".layout" file or a GNOME XML map file (every map in it).
int fImport(int argc, char** argv) {
  LEVEL_IMPORT_OPTIONS options;
  bool verbose = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    long long n = 0;
    if (arg == "--seeds" && i + 1 < argc) {
      if (!fNumber(argv[++i], 1, 1000, n)) return fUsage();
      options.deals = static_cast<int>(n);
    } else if (arg == "--out" && i + 1 < argc) {
      options.outFolder = argv[++i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg.rfind("--", 0) == 0) {
      return fUsage();
    } else {
      options.files.push_back(arg);
    }
  }
  if (options.files.empty()) return fUsage();
  FILE* report = fReportStream(verbose);
  const int status = fImportLayouts(options, report);
  std::fflush(report);
  return status;
}

#ifdef IVORY_LEVELS_RENDER
int fRender(int argc, char** argv) {
  LEVEL_RENDER_OPTIONS options;
  bool verbose = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    long long n = 0;
    if (arg == "--tileset" && i + 1 < argc) {
      options.tileSet = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      if (!fNumber(argv[++i], 0, 4294967295LL, n)) return fUsage();
      options.seed = static_cast<uint32_t>(n);
    } else if (arg == "--out" && i + 1 < argc) {
      options.out = argv[++i];
    } else if (arg == "--resources" && i + 1 < argc) {
      options.resources = argv[++i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg.rfind("--", 0) == 0 || !options.level.empty()) {
      return fUsage();
    } else {
      options.level = arg;
    }
  }
  if (options.level.empty() || options.out.empty()) return fUsage();
  FILE* report = fReportStream(verbose);
  const int status = fRenderLevel(options, report);
  std::fflush(report);
  return status;
}

int fSheet(int argc, char** argv) {
  LEVEL_SHEET_OPTIONS options;
  bool verbose = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    long long n = 0;
    if (arg == "--tileset" && i + 1 < argc) {
      options.tileSet = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      if (!fNumber(argv[++i], 0, 4294967295LL, n)) return fUsage();
      options.seed = static_cast<uint32_t>(n);
    } else if (arg == "--pack" && i + 1 < argc) {
      if (!fNumber(argv[++i], 1, 1000000, n)) return fUsage();
      options.pack = static_cast<int>(n);
    } else if (arg == "--out" && i + 1 < argc) {
      options.outFolder = argv[++i];
    } else if (arg == "--resources" && i + 1 < argc) {
      options.resources = argv[++i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      return fUsage();
    }
  }
  if (options.outFolder.empty()) return fUsage();
  FILE* report = fReportStream(verbose);
  const int status = fRenderSheets(options, report);
  std::fflush(report);
  return status;
}

int fThumbs(int argc, char** argv) {
  LEVEL_THUMBS_OPTIONS options;
  bool verbose = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    long long n = 0;
    if (arg == "--tileset" && i + 1 < argc) {
      options.tileSet = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      if (!fNumber(argv[++i], 0, 4294967295LL, n)) return fUsage();
      options.seed = static_cast<uint32_t>(n);
    } else if (arg == "--size" && i + 1 < argc) {
      int w = 0, h = 0;
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 8 || h < 8 || w > 1024 || h > 768) return fUsage();
      options.width = w;
      options.height = h;
    } else if (arg == "--felt" && i + 1 < argc) {
      const std::string hex = argv[++i];
      char* end = nullptr;
      const unsigned long rgb = std::strtoul(hex.c_str(), &end, 16);
      if (hex.size() != 6 || !end || *end != '\0') return fUsage();
      options.felt = 0xFF000000u | static_cast<uint32_t>(rgb);
    } else if (arg == "--out" && i + 1 < argc) {
      options.outFolder = argv[++i];
    } else if (arg == "--resources" && i + 1 < argc) {
      options.resources = argv[++i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      return fUsage();
    }
  }
  if (options.outFolder.empty()) return fUsage();
  FILE* report = fReportStream(verbose);
  const int status = fRenderThumbnails(options, report);
  std::fflush(report);
  return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return fUsage();
  // A missing resource must never leave the tool waiting on a message box.
  setenv("KOR_HEADLESS", "1", 0);
  if (std::strcmp(argv[1], "check") == 0) return fCheck(argc, argv);
  if (std::strcmp(argv[1], "import") == 0) return fImport(argc, argv);
  if (std::strcmp(argv[1], "difficulty") == 0) {
    const int status = fDifficulty(argc, argv);
    // The chart's text keeps font caches for the life of the process; hand
    // them back so leak checkers see only what the tool owns.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
  }
#ifdef IVORY_LEVELS_RENDER
  if (std::strcmp(argv[1], "render") == 0) return fRender(argc, argv);
  if (std::strcmp(argv[1], "sheet") == 0) return fSheet(argc, argv);
  if (std::strcmp(argv[1], "thumbs") == 0) return fThumbs(argc, argv);
#else
  if (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "sheet") == 0 || std::strcmp(argv[1], "thumbs") == 0) {
    std::fprintf(stderr, "ivory-levels was built without the board's drawing library\n");
    return 2;
  }
#endif
  return fUsage();
}
