/*
 * Parses long options of the forms --name, --name=value and --name value against a registered
 * list, calling each option's handler with its value. fAdd registers options and fAddFinalCheck
 * registers whole-line checks. fParse walks argv and stops at the first error, which it prints to
 * err and keeps in m_error. It answers kDone after --help or --version, and kRun otherwise.
 * fWholeNumber checks bounded integers for use in handlers.
 */
#include "service/KC_COMMAND_LINE.h"

#include <algorithm>
#include <ostream>

namespace KOR {

void KC_COMMAND_LINE::fAdd(const std::string& name, const std::string& valueName, const std::string& help,
                           KF_HANDLER handler, bool repeatable) {
  KS_OPTION option;
  option.name = name;
  option.valueName = valueName;
  option.help = help;
  option.handler = std::move(handler);
  option.repeatable = repeatable;
  // Options keep their order of registration, which is also the order of the help list. If a name
  // is added twice, find only reaches its first entry.
  m_options.push_back(std::move(option));
}

void KC_COMMAND_LINE::fSetProgram(const std::string& program, const std::string& versionLine) {
  m_program = program;
  m_version = versionLine;
}

void KC_COMMAND_LINE::fAddFinalCheck(std::function<std::string()> check) { m_checks.push_back(std::move(check)); }

KC_COMMAND_LINE::KS_OPTION* KC_COMMAND_LINE::find(const std::string& name) {
  for (KS_OPTION& option : m_options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

KC_COMMAND_LINE::KE_RESULT KC_COMMAND_LINE::fail(std::ostream& err, const std::string& message) {
  m_error = message;
  // The message is printed with the program name set by fSetProgram.
  err << m_program << ": " << message << " (see --help)\n";
  return kError;
}

std::string KC_COMMAND_LINE::fHelpText() const {
  std::string text = "Usage: " + m_program + " [options]\n\nOptions:\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const KS_OPTION& option : m_options) {
    rows.emplace_back(option.name + (option.valueName.empty() ? "" : " " + option.valueName), option.help);
  }
  rows.emplace_back("--help", "show this list and stop");
  rows.emplace_back("--version", "show the version and stop");
  // The name column is padded to the longest entry plus two spaces. With '--size N' and
  // '--version', '--size N' gets three spaces.
  size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  for (const auto& row : rows) {
    text += "  " + row.first + std::string(width - row.first.size() + 2, ' ') + row.second + "\n";
  }
  return text;
}

KC_COMMAND_LINE::KE_RESULT KC_COMMAND_LINE::fParse(int argc, const char* const* argv, std::ostream& out,
                                                   std::ostream& err) {
  m_error.clear();
  // The counts restart on each parse, so the same object can parse again.
  for (KS_OPTION& option : m_options) option.seen = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i] ? argv[i] : "";
    // Help and version answer at once and ignore the words after them; the words before them have
    // already been checked.
    if (word == "--help" || word == "-h") {
      out << fHelpText();
      return kDone;
    }
    if (word == "--version") {
      // Without a version line, the program name is printed instead.
      out << (m_version.empty() ? m_program : m_version) << "\n";
      return kDone;
    }
    // Any single-dash form other than -h is refused, and so is a bare '--'.
    if (word.size() < 3 || word.compare(0, 2, "--") != 0) return fail(err, "unexpected argument '" + word + "'");
    const size_t equals = word.find('=');
    // With no '=', substr up to npos takes the whole word.
    const std::string name = word.substr(0, equals);
    KS_OPTION* option = find(name);
    if (option == nullptr) return fail(err, "unknown option '" + name + "'");
    std::string value;
    if (option->valueName.empty()) {
      if (equals != std::string::npos) return fail(err, "option '" + name + "' takes no value");
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < argc && argv[i + 1] != nullptr) {
      // The next word is taken as the value even if it starts with '--'.
      value = argv[++i];
    } else {
      return fail(err, "option '" + name + "' needs a value " + option->valueName);
    }
    // This means '--out=' with an empty value is refused in the same way as a missing value.
    if (!option->valueName.empty() && value.empty()) return fail(err, "option '" + name + "' needs a value " + option->valueName);
    if (option->seen > 0 && !option->repeatable) return fail(err, "option '" + name + "' given more than once");
    ++option->seen;
    // An option without a handler is only counted. A handler answers an empty string on success,
    // or else the problem to report.
    const std::string problem = option->handler ? option->handler(value) : std::string();
    if (!problem.empty()) return fail(err, "option '" + name + "': " + problem);
  }
  // The checks run only after every word is accepted, and the first non-empty answer fails the
  // parse.
  for (const auto& check : m_checks) {
    const std::string problem = check();
    if (!problem.empty()) return fail(err, problem);
  }
  return kRun;
}

bool KC_COMMAND_LINE::fWholeNumber(const std::string& text, long long low, long long high, long long& out) {
  // The 19-character limit, together with the 10^15 cap below, keeps the value far from
  // overflowing long long.
  if (text.empty() || text.size() > 19) return false;
  size_t i = 0;
  // Neither a leading '+' nor spaces are accepted.
  const bool negative = text[0] == '-';
  if (negative) {
    if (text.size() == 1) return false;
    i = 1;
  }
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    if (value > 1000000000000000LL) return false;
  }
  // Example: '-42' with bounds -100 and 100 sets out to -42. On any failure, out is left
  // untouched.
  if (negative) value = -value;
  if (value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace KOR
