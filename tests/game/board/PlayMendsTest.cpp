// Faults mended in level play, each with the case that showed it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "PlayFixture.h"

namespace {

void fBalance(MAHJONG_LAYOUT& board, const char* xml) {
  pugi::xml_document doc;
  doc.load_string(xml);
  board.ReadBalanceSetups(&doc);
}

}  // namespace

// The shuffle's charge was read from the second bonus entry by position; a
// save with fewer entries read past the end.
TEST_F(PLAY, ShuffleChargeIsTheEntryWithIdTwoWhereverItStands) {
  profile.bonuses = {Bonus{2, 3, 0, 0, 1}};
  EXPECT_EQ(board->ShuffleBonus(), &profile.bonuses[0]);
  profile.bonuses = {Bonus{4, 3, 0, 0, 1}, Bonus{1, 3, 0, 0, 1}, Bonus{2, 2, 0, 0, 1}};
  EXPECT_EQ(board->ShuffleBonus(), &profile.bonuses[2]);
  board->menu->bonusSlot.fSetNotActive();
  MAHJONG_CHIP* a = fAddChip(*board, 100, 100, 0, 4);
  MAHJONG_CHIP* b = fAddChip(*board, 200, 100, 0, 4);
  board->RemovePair(a, b);
  EXPECT_EQ(profile.bonuses[2].charge, 1);
  EXPECT_EQ(profile.bonuses[0].charge, 0);
  profile.bonuses.clear();
  EXPECT_EQ(board->ShuffleBonus(), nullptr);
  a = fAddChip(*board, 100, 200, 0, 5);
  b = fAddChip(*board, 200, 200, 0, 5);
  board->RemovePair(a, b);  // no entry: nothing to charge, nothing read
  EXPECT_FALSE(board->PlayerBonus(2));
}

// Without a multiplier element every constant read 0: the ring divided by
// zero and every pair raised the multiplier.
TEST_F(PLAY, MultiplierConstantsOfZeroOrLessSwitchTheirPartOff) {
  board->packNumber = 1;
  struct CASE {
    const char* xml;
    int multiplierAfterTen;
    int progressAfterTen;
  } cases[] = {
      {R"(<packs><pack id="1" score_pair="15"/></packs>)", 1, 0},
      {R"(<multiplier multi_pair="1" multi_incr_ap="0" multi_time_decr="20"/><packs><pack id="1" score_pair="15"/></packs>)", 1, 100},
      {R"(<multiplier multi_pair="-2" multi_incr_ap="5" multi_time_decr="20"/><packs><pack id="1" score_pair="15"/></packs>)", 1, 0},
  };
  for (const CASE& c : cases) {
    fBalance(*board, c.xml);
    board->menu->MultiplierSet(1);
    board->multiplierProgress = 0;
    for (int n = 0; n < 10; ++n) {
      MAHJONG_CHIP* a = fAddChip(*board, 100, 100, 0, n);
      MAHJONG_CHIP* b = fAddChip(*board, 200, 100, 0, n);
      board->RemovePair(a, b);
    }
    EXPECT_EQ(board->MultiplierGet(), c.multiplierAfterTen) << c.xml;
    EXPECT_EQ(board->multiplierProgress, c.progressAfterTen) << c.xml;
    const float ring = board->MultiplierPercent();
    EXPECT_FALSE(std::isnan(ring));
    if (board->balance.multiIncrAp <= 0) {
      EXPECT_EQ(ring, 0.0f);
    }
  }
  // No decay without a positive decay time.
  fBalance(*board, R"(<multiplier multi_pair="1" multi_incr_ap="5" multi_time_decr="0"/>)");
  board->menu->MultiplierSet(3);
  board->multiplierProgress = 100;
  KOR::sfDt = 1.0f;
  for (int i = 0; i < 30; ++i) board->UpdateTimers();
  EXPECT_EQ(board->MultiplierGet(), 3);
  EXPECT_EQ(board->multiplierProgress, 100);
}

// Hover, selection, hint and the blocked tile under the mouse were kept as
// pointers; a tile in flight still qualified and nothing forgot a tile once
// it was erased. (The sanitizer build reads freed memory without the mend.)
TEST_F(PLAY, TilePointersNeverOutliveTheirTiles) {
  Start(fLevelXml({{1, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                   {3, 3, 0, R"(type="9" fixed="1")"},
                   {5, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                   {9, 3, 0, R"(type="9" fixed="1")"},
                   {13, 3, 0, R"(type="7" fixed="1")"},
                   {17, 3, 0, R"(type="7" fixed="1")"}}));
  MAHJONG_CHIP* gold[2] = {nullptr, nullptr};
  MAHJONG_CHIP* blocked = nullptr;
  for (MAHJONG_CHIP* c : board->chips) {
    if (c->special) (gold[0] ? gold[1] : gold[0]) = c;
    if (!c->bFree) blocked = c;
  }
  ASSERT_NE(gold[1], nullptr);
  ASSERT_NE(blocked, nullptr);
  Click(gold[0]);
  // The second gold tile taken: the mouse rests on it while it flies.
  EXPECT_EQ(Click(gold[1]), board_pair_removed);
  Step();
  EXPECT_EQ(board->hovered, nullptr) << "a tile in flight is not hovered";
  EXPECT_EQ(board->selected, nullptr);

  // Cheat U erases the specials at once: nothing may still point at them.
  board_consts.cheat_mode = true;
  Start(fLevelXml({{1, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                   {3, 3, 0, R"(type="9" fixed="1" isspecial="1")"},
                   {5, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                   {9, 3, 0, R"(type="9" fixed="1" isspecial="1")"},
                   {13, 3, 0, R"(type="7" fixed="1")"},
                   {17, 3, 0, R"(type="7" fixed="1")"}}));
  for (MAHJONG_CHIP* c : board->chips) {
    if (!c->bFree) blocked = c;
  }
  MAHJONG_CHIP* first = nullptr;
  for (MAHJONG_CHIP* c : board->chips) {
    if (c->special && c->bFree) first = c;
  }
  ASSERT_NE(first, nullptr);
  Click(first);
  ASSERT_EQ(board->selected, first);
  input.fEventMouseMove(static_cast<int>(blocked->GetBodyPos().x), static_cast<int>(blocked->GetBodyPos().y));
  Step();
  EXPECT_EQ(board->blockedUnderMouse, blocked);
  board->FindTipChips();
  ASSERT_NE(board->tip1, nullptr);
  input.fEventKeyUp('U');
  const int code = Step();
  board_consts.cheat_mode = false;
  EXPECT_EQ(code, board_level_complete);
  EXPECT_EQ(board->selected, nullptr);
  EXPECT_EQ(board->hovered, nullptr);
  EXPECT_EQ(board->blockedUnderMouse, nullptr);
  EXPECT_EQ(board->tip1, nullptr);
  EXPECT_EQ(board->chips.size(), 2u);
  for (int i = 0; i < 5; ++i) Step();
}

// Slides read the first tile of an empty board (after cheats U/D or a
// missing level file).
TEST_F(PLAY, SlidesOfAnEmptyBoardEndAtOnce) {
  fLoadLevel(*board, "");
  ASSERT_TRUE(board->chips.empty());
  board->StartGame(1, 1);
  EXPECT_FALSE(board->showSlide.active);
  board->UpdateShowRobot();
  board->StartHideRobot();
  EXPECT_FALSE(board->hideSlide.active);
  EXPECT_TRUE(board->UpdateHideLvlRobot());
  board->TossChips();
  EXPECT_TRUE(board->UpdateHideLvlRobot());
  EXPECT_FALSE(board->pendingShuffle);
  EXPECT_FALSE(board->IsSliding());
  EXPECT_EQ(Step(), board_nothing);
}

// Twitch bots kept a tile's coordinates past RestartGame / ClearChips (a
// click on a blocked tile just before the level-failed box, then OK).
TEST_F(PLAY, TwitchBotsGoWithTheTilesTheyMove) {
  const std::string level = fLevelXml({{1, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                                       {3, 3, 0, R"(type="9" fixed="1")"},
                                       {5, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                                       {9, 3, 0, R"(type="9" fixed="1")"}});
  Start(level);
  MAHJONG_CHIP* blocked = nullptr;
  for (MAHJONG_CHIP* c : board->chips) {
    if (!c->bFree) blocked = c;
  }
  ASSERT_NE(blocked, nullptr);
  board->fTwitchUnfreeTile(blocked);
  ASSERT_EQ(board->bots.size(), 6u);
  fLoadLevel(*board, level);  // the old tiles are deleted
  EXPECT_TRUE(board->bots.empty());
  for (int i = 0; i < 20; ++i) Step();

  board->StartGame(1, 1);
  for (MAHJONG_CHIP* c : board->chips) {
    if (!c->bFree) blocked = c;
  }
  const float x = blocked->pos.x;
  board->fTwitchUnfreeTile(blocked);
  Step();
  Step();
  board->StartGame(1, 1);  // a restart mid-twitch puts the tile back
  EXPECT_TRUE(board->bots.empty());
  EXPECT_EQ(blocked->pos.x, x);
}

// The blink's alpha could pass 255 and wrap to a dark flash; a charge ring
// with a requirement of 0 was NaN; the slot count came from the save file.
TEST(GameMenuMends, BlinkAlphaClampedRingOfNothingEmptySlotsHeldToThoseThatExist) {
  GAME_MENU menu(nullptr, false);
  menu.blinkFade = 0.1f;
  menu.blinkHold = 0.1f;
  menu.blinkCycles = 1;
  menu.StartMultiplierBlur();
  menu.UpdateEffects(0.09f);
  menu.UpdateEffects(0.05f);  // 0.14 of 0.1: past the end of the fade
  EXPECT_EQ(menu.blurColor.a, 255);
  // Fade out past its end: 0, not a wrapped value.
  menu.blinkTimerA = 0.19f;
  menu.blinkTimerB = 0.2f;
  menu.UpdateEffects(0.05f);
  EXPECT_EQ(menu.blurColor.a, 0);

  const float ring = GAME_MENU::fBonusPercent(0, 0);
  EXPECT_EQ(ring, 0.0f);
  EXPECT_EQ(GAME_MENU::fBonusPercent(5, 0), 0.0f);
  EXPECT_EQ(GAME_MENU::fSlotCount(7), PLAYER_PROFILE::kSlots);
  EXPECT_EQ(GAME_MENU::fSlotCount(-3), 0);
  EXPECT_EQ(GAME_MENU::fSlotCount(2), 2);
}

// A removed tile never left the board with a flight time of 0 (missing
// fx_params.xml): it now lands at once.
TEST_F(PLAY, AFlightOfNoLengthLandsAtOnce) {
  pugi::xml_document none;
  board->SetUpEffects(&none);
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="3" fixed="1" isspecial="1")",
                              R"(type="5" fixed="1")", R"(type="5" fixed="1")"})));
  std::vector<MAHJONG_CHIP*> gold;
  for (MAHJONG_CHIP* c : board->chips) {
    if (c->special) gold.push_back(c);
  }
  ASSERT_EQ(gold.size(), 2u);
  board->RemovePair(gold[0], gold[1]);
  EXPECT_EQ(StepUntilCode(3), board_level_complete);
}

// The level ends when the last gold tile lands; a pair taken just before
// stayed frozen in its flight behind the end panel, its shadow still on its
// place on the board. After the end the leaving tiles finish their way.
TEST_F(PLAY, TilesStillFlyingAtTheLevelsEndFinishTheirWay) {
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="3" fixed="1" isspecial="1")",
                              R"(type="5" fixed="1")", R"(type="5" fixed="1")", R"(type="6" fixed="1")",
                              R"(type="6" fixed="1")"})));
  std::vector<MAHJONG_CHIP*> gold;
  std::vector<MAHJONG_CHIP*> plain;
  for (MAHJONG_CHIP* c : board->chips) (c->special ? gold : plain).push_back(c);
  ASSERT_EQ(gold.size(), 2u);
  board->RemovePair(gold[0], gold[1]);
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Step(), board_nothing);
  board->RemovePair(plain[0], plain[1]);
  ASSERT_EQ(StepUntilCode(60), board_level_complete);
  ASSERT_EQ(board->chips.size(), 4u);
  EXPECT_TRUE(plain[0]->removing && plain[1]->removing) << "the pair taken last is still in the air";

  for (int i = 0; i < 60; ++i) board->UpdateLeavingTiles(1.0f / 60.0f);
  ASSERT_EQ(board->chips.size(), 2u) << "the flying pair is gone, the untouched pair stays";
  for (const MAHJONG_CHIP* c : board->chips) EXPECT_FALSE(c->removing);
}

// The multiplier's values are read in tenths; a damaged balance.xml with
// values past a tenth of the int range overflowed the multiplication.
TEST_F(PLAY, MultiplierValuesPastTheIntRangeStopAtItsEnds) {
  fBalance(*board, R"(<multiplier multi_bonus="2147483647" multi_pair="-2147483648" multi_incr_ap="214748365"/>)");
  EXPECT_EQ(board->balance.multiBonus, INT_MAX);
  EXPECT_EQ(board->balance.multiPair, INT_MIN);
  EXPECT_EQ(board->balance.multiIncrAp, INT_MAX);
  fBalance(*board, R"(<multiplier multi_bonus="1" multi_pair="-3" multi_incr_ap="214748364"/>)");
  EXPECT_EQ(board->balance.multiBonus, 10);
  EXPECT_EQ(board->balance.multiPair, -30);
  EXPECT_EQ(board->balance.multiIncrAp, 2147483640);
}
