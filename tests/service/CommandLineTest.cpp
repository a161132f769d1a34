// The command line: the engine's session options and their one-line errors,
// help and version, and how a game adds an option of its own.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/KC_FILESYS.h"
#include "service/KC_COMMAND_LINE.h"
#include "service/KC_SESSION.h"
#include "support/TestFiles.h"

using namespace KOR;

namespace {

// Holds one parse's result and what it wrote to the output and error streams.
struct Parsed {
  KC_COMMAND_LINE::KE_RESULT result;
  std::string out;
  std::string err;
};

// A program path goes in front as argv[0], and only its last part appears in messages. The argv
// pointers point into words, which is not changed again before fParse returns.
Parsed parse(KC_COMMAND_LINE& line, std::vector<std::string> words) {
  words.insert(words.begin(), "/usr/bin/ivory-garden");
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  std::ostringstream out, err;
  const auto result = line.fParse(static_cast<int>(argv.size()), argv.data(), out, err);
  return {result, out.str(), err.str()};
}

// Every case gets a new line and session, so a value given in one case cannot make the next fail
// as a repeat.
TEST(CommandLine, BadOptionsGiveOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> words;
    std::string error;
  };
  // The last three cases check options against each other rather than one by one. An empty
  // "--seed=" counts as a missing value.
  const std::vector<Case> cases = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"-x"}, "unexpected argument '-x'"},
      {{"level1"}, "unexpected argument 'level1'"},
      {{"--seed"}, "option '--seed' needs a value N"},
      {{"--seed="}, "option '--seed' needs a value N"},
      {{"--seed", "12a"}, "option '--seed': '12a' is not a whole number from 0 to 4294967295"},
      {{"--seed", "-1"}, "option '--seed': '-1' is not a whole number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "option '--seed': '4294967296' is not a whole number from 0 to 4294967295"},
      {{"--seed", "1", "--seed", "2"}, "option '--seed' given more than once"},
      {{"--fixed-step=yes"}, "option '--fixed-step' takes no value"},
      {{"--record"}, "option '--record' needs a value FILE"},
      {{"--shot", "12"}, "option '--shot': '12' is not STEP:FILE.png"},
      {{"--shot", "x:a.png"}, "option '--shot': 'x:a.png' is not STEP:FILE.png"},
      {{"--shot", "3:a.jpg"}, "option '--shot': '3:a.jpg' is not STEP:FILE.png"},
      {{"--exit-after", "soon"}, "option '--exit-after': 'soon' is not a step number"},
      {{"--exit-after", "5", "--shot", "6:a.png"}, "--shot at step 6 comes after --exit-after 5"},
      {{"--seed", "3", "--replay", "a.log"}, "--seed and --replay exclude each other (the log has its seed)"},
      {{"--replay", "a.log", "--record=a.log"}, "--record and --replay name the same file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0]);
    KC_COMMAND_LINE line;
    KC_SESSION session;
    session.fAddOptions(line);
    const Parsed p = parse(line, c.words);
    // A failed parse reports kError and keeps the message for fError. It writes the message once
    // to the error stream, with the program prefix and help hint, and nothing to the output.
    EXPECT_EQ(p.result, KC_COMMAND_LINE::kError);
    EXPECT_EQ(line.fError(), c.error);
    EXPECT_EQ(p.err, "ivory-garden: " + c.error + " (see --help)\n");
    EXPECT_EQ(p.out, "");
  }
}

TEST(CommandLine, GoodOptionsReachTheSession) {
  KOR::KC_FILESYS::fGet();  // the service is up, and has moved the process, before options are read
  KC_COMMAND_LINE line;
  KC_SESSION session;
  session.fAddOptions(line);
  // Shots accept ".png" in any letter case and are sorted by step. Absolute paths are kept as
  // given.
  const Parsed p = parse(line, {"--seed=42", "--fixed-step", "--shot", "10:b.png", "--shot=2:a.PNG", "--shot=5:/srv/c.png",
                                "--exit-after", "10"});
  ASSERT_EQ(p.result, KC_COMMAND_LINE::kRun) << p.err;
  // fPrepare returns an empty string when all its checks pass and the error text otherwise.
  EXPECT_EQ(session.fPrepare(), "");
  EXPECT_TRUE(session.fFixedStep());
  EXPECT_FALSE(session.fReplaying());
  EXPECT_EQ(session.fSeedValue(), 42u);
  ASSERT_EQ(session.fShots().size(), 3u);
  EXPECT_EQ(session.fShots()[0].step, 2);  // in step order
  // Relative names are the user's: taken from the folder the program was
  // started in, not from the resource folder the file system moved into.
  const std::string prefix = KOR::KC_FILESYS::fGet()->fGetLaunchDirectory() + "/";
  EXPECT_EQ(session.fShots()[0].path, prefix + "a.PNG");
  EXPECT_EQ(session.fShots()[1].path, "/srv/c.png");
  EXPECT_EQ(session.fShots()[2].path, prefix + "b.png");
}

TEST(CommandLine, HelpListsEveryOptionAndVersionAnswers) {
  KC_COMMAND_LINE line;
  KC_SESSION session;
  session.fAddOptions(line);
  line.fSetProgram("ivory-garden", "Ivory Garden Tiles 0.1");
  // --help ends parsing with kDone even after a valid seed, and the unknown option after it is
  // never reported.
  Parsed p = parse(line, {"--seed", "1", "--help", "--bogus"});
  EXPECT_EQ(p.result, KC_COMMAND_LINE::kDone);
  for (const char* name : {"--seed N", "--fixed-step", "--record FILE", "--replay FILE", "--shot STEP:FILE.png",
                           "--exit-after STEP", "--help", "--version"}) {
    // Each option appears in the help text with its value label, indented by two spaces and
    // followed by two more.
    EXPECT_NE(p.out.find(std::string("  ") + name + "  "), std::string::npos) << name;
  }
  p = parse(line, {"--version"});
  EXPECT_EQ(p.result, KC_COMMAND_LINE::kDone);
  EXPECT_EQ(p.out, "Ivory Garden Tiles 0.1\n");
}

TEST(CommandLine, AGameAddsItsOwnOption) {
  KC_COMMAND_LINE line;
  std::string level;
  // fAdd takes the option's name, value label, help line and a check. The check returns an empty
  // string to accept a value or the error text to refuse it, and no session is needed.
  line.fAdd("--level", "pkNlvM", "start the named level after loading", [&](const std::string& value) -> std::string {
    // rfind from position 0 only tests whether the value starts with "pk".
    if (value.rfind("pk", 0) != 0) return "'" + value + "' is not pkNlvM";
    level = value;
    return {};
  });
  EXPECT_EQ(parse(line, {"--level", "pk2lv7"}).result, KC_COMMAND_LINE::kRun);
  EXPECT_EQ(level, "pk2lv7");
  // The check's text is wrapped as "option '--level': ..." with the program prefix and help hint,
  // the same way as the engine's own errors.
  EXPECT_EQ(parse(line, {"--level=lv7"}).err, "ivory-garden: option '--level': 'lv7' is not pkNlvM (see --help)\n");
  EXPECT_NE(line.fHelpText().find("--level pkNlvM"), std::string::npos);
}

TEST(CommandLine, ReplayAndRecordFilesAreCheckedBeforeStart) {
  KOR_TEST::TempFolder folder("command_line");
  // bad.log names an event "jump" on its fourth line, which the reader rejects. good.log differs
  // in its seed, its rates and a "close" event.
  KOR_TEST::fWriteFile(folder / "bad.log", "ivory-input 1\nseed 1\nrates 60 60\n5 jump\n");
  KOR_TEST::fWriteFile(folder / "good.log", "ivory-input 1\nseed 77\nrates 30 30\n5 close\n");
  struct Case {
    std::vector<std::string> words;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--replay", folder / "none.log"}, folder / "none.log" + ": cannot read the file"},
      {{"--replay", folder / "bad.log"}, folder / "bad.log" + ": line 4: unknown event 'jump'"},
      {{"--record", folder / "no/such/dir/x.log"}, folder / "no/such/dir/x.log" + ": cannot write the file"},
  };
  for (const Case& c : cases) {
    KC_COMMAND_LINE line;
    KC_SESSION session;
    session.fAddOptions(line);
    // fParse does not touch the files: each case parses as kRun, and only fPrepare reports the
    // file error.
    ASSERT_EQ(parse(line, c.words).result, KC_COMMAND_LINE::kRun);
    EXPECT_EQ(session.fPrepare(), c.error);
  }
  KC_COMMAND_LINE line;
  KC_SESSION session;
  session.fAddOptions(line);
  ASSERT_EQ(parse(line, {"--replay", folder / "good.log"}).result, KC_COMMAND_LINE::kRun);
  EXPECT_EQ(session.fPrepare(), "");
  // A replay takes its seed and rates from the log and turns fixed steps on. fStart rewrites both
  // rates to the log's 30.
  EXPECT_TRUE(session.fFixedStep());
  EXPECT_EQ(session.fSeedValue(), 77u);
  int ups = 60, fps = 60;
  EXPECT_FALSE(session.fStart(ups, fps));  // no events at step 0
  EXPECT_EQ(ups, 30);
  EXPECT_EQ(fps, 30);
  // The step length follows the replayed update rate, one thirtieth of a second.
  EXPECT_FLOAT_EQ(session.fStepSeconds(), 1.0f / 30.0f);
  session.fFinish();
}

}  // namespace
