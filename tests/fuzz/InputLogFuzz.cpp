// The input log reader (--replay) on arbitrary text. A log it accepts is
// written out again the way the recorder writes it (the header, then one
// line per event) and read back: the second reading must give the same
// seed, rates and events, so every event a replay can hold can also be
// recorded. A refused log must leave the reader empty with a line number or
// a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "input/KC_INPUT_LOG.h"

namespace {

void fCheck(bool ok) {
  if (!ok) __builtin_trap();
}

bool fSameEvent(const KOR::KS_LOGGED_EVENT& a, const KOR::KS_LOGGED_EVENT& b) {
  return a.step == b.step && a.event.kind == b.event.kind && a.event.key == b.event.key && a.event.x == b.event.x &&
         a.event.y == b.event.y && a.event.character == b.event.character && a.event.logical == b.event.logical;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  KOR::KC_INPUT_LOG log;
  std::string error;
  if (!log.fParse(text, error)) {
    fCheck(!error.empty() && log.events.empty() && log.seed == 0 && log.ups == 0 && log.fps == 0);
    return 0;
  }
  fCheck(error.empty());
  fCheck(log.ups >= 1 && log.ups <= KOR::KC_INPUT_LOG::kMaxRate && log.fps >= 0 && log.fps <= KOR::KC_INPUT_LOG::kMaxRate);
  std::string again = KOR::KC_INPUT_LOG::fHeader(log.seed, log.ups, log.fps);
  for (size_t i = 0; i < log.events.size(); ++i) {
    fCheck(i == 0 || log.events[i - 1].step <= log.events[i].step);
    fCheck(log.events[i].step >= 0 && log.events[i].step <= KOR::KC_INPUT_LOG::kMaxStep);
    const std::string line = KOR::KC_INPUT_LOG::fLine(log.events[i].step, log.events[i].event);
    fCheck(!line.empty());
    again += line + "\n";
  }
  KOR::KC_INPUT_LOG second;
  fCheck(second.fParse(again, error));
  fCheck(second.seed == log.seed && second.ups == log.ups && second.fps == log.fps);
  fCheck(second.events.size() == log.events.size());
  for (size_t i = 0; i < log.events.size(); ++i) fCheck(fSameEvent(log.events[i], second.events[i]));
  return 0;
}
