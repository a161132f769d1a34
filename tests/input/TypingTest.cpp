// The typed character and the last key of a step.
#include <gtest/gtest.h>

#include <string>

#include "InputFixture.h"

using namespace kortest;

TEST_F(InputStep, LettersAreSmallAndCapitalWhileShiftIsHeld) {
  step({down('G')});
  EXPECT_EQ(input.typedChar[0], u'g');
  EXPECT_EQ(input.lastKey, 'G');
  step({down(16), down('G')});
  EXPECT_EQ(input.typedChar[0], u'G');
  step({down('H')});  // Shift still held
  EXPECT_EQ(input.typedChar[0], u'H');
  step({down('5')});
  EXPECT_EQ(input.typedChar[0], u'5') << "Shift + digit gives the digit";
  step({up(16)});
  step({down('H')});
  EXPECT_EQ(input.typedChar[0], u'h');
}

TEST_F(InputStep, EditingKeysSetTheLastKeyButNeverTheCharacter) {
  for (int key : {8, 13, 16, 17, 35, 36, 37, 38, 39, 40, 45, 46}) {
    SCOPED_TRACE(key);
    step({down(key)});
    EXPECT_EQ(input.lastKey, key);
    EXPECT_EQ(input.typedChar[0], 0);
    step({up(key)});
  }
  step({down('K'), down(8)});
  EXPECT_EQ(input.lastKey, 8);
  EXPECT_EQ(input.typedChar[0], u'k') << "a system key leaves the step's text alone";
}

TEST_F(InputStep, StepEndClearsLastKeyAndTextAndKeepsThePreviousMouse) {
  step({down('M'), move(10, 20)});
  EXPECT_EQ(input.mouse.current, KOR::KS_POINT(10, 20));
  step({move(30, 40)});
  EXPECT_EQ(input.lastKey, 0);
  EXPECT_EQ(input.typedChar[0], 0);
  EXPECT_EQ(input.mouse.previous, KOR::KS_POINT(10, 20));
  EXPECT_EQ(input.mouse.current, KOR::KS_POINT(30, 40));
}

TEST(InputSystemKeys, ListAndLogLine) {
  KOR::KC_INPUT input;
  for (int key = 0; key < 256; ++key) {
    const bool expected = key == 8 || key == 13 || key == 16 || key == 17 || (key >= 35 && key <= 40) ||
                          key == 45 || key == 46;
    testing::internal::CaptureStdout();
    EXPECT_EQ(input.fIsSystemKey(key), expected) << key;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, expected ? "\nisSystemKey: " + std::to_string(key) : "") << key;
  }
}
