// The input log: reading the hand-written format, its errors with their line
// numbers, writing events back, and the recorder giving a replayed log back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "input/KC_INPUT.h"
#include "input/KC_INPUT_LOG.h"
#include "input/KC_INPUT_RECORDER.h"
#include "platform/PlatformKeys.h"
#include "support/TestFiles.h"

namespace {

using KOR::KC_INPUT_LOG;
using KOR::PLATFORM::WindowEventKind;

const char* const kExample =
    "ivory-input 1\n"
    "seed 12345\n"
    "rates 60 60\n"
    "120 move 512 384\n"
    "121 down left\n"
    "123 up left\n"
    "200 key-down Escape\n"
    "201 key-up Escape\n"
    "250 text Anna\n"
    "300 focus-lost\n"
    "310 focus-gained\n"
    "400 close\n";

TEST(InputLog, ReadsTheExampleWithTextOneCharacterPerStep) {
  KC_INPUT_LOG log;
  std::string error;
  ASSERT_TRUE(log.fParse(std::string("# a comment first\n\n") + kExample, error)) << error;
  EXPECT_EQ(log.seed, 12345u);
  EXPECT_EQ(log.ups, 60);
  EXPECT_EQ(log.fps, 60);
  struct Expect {
    int64_t step;
    WindowEventKind kind;
    int key;
    int x, y;
    char32_t character;
  };
  const std::vector<Expect> expected = {
      {120, WindowEventKind::MouseMove, 0, 512, 384, 0}, {121, WindowEventKind::ButtonDown, 1, 0, 0, 0},
      {123, WindowEventKind::ButtonUp, 1, 0, 0, 0},      {200, WindowEventKind::KeyDown, 27, 0, 0, 0},
      {201, WindowEventKind::KeyUp, 27, 0, 0, 0},        {250, WindowEventKind::Text, 0, 0, 0, U'A'},
      {251, WindowEventKind::Text, 0, 0, 0, U'n'},       {252, WindowEventKind::Text, 0, 0, 0, U'n'},
      {253, WindowEventKind::Text, 0, 0, 0, U'a'},       {300, WindowEventKind::FocusLost, 0, 0, 0, 0},
      {310, WindowEventKind::FocusGained, 0, 0, 0, 0},   {400, WindowEventKind::Close, 0, 0, 0, 0},
  };
  ASSERT_EQ(log.events.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& got = log.events[i];
    EXPECT_EQ(got.step, expected[i].step);
    EXPECT_EQ(got.event.kind, expected[i].kind);
    EXPECT_EQ(got.event.key, expected[i].key);
    EXPECT_EQ(got.event.x, expected[i].x);
    EXPECT_EQ(got.event.y, expected[i].y);
    EXPECT_EQ(got.event.character, expected[i].character);
  }
  EXPECT_TRUE(log.events[0].event.logical);
}

TEST(InputLog, MalformedLogsNameTheLineAndTheFault) {
  const std::string head = "ivory-input 1\nseed 1\nrates 60 60\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"", "the log is empty (it must start with 'ivory-input 1')"},
      {"# only a comment\n", "the log is empty (it must start with 'ivory-input 1')"},
      {"hello\n", "line 1: not an input log (it must start with 'ivory-input 1')"},
      {"ivory-input 2\n", "line 1: input log version '2' is not supported (only 1)"},
      {"ivory-input 1\nrates 60 60\n", "the log has no 'seed' line"},
      {"ivory-input 1\nseed 1\n", "the log has no 'rates' line"},
      {"ivory-input 1\nseed 1\n5 close\n", "line 3: 'rates' must come before the first event"},
      {"ivory-input 1\nseed -1\n", "line 2: 'seed' needs one whole number from 0 to 4294967295"},
      {"ivory-input 1\nseed 4294967296\n", "line 2: 'seed' needs one whole number from 0 to 4294967295"},
      {"ivory-input 1\nseed 1\nseed 2\n", "line 3: 'seed' given twice"},
      {"ivory-input 1\nseed 1\nrates 0 60\n", "line 3: 'rates' needs the update rate (1 to 1000) and the frame rate (0 to 1000)"},
      {"ivory-input 1\nseed 1\nrates 60\n", "line 3: 'rates' needs the update rate (1 to 1000) and the frame rate (0 to 1000)"},
      {head + "10 close\nseed 2\n", "line 5: 'seed' must come before the first event"},
      {head + "abc close\n", "line 4: expected a step number, 'seed' or 'rates', found 'abc'"},
      {head + "-3 close\n", "line 4: expected a step number, 'seed' or 'rates', found '-3'"},
      {head + "7\n", "line 4: step 7 has no event"},
      {head + "7 jump\n", "line 4: unknown event 'jump'"},
      {head + "7 move 10\n", "line 4: 'move' needs x and y"},
      {head + "7 move 10 y\n", "line 4: 'move' needs whole numbers for x and y"},
      {head + "7 down\n", "line 4: 'down' needs one button: left, right or middle"},
      {head + "7 up sideways\n", "line 4: unknown button 'sideways' (left, right or middle)"},
      {head + "7 key-down\n", "line 4: 'key-down' needs a key name"},
      {head + "7 key-up NoSuchKey\n", "line 4: unknown key 'NoSuchKey'"},
      {head + "7 text\n", "line 4: 'text' needs at least one character"},
      {head + "7 text \xC3\n", "line 4: the text is not printable UTF-8"},
      {head + "7 close now\n", "line 4: 'close' takes no argument"},
      {head + "9 close\n\n# fine\n8 close\n", "line 7: step 8 comes after step 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    KC_INPUT_LOG log;
    std::string error;
    EXPECT_FALSE(log.fParse(c.text, error));
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(log.events.empty());
  }
}

TEST(InputLog, KeyNamesGoBothWays) {
  int named = 0;
  for (int vk = 1; vk < 256; ++vk) {
    const std::string name = KOR::PLATFORM::fKeyName(vk);
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(KOR::PLATFORM::fKeyFromName(name), vk) << name;
  }
  EXPECT_GT(named, 90);
  EXPECT_EQ(KOR::PLATFORM::fKeyName(27), "Escape");
  EXPECT_EQ(KOR::PLATFORM::fKeyName('A'), "A");
  // Case does not matter, and the system's other names for a key are taken.
  EXPECT_EQ(KOR::PLATFORM::fKeyFromName("escape"), 27);
  EXPECT_EQ(KOR::PLATFORM::fKeyFromName("a"), 'A');
  EXPECT_EQ(KOR::PLATFORM::fKeyFromName("Right Shift"), 16);
  EXPECT_EQ(KOR::PLATFORM::fKeyFromName("Return"), 13);
}

TEST(InputLog, RecordingAReplayedLogWritesItBack) {
  // Events as the pump hands them on during a replay of kExample (text
  // already one character per step, mixed with an event inside its steps).
  std::string text = kExample;
  text.insert(text.find("300 focus-lost"), "252 key-down Escape\n");
  KC_INPUT_LOG log;
  std::string error;
  ASSERT_TRUE(log.fParse(text, error)) << error;
  KOR_TEST::TempFolder folder("input_log");
  KOR::KC_INPUT_RECORDER recorder;
  ASSERT_TRUE(recorder.fOpen(folder / "out.log"));
  recorder.fHeader(log.seed, log.ups, log.fps);
  for (const auto& e : log.events) recorder.fEvent(e.step, e.event);
  ASSERT_TRUE(recorder.fClose());
  // The Escape of step 252 falls inside the text's steps; it stays behind
  // the text line, so the log reads back the same.
  EXPECT_EQ(KOR_TEST::fReadFile(folder / "out.log"), text);
}

TEST(InputLog, TextRunsBreakWhereStepsDoNot) {
  KOR_TEST::TempFolder folder("input_log");
  KOR::KC_INPUT_RECORDER recorder;
  ASSERT_TRUE(recorder.fOpen(folder / "out.log"));
  recorder.fHeader(7, 30, 0);
  auto text = [](char32_t c) {
    KOR::PLATFORM::WindowEvent e;
    e.kind = WindowEventKind::Text;
    e.character = c;
    return e;
  };
  KOR::PLATFORM::WindowEvent move;
  move.kind = WindowEventKind::MouseMove;
  move.x = -4;
  move.y = 800;
  recorder.fEvent(3, text(U'x'));
  recorder.fEvent(4, text(U'\u044F'));  // Cyrillic ya
  recorder.fEvent(6, text(U'z'));       // a gap: a new line
  recorder.fEvent(7, move);             // the step the text would go on in: ends it
  recorder.fEvent(7, text(U'w'));
  ASSERT_TRUE(recorder.fClose());
  EXPECT_EQ(KOR_TEST::fReadFile(folder / "out.log"),
            "ivory-input 1\nseed 7\nrates 30 0\n3 text x\xD1\x8F\n6 text z\n7 move -4 800\n7 text w\n");
}

// A name typed with a space at its start or end, or a space alone, is
// written as the recorder writes any text and must come back whole.
TEST(InputLog, SpacesAtTheEdgesOfTypedTextAreReplayed) {
  KOR_TEST::TempFolder folder("input_log");
  KOR::KC_INPUT_RECORDER recorder;
  ASSERT_TRUE(recorder.fOpen(folder / "out.log"));
  recorder.fHeader(7, 30, 0);
  const std::u32string typed[] = {U" Bo ", U" ", U"a b"};
  const int64_t starts[] = {3, 20, 30};
  for (int run = 0; run < 3; ++run) {
    for (size_t i = 0; i < typed[run].size(); ++i) {
      KOR::PLATFORM::WindowEvent e;
      e.kind = WindowEventKind::Text;
      e.character = typed[run][i];
      recorder.fEvent(starts[run] + static_cast<int64_t>(i), e);
    }
  }
  ASSERT_TRUE(recorder.fClose());
  KC_INPUT_LOG log;
  std::string error;
  ASSERT_TRUE(log.fLoad(folder / "out.log", error)) << error;
  std::vector<std::pair<int64_t, char32_t>> read;
  for (const auto& e : log.events) read.emplace_back(e.step, e.event.character);
  const std::vector<std::pair<int64_t, char32_t>> expected = {
      {3, U' '}, {4, U'B'}, {5, U'o'}, {6, U' '}, {20, U' '}, {30, U'a'}, {31, U' '}, {32, U'b'}};
  EXPECT_EQ(read, expected);
  // Hand-written lines: the one blank after "text" separates, the rest types.
  ASSERT_TRUE(log.fParse("ivory-input 1\nseed 1\nrates 60 0\n  5\ttext\t x \r\n", error)) << error;
  ASSERT_EQ(log.events.size(), 3u);
  EXPECT_EQ(log.events[0].event.character, U' ');
  EXPECT_EQ(log.events[2].event.character, U' ');
  EXPECT_EQ(log.events[2].step, 7);
}

TEST(InputLog, AnUnwritableOrUnreadableFileIsRefused) {
  KOR_TEST::TempFolder folder("input_log");
  KOR::KC_INPUT_RECORDER recorder;
  EXPECT_FALSE(recorder.fOpen(folder / "missing/dir/out.log"));
  KC_INPUT_LOG log;
  std::string error;
  EXPECT_FALSE(log.fLoad(folder / "nothing.log", error));
  EXPECT_EQ(error, "cannot read the file");
}

// Files from the command line may be anything: each ends at once with its
// reason, and nothing but the cap's worth is ever read.
TEST(InputLog, HostileFilesEndWithTheirReason) {
  KOR_TEST::TempFolder folder("input_log");
  const std::string header = "ivory-input 1\nseed 1\nrates 60 60\n";
  const std::string fifo = folder / "pipe.log";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  KOR_TEST::fWriteFile(folder / "big.log", header + std::string(KC_INPUT_LOG::kMaxFileBytes, '#'));
  struct Case {
    std::string path, error;
  } cases[] = {
      {folder.path(), "not a file"},
      {"/dev/zero", "the log is larger than 16 MiB"},
      {folder / "big.log", "the log is larger than 16 MiB"},
      {fifo, "the log is empty (it must start with 'ivory-input 1')"},  // no writer: nothing to read
  };
  for (const Case& c : cases) {
    KC_INPUT_LOG log;
    std::string error;
    EXPECT_FALSE(log.fLoad(c.path, error)) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
    EXPECT_TRUE(log.events.empty()) << c.path;
  }
}

// Lines of any length are looked at once: a line of many words and a
// text line past the limit are refused with their fault, not read word by word.
TEST(InputLog, LongLinesAreRefusedWithTheirFault) {
  const std::string header = "ivory-input 1\nseed 1\nrates 60 60\n";
  std::string manyWords = header + "1 move";
  for (int i = 0; i < 200000; ++i) manyWords += " 1";
  KC_INPUT_LOG log;
  std::string error;
  EXPECT_FALSE(log.fParse(manyWords, error));
  EXPECT_EQ(error, "line 4: 'move' needs x and y");

  const std::string longest(KC_INPUT_LOG::kMaxTextLength, 'a');
  ASSERT_TRUE(log.fParse(header + "5 text " + longest + "\n", error)) << error;
  EXPECT_EQ(log.events.size(), KC_INPUT_LOG::kMaxTextLength);
  EXPECT_EQ(log.events.back().step, 5 + static_cast<int64_t>(KC_INPUT_LOG::kMaxTextLength) - 1);
  EXPECT_FALSE(log.fParse(header + "5 text " + longest + "b\n", error));
  EXPECT_EQ(error, "line 4: the text is longer than 256 characters");
  EXPECT_FALSE(log.fParse(header + "5 text " + std::string(4000000, 'a') + "\n", error));
  EXPECT_EQ(error, "line 4: the text is longer than 256 characters");

  // Typed text is one event a character: the count of events is capped too,
  // so a log of text lines cannot grow far beyond its own size in memory.
  std::string typing = header;
  for (int i = 0; i < 4; ++i) typing += "5 text " + longest + "\n";
  ASSERT_TRUE(log.fParse(typing, error, 4 * KC_INPUT_LOG::kMaxTextLength)) << error;
  EXPECT_FALSE(log.fParse(typing + "6 close\n", error, 4 * KC_INPUT_LOG::kMaxTextLength));
  EXPECT_EQ(error, "line 8: the log holds more than 1024 events");
  EXPECT_TRUE(log.events.empty());
}

// Replayed text reaches the input as a typed character with the key that
// types it as the last key, or the packet key when no key of the layout does.
TEST(InputLog, ATypedCharacterReachesTheInput) {
  KOR::KC_INPUT input;
  input.fEventCharacter(U'A');
  EXPECT_EQ(input.typedChar[0], u'A');
  EXPECT_EQ(input.lastKey, 'A');
  EXPECT_EQ(input.keys['A'], 0);
  input.fUpdate();
  input.fEventCharacter(U'\u00E9');
  EXPECT_EQ(input.typedChar[0], u'\u00E9');
  EXPECT_EQ(input.lastKey, KOR::KC_INPUT::kKeyPacket);
  input.fUpdate();
  EXPECT_EQ(input.typedChar[0], 0);
  EXPECT_EQ(input.lastKey, 0);
}

}  // namespace
