#pragma once
// The program's command-line options: a table of options, each with its
// handler, read once at start-up before any window exists.
//
// Adding an option is one fAdd call before fParse (the game adds its own in
// its entry function, the engine's session adds the engine's):
//
//   commandLine.fAdd("--level", "pkNlvM", "start the named level after loading",
//                    [](const std::string& value) -> std::string {
//                      if (!looksLikeALevel(value)) return "'" + value + "' is not pkNlvM";
//                      startLevel = value;
//                      return {};  // empty: accepted
//                    });
//
// A handler gets the value ("" for a switch) and answers an error text, or
// nothing when it took the value. Options are written "--name value" or
// "--name=value"; every problem ends the parse with one line on the error
// stream, and the program is expected to end with status 2.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace KOR {

class KC_COMMAND_LINE {
 public:
  typedef std::function<std::string(const std::string& value)> KF_HANDLER;

  enum KE_RESULT {
    kRun = 0,    // start the program
    kDone = 1,   // --help or --version was answered; end with status 0
    kError = 2,  // a bad command line was reported; end with status 2
  };

  // `valueName` empty: a switch that takes no value. `repeatable`: the
  // option may be given more than once (each value goes to the handler).
  void fAdd(const std::string& name, const std::string& valueName, const std::string& help, KF_HANDLER handler,
            bool repeatable = false);
  // The first line of --help and the answer to --version.
  void fSetProgram(const std::string& program, const std::string& versionLine);
  // A check over all options once each has been read (e.g. options that
  // exclude each other); it answers an error text or nothing.
  void fAddFinalCheck(std::function<std::string()> check);

  // argv[0] is the program's path. Help and version go to `out`, the one
  // error line to `err`.
  KE_RESULT fParse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
  const std::string& fError() const { return m_error; }
  const std::string& fProgram() const { return m_program; }
  std::string fHelpText() const;

  // "--seed" style number checks the handlers share: a whole decimal number
  // in [low, high], nothing else on the text.
  static bool fWholeNumber(const std::string& text, long long low, long long high, long long& out);

 private:
  struct KS_OPTION {
    std::string name;
    std::string valueName;
    std::string help;
    KF_HANDLER handler;
    bool repeatable = false;
    int seen = 0;
  };
  KS_OPTION* find(const std::string& name);
  KE_RESULT fail(std::ostream& err, const std::string& message);

  std::vector<KS_OPTION> m_options;
  std::vector<std::function<std::string()>> m_checks;
  std::string m_program = "ivory-garden";
  std::string m_version;
  std::string m_error;
};

}  // namespace KOR
