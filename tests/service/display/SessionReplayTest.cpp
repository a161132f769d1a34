// Sessions of a small game on the engine's real loop, window and renderer
// (the session probe, which prints what its input shows at every step and
// draws a picture that follows the seed, the clock and the mouse): a
// hand-written log reaches the input at its steps, replays give the same
// shots byte for byte and another seed another picture, and recording a
// replay writes the log back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/KorImage.h"
#include "support/TestFiles.h"

namespace {

struct ProbeRun {
  int status = -1;
  std::string output;
};

std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the probe; its standard output and error together, or only the error
// when `stdoutFile` takes the output.
ProbeRun probe(const std::vector<std::string>& args, const std::string& stdoutFile = "") {
  // The probe keeps its services for the whole run, as the game does: the
  // sanitizer build checks it for addresses, not for leaks at exit.
  std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + quoted(SESSION_PROBE);
  for (const std::string& a : args) command += " " + quoted(a);
  command += stdoutFile.empty() ? " 2>&1" : " 2>&1 >" + quoted(stdoutFile);
  ProbeRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// The probe's own lines ("step ..."), in order.
std::vector<std::string> stepLines(const std::string& output) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    if (line.rfind("step", 0) == 0) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

const char* const kLog =
    "ivory-input 1\n"
    "# a hand-written session\n"
    "seed 12345\n"
    "rates 60 60\n"
    "0 move 1 2\n"
    "3 move 512 384\n"
    "4 text Hi\n"
    "5 key-down Escape\n"
    "6 key-up Escape\n"
    "8 down left\n"
    "9 up left\n"
    "10 focus-lost\n"
    "11 focus-gained\n"
    "12 close\n";

class Session : public testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    KOR_TEST::fWriteFile(folder / name, text);
    return folder / name;
  }
  KOR_TEST::TempFolder folder{"session"};
};

TEST_F(Session, AHandWrittenLogReachesTheInputAtItsSteps) {
  const ProbeRun run = probe({"--replay", write("hand.log", kLog)});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> expected = {
      "step 0 mouse 1 2",
      "step 3 mouse 512 384",
      "step 4 typed 72 last 72",   // 'H' on the H key
      "step 5 press 27",
      "step 5 typed 105 last 27",  // 'i', then Escape in the same pump: the last key
      "step 6 release 27",
      "step 8 press 1",
      "step 9 release 1",
      "step 10 focus-lost",
      "step 11 focus-gained",
      "step 12 close",
      "steps 12 clock 0.2000",     // 12 steps of exactly 1/60 s, then the close ends the loop
  };
  EXPECT_EQ(stepLines(run.output), expected) << run.output;
}

TEST_F(Session, ExitAfterClosesLikeTheCloseButton) {
  const ProbeRun run = probe({"--fixed-step", "--exit-after", "7"});
  EXPECT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> lines = stepLines(run.output);
  ASSERT_GE(lines.size(), 2u) << run.output;
  EXPECT_EQ(lines[lines.size() - 2], "step 8 close");
  EXPECT_EQ(lines.back(), "steps 8 clock 0.1333");
}

TEST_F(Session, ReplaysGiveTheSameShotsAndAnotherSeedAnother) {
  const std::string log = write("hand.log", kLog);
  std::string other = kLog;
  other.replace(other.find("12345"), 5, "54321");
  const std::string otherLog = write("other.log", other);
  ASSERT_EQ(probe({"--replay", log, "--shot", "4:" + (folder / "a4.png"), "--shot", "11:" + (folder / "a12.png")}).status, 0);
  ASSERT_EQ(probe({"--replay", log, "--shot", "4:" + (folder / "b4.png"), "--shot", "11:" + (folder / "b12.png")}).status, 0);
  ASSERT_EQ(probe({"--replay", otherLog, "--shot", "11:" + (folder / "c12.png")}).status, 0);
  const std::string a4 = KOR_TEST::fReadFile(folder / "a4.png");
  const std::string a12 = KOR_TEST::fReadFile(folder / "a12.png");
  ASSERT_FALSE(a12.empty());
  EXPECT_EQ(a4, KOR_TEST::fReadFile(folder / "b4.png"));
  EXPECT_EQ(a12, KOR_TEST::fReadFile(folder / "b12.png"));
  EXPECT_NE(a4, a12);  // the clock moved the square
  EXPECT_NE(a12, KOR_TEST::fReadFile(folder / "c12.png"));

  // The picture is what the probe drew: 1024 x 768, black, the seed's
  // square with its corner where the clock put it (x = 100 + 200 t), the
  // mouse's at (512, 384).
  KOR::IMAGE::KS_IMAGE image;
  ASSERT_TRUE(KOR::IMAGE::fDecodeFile(folder / "a12.png", image));
  ASSERT_EQ(image.width, 1024);
  ASSERT_EQ(image.height, 768);
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
    return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
  };
  EXPECT_EQ(pixel(10, 10), 0u);
  EXPECT_EQ(pixel(512, 384), 0xFFFFFFu);
  EXPECT_NE(pixel(170, 330), 0u);  // after 12 steps t = 0.2 s: the square spans x 140..204, y 300..364
  EXPECT_EQ(pixel(130, 330), 0u);
  EXPECT_EQ(pixel(210, 330), 0u);
}

TEST_F(Session, RecordingAReplayWritesTheLogBackAndReplaysTheSame) {
  const std::string log = write("hand.log", kLog);
  const std::string recorded = folder / "recorded.log";
  const ProbeRun first = probe({"--replay", log, "--record", recorded, "--shot", "11:" + (folder / "first.png")});
  ASSERT_EQ(first.status, 0) << first.output;
  std::string withoutComment = kLog;
  withoutComment.erase(withoutComment.find("# a hand"), std::string("# a hand-written session\n").size());
  EXPECT_EQ(KOR_TEST::fReadFile(recorded), withoutComment);
  const ProbeRun second = probe({"--replay", recorded, "--shot", "11:" + (folder / "second.png")});
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(stepLines(first.output), stepLines(second.output));
  EXPECT_EQ(KOR_TEST::fReadFile(folder / "first.png"), KOR_TEST::fReadFile(folder / "second.png"));
}

TEST_F(Session, BadInputEndsWithStatusTwoBeforeAnyWindow) {
  const std::string bad = write("bad.log", "ivory-input 1\nseed 1\nrates 60 60\n4 key-down Esc\n");
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"--replay", bad}, "session-probe: " + bad + ": line 4: unknown key 'Esc'\n"},
      {{"--replay", folder / "none.log"}, "session-probe: " + (folder / "none.log") + ": cannot read the file\n"},
      {{"--frobnicate"}, "session-probe: unknown option '--frobnicate' (see --help)\n"},
      {{"--shot"}, "session-probe: option '--shot' needs a value STEP:FILE.png (see --help)\n"},
  };
  for (const Case& c : cases) {
    const ProbeRun run = probe(c.args, folder / "out.txt");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, c.line);
    // Stopped before anything was made.
    EXPECT_EQ(KOR_TEST::fReadFile(folder / "out.txt").find("initialised"), std::string::npos);
  }
}

TEST_F(Session, AShotTheGameNeverReachedIsAnError) {
  const ProbeRun run = probe({"--replay", write("hand.log", kLog), "--shot", "50:" + (folder / "late.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("no frame was drawn after step 50"), std::string::npos) << run.output;
}

}  // namespace
