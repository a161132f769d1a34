#pragma once
// A reproducible session: the options that fix the random seed and the game
// clock, record or replay the input, take pictures of chosen frames and end
// the game after a chosen step. The game service owns one and calls it at
// the few points of its loop listed under "loop hooks".
//
// Steps count the game's update steps from 0. Events read by the message
// pump at the end of step k take effect in step k + 1 and are logged with
// that number; a replay queues a step's events just before that pump (step 0
// events before the first update), so they travel the same path as live
// input.
#include <cstdint>
#include <string>
#include <vector>

#include "input/KC_INPUT_LOG.h"
#include "input/KC_INPUT_RECORDER.h"

namespace KOR {

class KC_COMMAND_LINE;
class KC_RANDOM;
class KC_RENDER;

class KC_SESSION {
 public:
  struct KS_SHOT {
    int64_t step = 0;    // update step whose frame is written; default 0
    std::string path;    // PNG file
    bool taken = false;  // default false
    bool window = false; // the window as shown (scaled, with bars), not the picture; default false
  };

  KC_SESSION() = default;
  ~KC_SESSION();
  KC_SESSION(const KC_SESSION&) = delete;
  KC_SESSION& operator=(const KC_SESSION&) = delete;

  // --- set-up, before any window ------------------------------------------------
  // Adds --seed, --fixed-step, --record, --replay, --shot and --exit-after.
  void fAddOptions(KC_COMMAND_LINE& commandLine);
  // Reads the replay log and creates the record file; the error line (with
  // the file and line) when either fails.
  std::string fPrepare();

  // --- loop hooks, in the order the game service calls them -----------------------
  // Right after the random generator exists: the session's seed goes in.
  void fSeed(KC_RANDOM* random);
  // Once before the loop, after the game's Init set its rates: a replay's
  // rates replace them, the fixed step is chosen, recording starts. True when
  // events of step 0 were queued and want a pump before the first update.
  bool fStart(int& upsLimit, int& fpsLimit);
  // After each update of the game.
  void fStepDone() { ++m_stepsRun; }
  // Just before and after each message pump.
  void fBeforePump();
  void fAfterPump();
  // Inside each drawn frame, after the game drew it and before it is shown.
  void fFrameDrawn(KC_RENDER* render);
  // After the loop: closes the log, reports shots never taken. The process's
  // exit status: 0, or 1 when a shot or the log could not be written.
  int fFinish();

  // --- state ----------------------------------------------------------------
  bool fFixedStep() const { return m_fixedStep; }
  bool fReplaying() const { return !m_replayPath.empty(); }
  float fStepSeconds() const { return m_stepSeconds; }
  uint32_t fSeedValue() const { return m_seed; }
  int64_t fStepsRun() const { return m_stepsRun; }
  const std::vector<KS_SHOT>& fShots() const { return m_shots; }
  // A --shot waits for the next frame: its step has been run.
  bool fShotDue() const;
  const KC_INPUT_LOG& fInputLog() const { return m_log; }

  // Takes a shot of the back buffer now (rows top first) into a PNG file;
  // of the window as the frame shows in it with `window`.
  static bool fWriteShot(KC_RENDER* render, const std::string& path, bool window = false);

 private:
  static void onPumpEvent(const PLATFORM::WindowEvent& event, void* context);
  void queueEventsUpTo(int64_t step);

  // options
  bool m_seedGiven = false;
  uint32_t m_seed = 0;             // the Part's default generator seed
  bool m_fixedStep = false;
  std::string m_recordPath;
  std::string m_replayPath;
  std::vector<KS_SHOT> m_shots;
  int64_t m_exitAfter = -1;        // -1: never

  // running
  KC_INPUT_LOG m_log;
  size_t m_nextEvent = 0;          // first log event not yet queued
  KC_INPUT_RECORDER m_recorder;
  bool m_recordFailed = false;
  bool m_shotFailed = false;
  float m_stepSeconds = 0.0f;
  int64_t m_stepsRun = 0;          // game updates run so far
};

}  // namespace KOR
