#pragma once
// The input log of a recorded session: text, one event a line, readable and
// writable by hand.
//
//   ivory-input 1          first line: what the file is and its version
//   seed 12345             the random generator's seed
//   rates 60 60            update and frame rate limits
//   120 move 512 384       from here on: the update step at which the event
//   121 down left          takes effect, then the event. Positions are
//   123 up left            logical coordinates; buttons left, right, middle;
//   200 key-down Escape    keys by their window-system names; text types one
//   201 key-up Escape      character per step from its step on; focus-lost,
//   250 text Anna          focus-gained and close take no argument.
//   400 close
//
// Lines starting with '#' and blank lines are ignored. Steps never go back.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlatformEvents.h"

namespace KOR {

struct KS_LOGGED_EVENT {
  int64_t step = 0;              // update step the event takes effect in; default 0
  PLATFORM::WindowEvent event;   // mouse positions logical; text one character each
  int line = 0;                  // line of the log it came from; default 0
};

class KC_INPUT_LOG {
 public:
  static constexpr int kVersion = 1;
  static constexpr int64_t kMaxStep = 1000000000000LL;  // far beyond any session
  static constexpr int kMaxRate = 1000;
  // A log of an hour of play is a few MiB; anything far larger is refused
  // before it costs memory (every character of a text line is one event).
  static constexpr uint64_t kMaxFileBytes = 16u * 1024u * 1024u;
  static constexpr size_t kMaxTextLength = 256;  // characters of one 'text' line
  // Hours of constant mouse motion; the events' memory (some 40 bytes each)
  // stays bounded whatever the file holds.
  static constexpr size_t kMaxEvents = size_t(1) << 20;

  // Reads a whole log; false with "line N: what is wrong" (or what is
  // missing) in `error`, and the log left empty.
  // At most maxEvents events (tests ask for fewer than the cap).
  bool fParse(const std::string& text, std::string& error, size_t maxEvents = kMaxEvents);
  // The same from a file; an unreadable file is "cannot read the file", a
  // folder "not a file", one over kMaxFileBytes "the log is larger than 16 MiB".
  bool fLoad(const std::string& path, std::string& error);

  // The three header lines, each ending in a newline.
  static std::string fHeader(uint32_t seed, int ups, int fps);
  // One event line without its newline; empty for an event a log cannot
  // carry (a key without a name, an event kind of no interest).
  static std::string fLine(int64_t step, const PLATFORM::WindowEvent& event);

  uint32_t seed = 0;                     // default 0
  int ups = 0;                           // update rate limit, 1..1000; default 0 (unset)
  int fps = 0;                           // frame rate limit, 0..1000 (0 unlimited); default 0
  std::vector<KS_LOGGED_EVENT> events;   // by step; within a step in the order of the file
};

}  // namespace KOR
