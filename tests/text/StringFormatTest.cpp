/*
 * Checks a UTF-16 printf-style formatter in its three forms: kStringFormatV through the format
 * helper, the variadic kStringFormat, and kStringFormatArgs, which takes a braced list of
 * arguments. The helper surrounds the output with a guard zone, so every call also proves nothing
 * was written at or past the capacity. The helper also proves the terminator sits at the returned
 * count. The tests cover cuts inside conversions, padding, floats, malformed formats, and formats
 * whose conversions do not match the arguments given.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <string>

#include "text/kStringFormat.h"

namespace {

// Both the text and the returned count are kept so that expectText can check them against each
// other.
struct Formatted {
  std::u16string text;
  int count;
};

// Formats into a buffer of the given capacity with a guard zone behind it,
// and checks that nothing beyond the capacity was touched.
Formatted format(int capacity, const char16_t* fmt, ...) {
  // Capacity must not exceed the 64 units of this array; every test here passes 32 or less.
  char16_t buffer[64];
  // No expected output contains '#', so any '#' that has been replaced shows a write.
  for (char16_t& c : buffer) c = u'#';
  va_list arguments;
  va_start(arguments, fmt);
  const int count = kStringFormatV(buffer, capacity, fmt, arguments);
  va_end(arguments);
  // Every unit from the capacity to the end of the array must still be '#'.
  for (int i = capacity; i < 64; ++i) {
    EXPECT_EQ(buffer[i], u'#') << "unit " << i << " written beyond capacity " << capacity;
  }
  // With no room at all, nothing is written, not even a terminator, so only the count is checked.
  if (capacity <= 0) return {u"", count};
  // The count leaves out the terminator: capacity 4 with "%d" of 98765 gives "987", count 3, and
  // the terminator at index 3.
  EXPECT_EQ(buffer[count], u'\0');
  return {std::u16string(buffer, static_cast<std::size_t>(count)), count};
}

// The count must equal the length actually written, not the length the full output would have
// needed.
void expectText(const Formatted& f, const char16_t* text) {
  EXPECT_EQ(f.text, text);
  EXPECT_EQ(f.count, static_cast<int>(std::u16string(text).size()));
}

}  // namespace

// Capacity includes the terminator, so capacity 4 leaves 3 units. A cut can fall mid-number,
// inside the padding of "   ab", or inside a float. Capacity 1 holds only the terminator.
TEST(StringFormat, CapacityCutsEvenInsideAConversion) {
  expectText(format(4, u"%d", 98765), u"987");
  expectText(format(3, u"%5s", u"ab"), u"  ");
  expectText(format(4, u"%f", 3.14159), u"3.1");
  // "ab" plus zero padding fills the 5 units before the digit 7 is reached.
  expectText(format(6, u"ab%05d", 7), u"ab000");
  expectText(format(1, u"%d", 5), u"");
  EXPECT_EQ(format(0, u"%d", 5).count, 0);
  EXPECT_EQ(kStringFormat(nullptr, 10, u"x"), 0);
}

TEST(StringFormat, IntegersAndStringsArePadded) {
  expectText(format(32, u"%05d", 42), u"00042");
  expectText(format(32, u"%5d", 42), u"   42");
  // A width narrower than the number never shortens it.
  expectText(format(32, u"%2i", 12345), u"12345");
  expectText(format(32, u"%ld|%d", 7, 0), u"7|0");
  expectText(format(32, u"%5s", u"ab"), u"   ab");
  expectText(format(32, u"%05s", u"ab"), u"   ab");  // strings never take zeros
  // A null string pointer prints nothing.
  expectText(format(32, u"[%s]", static_cast<const char16_t*>(nullptr)), u"[]");
  expectText(format(32, u"%d", INT_MIN), u"-2147483648");
  // Zero padding goes after the sign, and the width of 5 counts the '-'.
  expectText(format(32, u"%05d", -42), u"-0042");
}

TEST(StringFormat, FloatsMatchTheCLibrary) {
  expectText(format(32, u"%.2f", 3.14159), u"3.14");
  // The width of 8 counts the sign and the point: "-002.500".
  expectText(format(32, u"%08.3f", -2.5), u"-002.500");
  expectText(format(32, u"%lf", 1.0), u"1.000000");
  // With no decimals, 99.6 rounds up to "100"; "%%" gives one '%'.
  expectText(format(32, u"%.0f%%", 99.6), u"100%");
}

TEST(StringFormat, UnknownConversionsAndTruncatedFormats) {
  // An unknown conversion prints its letter and drops any flags, width and precision: "a%05.2xb"
  // gives "axb".
  expectText(format(32, u"%q"), u"q");
  expectText(format(32, u"a%05.2xb"), u"axb");
  expectText(format(32, u"100%%"), u"100%");
  // A format that ends inside a conversion prints nothing for that conversion.
  expectText(format(32, u"ab%"), u"ab");
  expectText(format(32, u"ab%05"), u"ab");
  expectText(format(32, u"ab%5.l"), u"ab");
}

TEST(StringFormat, MixedArgumentsThroughTheVariadicForm) {
  char16_t buffer[32];
  const int count = kStringFormat(buffer, 32, u"%s %d/%d: %.1f", u"Level", 3, 20, 0.25);
  EXPECT_EQ(std::u16string(buffer), u"Level 3/20: 0.2");
  // 15 is the length of "Level 3/20: 0.2".
  EXPECT_EQ(count, 15);
}

// A literal 0 or nullptr as the first argument once chose the argument-list
// form and was read as one.
TEST(StringFormat, ZeroAndNullFirstArgumentsUseTheVariadicForm) {
  char16_t buffer[16];
  // 7 is the length of "score 0".
  EXPECT_EQ(kStringFormat(buffer, 16, u"score %d", 0), 7);
  EXPECT_EQ(std::u16string(buffer), u"score 0");
  // A nullptr passed for %s prints nothing, so the count is just the two brackets.
  EXPECT_EQ(kStringFormat(buffer, 16, u"[%s]", nullptr), 2);
  EXPECT_EQ(std::u16string(buffer), u"[]");
}

// Translated texts are formats from outside the program: whatever their
// conversions ask for, only the given arguments are read, each shown as what
// it is.
TEST(StringFormatArgs, ATranslationCanAskForAnythingAndReadsOnlyWhatItIsGiven) {
  struct Case {
    const char* what;
    std::u16string format;
    std::u16string expected;
  } withNumber[] = {
      {"as meant", u"%i specials", u"7 specials"},
      {"a text asked for a number", u"%s specials", u"7 specials"},
      {"two asked, one given", u"%i of %i", u"7 of "},
      {"width and percent", u"%3d%%", u"  7%"},
      {"a float asked for a number", u"%.1f", u"7.0"},
      {"no conversion", u"just text", u"just text"},
  };
  for (const Case& c : withNumber) {
    // Each format gets the single argument 7. Conversions after it print nothing ("7 of "), and a
    // conversion of another type shows 7 as a number.
    EXPECT_EQ(kStringFormatArgs(c.format, {7}), c.expected) << c.what;
  }
  EXPECT_EQ(kStringFormatArgs(u"within %s", {u"2:30"}), u"within 2:30");
  EXPECT_EQ(kStringFormatArgs(u"within %i", {u"2:30"}), u"within 2:30") << "a number asked for a text";
  // Only the first %s has an argument. The other two print nothing, and %n and %p print just their
  // letters.
  EXPECT_EQ(kStringFormatArgs(u"%s%s%s%n%p", {u"a"}), u"anp");
  EXPECT_EQ(kStringFormatArgs(u"%s", {static_cast<const char16_t*>(nullptr)}), u"");
  EXPECT_EQ(kStringFormatArgs(u"%i", {INT_MIN}), u"-2147483648");
  // The third argument is the capacity: 7 spaces plus the terminator fill 8, however large the
  // width.
  EXPECT_EQ(kStringFormatArgs(u"%99999999999s", {u"x"}, 8), u"       ") << "capacity bounds the output";
}
