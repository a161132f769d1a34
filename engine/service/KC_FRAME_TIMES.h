#pragma once
// A developer's measurement log (--frame-times FILE), off unless asked for.
// One line per drawn frame with the main thread's processor time since the
// previous frame (the update steps, the drawing and the swap of that pass)
// and the wall time, and one line per named moment of the run:
//   # ivory-garden frame times
//   f <cpu microseconds> <wall microseconds>
//   m <milliseconds since start> <resident KiB> <label>
// Frame lines are buffered; moment lines reach the file at once, so a
// killed run keeps its moments.
#include <cstdint>
#include <cstdio>
#include <string>

namespace KOR {

class KC_FRAME_TIMES {
 public:
  // The start the moments count from: now (the game service is made first
  // thing in the process).
  KC_FRAME_TIMES();
  ~KC_FRAME_TIMES();
  KC_FRAME_TIMES(const KC_FRAME_TIMES&) = delete;
  KC_FRAME_TIMES& operator=(const KC_FRAME_TIMES&) = delete;

  // Creates the file (replacing one there); false when it cannot be written.
  bool fOpen(const std::string& path);
  bool fIsOpen() const { return m_file != nullptr; }
  // At the end of each drawn frame. The first call only starts the count.
  void fFrame();
  // A moment: the label should be one line.
  void fMark(const std::string& label);
  void fClose();

 private:
  std::FILE* m_file = nullptr;
  uint64_t m_start = 0;      // monotonic ns at construction
  uint64_t m_lastCpu = 0;    // thread cpu ns at the previous frame; 0 before the first
  uint64_t m_lastWall = 0;   // monotonic ns at the previous frame
};

}  // namespace KOR
