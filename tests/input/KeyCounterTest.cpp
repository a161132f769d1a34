// Per-key counters across update steps, as the game's update sees them.
#include <algorithm>

#include "InputFixture.h"

using namespace kortest;

// Traces one key's counter: 1 on the press step, then one more for each step it is held (2, 3), -1
// on the release step, then 0. fKeyDown and fKeyUp are true only on the steps whose counter is 1
// or -1.
TEST_F(InputStep, PressReadsOneForExactlyOneUpdateThenCountsUp) {
  step({down('A')});
  EXPECT_EQ(input.fKey('A'), 1);
  EXPECT_TRUE(input.fKeyDown('A'));
  step();
  EXPECT_EQ(input.fKey('A'), 2);
  EXPECT_FALSE(input.fKeyDown('A'));
  step();
  EXPECT_EQ(input.fKey('A'), 3);
  step({up('A')});
  EXPECT_EQ(input.fKey('A'), -1);
  EXPECT_TRUE(input.fKeyUp('A'));
  step();
  EXPECT_EQ(input.fKey('A'), 0);
  step();
  EXPECT_EQ(input.fKey('A'), 0) << "an idle key stays up";
}

TEST_F(InputStep, EdgesWithinOnePump) {
  // A key that goes down and up inside one pump only shows its release, -1. The press value 1 is
  // never reported.
  step({down('B'), up('B')});
  EXPECT_EQ(input.fKey('B'), -1) << "a tap inside one pump is seen only as a release";
  step({down('C')});
  // C is held from the previous step. Up then down inside one pump leaves 0, so the second down
  // does not start the count again at 1.
  step({up('C'), down('C')});
  EXPECT_EQ(input.fKey('C'), 0) << "release then press inside one pump";
}

TEST_F(InputStep, RepeatsAddToTheStepCountAndTheCounterWrapsWithinTwoTo125) {
  step({down('D')});
  // The press gave 1. This step adds one per repeat message and one for the step itself: 1 + 2 + 1
  // = 4.
  step({down('D'), down('D')});  // two repeat messages
  EXPECT_EQ(input.fKey('D'), 4);
  int wraps = 0;
  int last = input.fKey('D');
  for (int i = 0; i < 400; ++i) {
    // A repeat every third step makes the counter climb faster than one per step. Over 400 steps
    // it passes 125 several times, and each fall in the value counts as one wrap.
    step(i % 3 == 0 ? std::initializer_list<WindowEvent>{down('D')} : std::initializer_list<WindowEvent>{});
    const int now = input.fKey('D');
    ASSERT_GE(now, 2) << "step " << i;
    ASSERT_LE(now, 125) << "step " << i;
    if (now < last) ++wraps;
    last = now;
  }
  EXPECT_GE(wraps, 3);
}

TEST_F(InputStep, WrapPointsOfStepAndRepeat) {
  // Writes the counter table directly to reach the wrap points without hundreds of steps.
  input.keys['E'] = 125;
  input.fUpdate();
  EXPECT_EQ(input.fKey('E'), 2) << "a step past 125 starts again at 2";
  input.keys['E'] = 120;
  // A repeat adds one (120 to 121). The next repeat from 121 gives 2, so repeats wrap earlier than
  // a step, which goes past 125 before starting again at 2.
  input.fEventKeyDown('E');
  EXPECT_EQ(input.fKey('E'), 121);
  input.fEventKeyDown('E');
  EXPECT_EQ(input.fKey('E'), 2) << "a repeat past 120 starts again at 2";
}

TEST_F(InputStep, ShiftAlsoHoldsTheCapsEntryWhichDoesNotCount) {
  // Pressing 16 also sets entry 20 to 1. Entry 20 stays at 1 while 16 counts up, and both go to -1
  // and then 0 together.
  step({down(16)});
  EXPECT_EQ(input.fKey(16), 1);
  EXPECT_EQ(input.fKey(20), 1);
  step();
  step();
  EXPECT_EQ(input.fKey(16), 3);
  EXPECT_EQ(input.fKey(20), 1);
  step({up(16)});
  EXPECT_EQ(input.fKey(16), -1);
  EXPECT_EQ(input.fKey(20), -1);
  step();
  EXPECT_EQ(input.fKey(16), 0);
  EXPECT_EQ(input.fKey(20), 0);
}

TEST_F(InputStep, MouseButtonsUseOneTwoAndFour) {
  // Three buttons in one pump each read 1, and lastKey holds the last one, 4.
  step({buttonDown(1), buttonDown(2), buttonDown(4)});
  EXPECT_EQ(input.fKey(1), 1);
  EXPECT_EQ(input.fKey(2), 1);
  EXPECT_EQ(input.fKey(4), 1);
  EXPECT_EQ(input.lastKey, 4);
  EXPECT_EQ(input.typedChar[0], 0) << "buttons type nothing";
  step({buttonUp(1)});
  EXPECT_EQ(input.fKey(1), -1);
  EXPECT_EQ(input.fKey(2), 2);
}

TEST_F(InputStep, KeysOutsideTheTableAreIgnored) {
  // Numbers outside 0..255 make both event handlers return -1 and leave lastKey at 0. Reading them
  // gives 0 and not-down.
  EXPECT_EQ(input.fEventKeyDown(256), -1);
  EXPECT_EQ(input.fEventKeyDown(-3), -1);
  EXPECT_EQ(input.fEventKeyUp(999), -1);
  EXPECT_EQ(input.lastKey, 0);
  EXPECT_EQ(input.fKey(256), 0);
  EXPECT_FALSE(input.fKeyDown(-1));
}
