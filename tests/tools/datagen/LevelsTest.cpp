// The levels: 120 files in the pack, every design in data/levels passing
// the generator's checks (layout rules, the game's deal over 50 seeds,
// reachable tasks), and the checks themselves rejecting broken layouts.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstring>

#include "DataSet.h"
#include "board/BoardGlobals.h"
#include "board/MAHJONG_LAYOUT.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"
#include "datagen/GameDeal.h"
#include "datagen/FileIO.h"
#include "datagen/LevelParser.h"
#include "datagen/LevelRules.h"
#include "datagen/LevelStep.h"
#include "datagen/ScoreModel.h"

using datagen_test::DataSet;

namespace {

// The source data tree, holding levels and config, comes from the KOR_DATA_SOURCE build setting.
const std::filesystem::path kData = KOR_DATA_SOURCE;

// Parses a design with quiet diagnostics and fixed source, pack and number values; the level comes
// back even when parsing fails, so callers must check parsed.
datagen::LevelDesign Design(const std::string& text, bool& parsed) {
  datagen::Diagnostics diag;
  diag.SetQuiet(true);
  datagen::LevelDesign level;
  level.source = "test";
  level.pack = 2;
  level.number = 5;
  parsed = datagen::LevelParser::Parse(text, level, diag);
  return level;
}

}  // namespace

TEST(DatagenLevels, PackHoldsAllLevels) {
  for (int pack = 1; pack <= 6; ++pack)
    for (int level = 1; level <= 20; ++level) {
      const std::string name = "XML/levels/pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
      SCOPED_TRACE(name);
      const std::string* bytes = DataSet::Get().Find(name);
      ASSERT_NE(bytes, nullptr);
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_buffer(bytes->data(), bytes->size()));
      int tiles = 0, gold = 0;
      for (pugi::xml_node t : doc.child("tiles").children()) {
        ++tiles;
        // Casting an xml_attribute to bool tests whether it is present, so gold counts tiles
        // carrying isspecial whatever its value.
        gold += static_cast<bool>(t.attribute("isspecial"));
        EXPECT_EQ(t.attribute("type").as_int(), 42);
        EXPECT_FALSE(t.attribute("fixed"));
      }
      EXPECT_GT(tiles, 0);
      EXPECT_EQ(tiles % 2, 0);
      EXPECT_GT(gold, 0);
      // A missing specsTotal reads as 0 and passes.
      EXPECT_LE(doc.child("tiles").attribute("specsTotal").as_int(), gold);
      EXPECT_TRUE(doc.child("suits").first_attribute());
    }
}

// Runs the generator's own step check on all 120 source designs. It uses the real balance and
// tile-frame config and one shared Diagnostics, so the final Errors() count covers every level.
TEST(DatagenLevels, EveryDesignPassesTheGeneratorsChecks) {
  datagen::Diagnostics diag;
  diag.SetQuiet(true);
  datagen::ScoreModel scores;
  ASSERT_TRUE(scores.Load(kData / "config" / "balance.xml", diag));
  const datagen::BoardFrame frame = datagen::LevelStep::ReadFrame(kData / "config" / "tiles.xml");
  datagen::GeneratorOptions options;
  options.data = kData;
  datagen::Generator gen(options);
  datagen::LevelStep step(gen);
  for (int pack = 1; pack <= 6; ++pack)
    for (int number = 1; number <= 20; ++number) {
      char file[32];
      // Zero-padded: number 5 gives "lv05.txt".
      std::snprintf(file, sizeof file, "lv%02d.txt", number);
      datagen::LevelDesign level;
      level.source = (kData / "levels" / ("pk" + std::to_string(pack)) / file).string();
      level.pack = pack;
      level.number = number;
      std::string text, report;
      ASSERT_TRUE(datagen::ReadFile(level.source, text)) << level.source;
      ASSERT_TRUE(datagen::LevelParser::Parse(text, level, diag)) << level.source;
      // EXPECT, not ASSERT, so one failing design still lets the others be reported.
      EXPECT_TRUE(step.Check(level, frame, scores, report, diag)) << level.source;
    }
  EXPECT_EQ(diag.Errors(), 0);
}

TEST(DatagenLevels, BrokenLayoutsAreRejected) {
  datagen::BoardFrame frame;
  // The dealer and LevelRules both use a default BoardFrame, so the grids below are judged against
  // the same frame.
  const datagen::GameDeal dealer(frame);
  const std::string head = "suits = digits dots\n";
  struct Case {
    const char* why;
    std::string grid;
    bool rulesOk;
    bool dealOk;
  };
  // In these grids 'o' is a tile and 's' a gold tile, as "no gold tile" shows. dealOk is read only
  // for cases whose rules pass.
  const Case cases[] = {
      {"a valid open row", "layer 0\n.....o.o.s.s.o.o\n", true, true},
      {"an odd count", "layer 0\n.....o.o.s\n", false, true},
      {"overlapping tiles", "layer 0\n.....o.os.s\n", false, true},
      {"no gold tile", "layer 0\n.....o.o.o.o\n", false, true},
      {"an upper tile over a gap", "layer 0\n.....o...s\n.\n.....o.o\nlayer 1\n.\n.\n.\n......o\n", false, true},
      {"a half-supported upper tile", "layer 0\n.....o.s\n.\n.....o.o\nlayer 1\n.\n.\n.\n........o\n", false, true},
      {"a tile in a corner slot", "layer 0\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.so\n", false, true},
      // Two stacks of two: the tops pair, then the bottoms are free; valid.
      {"two stacks", "layer 0\n.....s.......o\nlayer 1\n.....o.......o\n", true, true},
      // One stack of two and nothing else: the last pair is one tile on the other.
      {"a single stack", "layer 0\n.....s\nlayer 1\n.....o\n", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    bool parsed = false;
    // The suits line is prepended so each grid parses as a full design.
    datagen::LevelDesign level = Design(head + c.grid, parsed);
    ASSERT_TRUE(parsed);
    datagen::Diagnostics diag;
    diag.SetQuiet(true);
    EXPECT_EQ(datagen::LevelRules(frame).Check(level, diag), c.rulesOk);
    if (c.rulesOk) {
      // Deals with seed 0; a deal that gets stuck fails dealOk.
      EXPECT_EQ(!dealer.Deal(level, 0).stuck, c.dealOk);
    }
  }
}

TEST(DatagenLevels, DealPairsTilesFreeAtTheSameMoment) {
  // Three rows of four with two tiles on the middle row; the gold tile lies
  // under one of them, so the deal must take the tile on top first.
  bool parsed = false;
  datagen::LevelDesign level = Design(
      "suits = digits\nlayer 0\n.....o.o.o.o\n.\n.....o.s.o.o\n.\n.....o.o.o.o\nlayer 1\n.\n.\n.......o.o\n", parsed);
  ASSERT_TRUE(parsed);
  // 12 tiles on layer 0 and 2 on layer 1.
  ASSERT_EQ(level.tiles.size(), 14u);
  datagen::BoardFrame frame;
  datagen::Diagnostics diag;
  diag.SetQuiet(true);
  ASSERT_TRUE(datagen::LevelRules(frame).Check(level, diag));
  const datagen::DealResult deal = datagen::GameDeal(frame).Deal(level, 0);
  ASSERT_FALSE(deal.stuck) << deal.why;
  // Every tile is dealt, so 14 tiles give 7 pairs.
  EXPECT_EQ(deal.pairs.size(), level.tiles.size() / 2);
  EXPECT_GE(deal.movesForGold, 2);
  int topAt = -1, goldAt = -1;
  for (std::size_t i = 0; i < deal.pairs.size(); ++i)
    for (int t : {deal.pairs[i].first, deal.pairs[i].second}) {
      const datagen::LevelTile& tile = level.tiles[static_cast<std::size_t>(t)];
      // The upper tile above the gold is picked out by its layer and posx; each index records the
      // pair that removes that tile.
      if (tile.level == 1 && tile.posx == 8) topAt = static_cast<int>(i);
      if (tile.special) goldAt = static_cast<int>(i);
    }
  // The pair taking the upper tile must come before the pair taking the gold beneath it.
  EXPECT_LT(topAt, goldAt);
}

// What the generator checks is the deal the game makes from the shipped level
// file: the same pairs, the same moves to reach the gold.
TEST(DatagenLevels, TheCheckedDealIsTheGamesDealOfTheShippedFile) {
  // Three levels (1/1, 3/12 and 6/20) are each dealt with seeds 0, 7 and 31. Each generator deal
  // is compared with the deal the game's board builds from the shipped XML under the same seed.
  datagen::Diagnostics diag;
  diag.SetQuiet(true);
  const datagen::BoardFrame frame = datagen::LevelStep::ReadFrame(kData / "config" / "tiles.xml");
  const datagen::GameDeal dealer(frame);
  for (const auto& [pack, number] : {std::pair{1, 1}, std::pair{3, 12}, std::pair{6, 20}}) {
    char file[32];
    std::snprintf(file, sizeof file, "lv%02d.txt", number);
    datagen::LevelDesign level;
    level.source = (kData / "levels" / ("pk" + std::to_string(pack)) / file).string();
    level.pack = pack;
    level.number = number;
    std::string text;
    ASSERT_TRUE(datagen::ReadFile(level.source, text));
    ASSERT_TRUE(datagen::LevelParser::Parse(text, level, diag));
    // ResourceName gives the name under which the level is shipped in the packs.
    const std::string* shipped = DataSet::Get().Find(level.ResourceName());
    ASSERT_NE(shipped, nullptr) << level.ResourceName();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(shipped->data(), shipped->size()));
    for (uint32_t seed : {0u, 7u, 31u}) {
      SCOPED_TRACE(level.ResourceName() + " seed " + std::to_string(seed));
      const datagen::DealResult checked = dealer.Deal(level, seed);
      EXPECT_FALSE(checked.stuck) << checked.why;
      // The game's board draws from the global KOR::kcRANDOM, so it is pointed at a generator
      // seeded the same way as the checked deal.
      KOR::KC_RANDOM random(seed);
      KOR::kcRANDOM = &random;
      testing::internal::CaptureStdout();  // the board logs every step
      {
        MAHJONG_LAYOUT board(false);
        board.LoadFromXML(level.ResourceName(), &doc);
        // tilescounter is global, so it is zeroed before each BuildPath; otherwise counts from the
        // previous board would carry over.
        std::memset(tilescounter, 0, sizeof tilescounter);
        board.BuildPath(false);
        // The board must reach the gold in the same number of moves, make as many pairs and hold
        // as many gold chips as the checked deal.
        EXPECT_EQ(checked.movesForGold, board.movesForGold);
        EXPECT_EQ(checked.pairs.size(), board.dealPairs.size());
        int gold = 0;
        for (const MAHJONG_CHIP* chip : board.chips) gold += chip->special;
        EXPECT_EQ(checked.goldTiles, gold);
      }
      // Ends the capture that began before the board's block, so the next iteration can start a
      // new one; the board's log is discarded.
      testing::internal::GetCapturedStdout();
      // random is local to this iteration, so the global is cleared before it goes away; the
      // board's block has already closed, so the board is gone by then.
      KOR::kcRANDOM = nullptr;
    }
  }
}
