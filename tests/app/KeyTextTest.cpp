// What a key types under the input's key-state table.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/KC_APP.h"
#include "platform/PlatformKeys.h"

namespace {

// A 256-entry key-state table in the form fGetKeyUnicode reads; each helper sets entries and
// returns *this so that calls can be chained onto a temporary.
struct State {
  std::array<int8_t, 256> keys{};
  State& shiftEntry() { keys[20] = 1; return *this; }            // how a held Shift appears
  State& shiftReleasedThisStep() { keys[16] = -1; keys[20] = -1; return *this; }
  State& ctrlReleasedThisStep() { keys[17] = -1; return *this; }
};

// The text a key types, or "none" when fGetKeyUnicode answers -1; the
// buffer is pre-filled so that writing nothing is visible.
std::u16string typed(int vk, const State& s) {
  // No terminator is placed in the buffer, so building the u16string below relies on the call
  // writing one after its single character.
  char16_t buffer[6] = {u'#', u'#', u'#', u'#', u'#', u'#'};
  const int r = KOR::KC_APP::fGetKeyUnicode(static_cast<unsigned>(vk), s.keys.data(), buffer, 6);
  if (r == -1) {
    EXPECT_EQ(buffer[0], u'#') << "no character, nothing written";
    return u"none";
  }
  // Every key that types anything yields exactly one character.
  EXPECT_EQ(r, 1);
  return std::u16string(buffer);
}

}  // namespace

TEST(KeyText, PlainKeys) {
  const State s;
  // With an all-zero table, letters come out small and the codes 96 to 107 shown here type digits
  // and plus.
  struct Case { int vk; std::u16string text; } cases[] = {
      {'A', u"a"}, {'Z', u"z"}, {'0', u"0"}, {'7', u"7"}, {32, u" "}, {9, u"\t"},
      {186, u";"}, {189, u"-"}, {190, u"."}, {222, u"'"}, {96, u"0"}, {105, u"9"}, {107, u"+"}};
  for (const Case& c : cases) EXPECT_EQ(typed(c.vk, s), c.text) << c.vk;
}

// Entry 20 alone capitalises letters but leaves digits, symbols and numeric-pad keys as they are;
// only the down bit of entry 16 shifts symbols, as the next test shows.
TEST(KeyText, ShiftEntryGivesCapitalsAndLeavesTheRest) {
  const State s = State().shiftEntry();
  struct Case { int vk; std::u16string text; } cases[] = {
      {'A', u"A"}, {'Q', u"Q"}, {'1', u"1"}, {'0', u"0"}, {189, u"-"}, {32, u" "}, {100, u"4"}};
  for (const Case& c : cases) EXPECT_EQ(typed(c.vk, s), c.text) << c.vk;
}

TEST(KeyText, ATrueShiftBitShiftsSymbolsAndCancelsCaps) {
  // Shift released in the same pump as a press: the entry reads -1, whose
  // top bit is the "down" bit.
  State s;
  // As an int8_t, -1 has its top bit set, so Shift counts as down: 'A' is capital and '1' and 189
  // give their shifted symbols.
  s.keys[16] = -1;
  EXPECT_EQ(typed('A', s), u"A");
  EXPECT_EQ(typed('1', s), u"!");
  EXPECT_EQ(typed(189, s), u"_");
  // With both entries at -1, Shift and the capitals entry cancel, so the letter is small again.
  s.shiftReleasedThisStep();
  EXPECT_EQ(typed('A', s), u"a") << "Shift with Caps gives small letters";
}

TEST(KeyText, EditingAndControlKeysTypeNothing) {
  const State plain;
  const State shifted = State().shiftEntry();
  // The list runs from 0 to 255, both ends of the table, and each code must type nothing both
  // plain and with the shift entry set.
  for (int vk : {0, 1, 2, 4, 8, 13, 16, 17, 18, 19, 20, 27, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46, 112, 123, 255}) {
    EXPECT_EQ(typed(vk, plain), u"none") << vk;
    EXPECT_EQ(typed(vk, shifted), u"none") << vk;
  }
}

TEST(KeyText, CtrlMakesControlCharacters) {
  // The Ctrl down bit turns a letter into its control character ('C' gives 3), but a digit then
  // types nothing.
  const State s = State().ctrlReleasedThisStep();
  EXPECT_EQ(typed('C', s), u"\x03");
  EXPECT_EQ(typed('1', s), u"none");
}

TEST(KeyText, LearnedLayoutCharactersTakeCapsToo) {
  // The layout table is global, so the old character is saved here and put back at the end so that
  // later tests see it unchanged.
  const char32_t before = KOR::PLATFORM::fLayoutCharacter('F');
  KOR::PLATFORM::fSetLayoutCharacter('F', U'\u0430');  // Cyrillic a
  EXPECT_EQ(typed('F', State()), u"\u0430");
  // A learned character is capitalised by the shift entry as well: Cyrillic a becomes its capital
  // and e acute becomes E acute.
  EXPECT_EQ(typed('F', State().shiftEntry()), u"\u0410");
  KOR::PLATFORM::fSetLayoutCharacter('F', U'\u00e9');  // e acute
  EXPECT_EQ(typed('F', State().shiftEntry()), u"\u00c9");
  KOR::PLATFORM::fSetLayoutCharacter('F', before);
}

TEST(KeyText, BadArgumentsAndShortBuffers) {
  const State s;
  char16_t buffer[2] = {u'#', u'#'};
  // 256 is one past the end of the table; a null table, a null buffer and a zero length are all
  // refused with -1.
  EXPECT_EQ(KOR::KC_APP::fGetKeyUnicode(256, s.keys.data(), buffer, 2), -1);
  EXPECT_EQ(KOR::KC_APP::fGetKeyUnicode('A', nullptr, buffer, 2), -1);
  EXPECT_EQ(KOR::KC_APP::fGetKeyUnicode('A', s.keys.data(), nullptr, 2), -1);
  EXPECT_EQ(KOR::KC_APP::fGetKeyUnicode('A', s.keys.data(), buffer, 0), -1);
  // A length of 1 still fits the character but leaves no room for a terminator, so buffer[1] keeps
  // its '#'.
  EXPECT_EQ(KOR::KC_APP::fGetKeyUnicode('A', s.keys.data(), buffer, 1), 1);
  EXPECT_EQ(buffer[0], u'a');
  EXPECT_EQ(buffer[1], u'#') << "no terminator beyond the given length";
}
