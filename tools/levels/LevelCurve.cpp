/*
 * Reads a target difficulty curve from a line-based text file and checks measured levels against
 * it. Load reads one key per line, drops everything after #, and stops at the first unknown key,
 * bad value or extra word, naming the file and line. Report prints a line for each level or pack
 * outside its limits and returns how many there were. Per level it checks the random player's
 * band, the greedy player's minimum, the greedy loss with the bonus and the moves tasks. Per pack
 * it checks the mean and the trend.
 */
#include "LevelCurve.h"

#include <algorithm>
#include <fstream>
#include <sstream>

bool LEVEL_CURVE::Load(const std::string& file, FILE* out) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(out, "%s: cannot read the curve\n", file.c_str());
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    bool ok = true;
    if (key == "deals") {
      // A deal count of zero or less is refused.
      ok = static_cast<bool>(words >> deals) && deals > 0;
    } else if (key == "greedy_min") {
      ok = static_cast<bool>(words >> greedyMin);
    } else if (key == "shuffle_loss_max") {
      ok = static_cast<bool>(words >> shuffleLossMax);
    } else if (key == "moves_share_min") {
      ok = static_cast<bool>(words >> movesShareMin);
    } else if (key == "trend_max") {
      ok = static_cast<bool>(words >> trendMax);
    } else if (key == "no_deal_moves") {
      // Takes any number of labels, and repeated lines add to the list; this is why the key is
      // exempt from the extra-word test.
      for (std::string label; words >> label;) noDealMoves.push_back(label);
    } else if (key == "pack") {
      int pack = 0;
      PACK p;
      std::string k1, k2, k3, k4;
      // Expected form: "pack 3 mean 0.5 tolerance 0.05 low 0.3 high 0.7". A later line for the
      // same pack replaces the earlier one.
      ok = static_cast<bool>(words >> pack >> k1 >> p.mean >> k2 >> p.tolerance >> k3 >> p.low >> k4 >> p.high) &&
           k1 == "mean" && k2 == "tolerance" && k3 == "low" && k4 == "high" && p.low <= p.high;
      if (ok) packs[pack] = p;
    } else {
      ok = false;
    }
    std::string extra;
    // The read of extra succeeds only when a word is left over after the key's values.
    if (!ok || (words >> extra && key != "no_deal_moves")) {
      std::fprintf(out, "%s:%d: cannot read \"%s\"\n", file.c_str(), number, line.c_str());
      return false;
    }
  }
  return true;
}

int LEVEL_CURVE::Report(const std::vector<LEVEL_MEASURE>& measures, FILE* out) const {
  int problems = 0;
  auto say = [&](const std::string& where, const std::string& what) {
    std::fprintf(out, "outside the curve: %s: %s\n", where.c_str(), what.c_str());
    ++problems;
  };
  auto note = [&](const std::string& where, const char* format, double a, double b) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    say(where, text);
  };
  std::map<int, std::vector<const LEVEL_MEASURE*>> byPack;
  for (const LEVEL_MEASURE& m : measures) {
    byPack[m.pack].push_back(&m);
    const double random = m.Share(player_random, false);
    const auto pack = packs.find(m.pack);
    // The 1e-9 slack lets a share that equals a bound, up to rounding, count as inside.
    if (pack != packs.end() && (random < pack->second.low - 1e-9 || random > pack->second.high + 1e-9)) {
      // The message names the end of the band that was crossed.
      note(m.label, "random player wins %.2f, the pack's band ends at %.2f", random,
           random < pack->second.low ? pack->second.low : pack->second.high);
    }
    if (m.Share(player_greedy, false) < greedyMin - 1e-9)
      note(m.label, "greedy player wins %.2f without the bonus, at least %.2f wanted", m.Share(player_greedy, false),
           greedyMin);
    if (1.0 - m.Share(player_greedy, true) > shuffleLossMax + 1e-9)
      note(m.label, "greedy player loses %.2f with the bonus, at most %.2f allowed", 1.0 - m.Share(player_greedy, true),
           shuffleLossMax);
    if (m.movesTask && m.MovesShare() < movesShareMin - 1e-9)
      note(m.label, "the moves task is met in %.2f of the greedy wins, at least %.2f wanted", m.MovesShare(),
           movesShareMin);
    // This applies only to labels listed under no_deal_moves whose moves task has value 0.
    if (m.movesTask && m.movesValue == 0 &&
        std::find(noDealMoves.begin(), noDealMoves.end(), m.label) != noDealMoves.end())
      say(m.label, "carries a moves task of the deal's own count (moves 0), not allowed here");
  }
  for (const auto& [number, levels] : byPack) {
    const auto pack = packs.find(number);
    if (pack == packs.end()) continue;
    double mean = 0;
    std::vector<double> xs, ys;
    for (const LEVEL_MEASURE* m : levels) {
      // The mean builds up as a running average, so levels.size() is never 0 here.
      mean += m->Share(player_random, false) / static_cast<double>(levels.size());
      xs.push_back(m->number);
      ys.push_back(m->Share(player_random, false));
    }
    const std::string where = "pack " + std::to_string(number);
    if (std::abs(mean - pack->second.mean) > pack->second.tolerance + 1e-9)
      note(where, "random player's mean win share %.2f, target %.2f", mean, pack->second.mean);
    // The trend needs the whole pack; a few levels measured alone say nothing.
    const double trend = fSpearman(xs, ys);
    if (levels.size() >= 10 && trend > trendMax + 1e-9)
      note(where, "trend within the pack %+.2f, at most %+.2f wanted", trend, trendMax);
  }
  // The summary line is printed even when there are no problems.
  std::fprintf(out, "curve: %d problem%s\n", problems, problems == 1 ? "" : "s");
  return problems;
}
