/*
 * Builds the level data of a generator run. For each pack and level file, Build reads the text,
 * parses it with LevelParser and runs Check. Check applies LevelRules, deals the level with
 * GameDeal over a fixed run of seeds, tests the tasks against those deals and the ScoreModel, and
 * writes a one-line summary. Levels that pass are packed as game XML, added to the run's previews
 * with faces assigned per dealt pair, and summed into a review report.
 */
#include "datagen/LevelStep.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <set>

#include "datagen/FileIO.h"
#include "datagen/LevelParser.h"
#include "datagen/LevelXml.h"

namespace datagen {

namespace {

// The number of deal seeds tried per level, 0 to 49.
constexpr int kSeeds = 50;

// Formats whole seconds as M:SS, e.g. 360 gives "6:00" and 75 gives "1:15".
std::string Clock(double seconds) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
  return buf;
}

}  // namespace

// If tiles.xml cannot be loaded, the BoardFrame defaults are returned unchanged. The screen size
// is never read from the file.
BoardFrame LevelStep::ReadFrame(const std::filesystem::path& tilesXml) {
  BoardFrame f;
  pugi::xml_document doc;
  if (doc.load_file(tilesXml.c_str())) {
    pugi::xml_node t = doc.child("tiles");
    f.tileW = t.attribute("sizeX").as_int(48);
    f.tileH = t.attribute("sizeY").as_int(64);
    f.layerX = t.attribute("layer_offsetX").as_int(5);
    f.layerY = t.attribute("layer_offsetY").as_int(5);
    f.rows = doc.child("layout").attribute("rows").as_int(10);
    f.columns = doc.child("layout").attribute("columns").as_int(18);
  }
  return f;
}

std::string LevelStep::ToXml(const LevelDesign& level) { return LevelXml(level); }

bool LevelStep::Check(const LevelDesign& level, const BoardFrame& frame, const ScoreModel& scores,
                      std::string& report, Diagnostics& diag, DealResult* firstDeal) const {
  const int before = diag.Errors();
  // A geometrically broken design is not dealt at all.
  if (!LevelRules(frame).Check(level, diag)) return false;

  const GameDeal dealer(frame);
  int candidates = 0;
  for (const LevelTile& t : level.tiles) candidates += t.special;
  // fewest starts far above any real move count, so the first deal always replaces it.
  int fewest = 1 << 30, most = 0, gold = 0;
  bool stuck = false;
  for (int seed = 0; seed < kSeeds; ++seed) {
    const DealResult deal = dealer.Deal(level, static_cast<uint32_t>(seed));
    // Stops at the first failing seed. That one error fails the whole check.
    if (!deal.scattered || deal.stuck) {
      diag.Error(level.source, "the deal fails with seed " + std::to_string(seed) + ": " + deal.why);
      stuck = true;
      break;
    }
    // The caller receives the seed-0 deal, which Build uses to give faces to the pairs.
    if (firstDeal && seed == 0) *firstDeal = deal;
    fewest = std::min(fewest, deal.movesForGold);
    most = std::max(most, deal.movesForGold);
    // Overwritten on every seed, so the report shows the last seed's gold count.
    gold = deal.goldTiles;
  }
  if (stuck) return false;

  const int pairs = static_cast<int>(level.tiles.size() / 2);
  int layers = 0;
  for (const LevelTile& t : level.tiles) layers = std::max(layers, t.level + 1);
  // A steady player (one pair every 4 s) who clears the board up to the last gold pair.
  const int steady = scores.Score(level.pack, pairs, 4.0);
  for (const LevelTask* task : {&level.task1, &level.task2}) {
    const std::string at = level.source + ":" + std::to_string(task->line);
    // A moves task of 0 is skipped. A nonzero task must allow the worst seed's count.
    if (task->type == "moves" && task->value != 0 && task->value < most)
      diag.Error(at, "moves " + std::to_string(static_cast<int>(task->value)) + " is below what the deal needs (" +
                         std::to_string(most) + ")");
    // Example: if the worst seed needs 40 pairs, the time task must be at least 40 * 3 + 10 = 130
    // s, i.e. 2:10.
    if (task->type == "time" && task->value < most * 3.0 + 10)
      diag.Error(at, "time " + Clock(task->value) + " leaves under 3 s for each of the " + std::to_string(most) +
                         " pairs needed");
    // A money target may not exceed 90% of the steady player's score.
    if (task->type == "money" && task->value > steady * 0.9)
      diag.Error(at, "money " + std::to_string(static_cast<int>(task->value)) + " is above what a steady player makes (" +
                         std::to_string(steady) + ")");
  }
  // Two empty tasks are not reported, because task1 must have a type for this check.
  if (!level.task1.type.empty() && level.task1.type == level.task2.type)
    diag.Error(level.source, "the two tasks are of the same kind");

  // snprintf cuts the summary at 511 characters. The Clock strings stay alive until the end of
  // this call.
  char line[512];
  std::snprintf(line, sizeof line,
                "pk%dlv%-2d %-22s tiles %3zu layers %d gold %d/%d moves-for-gold %3d..%-3d score@4s %6d score@8s %6d "
                "top-mult@4s %2d | %s %s | %s %s\n",
                level.pack, level.number, level.name.c_str(), level.tiles.size(), layers, gold, candidates, fewest, most,
                steady, scores.Score(level.pack, pairs, 8.0), scores.TopMultiplier(pairs, 4.0),
                level.task1.type.c_str(),
                level.task1.type == "time" ? Clock(level.task1.value).c_str()
                                           : std::to_string(static_cast<long>(level.task1.value)).c_str(),
                level.task2.type.c_str(),
                level.task2.type == "time" ? Clock(level.task2.value).c_str()
                                           : std::to_string(static_cast<long>(level.task2.value)).c_str());
  report = line;
  // Answers true only if this call added no errors, including those from LevelRules.
  return diag.Errors() == before;
}

// Walks every expected level file, 6 packs of 20, from data/levels/pk<P>/lvNN.txt.
void LevelStep::Build() {
  Diagnostics& diag = gen.Diag();
  const auto& data = gen.Options().data;
  const BoardFrame frame = ReadFrame(data / "config" / "tiles.xml");
  ScoreModel scores;
  scores.Load(data / "config" / "balance.xml", diag);

  std::string report = "Levels: tiles, layers, gold kept/marked, pairs the deal needs to reach all gold (over 50 seeds),\n"
                       "score of a player taking a pair every 4 s / 8 s, multiplier reached at 4 s, and the tasks.\n\n";
  long total4 = 0;
  for (int pack = 1; pack <= 6; ++pack) {
    for (int number = 1; number <= 20; ++number) {
      char file[32];
      std::snprintf(file, sizeof file, "lv%02d.txt", number);
      const auto path = data / "levels" / ("pk" + std::to_string(pack)) / file;
      std::string text;
      if (!ReadFile(path, text)) {
        // A missing file is reported and the loop moves on, so one run lists every gap.
        diag.Error(path.string(), "missing level design");
        continue;
      }
      LevelDesign level;
      level.source = path.string();
      level.pack = pack;
      level.number = number;
      // A level that fails parsing or checking is left out of the pack, the previews and the total
      // score.
      if (!LevelParser::Parse(text, level, diag)) continue;
      std::string line;
      DealResult deal;
      if (!Check(level, frame, scores, line, diag, &deal)) continue;
      report += line;
      total4 += scores.Score(pack, static_cast<int>(level.tiles.size() / 2), 4.0);
      gen.Pack("XML/levels").Add(level.ResourceName(), ToXml(level));

      // Faces for the review: each dealt pair gets one type, as the game's deal would.
      LevelPreview preview;
      preview.name = "pk" + std::to_string(pack) + "lv" + std::to_string(number);
      std::vector<int> types(level.tiles.size(), 0);
      // Each level has its own starting state, so its faces do not depend on the other levels.
      uint32_t state = static_cast<uint32_t>(pack * 100 + number);
      for (const auto& [a, b] : deal.pairs) {
        // A linear congruential step. Unsigned arithmetic wraps modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits and keeps a face in 0..41.
        const int t = static_cast<int>((state >> 8) % 42u);
        types[static_cast<std::size_t>(a)] = t;
        // Faces 34-37 and 38-41 give the second tile the next face of its group of four, wrapping
        // around. For example, 37 pairs with 34 and 39 pairs with 40. Any other face is used for
        // both tiles. Tiles in no pair keep face 0.
        types[static_cast<std::size_t>(b)] = t >= 34 && t < 38 ? 34 + (t - 34 + 1) % 4 : t >= 38 ? 38 + (t - 38 + 1) % 4 : t;
      }
      for (std::size_t i = 0; i < level.tiles.size(); ++i) {
        BoardTile bt;
        bt.posx = level.tiles[i].posx;
        bt.posy = level.tiles[i].posy;
        bt.level = level.tiles[i].level;
        bt.type = types[i];
        // A gold tile gives 2 even if it is also marked bonus. A bonus tile gives 1, and a plain
        // tile gives 0.
        bt.kind = level.tiles[i].special ? 2 : level.tiles[i].bonus ? 1 : 0;
        preview.tiles.push_back(bt);
      }
      gen.Previews().push_back(preview);
    }
    report += "\n";
  }
  // total4 is summed only over the levels that passed.
  report += "A steady player clearing every level once scores about " + std::to_string(total4) + " points.\n";
  gen.WriteReview("levels.txt", report);
}

}  // namespace datagen
