// A whole level played through the input as the message pump sets it: the
// tiles clicked in the order the deal paired them, until the level ends;
// then the score, the stars and what the save file holds.
#include <gtest/gtest.h>

#include "BoardPacks.h"
#include "PlayFixture.h"

TEST_F(PLAY, WholeLevelWonByClickingTheDealsPairs) {
  BOARD_PACKS packs;
  std::vector<TILE_AT> tiles = fPyramid({{6, 4}, {4, 2}, {2, 1}});
  tiles[2].extra = R"(isspecial="1")";
  tiles[21].extra = R"(isspecial="1" isbonus="1")";
  tiles[30].extra = R"(isspecial="1")";
  const std::string level = fLevelXml(tiles, R"(specsTotal="2")",
                                      R"(<extratask1 type="moves" val="0"/><extratask2 type="time" val="3.001"/>)");
  // A slow decay, so that the multiplier follows the pairs alone.
  std::string balance = kBalanceXml;
  balance.replace(balance.find("multi_time_decr=\"20\""), 20, "multi_time_decr=\"900\"");
  ASSERT_EQ(packs.fZipAndOpen("XML/levels", "levels-password", {{"XML/levels/pk2lv7.xml", level}}), 1);
  ASSERT_EQ(packs.fZipAndOpen("XML/config", "config-password", {{"XML/config/balance.xml", balance}}), 1);

  profile.SetLevel(2, 7, 0);
  board->LoadFromXML("XML/levels/pk2lv7.xml");
  board->StartGame(2, 7);
  ASSERT_EQ(board->balance.scorePair, 20);
  ASSERT_EQ(board->specsLeft, 2);
  ASSERT_EQ(board->dealUnresolved, 0);
  EXPECT_EQ(board->task1Value, board->movesForGold) << "a moves task of 0 takes the deal's count";
  EXPECT_EQ(board->task2Value, 180);

  // The board slides in first; a click on the empty screen only hurries it.
  int steps = 0;
  while (board->showSlide.active && steps < 1000) {
    Step();
    ++steps;
  }
  ASSERT_FALSE(board->showSlide.active);

  // The pairs in dealing order, by place (the tiles themselves go away).
  std::vector<std::pair<KOR::KS_VECTOR2, KOR::KS_VECTOR2>> order;
  for (const auto& [a, b] : board->dealPairs) order.emplace_back(a->GetBodyPos(), b->GetBodyPos());

  int expected = 0;
  int multiplier = 1;
  int progress = 0;
  int code = board_nothing;
  size_t pairs = 0;
  for (const auto& [a, b] : order) {
    MAHJONG_CHIP* first = nullptr;
    MAHJONG_CHIP* second = nullptr;
    for (MAHJONG_CHIP* c : board->chips) {
      if (c->removing) continue;
      if (c->GetBodyPos().x == a.x && c->GetBodyPos().y == a.y) first = c;
      if (c->GetBodyPos().x == b.x && c->GetBodyPos().y == b.y) second = c;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->IsFree() && second->IsFree()) << "pair " << pairs;
    const bool gold = first->special && second->special;
    EXPECT_EQ(ClickAt(a.x, a.y), board_nothing);
    code = ClickAt(b.x, b.y);
    ASSERT_EQ(code, board_pair_removed) << "pair " << pairs;
    expected += (gold ? 100 : 20) * multiplier;
    progress += 10;
    if (progress >= 50 * multiplier) ++multiplier;
    ++pairs;
    EXPECT_EQ(board->ScoreGet(), expected);
    EXPECT_EQ(board->MultiplierGet(), multiplier);
    board->CalcSpecsLeft();
    if (board->specsLeft == 0) break;
  }
  EXPECT_EQ(static_cast<int>(pairs), board->movesForGold);
  code = StepUntilCode(200);
  ASSERT_EQ(code, board_level_complete);

  // Tiles still in flight are taken; the end bonus counts the others.
  int left = 0;
  for (const MAHJONG_CHIP* c : board->chips) left += c->removing ? 0 : 1;
  EXPECT_GT(left, 0) << "the level ends with the last gold tile";
  expected += 10 * left;
  EXPECT_EQ(board->ScoreGet(), expected);
  EXPECT_EQ(board->starsWon, 3) << "moves within the deal's count, time within 3:00";
  EXPECT_TRUE(Played("level_excellent.ogg"));

  PLAYER_PROFILE saved(save / "player.xml", u"Tester");
  EXPECT_EQ(saved.GetLevel(2, 7), 3);
  EXPECT_EQ(saved.money, expected);
  EXPECT_EQ(saved.totalScore, expected);
  EXPECT_EQ(saved.experience, 3.0f);
  EXPECT_EQ(saved.tilesRemoved, static_cast<int>(pairs));
}
