/*
 * Checks the text forms of KS_VECTOR2, KS_VECTOR3, KS_POINT and KS_TRANSFORM3. c_str prints floats
 * with three decimals and integers padded to three digits; by_str reads blank-separated fields
 * back. A value is left unchanged when there are too few fields, and a transform round-trips
 * through its twelve printed fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "math/KS_POINT.h"
#include "math/KS_TRANSFORM3.h"
#include "math/KS_VECTOR2.h"
#include "math/KS_VECTOR3.h"

using namespace KOR;

TEST(TextForm, PrintsThreeDecimalsAndThreeDigitIntegers) {
  EXPECT_STREQ(KS_VECTOR2(1.0f, 2.5f).c_str(), "1.000 2.500");
  EXPECT_STREQ(KS_VECTOR3(-0.5f, 0.0f, 1024.25f).c_str(), "-0.500 0.000 1024.250");
  EXPECT_STREQ(KS_POINT(5, 1024).c_str(), "005 1024");
  // The minus sign is written ahead of the zero padding, so -7 prints as "-007".
  EXPECT_STREQ(KS_POINT(-7, 0).c_str(), "-007 000");
}

TEST(TextForm, TransformPrintsPosHotRotScaleInThatOrder) {
  KS_TRANSFORM3 t;
  t.fSetPos(1, 2, 3);
  t.fSetHot(4, 5, 6);
  t.fSetRotation(7, 8, 9);
  // Each of the four groups gets distinct numbers, so the expected string also pins down the order
  // pos, hot, rot, scale.
  t.fSetScale(10, 11, 12);
  EXPECT_STREQ(t.c_str(),
               "1.000 2.000 3.000 4.000 5.000 6.000 7.000 8.000 9.000 10.000 11.000 12.000");
}

TEST(TextForm, TransformTextRoundTripAndShortText) {
  KS_TRANSFORM3 original;
  original.fSetPos(10.5f, -3, 0.25f);
  original.fSetHot(32, 16, 0);
  original.fSetRotation(0, 0, 1.5f);
  original.fSetScale(2, 2, 1);
  KS_TRANSFORM3 parent;
  original.parent = &parent;

  const std::string text = original.c_str();
  KS_TRANSFORM3 copy(text.c_str());
  EXPECT_STREQ(copy.c_str(), text.c_str());
  // The parent pointer is not part of the text, so a transform read from text has no parent.
  EXPECT_EQ(copy.parent, nullptr);

  // Eleven fields are not enough: the default transform stays.
  KS_TRANSFORM3 shortOne("1 2 3 4 5 6 7 8 9 10 11");
  EXPECT_EQ(shortOne.pos, KS_VECTOR3(0, 0, 0));
  EXPECT_EQ(shortOne.scale, KS_VECTOR3(1, 1, 1));
}

struct Vector3Case {
  const char* text;
  // When false, the vector must keep the (9, 9, 9) it started with.
  bool changes;
  float x, y, z;
};

TEST(TextForm, Vector3ByStrFieldRules) {
  const Vector3Case cases[] = {
      {"1 2", false, 0, 0, 0},        // too few fields: unchanged
      {"1  2 3", true, 1, 0, 2},      // two blanks make an empty field
      {"1.5 -2 3e2", true, 1.5f, -2, 300},
      {"4abc x7 .5", true, 4, 0, 0.5f},  // longest numeric prefix, else 0
      {"1 2 3 4", true, 1, 2, 3},     // extra fields are ignored
      {"", false, 0, 0, 0},
      {" 1 2", true, 0, 1, 2},        // a leading blank is an empty first field
  };
  for (const Vector3Case& c : cases) {
    // Nonzero starting values tell apart an input that was ignored from one that was parsed to
    // zeros.
    KS_VECTOR3 v(9, 9, 9);
    v.by_str(c.text);
    if (c.changes) {
      EXPECT_EQ(v, KS_VECTOR3(c.x, c.y, c.z)) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(v, KS_VECTOR3(9, 9, 9)) << '"' << c.text << '"';
    }
  }
}

TEST(TextForm, Vector2AndPointByStr) {
  KS_VECTOR2 v(7, 7);
  // KS_VECTOR2 needs two fields, so a single field leaves x at 7.
  v.by_str("3");
  EXPECT_EQ(v.x, 7);
  v.by_str("3.25 -1");
  EXPECT_EQ(v.x, 3.25f);
  EXPECT_EQ(v.y, -1);
  // A null string is ignored and the previous values remain.
  v.by_str(nullptr);
  EXPECT_EQ(v.x, 3.25f);

  KS_POINT p(1, 1);
  p.by_str("005 1024");
  EXPECT_EQ(p, KS_POINT(5, 1024));
  p.by_str("12.9 -3e2");  // integer fields stop at the first non-digit
  EXPECT_EQ(p, KS_POINT(12, -3));
  // Values outside the int range are clamped to 2147483647 and -2147483648.
  p.by_str("99999999999 -99999999999");
  EXPECT_EQ(p, KS_POINT(2147483647, -2147483647 - 1));
}

TEST(TextForm, PrintedValuesReadBack) {
  // Both numbers are exact with three decimals (-12.125, 640.5), so exact equality holds after
  // printing and reading back.
  const KS_VECTOR2 v(-12.125f, 640.5f);
  KS_VECTOR2 back;
  back.by_str(v.c_str());
  EXPECT_EQ(back.x, v.x);
  EXPECT_EQ(back.y, v.y);

  KS_POINT p;
  p.by_str(KS_POINT(-42, 7).c_str());
  EXPECT_EQ(p, KS_POINT(-42, 7));
}
