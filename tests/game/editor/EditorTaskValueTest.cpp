// A task's value as typed in the editor: what each task takes, the text the
// level file gets, and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "editor/EDITOR_TASK_VALUE.h"

// Time takes ":" or "." and writes minutes.seconds, seconds two digits under 60 and the total
// above zero and under 100 minutes, so " 3 " gives "3.00"; moves takes 0..9999 with leading zeros
// dropped, "0040" giving "40"; money takes 1..9999999; empty or other types are refused.
TEST(EditorTaskValue, TypedValues) {
  struct CASE {
    const char* type;
    const char* typed;
    const char* value;  // null: refused
  };
  const CASE cases[] = {
      {"time", "2:45", "2.45"},  {"time", "2.45", "2.45"}, {"time", " 3 ", "3.00"},   {"time", "02:05", "2.05"},
      {"time", "0:30", "0.30"},  {"time", "99:59", "99.59"},
      {"time", "2:60", nullptr}, {"time", "2:5", nullptr},  {"time", "0:00", nullptr}, {"time", "100:00", nullptr},
      {"time", "", nullptr},     {"time", "2:45:00", nullptr}, {"time", "-1:00", nullptr}, {"time", "a.bc", nullptr},
      {"moves", "0", "0"},       {"moves", "0040", "40"},   {"moves", "9999", "9999"},
      {"moves", "10000", nullptr}, {"moves", "-3", nullptr}, {"moves", "4.5", nullptr}, {"moves", "", nullptr},
      {"money", "1000", "1000"}, {"money", "9999999", "9999999"},
      {"money", "0", nullptr},   {"money", "12345678", nullptr}, {"money", "1e3", nullptr},
      {"", "5", nullptr},        {"score", "5", nullptr},
  };
  for (const CASE& c : cases) {
    std::string value = "unchanged", why;
    const bool taken = fParseTaskValue(c.type, c.typed, value, why);
    EXPECT_EQ(taken, c.value != nullptr) << c.type << " '" << c.typed << "': " << why;
    if (c.value != nullptr) {
      EXPECT_EQ(value, c.value) << c.type << " '" << c.typed << "'";
    } else {
      // Every refusal must come with a reason in why.
      EXPECT_FALSE(why.empty()) << c.type << " '" << c.typed << "'";
    }
  }
}
