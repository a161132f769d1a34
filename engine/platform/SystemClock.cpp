#include "platform/Platform.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace KOR::PLATFORM {

namespace {
// The loop's clock counts whole milliseconds: less than one left is over at
// its next tick, so one wake-up a millisecond later is all it takes.
constexpr int kZeroSleepMicroseconds = 1000;
}  // namespace

uint32_t fSystemTime() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Wraps like a 32-bit millisecond tick counter; timers take differences.
  const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void fSleep(uint32_t milliseconds) {
  // A zero sleep gives the processor up for a moment, as the desktop's own
  // zero sleep gives up the time slice: the update gate asks for it while
  // less than a millisecond of its slot is left, and returning at once would
  // spin the loop through that millisecond on every step.
  if (milliseconds == 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(kZeroSleepMicroseconds));
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

size_t fProcessMemory() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long total = 0, resident = 0;
  const int got = std::fscanf(f, "%lu %lu", &total, &resident);
  std::fclose(f);
  if (got != 2) return 0;
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

namespace {
uint64_t fClockNanoseconds(clockid_t clock) {
  timespec ts{};
  if (clock_gettime(clock, &ts) != 0) return 0;
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}
}  // namespace

uint64_t fThreadCpuNanoseconds() { return fClockNanoseconds(CLOCK_THREAD_CPUTIME_ID); }

uint64_t fMonotonicNanoseconds() { return fClockNanoseconds(CLOCK_MONOTONIC); }

}  // namespace KOR::PLATFORM
