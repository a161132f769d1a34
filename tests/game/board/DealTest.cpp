// The solvable deal: properties over many generator states, determinism,
// specials, the pair counters, suits and the reshuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "BoardFixtures.h"
#include "board/DEAL_SEARCH.h"
#include "core/KC_RANDOM.h"
#include "core/KorGlobals.h"

namespace {

using CHIPS = MAHJONG_LAYOUT::CHIPS;

bool fInGroup(int type, int first) { return type >= first && type < first + 4; }
bool fSameGroup(int a, int b) {
  return (fInGroup(a, 34) && fInGroup(b, 34)) || (fInGroup(a, 38) && fInGroup(b, 38));
}

class Deal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(tilescounter, 0, sizeof(tilescounter));
    KOR::kcRANDOM = &random;
  }
  void TearDown() override { KOR::kcRANDOM = nullptr; }

  // Loads the level, deals it from the given state and answers the tiles the
  // simulation started with (not fixed, not removing).
  CHIPS LoadAndDeal(MAHJONG_LAYOUT& board, const std::string& xml, uint32_t seed, bool resetCounters = true) {
    fLoadLevel(board, xml);
    if (resetCounters) std::memset(tilescounter, 0, sizeof(tilescounter));
    random.fSetSeed(seed);
    CHIPS undealt;
    for (MAHJONG_CHIP* c : board.chips) {
      if (!c->fixed && !c->removing) undealt.push_back(c);
    }
    board.BuildPath(false);
    board.fCheckIsFreeForAll();
    return undealt;
  }

  // Replays the deal: each pair must have been free, among the tiles not yet
  // dealt, at the moment it was dealt, and must match.
  void ExpectPairsFreeAtTheirMoment(MAHJONG_LAYOUT& board, CHIPS rest) {
    for (const auto& [a, b] : board.dealPairs) {
      ASSERT_NE(std::find(rest.begin(), rest.end(), a), rest.end());
      ASSERT_NE(std::find(rest.begin(), rest.end(), b), rest.end());
      EXPECT_TRUE(board.fCheckIsFree(a, rest));
      EXPECT_TRUE(board.fCheckIsFree(b, rest));
      EXPECT_TRUE(a->IsPairFor(b)) << a->type << " / " << b->type;
      rest.erase(std::find(rest.begin(), rest.end(), a));
      rest.erase(std::find(rest.begin(), rest.end(), b));
    }
    EXPECT_TRUE(rest.empty()) << rest.size() << " tiles never dealt";
    board.fCheckIsFreeForAll();
  }

  KOR::KC_RANDOM random{0};
  GEOMETRY geometry;
};

}  // namespace

TEST_F(Deal, PropertiesOverManyStates) {
  std::vector<TILE_AT> tiles = fPyramid144();
  for (int i : {5, 40, 77, 100, 130, 143}) tiles[i].extra = "isspecial=\"true\"";
  tiles[3].extra = "isbonus=\"true\"";
  const std::string xml = fLevelXml(tiles, R"(specsTotal="3")");
  for (uint32_t seed = 0; seed < 150; ++seed) {
    SCOPED_TRACE(seed);
    MAHJONG_LAYOUT board;
    const CHIPS undealt = LoadAndDeal(board, xml, seed * 7919u);
    ASSERT_EQ(board.dealUnresolved, 0);
    ASSERT_FALSE(board.dealFallback) << "the search runs only when the deal got stuck";
    ASSERT_EQ(board.chips.size(), 144u);
    ExpectPairsFreeAtTheirMoment(board, undealt);
    int specials = 0;
    for (MAHJONG_CHIP* c : board.chips) {
      EXPECT_GE(c->type, 0);
      EXPECT_LT(c->type, 42);
      specials += c->special;
    }
    EXPECT_EQ(specials, 3);
    EXPECT_EQ(board.specCandidates.size(), 6u);
    EXPECT_GE(board.movesForGold, 3) << "each special takes at least its own pair";
    for (const auto& [a, b] : board.dealPairs) {
      if (fSameGroup(a->type, b->type)) {
        EXPECT_NE(a->type, b->type) << "a group pair shows two pictures";
      }
    }
  }
}

TEST_F(Deal, OpenLayoutWithoutSpecialsClearsInDealingOrder) {
  const std::string xml = fLevelXml(fPyramid({{8, 4}, {6, 2}}));
  for (uint32_t seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    MAHJONG_LAYOUT board;
    const CHIPS undealt = LoadAndDeal(board, xml, seed);
    EXPECT_EQ(board.movesForGold, 0);
    EXPECT_EQ(board.dealPairs.size(), 22u);
    ExpectPairsFreeAtTheirMoment(board, undealt);
  }
}

TEST_F(Deal, SameStateSameDeal) {
  const std::string xml = fLevelXml(fPyramid144(), "", "");
  auto deal = [&](uint32_t seed) {
    MAHJONG_LAYOUT board;
    LoadAndDeal(board, xml, seed);
    std::vector<int> types;
    for (MAHJONG_CHIP* c : board.chips) types.push_back(c->type);
    return std::make_pair(types, random.state);
  };
  EXPECT_EQ(deal(42), deal(42));
  EXPECT_NE(deal(42).first, deal(43).first);
}

TEST_F(Deal, KnownStateGivesAKnownDeal) {
  // Pins the order of the draws: any change to it changes these faces.
  std::vector<TILE_AT> tiles = fPyramid({{6, 3}, {4, 2}});
  tiles[7].extra = "isspecial=\"true\"";
  tiles[2].extra = "isspecial=\"true\"";
  tiles[0].extra = "type=\"35\" fixed=\"true\"";
  tiles[5].extra = "type=\"36\" fixed=\"true\"";
  MAHJONG_LAYOUT board;
  LoadAndDeal(board, fLevelXml(tiles, R"(specsTotal="1")", R"(<suits dots="true" flowers="true"/>)"), 2024);
  std::vector<int> types;
  for (MAHJONG_CHIP* c : board.chips) types.push_back(c->type);
  const std::vector<int> expected = {36, 35, 16, 16, 36, 11, 15, 11, 11, 12, 14, 9, 35,
                                    9,  14, 11, 10, 10, 9,  16, 12, 16, 15, 9,  15, 15};
  EXPECT_EQ(types, expected);
  EXPECT_EQ(board.movesForGold, 4);
  EXPECT_EQ(random.state, 1354231403u);
}

TEST_F(Deal, FixedTypesStay) {
  std::vector<TILE_AT> tiles = fPyramid({{6, 3}, {4, 2}});
  tiles[20].extra = "type=\"3\" fixed=\"true\"";   // level 1: free from the start
  tiles[23].extra = "type=\"3\" fixed=\"true\"";
  tiles[21].extra = "type=\"40\" fixed=\"true\"";
  tiles[22].extra = "type=\"38\" fixed=\"true\"";
  for (uint32_t seed = 0; seed < 40; ++seed) {
    MAHJONG_LAYOUT board;
    LoadAndDeal(board, fLevelXml(tiles), seed);
    int plain = 0, group = 0;
    for (MAHJONG_CHIP* c : board.chips) {
      if (!c->fixed) continue;
      plain += c->type == 3;
      group += fInGroup(c->type, 38);
    }
    EXPECT_EQ(plain, 2) << seed;
    EXPECT_EQ(group, 2) << seed << ": a fixed group face may change only within its group";
    EXPECT_EQ(board.chips.size(), tiles.size());
  }
}

TEST_F(Deal, SpecialsKeptOutOfCandidates) {
  std::vector<TILE_AT> tiles = fPyramid({{10, 4}, {8, 2}});
  for (int i : {0, 9, 15, 30, 41}) tiles[i].extra = "isspecial=\"true\"";
  std::map<const MAHJONG_CHIP*, int> keptAt;
  int lastKept = 0;
  for (uint32_t seed = 0; seed < 100; ++seed) {
    MAHJONG_LAYOUT board;
    fLoadLevel(board, fLevelXml(tiles, R"(specsTotal="2")"));
    random.fSetSeed(seed);
    ASSERT_TRUE(board.fScatterSpecials());
    ASSERT_EQ(board.specCandidates.size(), 5u);
    int kept = 0;
    for (MAHJONG_CHIP* c : board.chips) kept += c->special;
    EXPECT_EQ(kept, 2) << seed;
    lastKept += board.specCandidates.back()->special;
  }
  EXPECT_EQ(lastKept, 0) << "the last candidate is kept only when it is the only one left at its draw";

  MAHJONG_LAYOUT all;
  fLoadLevel(all, fLevelXml(tiles, R"(specsTotal="5")"));
  ASSERT_TRUE(all.fScatterSpecials());
  EXPECT_TRUE(all.specCandidates.back()->special);
}

TEST_F(Deal, MoreSpecialsWantedThanMarkedLeavesTheLevelUndealt) {
  std::vector<TILE_AT> tiles = fPyramid({{4, 2}});
  tiles[1].extra = "isspecial=\"true\"";
  MAHJONG_LAYOUT board;
  fLoadLevel(board, fLevelXml(tiles, R"(specsTotal="2")"));
  random.fSetSeed(9);
  board.BuildPath(false);
  for (MAHJONG_CHIP* c : board.chips) EXPECT_EQ(c->type, 42);
  EXPECT_EQ(random.state, 9u) << "nothing was drawn";
}

TEST_F(Deal, MovesForGoldCountsThePairsThatUncoverTheSpecials) {
  std::vector<TILE_AT> tiles = {{1, 1, 0, ""}, {3, 1, 0, "isspecial=\"true\""}, {5, 1, 0, ""}, {3, 1, 1, ""}};
  MAHJONG_LAYOUT board;
  LoadAndDeal(board, fLevelXml(tiles), 1);
  EXPECT_EQ(board.movesForGold, 2);
  ASSERT_EQ(board.dealPairs.size(), 2u);
  EXPECT_EQ(board.dealPairs[0].second->level, 1) << "the tile on top of the special goes first";
  EXPECT_TRUE(board.dealPairs[1].second->special);
}

TEST_F(Deal, CountersNeverAllowAThirdPairBeforeAReset) {
  const std::string xml = fLevelXml(fPyramid({{6, 3}, {4, 1}}));  // 11 pairs
  for (uint32_t seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    int before[42];
    std::memcpy(before, tilescounter, sizeof(before));
    MAHJONG_LAYOUT board;
    LoadAndDeal(board, xml, seed, false);
    std::map<int, int> chosen;  // the second tile of a pair shows the chosen type
    for (const auto& pair : board.dealPairs) ++chosen[pair.second->type];
    bool reset = false;
    for (int t = 0; t < 42; ++t) {
      EXPECT_LE(tilescounter[t], 2);
      reset = reset || tilescounter[t] < before[t];
    }
    if (reset) continue;
    for (int t = 0; t < 42; ++t) EXPECT_EQ(tilescounter[t] - before[t], chosen[t]) << "type " << t;
  }
}

TEST_F(Deal, OnlyEnabledSuitsAreDealt) {
  struct CASE {
    const char* suits;
    int low, high;
  } cases[] = {
      {R"(<suits winds="true"/>)", 30, 33},
      {R"(<suits seasons="true"/>)", 38, 41},
      {R"(<suits dragons="true" winds="true"/>)", 27, 33},
      {"<suits/>", 0, 41},
  };
  for (const CASE& c : cases) {
    for (uint32_t seed = 0; seed < 10; ++seed) {
      MAHJONG_LAYOUT board;
      LoadAndDeal(board, fLevelXml(fPyramid({{6, 3}, {4, 2}}), "", c.suits), seed);
      for (MAHJONG_CHIP* chip : board.chips) {
        EXPECT_GE(chip->type, c.low) << c.suits;
        EXPECT_LE(chip->type, c.high) << c.suits;
      }
    }
  }
}

TEST_F(Deal, AnOddTileIsDropped) {
  std::vector<TILE_AT> tiles = fPyramid({{5, 1}});
  MAHJONG_LAYOUT board;
  LoadAndDeal(board, fLevelXml(tiles), 3);
  EXPECT_EQ(board.chips.size(), 4u) << "the last undealt tile leaves the board";
}

TEST_F(Deal, BlockedLeftoversArePairedRegardlessOfBlocking) {
  // A tower: nothing can be uncovered pairwise, yet every tile gets a face.
  std::vector<TILE_AT> tiles = {{1, 1, 0, ""}, {1, 1, 1, ""}, {1, 1, 2, ""}, {1, 1, 3, ""}};
  MAHJONG_LAYOUT board;
  LoadAndDeal(board, fLevelXml(tiles), 5);
  EXPECT_GT(board.dealUnresolved, 0);
  EXPECT_FALSE(board.dealFallback) << "no order clears a tower: the search finds none";
  ASSERT_EQ(board.chips.size(), 4u);
  for (MAHJONG_CHIP* c : board.chips) EXPECT_LT(c->type, 42);
}

// A tiles.xml without sizes puts every tile of a row on one spot, where
// each blocks the others from both sides: no tile is free and the special
// can never be uncovered. The deal gives up on the special at once (it ran
// 2500 rounds of 2501 steps, minutes at a level's start) and deals the rest
// regardless of blocking.
TEST_F(Deal, ASpecialThatCannotBeUncoveredEndsItsSearch) {
  GEOMETRY flat(0, 64);
  std::vector<TILE_AT> tiles = {{2, 1, 0, "isspecial=\"true\""}, {4, 1, 0, ""}, {6, 1, 0, ""}, {8, 1, 0, ""}};
  MAHJONG_LAYOUT board;
  testing::internal::CaptureStdout();
  LoadAndDeal(board, fLevelXml(tiles, R"(specsTotal="1")"), 2);
  const std::string log = testing::internal::GetCapturedStdout();
  size_t steps = 0;
  for (size_t at = 0; (at = log.find("while specchip->bFreee", at)) != std::string::npos; ++at) ++steps;
  EXPECT_LE(steps, 2u);
  EXPECT_NE(log.find("special tile cannot be uncovered"), std::string::npos);
  EXPECT_GT(board.dealUnresolved, 0);
  ASSERT_EQ(board.chips.size(), 4u);
  for (MAHJONG_CHIP* c : board.chips) EXPECT_LT(c->type, 42) << "every tile got a face";
}

TEST_F(Deal, ReshuffleKeepsPlacesSpecialsFixedAndFlyingFaces) {
  std::vector<TILE_AT> tiles = fPyramid144();
  for (int i : {5, 40, 100}) tiles[i].extra = "isspecial=\"true\"";
  tiles[140].extra = "type=\"12\" fixed=\"true\"";
  tiles[141].extra = "type=\"12\" fixed=\"true\"";
  for (uint32_t seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE(seed);
    MAHJONG_LAYOUT board;
    LoadAndDeal(board, fLevelXml(tiles), seed);
    board.chips[0]->removing = true;
    board.chips[77]->removing = true;
    struct STATE {
      float x, y;
      int level, type;
      bool special, fixed, removing;
    };
    std::map<const MAHJONG_CHIP*, STATE> before;
    for (MAHJONG_CHIP* c : board.chips) before[c] = {c->pos.x, c->pos.y, c->level, c->type, c->special, c->fixed, c->removing};
    const int gold = board.movesForGold;
    board.BuildPath(true);
    EXPECT_EQ(board.movesForGold, gold);
    ASSERT_EQ(board.chips.size(), 144u);
    for (MAHJONG_CHIP* c : board.chips) {
      const STATE& s = before.at(c);
      EXPECT_EQ(c->pos.x, s.x);
      EXPECT_EQ(c->pos.y, s.y);
      EXPECT_EQ(c->special, s.special);
      if (s.fixed || s.removing) {
        EXPECT_TRUE(c->type == s.type || fSameGroup(c->type, s.type));
      }
    }
  }
}

TEST_F(Deal, RedealAfterTheSlideLiftsTheBoardAndDealsAgain) {
  MAHJONG_LAYOUT board;
  LoadAndDeal(board, fLevelXml(fPyramid({{6, 3}, {4, 2}})), 8);
  board.selected = board.chips[3];
  std::map<MAHJONG_CHIP*, float> home;
  for (MAHJONG_CHIP* c : board.chips) home[c] = c->pos.y;
  const float saved = KOR::sfDt;
  KOR::sfDt = 0.05f;
  board.TossChips();
  EXPECT_EQ(board.selected, nullptr);
  EXPECT_TRUE(board.pendingShuffle);
  // The board slides out first; the re-deal waits for the end of the slide.
  int steps = 0;
  while (!board.UpdateHideLvlRobot() && steps < 100) ++steps;
  EXPECT_GE(steps, 9);
  EXPECT_FALSE(board.pendingShuffle);
  ASSERT_EQ(board.chips.size(), 26u);
  // Left below the screen by the slide-out, every tile now waits one screen
  // above its place, and the slide-in brings it home.
  for (MAHJONG_CHIP* c : board.chips) EXPECT_FLOAT_EQ(c->homePos.y, home[c] - 768.0f);
  EXPECT_GT(board.availableMoves, 0);
  ASSERT_TRUE(board.showSlide.active);
  for (steps = 0; board.showSlide.active && steps < 500; ++steps) board.UpdateShowRobot();
  EXPECT_FALSE(board.showSlide.active);
  for (MAHJONG_CHIP* c : board.chips) EXPECT_NEAR(c->pos.y, home[c], 0.01f);
  KOR::sfDt = saved;
}

// A tower of four, a row of two and two loose tiles. The game's deal pairs
// the loose tiles among themselves and is left with the tower; the search
// finds the order that pairs each tower tile with one of the others.
std::vector<TILE_AT> fStuckButClearable() {
  return {{4, 4, 0, "isspecial=\"true\""}, {6, 2, 0, ""}, {6, 2, 1, ""}, {6, 2, 2, ""},
          {8, 6, 0, ""},                     {6, 2, 3, ""}, {2, 4, 0, ""}, {2, 2, 0, ""}};
}

TEST_F(Deal, StuckDealIsReplacedByASearchedClearingOrder) {
  const std::string xml = fLevelXml(fStuckButClearable());
  std::vector<int> first;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    MAHJONG_LAYOUT board;
    const CHIPS undealt = LoadAndDeal(board, xml, seed);
    EXPECT_GT(board.dealUnresolved, 0) << "the game's own deal got stuck";
    ASSERT_TRUE(board.dealFallback);
    ASSERT_EQ(board.chips.size(), 8u);
    ExpectPairsFreeAtTheirMoment(board, undealt);
    // The gold tile is the last of the row: everything before it counts.
    EXPECT_GE(board.movesForGold, 1);
    EXPECT_LE(board.movesForGold, 4);
    std::map<int, int> pairsOfType;
    for (const auto& [a, b] : board.dealPairs) ++pairsOfType[b->type];
    for (const auto& [type, n] : pairsOfType) EXPECT_LE(n, 2) << type;
    if (seed == 3) {
      for (MAHJONG_CHIP* c : board.chips) first.push_back(c->type);
    }
  }
  // One generator state, one deal: the search draws nothing of its own.
  MAHJONG_LAYOUT again;
  LoadAndDeal(again, xml, 3);
  std::vector<int> types;
  for (MAHJONG_CHIP* c : again.chips) types.push_back(c->type);
  EXPECT_EQ(types, first);
}

TEST_F(Deal, ReshuffleOfAStuckLayoutIsSearchedToo) {
  MAHJONG_LAYOUT board;
  LoadAndDeal(board, fLevelXml(fStuckButClearable()), 9);
  ASSERT_TRUE(board.dealFallback);
  // The shuffle bonus deals the remaining tiles with the same search.
  const int gold = board.movesForGold;
  board.BuildPath(true);
  EXPECT_TRUE(board.dealFallback);
  EXPECT_EQ(board.chips.size(), 8u);
  EXPECT_EQ(board.movesForGold, gold) << "a reshuffle keeps the first deal's count";
}

TEST_F(Deal, SearchLeavesOneTileOfAnOddCount) {
  // The tower grows to five: its bottom tile is the one left over.
  std::vector<TILE_AT> tiles = fStuckButClearable();
  tiles.push_back({6, 2, 4, ""});
  MAHJONG_LAYOUT board;
  fLoadLevel(board, fLevelXml(tiles));
  CHIPS rest = board.chips;
  board.fSortChips(-1, false, &rest);
  DEAL_SEARCH search(rest);
  ASSERT_TRUE(search.Find(DEAL_SEARCH::kDefaultBudget));
  ASSERT_EQ(search.pairs.size(), 4u);
  ASSERT_NE(search.leftover, nullptr);
  EXPECT_EQ(search.leftover->level, 0);
  for (const auto& [a, b] : search.pairs) {
    EXPECT_TRUE(board.fCheckIsFree(a, rest));
    EXPECT_TRUE(board.fCheckIsFree(b, rest));
    rest.erase(std::find(rest.begin(), rest.end(), a));
    rest.erase(std::find(rest.begin(), rest.end(), b));
  }
  EXPECT_EQ(rest, CHIPS{search.leftover});
  // A budget too small to find it gives up and says so.
  DEAL_SEARCH starved(board.chips);
  EXPECT_FALSE(starved.Find(1));
  EXPECT_TRUE(starved.pairs.empty());
}
