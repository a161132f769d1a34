// Level play without a window: score and multiplier, the clock, stars and
// experience, the result codes of the update, the shuffle bonus.
#include <gtest/gtest.h>

#include "PlayFixture.h"

namespace {

// Parses the balance XML into a pugi document and hands it to ReadBalanceSetups; the load result
// is not checked, so a malformed string reaches the reader as an empty document.
void fBalance(MAHJONG_LAYOUT& board, const char* xml) {
  pugi::xml_document doc;
  doc.load_string(xml);
  board.ReadBalanceSetups(&doc);
}

}  // namespace

TEST_F(PLAY, MultiplierStepsOnTheFifthAndTenthPairAndScoresWithTheOldOne) {
  fBalance(*board, kBalanceXml);
  // The balance is read a second time once packNumber is 1, so the board keeps the setups as read
  // for pack 1.
  board->packNumber = 1;
  fBalance(*board, kBalanceXml);
  // multiplier after pair n, and the points of pair n (15 x the multiplier before it)
  const int multiplier[10] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
  // `before` holds the multiplier in force when a pair is scored. Pair 5 still scores 15 x 1 and
  // only then lifts the multiplier to 2. The total after ten pairs is 5 x 15 + 5 x 30 = 225.
  int expectedScore = 0;
  int before = 1;
  for (int n = 0; n < 10; ++n) {
    // Both tiles of a pair get the same last argument n and the same x, 200 apart in y. Each pair
    // takes a new column 10 units to the right.
    MAHJONG_CHIP* a = fAddChip(*board, 100.0f + 10.0f * static_cast<float>(n), 100.0f, 0, n);
    MAHJONG_CHIP* b = fAddChip(*board, 100.0f + 10.0f * static_cast<float>(n), 300.0f, 0, n);
    board->RemovePair(a, b);
    expectedScore += 15 * before;
    EXPECT_EQ(board->MultiplierGet(), multiplier[n]) << "pair " << n + 1;
    EXPECT_EQ(board->ScoreGet(), expectedScore) << "pair " << n + 1;
    // The points of a pair are recorded on its second chip, b.
    EXPECT_EQ(b->points, 15 * before);
    before = multiplier[n];
  }
  // Ten pairs leave progress at 100, which is 10 per pair. That puts the steps at 50 (pair 5, 1 to
  // 2) and 100 (pair 10, 2 to 3), i.e. 50 times the current multiplier.
  EXPECT_EQ(board->multiplierProgress, 100);
  EXPECT_EQ(board->pairsRemoved, 10);
  EXPECT_EQ(profile.tilesRemoved, 10);
  EXPECT_TRUE(Played("inc_multiplier.ogg"));
  EXPECT_EQ(board->highestMultiplier, 3);
  EXPECT_TRUE(board->menu->blurOn);
}

TEST_F(PLAY, GoldPairScoresTheGoldValueAndAMixedPairTheOrdinaryOne) {
  board->packNumber = 2;
  fBalance(*board, kBalanceXml);
  // Each case sets the two special flags and scoreFactor. The last case shows the factor doubling
  // the gold value, 100 to 200.
  struct CASE {
    bool firstSpecial, secondSpecial;
    int factor;
    int points;
  } cases[] = {{true, true, 1, 100}, {true, false, 1, 20}, {false, true, 1, 20}, {false, false, 1, 20}, {true, true, 2, 200}};
  for (const CASE& c : cases) {
    // Score, multiplier and progress are reset so that every case scores a single pair from zero
    // at multiplier 1.
    board->menu->ScoreSet(0);
    board->menu->MultiplierSet(1);
    board->multiplierProgress = 0;
    board->scoreFactor = c.factor;
    // Both tiles share type 5 and differ only in their special flag, so a mixed pair still
    // matches.
    MAHJONG_CHIP* a = fAddChip(*board, 100, 100, 0, 5, c.firstSpecial);
    MAHJONG_CHIP* b = fAddChip(*board, 300, 100, 0, 5, c.secondSpecial);
    board->RemovePair(a, b);
    EXPECT_EQ(board->ScoreGet(), c.points) << c.firstSpecial << c.secondSpecial << " x" << c.factor;
  }
}

TEST_F(PLAY, DecayDropsProgressThenTheMultiplierNeverBelowOne) {
  fBalance(*board, kBalanceXml);  // decay: one point every 2 s
  board->menu->MultiplierSet(2);
  // Progress starts one point above 50, the step at which multiplier 2 was reached.
  board->multiplierProgress = 51;
  // With 0.5 s per UpdateTimers call, one decay point takes four calls.
  KOR::sfDt = 0.5f;
  struct AFTER {
    float seconds;
    int progress;
    int multiplier;
  } table[] = {{2, 50, 2}, {4, 50, 1}, {6, 49, 1}, {8, 48, 1}};
  float t = 0.0f;
  for (const AFTER& row : table) {
    // The clock advances in whole 0.5 s calls until each row's time. The table shows that the
    // point which would take progress from 50 to 49 lowers the multiplier to 1 instead and leaves
    // progress at 50; only later points reduce progress.
    while (t < row.seconds) {
      board->UpdateTimers();
      t += KOR::sfDt;
    }
    EXPECT_EQ(board->multiplierProgress, row.progress) << row.seconds;
    EXPECT_EQ(board->MultiplierGet(), row.multiplier) << row.seconds;
  }
  // At progress 0 and multiplier 1, forty calls (20 s, ten decay points) lower neither value.
  board->multiplierProgress = 0;
  for (int i = 0; i < 40; ++i) board->UpdateTimers();
  EXPECT_EQ(board->MultiplierGet(), 1);
  EXPECT_EQ(board->multiplierProgress, 0);
}

TEST_F(PLAY, ClockTextAndAutomaticHint) {
  // 545 s is 9 min 5 s, giving "09:05". 6000 s gives "100:00", so the minutes are not limited to
  // two digits.
  EXPECT_EQ(MAHJONG_LAYOUT::fTimeText(545.0f), "09:05");
  EXPECT_EQ(MAHJONG_LAYOUT::fTimeText(6000.0f), "100:00");
  EXPECT_EQ(MAHJONG_LAYOUT::fTimeText(0.0f), "00:00");
  // Types 3 and 4 each form free pairs, and two of the type-4 tiles are gold, so the hint has a
  // gold and an ordinary pair to choose from.
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1")", R"(type="3" fixed="1")", R"(type="4" fixed="1")",
                              R"(type="4" fixed="1" isspecial="1")", R"(type="4" fixed="1" isspecial="1")",
                              R"(type="4" fixed="1")"})));
  // With a 1 s interval and 0.25 s per call, three calls reach only 0.75 s; the fourth reaches 1.0
  // s and shows the hint.
  board->hintInterval = 1.0f;
  KOR::sfDt = 0.25f;
  for (int i = 0; i < 3; ++i) board->UpdateTimers();
  EXPECT_EQ(board->tip1, nullptr);
  board->UpdateTimers();
  ASSERT_NE(board->tip1, nullptr);
  EXPECT_TRUE(board->tip1->special) << "the hint prefers the gold pair";
  EXPECT_EQ(board->timeText, "00:01");
  // Any player action clears the hint and restarts its timer from zero.
  board->Action();
  EXPECT_EQ(board->tip1, nullptr);
  EXPECT_EQ(board->hintTimer, 0.0f);
}

TEST_F(PLAY, StarsAtTheEdgesOfTheTasks) {
  struct CASE {
    int kind, value;
    float seconds;
    int pairs, scoreBefore, tilesLeft;
    int stars;
  } cases[] = {
      {task_time, 150, 150.4f, 5, 0, 0, 2},    // rounded 150 meets 150
      {task_time, 150, 150.6f, 5, 0, 0, 1},    // rounded 151 does not
      {task_moves, 20, 10.0f, 20, 0, 0, 2},
      {task_moves, 20, 10.0f, 21, 0, 0, 1},
      {task_money, 100, 10.0f, 5, 90, 2, 2},   // met only through the end bonus (2 x 8)
      {task_money, 100, 10.0f, 5, 90, 0, 1},
      {task_time, 0, 10.0f, 5, 0, 0, 1},       // a task of value 0 is off
  };
  fBalance(*board, kBalanceXml);
  board->packNumber = 1;
  fBalance(*board, kBalanceXml);
  for (const CASE& c : cases) {
    // Only the tiles added for this case remain. The end bonus pays 8 per tile, so the money case
    // reaches 90 + 2 x 8 = 106 >= 100.
    for (MAHJONG_CHIP* chip : board->chips) delete chip;
    board->chips.clear();
    for (int i = 0; i < c.tilesLeft; ++i) fAddChip(*board, 100.0f + 60.0f * static_cast<float>(i), 100, 0, 1);
    board->task1Kind = c.kind;
    board->task1Value = c.value;
    board->task2Kind = task_none;
    // With the second task off, one met task gives two stars and an unmet one gives one.
    board->task2Value = 0;
    board->levelTime = c.seconds;
    board->pairsRemoved = c.pairs;
    board->menu->ScoreSet(c.scoreBefore);
    board->OnLevelCompleteEvent();
    EXPECT_EQ(board->starsWon, c.stars) << c.kind << " " << c.value << " " << c.seconds << " " << c.pairs;
    EXPECT_EQ(board->ScoreGet(), c.scoreBefore + 8 * c.tilesLeft);
  }
}

TEST_F(PLAY, ExperienceOnlyForNewlyWonStars) {
  board->packNumber = 2;
  board->levelNumber = 3;
  struct CASE {
    int stored;
    int timeTask;  // 0: one star, 999: two
    int xpGained;
    int storedAfter;
  } cases[] = {{-1, 0, 1, 1}, {0, 999, 2, 2}, {2, 0, 0, 2}, {1, 999, 1, 2}, {2, 999, 0, 2}};
  for (const CASE& c : cases) {
    // The stored stars are those of pack 2, level 3, the level the board plays. Experience is the
    // rise over the stored count, with -1 counting like 0: stored 1 and two stars give 1.
    profile.SetLevel(2, 3, c.stored);
    profile.experience = 10.0f;
    board->task1Kind = task_time;
    board->task1Value = c.timeTask;
    // Five seconds miss a time task of 0, which is off, so one star. They meet 999, so two stars.
    board->levelTime = 5.0f;
    board->menu->ScoreSet(0);
    board->OnLevelCompleteEvent();
    EXPECT_EQ(profile.experience, 10.0f + static_cast<float>(c.xpGained)) << c.stored;
    EXPECT_EQ(profile.GetLevel(2, 3), c.storedAfter) << c.stored;
    EXPECT_EQ(board->experienceWon, c.xpGained);
  }
}

TEST_F(PLAY, LevelEndPaysTheScoreAndPlaysTheResult) {
  board->packNumber = 1;
  fBalance(*board, kBalanceXml);
  profile.money = 1000;
  profile.totalScore = 5000;
  board->menu->ScoreSet(300);
  board->task1Kind = task_moves;
  board->task1Value = 10;
  board->task2Kind = task_time;
  board->task2Value = 60;
  // Nine pairs meet the moves task of 10, and 59.6 s rounds to 60, meeting the time task, hence
  // three stars. The score of 300 is added to both money and total score.
  board->pairsRemoved = 9;
  board->levelTime = 59.6f;  // rounds to 60
  board->OnLevelCompleteEvent();
  EXPECT_EQ(board->starsWon, 3);
  EXPECT_EQ(profile.money, 1300);
  EXPECT_EQ(profile.totalScore, 5300);
  EXPECT_EQ(board->levelTime, 60.0f);
  EXPECT_TRUE(Played("level_excellent.ogg"));
  // A fresh profile read from the save file shows the payment was written out, not only held in
  // memory.
  PLAYER_PROFILE reread(save / "player.xml", u"Tester");
  EXPECT_EQ(reread.money, 1300);
  EXPECT_EQ(reread.totalScore, 5300);
}

TEST_F(PLAY, ClockStopsWhilePaused) {
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="3" fixed="1" isspecial="1")",
                              R"(type="5" fixed="1")", R"(type="5" fixed="1")"})));
  // Thirty steps let the clock run before pausing.
  for (int i = 0; i < 30; ++i) Step();
  const float running = board->levelTime;
  EXPECT_GT(running, 0.4f);
  input.fEventKeyDown(27);
  Step();
  input.fEventKeyUp(27);
  Step();  // Escape released: the pause menu opens
  EXPECT_TRUE(board->menu->menuShown);
  EXPECT_TRUE(Played("button_click.ogg"));
  const float paused = board->levelTime;
  // While the menu is shown, every step returns board_nothing and levelTime stays frozen.
  for (int i = 0; i < 60; ++i) EXPECT_EQ(Step(), board_nothing);
  EXPECT_EQ(board->levelTime, paused);
  ClickAt(500, 500);  // a click anywhere closes the menu
  EXPECT_FALSE(board->menu->menuShown);
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_GT(board->levelTime, paused);
}

TEST_F(PLAY, PauseMenuEntriesAnswerTheirCodes) {
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="3" fixed="1" isspecial="1")"})));
  struct ENTRY {
    KOR::KC_AUTOBUTTON5* button;
    int code;
  } entries[] = {{board->menu->replayButton, board_menu_replay},
                 {board->menu->mainMenuButton, board_menu_main},
                 {board->menu->optionsButton, board_menu_options},
                 {board->menu->tutorialsButton, board_menu_tutorials}};
  for (const ENTRY& e : entries) {
    // The button gets a 64 x 40 area centred on its position so that ClickAt lands inside it. It
    // is shrunk to zero afterwards so it cannot catch the next entry's click.
    e.button->fSetSize(64.0f, 40.0f, KETEC::HOT_CENTER);
    // Each click closes the menu, so the pause fade is started again for every entry.
    board->fStartPauseFade(true);
    const KOR::KS_VECTOR2 at = e.button->fGetPos();
    EXPECT_EQ(ClickAt(at.x, at.y), e.code);
    EXPECT_FALSE(board->menu->menuShown);
    e.button->fSetSize(0.0f, 0.0f, KETEC::HOT_CENTER);
  }
}

TEST_F(PLAY, LastGoldPairEndsTheLevelWithTheEndBonusForTilesLeft) {
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="5" fixed="1")",
                              R"(type="3" fixed="1" isspecial="1")", R"(type="5" fixed="1")",
                              R"(type="6" fixed="1")", R"(type="6" fixed="1")"})));
  ASSERT_EQ(board->chips.size(), 6u);
  MAHJONG_CHIP* gold[2] = {nullptr, nullptr};
  for (MAHJONG_CHIP* c : board->chips) {
    // The first special chip found fills gold[0] and the second fills gold[1].
    if (c->special) (gold[0] ? gold[1] : gold[0]) = c;
  }
  ASSERT_NE(gold[1], nullptr);
  EXPECT_EQ(Click(gold[0]), board_nothing);
  EXPECT_EQ(board->selected, gold[0]);
  EXPECT_TRUE(Played("tile_select.ogg"));
  EXPECT_EQ(Click(gold[1]), board_pair_removed);
  EXPECT_TRUE(Played("tile_collapse.ogg"));
  EXPECT_EQ(board->ScoreGet(), 75);
  // The completion code comes from a later Step, not from the click itself. The four tiles left
  // earn 4 x 8 = 32, and the money receives the whole score, 75 + 32.
  EXPECT_EQ(StepUntilCode(120), board_level_complete);
  EXPECT_EQ(board->chips.size(), 4u);
  EXPECT_EQ(board->ScoreGet(), 75 + 4 * 8);
  EXPECT_EQ(profile.money, 75 + 32);
}

TEST_F(PLAY, NoMovesAnswersByWhetherTheBonusIsReady) {
  // Two gold tiles of different types form no pair, so there are no moves at the start.
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="5" fixed="1" isspecial="1")"})));
  EXPECT_EQ(board->availableMoves, 0);
  EXPECT_TRUE(board->bonusReady);
  EXPECT_EQ(Step(), board_no_moves_bonus_ready);
  EXPECT_EQ(Step(), board_no_moves_bonus_ready) << "every step until the manager acts";
  // Once the bonus slot is inactive and the bonuses are recalculated, the same state answers
  // board_no_moves.
  board->menu->bonusSlot.fSetNotActive();
  board->CalcAvailableBonuses();
  EXPECT_EQ(Step(), board_no_moves);
}

TEST_F(PLAY, ShuffleBonusChargesWithPairsAndIsUsedFromItsSlot) {
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="3" fixed="1" isspecial="1")",
                              R"(type="5" fixed="1")", R"(type="5" fixed="1")", R"(type="6" fixed="1")",
                              R"(type="6" fixed="1")", R"(type="7" fixed="1")", R"(type="7" fixed="1")"})));
  Bonus* shuffle = board->ShuffleBonus();
  ASSERT_NE(shuffle, nullptr);
  // A recover above 1 means one pair cannot refill the charge on its own.
  ASSERT_GT(shuffle->recover, 1);
  EXPECT_EQ(shuffle->charge, shuffle->recover) << "every bonus starts charged";
  // Used from its slot: the slot goes inactive and the board slides out.
  GAME_ITEM& slot = board->menu->bonusSlot;
  // The slot button gets an 84 x 84 hit area so that the click at its position hits it.
  slot.button->fSetSize(84.0f, 84.0f, KETEC::HOT_CENTER);
  const KOR::KS_VECTOR2 at = slot.button->fGetPos();
  EXPECT_EQ(ClickAt(at.x, at.y), board_shuffle_used);
  EXPECT_EQ(shuffle->charge, 0);
  EXPECT_FALSE(slot.IsActive());
  EXPECT_TRUE(board->pendingShuffle);
  EXPECT_TRUE(Played("use_bonus_shuffle.ogg"));
  EXPECT_EQ(profile.bonusesUsed, 1);
  int steps = 0;
  while (!board->UpdateHideLvlRobot() && steps < 200) ++steps;
  EXPECT_FALSE(board->pendingShuffle);
  // The show slide is run to its end so that later removals happen on a settled board.
  for (int i = 0; i < 1000 && board->showSlide.active; ++i) board->UpdateShowRobot();
  // Each removed pair charges it again, one pair at a time.
  shuffle->recover = 2;
  sounds.clear();
  MAHJONG_CHIP* a = fAddChip(*board, 100, 100, 0, 30);
  MAHJONG_CHIP* b = fAddChip(*board, 200, 100, 0, 30);
  board->RemovePair(a, b);
  EXPECT_EQ(shuffle->charge, 1);
  EXPECT_FALSE(slot.IsActive());
  a = fAddChip(*board, 100, 200, 0, 31);
  b = fAddChip(*board, 200, 200, 0, 31);
  board->RemovePair(a, b);
  EXPECT_EQ(shuffle->charge, 2);
  EXPECT_TRUE(slot.IsActive());
  EXPECT_TRUE(slot.pulseOn);
  EXPECT_TRUE(board->bonusReady);
  EXPECT_TRUE(Played("bonus_ready.ogg"));
  EXPECT_FALSE(board->PlayerBonus(9)) << "a bonus the player does not have";
  // Spent again, a pair with a bonus tile fills the charge and offers the
  // slot at once.
  slot.fSetNotActive();
  shuffle->charge = 0;
  sounds.clear();
  a = fAddChip(*board, 100, 300, 0, 32);
  b = fAddChip(*board, 200, 300, 0, 32);
  // A bonus tile in the pair sets the charge straight to recover, whatever the charge was.
  a->bonus = true;
  board->RemovePair(a, b);
  EXPECT_EQ(shuffle->charge, shuffle->recover);
  EXPECT_TRUE(slot.IsActive()) << "a full charge offers the slot";
  EXPECT_TRUE(Played("bonus_ready.ogg"));
}

TEST_F(PLAY, AbilitySlotTogglesTheDarkening) {
  Start(fLevelXml(fSpacedRow({R"(type="3" fixed="1" isspecial="1")", R"(type="3" fixed="1" isspecial="1")"})));
  GAME_ITEM& slot = board->menu->abilitySlot;
  slot.button->fSetSize(84.0f, 84.0f, KETEC::HOT_CENTER);
  const KOR::KS_VECTOR2 at = slot.button->fGetPos();
  EXPECT_FALSE(profile.tilesShadowing);
  // Each click on the ability slot flips tilesShadowing and fades the overlay in or out to match.
  EXPECT_EQ(ClickAt(at.x, at.y), board_shadowing_toggled);
  EXPECT_TRUE(profile.tilesShadowing);
  EXPECT_TRUE(board->overlayFade.active);
  EXPECT_TRUE(board->overlayFade.fadeIn);
  EXPECT_EQ(ClickAt(at.x, at.y), board_shadowing_toggled);
  EXPECT_FALSE(profile.tilesShadowing);
  EXPECT_FALSE(board->overlayFade.fadeIn);
  EXPECT_FALSE(slot.IsActive()) << "only the bonus slot can be active";
}

TEST_F(PLAY, ClickOnABlockedTileTwitchesItOnceAndANonMatchReplacesTheSelection) {
  // A row of three touching tiles: the middle one is blocked.
  Start(fLevelXml({{1, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                   {3, 3, 0, R"(type="9" fixed="1")"},
                   {5, 3, 0, R"(type="3" fixed="1" isspecial="1")"},
                   {9, 3, 0, R"(type="9" fixed="1")"}}));
  MAHJONG_CHIP* middle = nullptr;
  for (MAHJONG_CHIP* c : board->chips) {
    // The tile at column 3 touches tiles on both sides, so it is the only one not free.
    if (!c->bFree) middle = c;
  }
  ASSERT_NE(middle, nullptr);
  const float x = middle->pos.x;
  // Short 0.02 s steps let the twitch be watched over several frames.
  KOR::sfDt = 0.02f;
  input.fEventMouseMove(static_cast<int>(middle->GetBodyPos().x), static_cast<int>(middle->GetBodyPos().y));
  Step();
  EXPECT_EQ(board->blockedUnderMouse, middle);
  input.fEventKeyUp(1);
  Step();
  // The twitch of the blocked tile runs as six bots.
  EXPECT_EQ(board->bots.size(), 6u);
  Step();
  EXPECT_NE(middle->pos.x, x) << "it shakes";
  input.fEventKeyUp(1);
  Step();  // a second click within 0.1 s adds nothing
  EXPECT_LE(board->bots.size(), 6u);
  // Ten more steps, 0.2 s, finish the bots, and the tile returns to its stored x.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_TRUE(board->bots.empty());
  EXPECT_EQ(middle->pos.x, x) << "and comes back exactly";

  MAHJONG_CHIP* first = board->chips[0]->bFree ? board->chips[0] : board->chips[1];
  MAHJONG_CHIP* other = nullptr;
  for (MAHJONG_CHIP* c : board->chips) {
    // The free tile of type 9 at column 9 matches no type-3 tile, so it becomes `other`.
    if (c->bFree && !c->IsPairFor(first) && c != first) other = c;
  }
  ASSERT_NE(other, nullptr);
  Click(first);
  EXPECT_EQ(board->selected, first);
  // Clicking a non-matching free tile selects it in place of the first rather than clearing the
  // selection.
  Click(other);
  EXPECT_EQ(board->selected, other);
}
