/*
 * Exercises KC_THREAD's indexed recursive locks, out-of-range indices, the thread list after a
 * started thread ends, and the float helpers in KorConstants.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/KC_THREAD.h"
#include "core/KorConstants.h"

using KOR::KC_THREAD;

TEST(Thread, LocksAreRecursiveAndReportHeld) {
  KC_THREAD::init();
  EXPECT_FALSE(KC_THREAD::isMutexLock(3));
  KC_THREAD::lock(3);
  KC_THREAD::lock(3);
  EXPECT_TRUE(KC_THREAD::isMutexLock(3));
  // Two locks on index 3 need two unlocks before isMutexLock reports it free.
  KC_THREAD::unlock(3);
  EXPECT_TRUE(KC_THREAD::isMutexLock(3));
  KC_THREAD::unlock(3);
  EXPECT_FALSE(KC_THREAD::isMutexLock(3));
}

TEST(Thread, IndicesOutsideTheTableDoNothing) {
  KC_THREAD::lock(10);
  KC_THREAD::lock(-1);
  KC_THREAD::unlock(12);
  // Capture starts after the lock calls, so only isMutexLock's error line is compared.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(KC_THREAD::isMutexLock(10));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nERROR KC_THREAD::isMutexLock(index)   index - BAD");
}

namespace {
// Atomic because the started thread writes it while the test thread polls it.
std::atomic<int> ran{0};
uint32_t body(void* arg) {
  ran = *static_cast<int*>(arg);
  return 0;
}
}  // namespace

TEST(Thread, StartedThreadRunsAndLeavesTheList) {
  static int value = 42;
  KC_THREAD* record = KC_THREAD::createThread(&body, &value);
  ASSERT_NE(record, nullptr);
  // Polls with up to 2000 sleep(1) calls rather than one fixed wait, so a slow start still passes
  // and a fast one ends early.
  for (int i = 0; i < 2000 && ran.load() != 42; ++i) KC_THREAD::sleep(1);
  EXPECT_EQ(ran.load(), 42);
  // The list empties once the body has returned.
  for (int i = 0; i < 2000 && KC_THREAD::fThreadCount() != 0; ++i) KC_THREAD::sleep(1);
  EXPECT_EQ(KC_THREAD::fThreadCount(), 0u);
}

TEST(Constants, FloatBitsAndValues) {
  EXPECT_EQ(KOR::FlToDw(1.0f), 0x3F800000u);
  EXPECT_EQ(KOR::FlToDw(-0.0f), 0x80000000u);
  // 8388608 is 2^23, so this is the gap between 1.0f and the next float.
  EXPECT_FLOAT_EQ(KOR::sfFAULT_FAIR, 1.0f / 8388608.0f);
  EXPECT_FLOAT_EQ(KOR::sf2PI, 2.0f * KOR::sfPI);
}
