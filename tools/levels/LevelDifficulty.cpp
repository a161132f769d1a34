// Sections: level sources (files, designs, packs) · measuring · the tables ·
// the command.
#include "LevelDifficulty.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>

#include "LevelChart.h"
#include "LevelCheck.h"
#include "LevelCurve.h"
#include "LevelResources.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KorGlobals.h"
#include "datagen/Diagnostics.h"
#include "datagen/LevelParser.h"
#include "datagen/LevelStep.h"
#include "resources/KC_RESOURCE_LOADER.h"

namespace fs = std::filesystem;

namespace {

// --- level sources ---------------------------------------------------------

struct LEVEL_SOURCE {
  // The name is what orders and labels the level later: fOrderKey reads the pack and level number
  // out of it.
  std::string name;                          // "XML/levels/pk1lv7.xml", as the game names it
  // Shared, so copies of a LEVEL_SOURCE made while collecting point at one parsed document.
  std::shared_ptr<pugi::xml_document> doc;   // the level file
};

// "…pk1/lv07.txt" -> "XML/levels/pk1lv7.xml"; "" for anything else.
std::string fDesignName(const fs::path& file, int& pack, int& number) {
  // Both patterns must match the whole name: the file exactly "lv<digits>.txt" and its folder
  // exactly "pk<digits>". For "pk1/lv07.txt" atoi gives pack 1 and number 7, so "lv07" and "lv7"
  // both map to "XML/levels/pk1lv7.xml".
  static const std::regex design("lv([0-9]+)\\.txt"), folder("pk([0-9]+)");
  std::smatch m, f;
  const std::string base = file.filename().string(), parent = file.parent_path().filename().string();
  // On no match pack and number are left as they were.
  if (!std::regex_match(base, m, design) || !std::regex_match(parent, f, folder)) return "";
  pack = std::atoi(f[1].str().c_str());
  number = std::atoi(m[1].str().c_str());
  return "XML/levels/pk" + std::to_string(pack) + "lv" + std::to_string(number) + ".xml";
}

// A designer's text file made into the level file the generator writes.
bool fReadDesign(const fs::path& file, LEVEL_SOURCE& source, FILE* out) {
  datagen::LevelDesign level;
  // The name is derived first, filling level.pack and level.number through the references; an
  // empty name is only rejected after the file has been read.
  source.name = fDesignName(file, level.pack, level.number);
  std::string text;
  {
    // The whole file is read in 4096-byte chunks; an unopenable file answers false without writing
    // a line.
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return false;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    std::fclose(in);
  }
  datagen::Diagnostics diag;
  // The parser's own diagnostics are set quiet; a failure is reported by the single line below.
  diag.SetQuiet(true);
  level.source = file.string();
  // A design outside a "pk<N>" folder (empty name) gets the same message as one the parser
  // rejects.
  if (source.name.empty() || !datagen::LevelParser::Parse(text, level, diag)) {
    std::fprintf(out, "%s: not a readable level design\n", file.c_str());
    return false;
  }
  source.doc = std::make_shared<pugi::xml_document>();
  // The design goes through the generator's XML text and is parsed back into a fresh document, so
  // designs and plain level files reach measuring in the same form. A parse failure answers false
  // without a line.
  return static_cast<bool>(source.doc->load_string(datagen::LevelStep::ToXml(level).c_str()));
}

// Sort key (pack, level) from a name ending "pk<P>lv<N>.xml", compared as numbers: "pk2lv10.xml"
// gives (2, 10) and sorts after (2, 9). Any other name gets (1<<30, 1<<30) and sorts after every
// matched level.
std::pair<int, int> fOrderKey(const std::string& name) {
  static const std::regex pattern(".*pk([0-9]+)lv([0-9]+)\\.xml");
  std::smatch m;
  if (!std::regex_match(name, m, pattern)) return {1 << 30, 1 << 30};
  return {std::atoi(m[1].str().c_str()), std::atoi(m[2].str().c_str())};
}

// Non-.txt files are named "XML/levels/" plus their bare file name, so the folder they came from
// does not matter. Nothing is appended on failure.
bool fCollectFile(const fs::path& file, std::vector<LEVEL_SOURCE>& sources, FILE* out) {
  LEVEL_SOURCE source;
  if (file.extension() == ".txt") {
    if (!fReadDesign(file, source, out)) return false;
  } else {
    source.name = "XML/levels/" + file.filename().string();
    source.doc = std::make_shared<pugi::xml_document>();
    if (!source.doc->load_file(file.c_str())) {
      std::fprintf(out, "%s: cannot read\n", file.c_str());
      return false;
    }
  }
  sources.push_back(source);
  return true;
}

// With no tiles file given and an "XML/config" inside the folder, that folder's own geometry is
// loaded before the levels. Each level is fetched through the global loader and copied into a
// document of its own; pugixml's reset(const xml_document&) copies the whole tree, so the copy
// outlives the release.
bool fCollectPack(const std::string& folder, const std::string& pack, const std::string& tilesFile,
                  std::vector<LEVEL_SOURCE>& sources, FILE* out) {
  LEVEL_RESOURCES resources;
  if (!resources.fUse(folder, out)) return false;
  std::string sheet;
  if (tilesFile.empty() && fs::exists(fs::path(resources.fFolder()) / "XML" / "config") &&
      resources.fOpenPack("XML/config", out)) {
    resources.fLoadGeometry("", sheet);
  }
  if (!resources.fOpenPack(pack, out)) return false;
  bool ok = true;
  for (const std::string& name : resources.fLevelNames(pack)) {
    pugi::xml_document* doc = KOR::kcRESOUCES->fSubscribeXmlDocument(name);
    if (doc && doc->first_child()) {
      LEVEL_SOURCE source{name, std::make_shared<pugi::xml_document>()};
      source.doc->reset(*doc);
      sources.push_back(source);
    } else {
      std::fprintf(out, "%s: cannot read from the pack\n", name.c_str());
      ok = false;
    }
    // Released whether or not it had content; one unreadable entry makes the result false but the
    // rest are still gathered.
    if (doc) KOR::kcRESOUCES->fUnscribeXmlDocument(doc);
  }
  return ok;
}

bool fCollect(const std::vector<std::string>& paths, const std::string& tilesFile, std::vector<LEVEL_SOURCE>& sources,
              FILE* out) {
  static const std::regex levelFile("pk[0-9]+lv[0-9]+\\.xml"), designFile("lv[0-9]+\\.txt");
  bool ok = true;
  for (const std::string& path : paths) {
    std::string folder, pack;
    std::error_code error;
    if (fIsResourcesFolder(path)) {
      // The call sits left of "&& ok" so it runs even after an earlier failure: every path is
      // tried. The branch order matters, since a Resources folder or pack path is also a
      // directory.
      ok = fCollectPack(path, "XML/levels", tilesFile, sources, out) && ok;
    } else if (fSplitPackPath(path, folder, pack)) {
      ok = fCollectPack(folder, pack, tilesFile, sources, out) && ok;
    } else if (fs::is_directory(path, error)) {
      std::vector<fs::path> found;
      // The walk stops quietly at its first error; what was found so far is still used.
      for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        const std::string base = it->path().filename().string();
        int designPack = 0, designNumber = 0;
        // Only "pk<P>lv<N>.xml" files, and "lv<N>.txt" designs that sit in a "pk<P>" folder, are
        // taken.
        if (it->is_regular_file(error) &&
            (std::regex_match(base, levelFile) ||
             (std::regex_match(base, designFile) && !fDesignName(it->path(), designPack, designNumber).empty()))) {
          found.push_back(it->path());
        }
      }
      // A directory with no level files writes a line but does not make the result false.
      if (found.empty()) std::fprintf(out, "%s: no level files\n", path.c_str());
      for (const fs::path& file : found) ok = fCollectFile(file, sources, out) && ok;
    } else if (fs::is_regular_file(path, error)) {
      ok = fCollectFile(path, sources, out) && ok;
    } else {
      std::fprintf(out, "%s: no such file\n", path.c_str());
      ok = false;
    }
  }
  // Directory walks come in no set order, so this sort gives ascending (pack, level). Being
  // stable, it keeps collection order among equal keys, such as the unmatched names at the end.
  std::stable_sort(sources.begin(), sources.end(), [](const LEVEL_SOURCE& a, const LEVEL_SOURCE& b) {
    return fOrderKey(a.name) < fOrderKey(b.name);
  });
  return ok;
}

// --- measuring ---------------------------------------------------------------

LEVEL_MEASURE fMeasureOne(const LEVEL_SOURCE& source, int deals, int recover) {
  // Pack, number and label all come from the name's sort key; an unmatched name is labelled
  // "pk1073741824lv1073741824".
  LEVEL_MEASURE m;
  const auto [pack, number] = fOrderKey(source.name);
  m.pack = pack;
  m.number = number;
  m.label = "pk" + std::to_string(pack) + "lv" + std::to_string(number);
  MAHJONG_LAYOUT board(false);
  fMeasureLevel(board, source.name, *source.doc, deals, recover, m);
  return m;
}

// --- the tables ----------------------------------------------------------------

std::vector<double> fRanks(const std::vector<double>& v) {
  // One-based ranks, equal values sharing the mean of their positions. For v = {0.5, 0.2, 0.5} the
  // order is {1, 0, 2}: 0.2 ranks 1, and the two 0.5 values at positions 1 and 2 both get
  // (1+2)/2+1 = 2.5, giving {2.5, 1, 2.5}.
  std::vector<size_t> order(v.size());
  for (size_t i = 0; i < v.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&v](size_t a, size_t b) { return v[a] < v[b]; });
  std::vector<double> ranks(v.size());
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
    const double average = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
    for (size_t k = i; k <= j; ++k) ranks[order[k]] = average;
    i = j + 1;
  }
  return ranks;
}

}  // namespace

// Pearson correlation of the two rank lists. For xs {1,2,3} and ys {0.9,0.5,0.1} the ranks are
// {1,2,3} and {3,2,1}; both means are 2, sxy = -2, sxx = syy = 2, so the answer is -2/2 = -1.
double fSpearman(const std::vector<double>& xs, const std::vector<double>& ys) {
  // Unequal lengths or fewer than two values answer 0.
  if (xs.size() != ys.size() || xs.size() < 2) return 0.0;
  const std::vector<double> rx = fRanks(xs), ry = fRanks(ys);
  const double n = static_cast<double>(xs.size());
  double mx = 0, my = 0;
  for (size_t i = 0; i < rx.size(); ++i) {
    mx += rx[i] / n;
    my += ry[i] / n;
  }
  double sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < rx.size(); ++i) {
    sxy += (rx[i] - mx) * (ry[i] - my);
    sxx += (rx[i] - mx) * (rx[i] - mx);
    syy += (ry[i] - my) * (ry[i] - my);
  }
  // A list of all-equal values has no spread and answers 0 instead of dividing by zero.
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

bool fMeasureLevels(const std::vector<std::string>& paths, const std::string& tilesFile, int deals,
                    std::vector<LEVEL_MEASURE>& measures, FILE* out) {
  // The geometry is set before any level is read; failing here answers false with nothing
  // collected.
  if (!fSetCheckGeometry(tilesFile, out)) return false;
  std::vector<LEVEL_SOURCE> sources;
  // Measuring goes on with whatever was collected; ok only carries the read failures into the
  // result. measures is appended to, never cleared.
  const bool ok = fCollect(paths, tilesFile, sources, out);
  // Fetched once and shared by every level.
  const int recover = fShuffleRecover();
  for (const LEVEL_SOURCE& source : sources) measures.push_back(fMeasureOne(source, deals, recover));
  return ok;
}

void fPrintDifficulty(const std::vector<LEVEL_MEASURE>& measures, FILE* out) {
  std::fprintf(out,
               "Win shares over the deals: random and greedy player, without and with the shuffle bonus.\n"
               "pairs: greedy player's pairs to the win (with the bonus); gold: the deal's own pairs to every\n"
               "special; moves: the moves task (0 = the deal's own count) and the share of those wins meeting it.\n\n");
  std::fprintf(out, "%-9s %5s %7s %7s %7s %7s %6s %6s %6s  %s\n", "level", "tiles", "random", "greedy", "rnd+sh",
               "grd+sh", "pairs", "gold", "shuf", "moves");
  for (const LEVEL_MEASURE& m : measures) {
    char moves[64] = "-";
    // The moves column is filled only for levels that carry a moves task.
    if (m.movesTask) std::snprintf(moves, sizeof moves, "%d %.2f", m.movesValue, m.MovesShare());
    std::fprintf(out, "%-9s %5zu %7.2f %7.2f %7.2f %7.2f %6.1f %6.1f %6.2f  %s\n", m.label.c_str(), m.tiles,
                 m.Share(player_random, false), m.Share(player_greedy, false), m.Share(player_random, true),
                 m.Share(player_greedy, true), m.MeanPairs(player_greedy, true),
                 m.deals > 0 ? static_cast<double>(m.goldMoves) / m.deals : 0.0,
                 m.deals > 0 ? static_cast<double>(m.shufflesUsed[player_greedy]) / m.deals : 0.0, moves);
  }
  std::fprintf(out, "\n%-5s %6s  %-18s %-18s %-18s %-18s %6s %6s\n", "pack", "levels", "random mean [min-max]",
               "greedy mean [min-max]", "rnd+sh mean [min-max]", "grd+sh mean [min-max]", "trend", "never");
  // Packs in first-seen order; measures arrive sorted, so this is ascending.
  std::vector<int> packs;
  for (const LEVEL_MEASURE& m : measures) {
    if (std::find(packs.begin(), packs.end(), m.pack) == packs.end()) packs.push_back(m.pack);
  }
  for (int pack : packs) {
    // shares[k][s] holds every level's share for player kind k, without (s = 0) or with (s = 1)
    // the bonus.
    std::vector<double> numbers, shares[player_kinds][2];
    int never = 0;
    for (const LEVEL_MEASURE& m : measures) {
      if (m.pack != pack) continue;
      numbers.push_back(m.number);
      for (int k = 0; k < player_kinds; ++k) {
        for (int s = 0; s < 2; ++s) shares[k][s].push_back(m.Share(static_cast<LEVEL_PLAYER_KIND>(k), s != 0));
      }
      // A level counts into "never" when the random player's wins at index 0, the no-bonus run,
      // are zero.
      never += m.wins[player_random][0] == 0;
    }
    std::fprintf(out, "%-5d %6zu ", pack, numbers.size());
    for (const auto& [k, s] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      const std::vector<double>& v = shares[k][s];
      double mean = 0;
      // Each pack here has at least one level, so the mean and the min and max dereferences see a
      // non-empty list.
      for (double x : v) mean += x / static_cast<double>(v.size());
      std::fprintf(out, " %.2f [%.2f-%.2f]  ", mean, *std::min_element(v.begin(), v.end()),
                   *std::max_element(v.begin(), v.end()));
    }
    // Trend is the Spearman of the level number against the first column; negative means later
    // levels are won less often.
    std::fprintf(out, "%+6.2f %6d\n", fSpearman(numbers, shares[0][0]), never);
  }
}

// --- the command -------------------------------------------------------------------

int fLevelDifficulty(const LEVEL_DIFFICULTY_OPTIONS& options, FILE* out) {
  LEVEL_CURVE curve;
  // The curve is loaded before measuring, so a bad curve file answers 2 without spending the
  // measuring time.
  if (!options.curveFile.empty() && !curve.Load(options.curveFile, out)) return 2;
  const auto start = std::chrono::steady_clock::now();
  std::vector<LEVEL_MEASURE> measures;
  const bool read = fMeasureLevels(options.paths, options.tilesFile, options.deals, measures, out);
  // Only collecting and measuring are timed, not printing.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Nothing measured answers 2 even if read errors were already printed.
  if (measures.empty()) {
    std::fprintf(out, "no level files to measure\n");
    return 2;
  }
  fPrintDifficulty(measures, out);
  std::fprintf(out, "\n%zu levels, %d deals each, 4 plays a deal, in %.1f s\n", measures.size(), options.deals, seconds);
  int outside = 0;
  if (!options.curveFile.empty()) outside = curve.Report(measures, out);
  if (!options.chartFile.empty()) {
    // The chart gets the curve only when one was loaded; a failed chart answers 1 at once,
    // skipping the final status.
    if (!fWriteDifficultyChart(measures, options.curveFile.empty() ? nullptr : &curve, options.chartFile, out)) return 1;
    std::fprintf(out, "chart: %s\n", options.chartFile.c_str());
  }
  // 1 when any path was unreadable or any bound was broken.
  return read && outside == 0 ? 0 : 1;
}
