#pragma once
// Writes an input log (see KC_INPUT_LOG.h) while a session runs. Text typed
// on consecutive steps goes back into one `text` line, so recording a
// replayed log writes the log back; everything else is one line per event.
// Lines reach the file at fCommit (once per message pump), so a session
// that ends abruptly still leaves the log up to its last step.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/PlatformEvents.h"

namespace KOR {

class KC_INPUT_RECORDER {
 public:
  KC_INPUT_RECORDER() = default;
  ~KC_INPUT_RECORDER();
  KC_INPUT_RECORDER(const KC_INPUT_RECORDER&) = delete;
  KC_INPUT_RECORDER& operator=(const KC_INPUT_RECORDER&) = delete;

  // Creates (or empties) the file; false when it cannot be written.
  bool fOpen(const std::string& path);
  bool fIsOpen() const { return m_file != nullptr; }
  void fHeader(uint32_t seed, int ups, int fps);
  void fEvent(int64_t step, const PLATFORM::WindowEvent& event);
  // Writes out every finished line; false once a write has failed.
  bool fCommit();
  // Writes everything, the open text line too, and closes the file.
  bool fClose();

 private:
  void endTextRun();

  std::FILE* m_file = nullptr;
  bool m_failed = false;
  std::vector<std::string> m_ready;    // lines ready for the file
  std::vector<std::string> m_held;     // lines that follow an unfinished text line
  bool m_inText = false;
  int64_t m_textStep = 0;              // step of the open text line's first character
  int64_t m_textLength = 0;            // characters in it (one per step)
  std::string m_textLine;              // the open text line so far
};

}  // namespace KOR
