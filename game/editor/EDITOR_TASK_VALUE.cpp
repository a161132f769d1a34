/*
 * Turns the text a player typed for a task into the value text a level keeps, or gives the reason
 * it cannot. The input is first trimmed of spaces and tabs at both ends. Time, moves and money
 * each have their own check, and any other type is refused with a reason.
 */
#include "editor/EDITOR_TASK_VALUE.h"

#include <cctype>

namespace {

// Digits only, at most `most` of them, at least one.
bool fDigits(const std::string& text, size_t most) {
  if (text.empty() || text.size() > most) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string fTrim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  // The last non-blank character exists once the first one does, so "  12 " gives first 2 and
  // substr(2, 2), which is "12".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool fParseTaskValue(const std::string& type, const std::string& typedText, std::string& value, std::string& why) {
  const std::string typed = fTrim(typedText);
  if (type == "time") {
    // Either ':' or '.' separates minutes from seconds. With neither, the whole text is the
    // minutes and the seconds are "00", so "3" gives "3.00".
    const size_t mark = typed.find_first_of(":.");
    const std::string minutes = typed.substr(0, mark);
    const std::string seconds = mark == std::string::npos ? "00" : typed.substr(mark + 1);
    // Seconds must be exactly two digits, so "2:5" is refused rather than read as 2:05.
    if (!fDigits(minutes, 2) || !fDigits(seconds, 2) || seconds.size() != 2 || std::stoi(seconds) > 59) {
      why = "a time is minutes and seconds, such as 2:45";
      return false;
    }
    if (std::stoi(minutes) == 0 && std::stoi(seconds) == 0) {
      why = "a time of 0:00 leaves no time to play";
      return false;
    }
    // The minutes lose leading zeros and the seconds keep both digits: "02:05" gives "2.05".
    value = std::to_string(std::stoi(minutes)) + "." + seconds;
    return true;
  }
  if (type == "moves" || type == "money") {
    const bool moves = type == "moves";
    // fDigits caps the length before std::stol is called, so the number always fits. Moves may be
    // 0, but money may not.
    if (!fDigits(typed, moves ? 4 : 7) || (!moves && std::stol(typed) == 0)) {
      why = moves ? "moves are a whole number from 0 (the deal's own count) to 9999"
                  : "money is a whole number from 1 to 9999999";
      return false;
    }
    // Leading zeros are dropped, so "0050" is stored as "50".
    value = std::to_string(std::stol(typed));
    return true;
  }
  why = "the task has no value";
  return false;
}
