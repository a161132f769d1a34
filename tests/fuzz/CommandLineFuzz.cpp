// The command line on arbitrary words (the input split at zero bytes): the
// option parser with the engine's session options and the game's own
// options, each handler the one the game uses (level names, autoplay plans,
// whole numbers). Nothing is prepared afterwards: a replay or record file
// named here is never opened. The parse must end in one of its three
// answers, an error with its message on the error stream, help and version
// with text, and a run only with a session that keeps its own rules.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/AutoplayPlan.h"
#include "board/BoardLevelName.h"
#include "service/KC_COMMAND_LINE.h"
#include "service/KC_SESSION.h"

namespace {

using KOR::KC_COMMAND_LINE;

void fCheck(bool ok) {
  if (!ok) __builtin_trap();
}

std::string fWhole(const std::string& value, long long low, long long high) {
  long long number = 0;
  return KC_COMMAND_LINE::fWholeNumber(value, low, high, number) && number >= low && number <= high
             ? std::string()
             : "'" + value + "' is out of range";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"ivory-garden"};
  std::string word;
  for (size_t i = 0; i < size && words.size() < 64; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());

  KOR::KC_SESSION session;
  KC_COMMAND_LINE commandLine;
  session.fAddOptions(commandLine);
  commandLine.fSetProgram("ivory-garden", "Ivory Garden Tiles test");
  int pack = 0, level = 0;
  AUTOPLAY_PLAN plan;
  commandLine.fAdd("--frame-times", "FILE", "times", [](const std::string& value) {
    return value.empty() ? std::string("needs a file name") : std::string();
  });
  commandLine.fAdd("--level", "pkNlvM", "level", [&](const std::string& value) {
    return fParseLevelName(value, pack, level) ? std::string() : "'" + value + "' is not a level";
  });
  commandLine.fAdd("--autoplay", "PLAN", "plan", [&](const std::string& value) {
    return fParseAutoplayPlan(value, plan) ? std::string() : "'" + value + "' is not a plan";
  });
  commandLine.fAdd("--autoplay-shots", "DIR", "shots", [](const std::string&) { return std::string(); });
  commandLine.fAdd("--autoplay-rate", "UPS", "rate", [](const std::string& value) { return fWhole(value, 10, 60); });
  commandLine.fAdd("--autoplay-draw-every", "N", "draw", [](const std::string& value) { return fWhole(value, 1, 10); });
  commandLine.fAdd("--autoplay-name", "NAME", "name", [](const std::string& value) {
    return value.empty() ? std::string("the name is empty") : std::string();
  });

  std::ostringstream out, err;
  const KC_COMMAND_LINE::KE_RESULT result =
      commandLine.fParse(static_cast<int>(argv.size()), argv.data(), out, err);
  switch (result) {
    case KC_COMMAND_LINE::kRun:
      fCheck(out.str().empty() && err.str().empty() && commandLine.fError().empty());
      fCheck(!session.fReplaying() || session.fFixedStep());
      fCheck(pack == 0 || (pack >= 1 && pack <= 6 && level >= 1 && level <= 20));
      break;
    case KC_COMMAND_LINE::kDone:
      fCheck(!out.str().empty() && err.str().empty());
      break;
    case KC_COMMAND_LINE::kError: {
      const std::string line = err.str();
      fCheck(!commandLine.fError().empty() && out.str().empty());
      fCheck(line.rfind("ivory-garden: ", 0) == 0 && line.back() == '\n');
      break;
    }
    default:
      fCheck(false);
  }
  return 0;
}
