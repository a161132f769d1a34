/*
 * Checks fCreateEvent and fRun: a zero argument is replaced by the event's stored default, the
 * callback's own return value is dropped, and a null event or null callback returns a fixed code.
 */
#include <gtest/gtest.h>

#include "core/KS_EVENT.h"

namespace {
KOR::KU_EVENT_ARG lastArg = 0;
int calls = 0;
KOR::KU_EVENT_ARG record(KOR::KU_EVENT_ARG a) {
  lastArg = a;
  ++calls;
  return 99;
}
}  // namespace

TEST(Event, DefaultArgumentStandsInForZero) {
  KOR::KS_EVENT* e = KOR::fCreateEvent(&record, nullptr, 7);
  EXPECT_TRUE(e->name.empty());
  EXPECT_EQ(KOR::fRun(e, 0), 0);
  EXPECT_EQ(lastArg, 7u);
  EXPECT_EQ(KOR::fRun(e, 5), 0) << "the callback's result is ignored";
  EXPECT_EQ(lastArg, 5u);
  delete e;
}

TEST(Event, NullEventAndNullCallback) {
  // calls is shared by every test in this file, so it is reset before counting.
  calls = 0;
  EXPECT_EQ(KOR::fRun(nullptr, 3), -108);
  KOR::KS_EVENT* empty = KOR::fCreateEvent(nullptr, "named", 1);
  EXPECT_EQ(empty->name, "named");
  EXPECT_EQ(KOR::fRun(empty, 3), 0);
  EXPECT_EQ(calls, 0);
  delete empty;
}
