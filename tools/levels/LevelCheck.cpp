#include "LevelCheck.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>

#include "LevelCurve.h"
#include "LevelDifficulty.h"
#include "LevelReplay.h"
#include "LevelResources.h"
#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace fs = std::filesystem;

namespace {

struct LEVEL_RESULT {
  size_t tiles = 0;
  int marked = 0;              // tiles marked special in the file
  int specialsKept = -1;
  int goldLow = 0;
  int goldHigh = 0;
  int unresolved = 0;          // deals that paired blocked tiles
  int searched = 0;            // deals the game's deal got stuck in, cleared by its search
  double microseconds = 0.0;   // summed over the deals
  std::vector<std::string> problems;
  int replayFailures = 0;      // deals that could not be played back
  std::string firstReplayFailure;
  uint64_t fingerprint = 1469598103934665603ull;  // FNV-1a over every deal's tiles in board order

  void Note(const std::string& text) {
    if (std::find(problems.begin(), problems.end(), text) == problems.end()) problems.push_back(text);
  }
};

// Folds a dealt board into a running FNV-1a hash: every tile's place,
// level, face and gold mark in board order, then the deal's pair count for
// the gold. Two deals hash alike only when they are the same tile for tile.
uint64_t fDealFingerprint(const MAHJONG_LAYOUT& board, uint64_t hash) {
  auto mix = [&hash](int64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash ^= static_cast<uint64_t>(value >> (8 * i)) & 0xFFu;
      hash *= 1099511628211ull;
    }
  };
  for (const MAHJONG_CHIP* chip : board.chips) {
    mix(std::lround(chip->pos.x * 16.0f));
    mix(std::lround(chip->pos.y * 16.0f));
    mix(chip->level);
    mix(chip->type);
    mix(chip->special);
  }
  mix(board.movesForGold);
  return hash;
}

// Fills a new board with the level, the way its source is read.
using LEVEL_LOAD = std::function<void(MAHJONG_LAYOUT&)>;

LEVEL_RESULT fCheckOne(const LEVEL_LOAD& load, int seeds) {
  LEVEL_RESULT r;
  KOR::KC_RANDOM random(0);
  KOR::kcRANDOM = &random;
  for (int seed = 0; seed < seeds; ++seed) {
    MAHJONG_LAYOUT board(false);
    load(board);
    if (seed == 0) {
      r.tiles = board.chips.size();
      for (const MAHJONG_CHIP* chip : board.chips) r.marked += chip->special;
      if (r.tiles == 0) {
        r.Note("no tiles");
        break;
      }
      if (r.tiles % 2 != 0) r.Note("odd number of tiles: one is dropped");
      if (board.specsTotal > r.marked) {
        r.Note("specsTotal " + std::to_string(board.specsTotal) + " exceeds the " + std::to_string(r.marked) +
               " special tiles: not dealt");
        break;
      }
    }
    // Each deal starts from fresh pair counters, so a seed always gives the
    // same deal whatever was checked before it.
    std::memset(tilescounter, 0, sizeof(tilescounter));
    random.fSetSeed(static_cast<uint32_t>(seed));
    const auto start = std::chrono::steady_clock::now();
    board.BuildPath(false);
    const auto stop = std::chrono::steady_clock::now();
    r.microseconds += std::chrono::duration<double, std::micro>(stop - start).count();
    board.fCheckIsFreeForAll();
    r.fingerprint = fDealFingerprint(board, r.fingerprint);

    int kept = 0;
    for (const MAHJONG_CHIP* chip : board.chips) kept += chip->special;
    r.specialsKept = seed == 0 ? kept : std::min(r.specialsKept, kept);
    r.goldLow = seed == 0 ? board.movesForGold : std::min(r.goldLow, board.movesForGold);
    r.goldHigh = seed == 0 ? board.movesForGold : std::max(r.goldHigh, board.movesForGold);
    if (kept == 0) r.Note("no special tile stays special: the level is won by the first pair");
    if (board.dealFallback) ++r.searched;
    if (board.dealUnresolved > 0 && !board.dealFallback) ++r.unresolved;
    if (board.chips.size() < r.tiles && r.tiles % 2 == 0) r.Note("the deal dropped tiles");
    const LEVEL_REPLAY replay = fReplayDeal(board);
    if (!replay.cleared && r.replayFailures++ == 0) {
      r.firstReplayFailure = "seed " + std::to_string(seed) + ": " + replay.problem;
    }
  }
  KOR::kcRANDOM = nullptr;
  if (r.replayFailures > 0) {
    r.Note("cannot be played back in " + std::to_string(r.replayFailures) + " of " + std::to_string(seeds) +
           " deals (first: " + r.firstReplayFailure + ")");
  }
  if (r.unresolved > 0) {
    r.Note("blocked tiles paired (\"unresolved tiles left!\") in " + std::to_string(r.unresolved) + " of " +
           std::to_string(seeds) + " deals");
  }
  return r;
}

}  // namespace

bool fSetCheckGeometry(const std::string& tilesFile, FILE* out) {
  if (tilesFile.empty()) {
    _layout_chip_width = 48;
    _layout_chip_height = 64;
    _chip_offset_x = 5;
    _chip_offset_y = 5;
    _shadow_offset_x = 4;
    _shadow_offset_y = -4;
    _layout_rows = 10;
    _layout_cols = 18;
    return true;
  }
  pugi::xml_document doc;
  if (!doc.load_file(tilesFile.c_str()) || !doc.child("tiles")) {
    std::fprintf(out, "cannot read the tile set file %s\n", tilesFile.c_str());
    return false;
  }
  MAHJONG_LAYOUT::fLoadChipGeometry(&doc, "");
  return true;
}

std::vector<std::string> fLevelFiles(const std::vector<std::string>& paths, FILE* out) {
  static const std::regex levelName("pk[0-9]+lv[0-9]+\\.xml");
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
      std::vector<std::string> found;
      for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && std::regex_match(it->path().filename().string(), levelName)) {
          found.push_back(it->path().string());
        }
      }
      std::sort(found.begin(), found.end());
      if (found.empty()) std::fprintf(out, "%s: no level files\n", path.c_str());
      files.insert(files.end(), found.begin(), found.end());
    } else {
      files.push_back(path);
    }
  }
  return files;
}

namespace {

struct CHECK_TOTALS {
  int levels = 0;   // levels checked; default 0
  int clean = 0;    // of them dealt cleanly; default 0
  int unread = 0;   // packs or Resources folders that did not open; default 0
  bool fingerprints = false;  // print each level's deal fingerprint; default off
};

void fReport(const std::string& label, const LEVEL_RESULT& r, int seeds, CHECK_TOTALS& totals, FILE* out) {
  const int deals = seeds > 0 ? seeds : 1;
  if (totals.fingerprints) {
    std::fprintf(out, "fingerprint %s %016llx\n", label.c_str(), static_cast<unsigned long long>(r.fingerprint));
  }
  // Which deal dealt the level: the game's greedy one, or in some states
  // its search for a clearing order after the greedy one got stuck.
  const std::string dealt =
      r.searched == 0 ? "deal game" : "deal searched " + std::to_string(r.searched) + "/" + std::to_string(seeds);
  std::fprintf(out, "%-24s tiles %4zu  specials %d of %d  gold %d-%d  unresolved %d/%d  %s  %.0f us/deal  %s\n",
               label.c_str(), r.tiles, std::max(r.specialsKept, 0), r.marked, r.goldLow, r.goldHigh, r.unresolved,
               seeds, dealt.c_str(), r.microseconds / deals, r.problems.empty() ? "ok" : "NOT CLEAN");
  for (const std::string& problem : r.problems) std::fprintf(out, "    %s\n", problem.c_str());
  ++totals.levels;
  if (r.problems.empty()) ++totals.clean;
}

void fCheckFile(const std::string& file, int seeds, CHECK_TOTALS& totals, FILE* out) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
  LEVEL_RESULT r;
  if (!parsed) {
    r.Note(std::string("cannot read: ") + parsed.description());
  } else {
    r = fCheckOne([&](MAHJONG_LAYOUT& board) { board.LoadFromXML(file, &doc); }, seeds);
  }
  fReport(fs::path(file).filename().string(), r, seeds, totals, out);
}

// Every level of a pack, each read by the board itself through the loader.
void fCheckPack(LEVEL_RESOURCES& resources, const std::string& pack, int seeds, CHECK_TOTALS& totals, FILE* out) {
  if (!resources.fOpenPack(pack, out)) {
    ++totals.unread;  // a failure, not silence
    return;
  }
  const std::vector<std::string> names = resources.fLevelNames(pack);
  if (names.empty()) std::fprintf(out, "%s/%s: no level files\n", resources.fFolder().c_str(), pack.c_str());
  for (const std::string& name : names) {
    LEVEL_RESULT r;
    pugi::xml_document* doc = KOR::kcRESOUCES->fSubscribeXmlDocument(name);
    const bool readable = doc && doc->first_child();
    if (doc) KOR::kcRESOUCES->fUnscribeXmlDocument(doc);
    if (!readable) {
      r.Note("cannot read from the pack (wrong password or not XML)");
    } else {
      r = fCheckOne([&](MAHJONG_LAYOUT& board) { board.LoadFromXML(name); }, seeds);
    }
    fReport(fs::path(name).filename().string(), r, seeds, totals, out);
  }
}

}  // namespace

int fCheckLevels(const LEVEL_CHECK_OPTIONS& options, FILE* out) {
  LEVEL_CURVE curve;
  if (!options.curveFile.empty() && !curve.Load(options.curveFile, out)) return 2;
  if (!fSetCheckGeometry(options.tilesFile, out)) return 2;
  CHECK_TOTALS totals;
  totals.fingerprints = options.fingerprints;
  LEVEL_RESOURCES resources;
  for (const std::string& path : options.paths) {
    std::string folder, pack;
    if (fIsResourcesFolder(path)) {
      folder = path;
      pack = "XML/levels";
    } else if (!fSplitPackPath(path, folder, pack)) {
      for (const std::string& file : fLevelFiles({path}, out)) fCheckFile(file, options.seeds, totals, out);
      continue;
    }
    if (!resources.fUse(folder, out)) {
      ++totals.unread;
      continue;
    }
    // The shipped levels are checked on the shipped geometry, unless a
    // tiles.xml was named.
    std::string sheet;
    if (options.tilesFile.empty() && fs::exists(fs::path(resources.fFolder()) / "XML" / "config") &&
        resources.fOpenPack("XML/config", out) && !resources.fLoadGeometry("", sheet)) {
      std::fprintf(out, "%s: XML/config holds no readable tiles.xml; default geometry\n", folder.c_str());
    }
    fCheckPack(resources, pack, options.seeds, totals, out);
  }
  if (totals.levels == 0 && totals.unread == 0) {
    std::fprintf(out, "no level files to check\n");
    return 2;
  }
  const int failed = totals.levels - totals.clean;
  std::fprintf(out, "%d levels, %d clean, %d not clean (%d deals each)\n", totals.levels, totals.clean, failed,
               options.seeds);
  if (totals.unread > 0) std::fprintf(out, "%d packs could not be opened\n", totals.unread);
  int outside = 0;
  if (!options.curveFile.empty()) {
    std::vector<LEVEL_MEASURE> measures;
    fMeasureLevels(options.paths, options.tilesFile, curve.deals, measures, out);
    outside = curve.Report(measures, out);
  }
  return failed == 0 && totals.unread == 0 && outside == 0 ? 0 : 1;
}
