/*
 * Writes the frame-time log: fOpen starts the file, fFrame appends each frame's processor and wall
 * microseconds, fMark appends a moment line, and fClose (also run by the destructor) ends it; each
 * writer does nothing while no file is open.
 */
#include "service/KC_FRAME_TIMES.h"

#include <cinttypes>

#include "platform/Platform.h"

namespace KOR {

KC_FRAME_TIMES::KC_FRAME_TIMES() : m_start(PLATFORM::fMonotonicNanoseconds()) {}

KC_FRAME_TIMES::~KC_FRAME_TIMES() { fClose(); }

bool KC_FRAME_TIMES::fOpen(const std::string& path) {
  fClose();
  m_file = std::fopen(path.c_str(), "w");
  if (m_file == nullptr) return false;
  std::fputs("# ivory-garden frame times\n", m_file);
  // Zero makes the next fFrame only record its times, so a reopened file never gets a span from
  // before it.
  m_lastCpu = 0;
  return true;
}

void KC_FRAME_TIMES::fFrame() {
  if (m_file == nullptr) return;
  const uint64_t cpu = PLATFORM::fThreadCpuNanoseconds();
  const uint64_t wall = PLATFORM::fMonotonicNanoseconds();
  if (m_lastCpu != 0) {
    // Whole division into microseconds: a 16,700,499 ns gap is written as 16700.
    std::fprintf(m_file, "f %" PRIu64 " %" PRIu64 "\n", (cpu - m_lastCpu) / 1000u, (wall - m_lastWall) / 1000u);
  }
  m_lastCpu = cpu;
  m_lastWall = wall;
}

void KC_FRAME_TIMES::fMark(const std::string& label) {
  if (m_file == nullptr) return;
  const uint64_t now = PLATFORM::fMonotonicNanoseconds();
  std::fprintf(m_file, "m %" PRIu64 " %zu %s\n", (now - m_start) / 1000000u, PLATFORM::fProcessMemory() / 1024u,
               label.c_str());
  std::fflush(m_file);
}

void KC_FRAME_TIMES::fClose() {
  if (m_file == nullptr) return;
  std::fclose(m_file);
  m_file = nullptr;
}

}  // namespace KOR
