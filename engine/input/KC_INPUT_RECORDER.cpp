#include "input/KC_INPUT_RECORDER.h"

#include "input/KC_INPUT_LOG.h"

namespace KOR {

using PLATFORM::WindowEventKind;

KC_INPUT_RECORDER::~KC_INPUT_RECORDER() { fClose(); }

bool KC_INPUT_RECORDER::fOpen(const std::string& path) {
  fClose();
  m_failed = false;
  m_file = std::fopen(path.c_str(), "wb");
  return m_file != nullptr;
}

void KC_INPUT_RECORDER::fHeader(uint32_t seed, int ups, int fps) {
  if (m_file) m_ready.push_back(KC_INPUT_LOG::fHeader(seed, ups, fps));
}

void KC_INPUT_RECORDER::endTextRun() {
  if (!m_inText) return;
  m_ready.push_back(m_textLine + "\n");
  for (std::string& line : m_held) m_ready.push_back(std::move(line));
  m_held.clear();
  m_inText = false;
}

void KC_INPUT_RECORDER::fEvent(int64_t step, const PLATFORM::WindowEvent& event) {
  if (!m_file) return;
  const std::string line = KC_INPUT_LOG::fLine(step, event);
  if (line.empty()) return;
  if (event.kind == WindowEventKind::Text) {
    if (m_inText && step == m_textStep + m_textLength) {
      // Same line: drop the new line's "STEP text " and keep its character.
      m_textLine += line.substr(line.find(" text ") + 6);
      ++m_textLength;
      return;
    }
    endTextRun();
    m_inText = true;
    m_textStep = step;
    m_textLength = 1;
    m_textLine = line;
    return;
  }
  // An event within the text's steps stays behind the text line; one at or
  // after the step the text would continue in ends it, keeping the order of
  // events within a step.
  if (m_inText && step < m_textStep + m_textLength) {
    m_held.push_back(line + "\n");
    return;
  }
  endTextRun();
  m_ready.push_back(line + "\n");
}

bool KC_INPUT_RECORDER::fCommit() {
  if (!m_file) return !m_failed;
  if (m_ready.empty()) return !m_failed;
  for (const std::string& line : m_ready) {
    if (std::fputs(line.c_str(), m_file) < 0) m_failed = true;
  }
  m_ready.clear();
  if (std::fflush(m_file) != 0) m_failed = true;
  return !m_failed;
}

bool KC_INPUT_RECORDER::fClose() {
  if (!m_file) return !m_failed;
  endTextRun();
  fCommit();
  if (std::fclose(m_file) != 0) m_failed = true;
  m_file = nullptr;
  return !m_failed;
}

}  // namespace KOR
