/*
 * Checks the text helpers in KOR::TOOLS::STRINGS and the colour reader in KOR::TOOLS::COLORS:
 * float-to-text, hex to and from text, byte-to-unit widening and back, space counting, backslash
 * replacement and splitting on a delimiter. Most checks are tables run in a loop, with the input
 * streamed into the failure message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/KOR_TOOLS.h"

using namespace KOR::TOOLS::STRINGS;

TEST(Strings, NumberToWStringUsesTheDefaultStreamFormat) {
  struct Case {
    float value;
    const char16_t* text;
  } cases[] = {
      {1.5f, u"1.5"},      {0.0f, u"0"},           {-0.0001f, u"-0.0001"},
      {1e6f, u"1e+06"},    {123456.7f, u"123457"}, {1e-5f, u"1e-05"},
      {0.1f, u"0.1"},      {100.0f, u"100"},
  };
  // Default stream format means six significant digits, with exponent form for large and small
  // values: 123456.7 gives "123457" and 1e6 gives "1e+06".
  for (const Case& c : cases) EXPECT_EQ(fNumberToWString(c.value), c.text) << c.value;
}

TEST(Strings, HexConversions) {
  // Output is lowercase hex with no prefix and no leading zeros; zero gives "0".
  EXPECT_EQ(fHexToWString(255), u"ff");
  EXPECT_EQ(fHexToWString(0), u"0");
  EXPECT_EQ(fHexToWString(0xDEADBEEFul), u"deadbeef");

  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"ff", 0xFF},           {"  1A2b zz", 0x1A2B}, {"zz", 0},
      {"", 0},                {"0x10", 0x10},        {"80FFFFFF", 0x80FFFFFFu},
      {"FFFFFFFFFF", 0xFFFFFFFFu},                   {"0xg", 0},
      {"12\n34", 0x12},
  };
  // fStringToHex skips leading spaces, accepts an optional "0x" and stops at the first character
  // that is not a hex digit, as the newline in "12\n34" shows. Ten F digits still read as the
  // 32-bit maximum.
  for (const Case& c : cases) EXPECT_EQ(fStringToHex(c.text), c.value) << '"' << c.text << '"';
}

TEST(Strings, ByteAndUnitConversionsDoNotDecode) {
  // Widening turns each byte into a unit as a signed char, so 0xE9 becomes 0xFFE9 while 0x7F stays
  // 0x7F.
  EXPECT_EQ(fStringToWString("a\xE9\x7F"), std::u16string(u"a\xFFE9\x7F"));
  // Narrowing keeps the low byte of each unit: U+0142 becomes 0x42.
  EXPECT_EQ(fWStringToString(u"A\u0142\u00E9"), std::string("A\x42\xE9"));
  // A byte string survives the round trip unchanged.
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  // Every byte except zero survives, because narrowing keeps the low byte that widening put in.
  EXPECT_EQ(fWStringToString(fStringToWString(bytes)), bytes);
}

TEST(Strings, SpacesAndSlashes) {
  EXPECT_EQ(fGetSpaseCount("data/buttons play.png"), 1);
  EXPECT_EQ(fGetSpaseCount(""), 0);
  EXPECT_EQ(fGetSpaseCount("a\tb  c"), 2);

  std::string path = "C:\\games\\ivory\\Resources/data";
  // The std::string form turns each backslash into '/'.
  fReplaceSlash(path);
  EXPECT_EQ(path, "C:/games/ivory/Resources/data");
  char raw[] = "a\\b";
  // The char-array form is expected to leave its text as it was.
  fReplaceSlash(raw);
  EXPECT_STREQ(raw, "a\\b");
}

TEST(Strings, ParseStringPieces) {
  using Pieces = std::vector<std::string>;
  struct Case {
    const char* text;
    char delimiter;
    bool drop;
    Pieces pieces;
  } cases[] = {
      {"a/b/", '/', false, {"a/", "b/"}},
      {"a/b/", '/', true, {"a", "b"}},
      {"pack entry.png", ' ', true, {"pack", "entry.png"}},
      {"a//b", '/', true, {"a", "", "b"}},
      {"a//b", '/', false, {"a/", "/", "b"}},
      {"/a", '/', true, {"", "a"}},
      {"abc", '/', true, {"abc"}},
      {"", '/', true, {}},
      {"/", '/', false, {"/"}},
  };
  for (const Case& c : cases) {
    // In these cases the text is split after each delimiter. When drop is false the delimiter
    // stays at the end of its piece; when it is true the delimiter is removed, so "a//b" gives an
    // empty middle piece. A trailing delimiter adds no empty piece, and empty text gives no
    // pieces.
    EXPECT_EQ(fParseString(c.text, c.delimiter, c.drop), c.pieces)
        << '"' << c.text << "\" drop=" << c.drop;
  }
}

TEST(Colors, FromCharReadsPackedHex) {
  // In these cases the text is read as packed hex up to the first non-hex character; null and
  // empty text read as 0.
  EXPECT_EQ(static_cast<uint32_t>(KOR::TOOLS::COLORS::fFromChar("FF336699")), 0xFF336699u);
  EXPECT_EQ(static_cast<uint32_t>(KOR::TOOLS::COLORS::fFromChar("12zz")), 0x12u);
  EXPECT_EQ(static_cast<uint32_t>(KOR::TOOLS::COLORS::fFromChar(nullptr)), 0u);
  EXPECT_EQ(static_cast<uint32_t>(KOR::TOOLS::COLORS::fFromChar("")), 0u);
}
