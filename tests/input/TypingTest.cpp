// The typed character and the last key of a step, and every key-down and
// character of a pump in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"

using namespace kortest;

TEST_F(InputStep, LettersAreSmallAndCapitalWhileShiftIsHeld) {
  // Without Shift a letter types its small letter, while lastKey keeps the key number.
  step({down('G')});
  EXPECT_EQ(input.typedChar[0], u'g');
  EXPECT_EQ(input.lastKey, 'G');
  // Shift and G arrive in the same pump, and Shift already applies to G. Shift is still held in
  // the next step, so H types a capital.
  step({down(16), down('G')});
  EXPECT_EQ(input.typedChar[0], u'G');
  step({down('H')});  // Shift still held
  EXPECT_EQ(input.typedChar[0], u'H');
  // Shift does not change a digit.
  step({down('5')});
  EXPECT_EQ(input.typedChar[0], u'5') << "Shift + digit gives the digit";
  step({up(16)});
  step({down('H')});
  EXPECT_EQ(input.typedChar[0], u'h');
}

TEST_F(InputStep, EditingKeysSetTheLastKeyButNeverTheCharacter) {
  // Each editing key sets lastKey but types nothing. Releasing it each round keeps its counter
  // from carrying into the next round.
  for (int key : {8, 13, 16, 17, 35, 36, 37, 38, 39, 40, 45, 46}) {
    SCOPED_TRACE(key);
    step({down(key)});
    EXPECT_EQ(input.lastKey, key);
    EXPECT_EQ(input.typedChar[0], 0);
    step({up(key)});
  }
  // K then Backspace in one pump: lastKey is the later 8, but the character stays 'k'.
  step({down('K'), down(8)});
  EXPECT_EQ(input.lastKey, 8);
  EXPECT_EQ(input.typedChar[0], u'k') << "a system key leaves the step's text alone";
}

TEST_F(InputStep, StepEndClearsLastKeyAndTextAndKeepsThePreviousMouse) {
  // The step that saw the move keeps (10, 20) as current, and the next step moves it to previous.
  step({down('M'), move(10, 20)});
  EXPECT_EQ(input.mouse.current, KOR::KS_POINT(10, 20));
  step({move(30, 40)});
  // This step had no key, so lastKey and the character are back to 0.
  EXPECT_EQ(input.lastKey, 0);
  EXPECT_EQ(input.typedChar[0], 0);
  EXPECT_EQ(input.mouse.previous, KOR::KS_POINT(10, 20));
  EXPECT_EQ(input.mouse.current, KOR::KS_POINT(30, 40));
}

TEST(InputSystemKeys, ListAndLogLine) {
  KOR::KC_INPUT input;
  // Every number 0..255 is checked against the list. fIsSystemKey prints a line for each hit,
  // which is captured and compared, and prints nothing otherwise.
  for (int key = 0; key < 256; ++key) {
    const bool expected = key == 8 || key == 13 || key == 16 || key == 17 || (key >= 35 && key <= 40) ||
                          key == 45 || key == 46;
    testing::internal::CaptureStdout();
    EXPECT_EQ(input.fIsSystemKey(key), expected) << key;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, expected ? "\nisSystemKey: " + std::to_string(key) : "") << key;
  }
}

namespace {

// The units the step's key list typed, in order, and its keys.
std::u16string typedText(const KOR::KC_INPUT& input) {
  // Appends each entry's text in list order.
  std::u16string text;
  for (const auto& k : input.typedKeys) text += k.text;
  return text;
}

WindowEvent text(char32_t c) {
  // Builds a Text event carrying one code point, the way replayed text arrives.
  WindowEvent e = of(WindowEventKind::Text);
  e.character = c;
  return e;
}

}  // namespace

TEST_F(InputStep, EveryKeyDownAndCharacterOfAPumpIsKeptInOrder) {
  struct Case {
    const char* what;
    std::vector<WindowEvent> events;
    std::u16string typed;
  };
  // Each case is one pump, and each character follows the Shift and Ctrl state at its own
  // key-down, not at the end of the pump. The emoji is one code point but two UTF-16 units.
  const Case cases[] = {
      {"three letters in one pump", {down('G'), up('G'), down('H'), down('I'), up('H'), up('I')}, u"ghi"},
      {"a key-up before the next character", {down('A'), up('A'), text(U'b'), down('C')}, u"abc"},
      {"a capital with Shift, then small letters after its release",
       {down(16), down('D'), up('D'), up(16), down('E'), up('E'), down('F')}, u"Def"},
      {"a digit after Shift went up in the same pump is no symbol", {down(16), down('A'), up(16), down('1')}, u"A1"},
      {"a letter after Ctrl went up is no control code", {down(17), up(17), down('K')}, u"k"},
      {"a held key's repeats each type", {down('O'), down('O'), down('O')}, u"ooo"},
      {"replayed text beyond the basic plane", {text(U'\U0001F600'), text(U'z')}, u"\U0001F600z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Zeroing every counter and running fUpdate ends the previous case's step and empties its list
    // before the next pump.
    for (int k = 0; k < 256; ++k) input.keys[k] = 0;
    input.fUpdate();
    for (const WindowEvent& e : c.events) KOR::PLATFORM::fPushWindowEvent(e);
    // No fUpdate follows the pump, so typedKeys still holds this pump's entries.
    KOR::KWndProc(&input, nullptr);
    EXPECT_EQ(typedText(input), c.typed);
  }

  // Editing keys keep their place among the letters; buttons are no keys.
  step({down('A'), buttonDown(1), down(8), down(37), down('B')});
  // The button adds no entry, while Backspace and Left keep their places between the letters.
  ASSERT_EQ(input.typedKeys.size(), 4u);
  const int keys[] = {'A', 8, 37, 'B'};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(input.typedKeys[i].key, keys[i]) << i;
  // An editing key's entry has empty text.
  EXPECT_EQ(input.typedKeys[1].text[0], 0);
  EXPECT_EQ(input.lastKey, 'B');
  // lastKey and the character both come from the last key, B.
  EXPECT_EQ(input.typedChar[0], u'b');

  step();
  EXPECT_TRUE(input.typedKeys.empty()) << "the step's end starts a new list";

  // A flood within one pump stops at the cap instead of growing without end.
  input.fUpdate();
  // Pushes 50 more key-downs than the cap allows.
  for (size_t i = 0; i < KOR::KC_INPUT::kTypedKeysCap + 50; ++i) KOR::PLATFORM::fPushWindowEvent(down('X'));
  KOR::KWndProc(&input, nullptr);
  EXPECT_EQ(input.typedKeys.size(), KOR::KC_INPUT::kTypedKeysCap);
}
