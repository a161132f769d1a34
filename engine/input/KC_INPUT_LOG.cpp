// Input log reading and writing.
//   small text helpers ...... splitting, numbers, UTF-8
//   reading ................. fParse, fLoad
//   writing ................. fHeader, fLine
#include "input/KC_INPUT_LOG.h"

#include <algorithm>
#include <string_view>

#include "platform/Platform.h"
#include "platform/PlatformKeys.h"

namespace KOR {

namespace {

using PLATFORM::WindowEvent;
using PLATFORM::WindowEventKind;

// Only space and tab count as blanks. fParse removes a trailing carriage return itself before any
// helper sees the line.
bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Views into the log's text: every helper costs the length of what it
// looks at once, so a whole log is read in time proportional to its size.
std::string_view trimmed(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Splits off the first word; `rest` is what follows the separating blanks.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
  // Example: "move 3 4" gives "move", with rest "3 4". Text that begins with a blank gives an
  // empty word, so callers pass trimmed text.
  size_t end = 0;
  while (end < text.size() && !isSpace(text[end])) ++end;
  size_t next = end;
  while (next < text.size() && isSpace(text[next])) ++next;
  rest = text.substr(next);
  return text.substr(0, end);
}

// What a text line types: everything after "STEP text" and the one blank
// that separates it, blanks at either end included (a name may start or end
// with a space; the recorder writes them so). The line's end is not trimmed.
std::string_view typedText(std::string_view raw) {
  // The caller has already matched the verb "text", so its four characters are skipped without
  // checking. Example: "12 text  ab" stops at 7 after the verb and returns " ab", keeping the
  // leading space. Both "12 text" and "12 text " give an empty view.
  size_t at = 0;
  while (at < raw.size() && isSpace(raw[at])) ++at;                       // indentation
  while (at < raw.size() && !isSpace(raw[at])) ++at;                      // the step
  while (at < raw.size() && isSpace(raw[at])) ++at;
  at += 4;                                                                // "text"
  return at + 1 < raw.size() ? raw.substr(at + 1) : std::string_view();  // one blank
}

// The words of a line, up to `most` of them: a line with more is no event
// of the log, and counting further would only cost.
std::vector<std::string_view> words(std::string_view text, size_t most) {
  std::vector<std::string_view> out;
  std::string_view rest = trimmed(text);
  // The loop admits most + 1 words. With most 2, "a b c d" gives three words, which is how callers
  // see that a line has too many.
  while (!rest.empty() && out.size() <= most) {
    std::string_view tail;
    out.push_back(firstWord(rest, tail));
    rest = tail;
  }
  return out;
}

// A whole number in [low, high], written with digits only (a leading '-'
// where low allows it).
bool parseWhole(std::string_view text, int64_t low, int64_t high, int64_t& out) {
  // Nineteen characters bounds any int64 text. The 1e15 check inside the loop keeps each value *
  // 10 far from overflow.
  if (text.empty() || text.size() > 19) return false;
  size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) {
    // A sign is refused where low is not negative, and a lone "-" is no number. "+5" and embedded
    // blanks fail as non-digits. Leading zeros are accepted, so "007" reads 7.
    if (low >= 0 || text.size() == 1) return false;
    i = 1;
  }
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    if (value > 1000000000000000LL) return false;
  }
  if (negative) value = -value;
  if (value < low || value > high) return false;
  out = value;
  return true;
}

// On failure, out keeps whatever was decoded before the bad byte, and parseEvent discards it.
bool decodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra;
    char32_t c;
    if (lead < 0x80) { extra = 0; c = lead; }
    else if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; }
    else return false;
    // All continuation bytes must lie inside the text. With extra 0 this never fails, because i is
    // already inside.
    if (i + static_cast<size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, values past U+10FFFF and surrogates. Example: C3 A9 gives (0x03 <<
    // 6) | 0x29 = 0xE9, which is at least 0x80, so it is accepted. C0 80 gives 0, below 0x80, so
    // it is refused.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (c < 0x20 || c == 0x7F) return false;  // control characters type nothing
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// Encodes one code point, the inverse of decodeUtf8. It checks no range, so fLine filters first.
// Example: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
void appendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The numbers match KC_INPUT's mouse-button counters. 0 marks an unknown name, which parseEvent
// reports.
int buttonFromName(std::string_view name) {
  if (name == "left") return 1;
  if (name == "right") return 2;
  if (name == "middle") return 4;
  return 0;
}

// Returns null for any other value, and fLine then writes no line.
const char* buttonName(int button) {
  switch (button) {
    case 1: return "left";
    case 2: return "right";
    case 4: return "middle";
    default: return nullptr;
  }
}

// Every other field keeps WindowEvent's defaults.
WindowEvent eventOf(WindowEventKind kind) {
  WindowEvent e;
  e.kind = kind;
  return e;
}

// Reads one event line (the step already split off) into `out`; an error
// text (without the line number) when it is not one.
std::string parseEvent(std::string_view verb, std::string_view rest, std::vector<WindowEvent>& out) {
  out.clear();
  // No event takes more than two words; a third is enough to say so.
  const std::vector<std::string_view> args = verb == "text" ? std::vector<std::string_view>() : words(rest, 2);
  if (verb == "move") {
    int64_t x = 0, y = 0;
    if (args.size() != 2) return "'move' needs x and y";
    if (!parseWhole(args[0], -100000, 100000, x) || !parseWhole(args[1], -100000, 100000, y))
      return "'move' needs whole numbers for x and y";
    WindowEvent e = eventOf(WindowEventKind::MouseMove);
    e.x = static_cast<int>(x);
    e.y = static_cast<int>(y);
    e.logical = true;
    out.push_back(e);
    return {};
  }
  if (verb == "down" || verb == "up") {
    if (args.size() != 1) return "'" + std::string(verb) + "' needs one button: left, right or middle";
    const int button = buttonFromName(args[0]);
    if (button == 0) return "unknown button '" + std::string(args[0]) + "' (left, right or middle)";
    WindowEvent e = eventOf(verb == "down" ? WindowEventKind::ButtonDown : WindowEventKind::ButtonUp);
    e.key = button;
    out.push_back(e);
    return {};
  }
  if (verb == "key-down" || verb == "key-up") {
    // The whole remainder is the key name, so a name containing blanks reaches fKeyFromName
    // intact. A result of 0 means the name is unknown.
    const std::string name(trimmed(rest));
    if (name.empty()) return "'" + std::string(verb) + "' needs a key name";
    const int key = PLATFORM::fKeyFromName(name);
    if (key == 0) return "unknown key '" + name + "'";
    WindowEvent e = eventOf(verb == "key-down" ? WindowEventKind::KeyDown : WindowEventKind::KeyUp);
    e.key = key;
    out.push_back(e);
    return {};
  }
  if (verb == "text") {
    const std::string tooLong =
        "the text is longer than " + std::to_string(KC_INPUT_LOG::kMaxTextLength) + " characters";
    // Four bytes at most per character: a longer line is refused unread.
    if (rest.size() > 4 * KC_INPUT_LOG::kMaxTextLength) return tooLong;
    std::vector<char32_t> characters;
    if (!decodeUtf8(rest, characters)) return "the text is not printable UTF-8";
    if (characters.empty()) return "'text' needs at least one character";
    if (characters.size() > KC_INPUT_LOG::kMaxTextLength) return tooLong;
    // Each character becomes its own Text event, and fParse gives them consecutive steps.
    for (char32_t c : characters) {
      WindowEvent e = eventOf(WindowEventKind::Text);
      e.character = c;
      out.push_back(e);
    }
    return {};
  }
  // Only the first 40 characters of an unknown verb are echoed, so the error stays short whatever
  // the line holds.
  WindowEventKind kind = WindowEventKind::None;
  if (verb == "focus-lost") kind = WindowEventKind::FocusLost;
  else if (verb == "focus-gained") kind = WindowEventKind::FocusGained;
  else if (verb == "close") kind = WindowEventKind::Close;
  else return "unknown event '" + std::string(verb.substr(0, 40)) + "'";
  // args holds up to three words here, so any word at all after these verbs is an error.
  if (!args.empty()) return "'" + std::string(verb) + "' takes no argument";
  out.push_back(eventOf(kind));
  return {};
}

}  // namespace

// The object is reset at the start and inside every failure. A failed parse therefore leaves an
// empty log rather than a partial one, and error is empty only after success.
bool KC_INPUT_LOG::fParse(const std::string& text, std::string& error, size_t maxEvents) {
  *this = KC_INPUT_LOG();
  error.clear();
  auto fail = [&](int line, const std::string& what) {
    *this = KC_INPUT_LOG();
    error = line > 0 ? "line " + std::to_string(line) + ": " + what : what;
    return false;
  };

  bool sawMagic = false, sawSeed = false, sawRates = false;
  int64_t lastStep = 0;
  std::vector<KS_LOGGED_EVENT> parsed;
  std::vector<WindowEvent> lineEvents;
  const std::string_view all(text);
  size_t lineStart = 0;
  int lineNumber = 0;
  while (lineStart < all.size()) {
    // Lines end at '\n', and a last line without one is still read. A '\r' before the end is
    // dropped, so CRLF logs parse the same.
    size_t lineEnd = all.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = all.size();
    std::string_view raw = all.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view line = trimmed(raw);
    // Blank lines and lines starting with '#' are skipped anywhere, even before the magic line.
    if (line.empty() || line[0] == '#') continue;
    std::string_view rest;
    const std::string_view head = firstWord(line, rest);
    // The first real line must be exactly two words: the magic word and kVersion as decimal text.
    if (!sawMagic) {
      const std::vector<std::string_view> parts = words(line, 2);
      if (parts.size() != 2 || parts[0] != "ivory-input") return fail(lineNumber, "not an input log (it must start with 'ivory-input 1')");
      if (parts[1] != std::to_string(kVersion))
        return fail(lineNumber, "input log version '" + std::string(parts[1].substr(0, 40)) + "' is not supported (only 1)");
      sawMagic = true;
      continue;
    }
    // seed and rates are each allowed once, in either order, but only before the first event line.
    if (head == "seed" || head == "rates") {
      const std::string name(head);
      if (!parsed.empty()) return fail(lineNumber, "'" + name + "' must come before the first event");
      if ((head == "seed" && sawSeed) || (head == "rates" && sawRates)) return fail(lineNumber, "'" + name + "' given twice");
      const std::vector<std::string_view> args = words(rest, 2);
      if (head == "seed") {
        int64_t value = 0;
        // The range is exactly that of uint32_t, so the cast below keeps the value.
        if (args.size() != 1 || !parseWhole(args[0], 0, 4294967295LL, value))
          return fail(lineNumber, "'seed' needs one whole number from 0 to 4294967295");
        seed = static_cast<uint32_t>(value);
        sawSeed = true;
      } else {
        int64_t u = 0, f = 0;
        if (args.size() != 2 || !parseWhole(args[0], 1, kMaxRate, u) || !parseWhole(args[1], 0, kMaxRate, f))
          return fail(lineNumber, "'rates' needs the update rate (1 to 1000) and the frame rate (0 to 1000)");
        ups = static_cast<int>(u);
        fps = static_cast<int>(f);
        sawRates = true;
      }
      continue;
    }
    int64_t step = 0;
    // Step numbers are never negative, and lastStep starts at 0, so any valid first step passes
    // the order check.
    if (!parseWhole(head, 0, kMaxStep, step))
      return fail(lineNumber, "expected a step number, 'seed' or 'rates', found '" + std::string(head.substr(0, 40)) + "'");
    if (!sawSeed) return fail(lineNumber, "'seed' must come before the first event");
    if (!sawRates) return fail(lineNumber, "'rates' must come before the first event");
    // Equal steps are allowed, so several lines may act in the same step, in file order.
    if (step < lastStep)
      return fail(lineNumber, "step " + std::to_string(step) + " comes after step " + std::to_string(lastStep));
    lastStep = step;
    std::string_view arguments;
    const std::string_view verb = firstWord(rest, arguments);
    if (verb.empty()) return fail(lineNumber, "step " + std::to_string(step) + " has no event");
    // A text line is re-read from raw, because trimming and word splitting would lose its leading
    // and trailing blanks.
    const std::string problem = parseEvent(verb, verb == "text" ? typedText(raw) : trimmed(arguments), lineEvents);
    if (!problem.empty()) return fail(lineNumber, problem);
    // Text types one character per step, from the line's step on.
    if (parsed.size() + lineEvents.size() > maxEvents)
      return fail(lineNumber, "the log holds more than " + std::to_string(maxEvents) + " events");
    // The count was checked against maxEvents before anything was added, so the error names the
    // line that crosses the cap. Example: "5 text abc" puts a at step 5, b at 6 and c at 7, each
    // with this line's number.
    for (size_t i = 0; i < lineEvents.size(); ++i) {
      // Text that starts near kMaxStep fails rather than producing steps beyond it.
      if (step + static_cast<int64_t>(i) > kMaxStep) return fail(lineNumber, "the text runs past the last step");
      parsed.push_back({step + static_cast<int64_t>(i), lineEvents[i], lineNumber});
    }
  }
  if (!sawMagic) return fail(0, "the log is empty (it must start with 'ivory-input 1')");
  if (!sawSeed) return fail(0, "the log has no 'seed' line");
  if (!sawRates) return fail(0, "the log has no 'rates' line");
  // Text spills into later steps, so parsed may be out of step order. stable_sort orders by step
  // and keeps file order among equal steps. Example: "5 text abc" then "5 down left" gives (5 a),
  // (5 down), (6 b), (7 c).
  std::stable_sort(parsed.begin(), parsed.end(),
                   [](const KS_LOGGED_EVENT& a, const KS_LOGGED_EVENT& b) { return a.step < b.step; });
  events = std::move(parsed);
  return true;
}

// Resetting first means a failed read leaves an empty log, just as a failed parse does.
bool KC_INPUT_LOG::fLoad(const std::string& path, std::string& error) {
  *this = KC_INPUT_LOG();
  std::string text;
  // A pipe or a device is read too (a log may come from another program),
  // but never past the cap.
  switch (PLATFORM::fReadFile(path, kMaxFileBytes, false, text)) {
    case PLATFORM::ReadFile::Done:
      break;
    case PLATFORM::ReadFile::TooLarge:
      // Integer division, so the message states the cap in whole MiB.
      error = "the log is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB";
      return false;
    case PLATFORM::ReadFile::NotAFile:
      error = "not a file";
      return false;
    // Every other read result gets this one message.
    default:
      error = "cannot read the file";
      return false;
  }
  // The two-argument call uses fParse's default event limit.
  return fParse(text, error);
}

// Writes the three header lines fParse requires before any event, each ending in '\n'. The version
// comes from kVersion, so the reader's check matches.
std::string KC_INPUT_LOG::fHeader(uint32_t seedValue, int upsValue, int fpsValue) {
  return "ivory-input " + std::to_string(kVersion) + "\nseed " + std::to_string(seedValue) + "\nrates " +
         std::to_string(upsValue) + " " + std::to_string(fpsValue) + "\n";
}

// Returns one event line without a line end. It returns an empty string for an event it cannot
// write: a button other than 1, 2 or 4, a key fKeyName cannot name, a control or out-of-range
// character, or any other kind.
std::string KC_INPUT_LOG::fLine(int64_t step, const WindowEvent& event) {
  const std::string at = std::to_string(step) + " ";
  switch (event.kind) {
    case WindowEventKind::MouseMove:
      return at + "move " + std::to_string(event.x) + " " + std::to_string(event.y);
    case WindowEventKind::ButtonDown:
    case WindowEventKind::ButtonUp: {
      const char* name = buttonName(event.key);
      if (!name) return {};
      return at + (event.kind == WindowEventKind::ButtonDown ? "down " : "up ") + name;
    }
    case WindowEventKind::KeyDown:
    case WindowEventKind::KeyUp: {
      const std::string name = PLATFORM::fKeyName(event.key);
      if (name.empty()) return {};
      return at + (event.kind == WindowEventKind::KeyDown ? "key-down " : "key-up ") + name;
    }
    case WindowEventKind::Text: {
      if (event.character < 0x20 || event.character == 0x7F || event.character > 0x10FFFF) return {};
      // Each line holds one character at the event's step, which fParse reads back as one event at
      // that step. Example: a space at step 5 gives "5 text  ", and typedText returns the single
      // space because the line's end is never trimmed.
      std::string line = at + "text ";
      appendUtf8(event.character, line);
      return line;
    }
    case WindowEventKind::FocusLost: return at + "focus-lost";
    case WindowEventKind::FocusGained: return at + "focus-gained";
    case WindowEventKind::Close: return at + "close";
    default: return {};
  }
}

}  // namespace KOR
