// Reproducible sessions.
//   options ............ fAddOptions, fPrepare
//   loop hooks ......... fSeed, fStart, fBeforePump, fAfterPump, fFrameDrawn, fFinish
//   shots .............. fWriteShot
#include "service/KC_SESSION.h"

#include <algorithm>
#include <iostream>

#include "core/KC_RANDOM.h"
#include "core/KorLog.h"
#include "files/KC_FILESYS.h"
#include "input/KWndProc.h"
#include "platform/Platform.h"
#include "platform/PlatformEvents.h"
#include "render/KC_RENDER.h"
#include "render/KorImage.h"
#include "service/KC_COMMAND_LINE.h"

namespace KOR {

namespace {
// The update rate a fixed step falls back to when the game runs unlimited.
constexpr int kDefaultFixedRate = 60;

// Matches ".png" in any case and needs at least one character before it, so "a.PNG" passes while
// ".png" alone and "a.jpg" do not.
bool endsWithPng(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".png";
}

// A file named on the command line is the user's: relative to the folder the
// game was started in, not to the resource folder the game has moved into
// (an installed game's is not even writable).
// Without the file system service nobody has moved, and the path stands.
std::string fromLaunchDirectory(const std::string& path) {
  // An empty or absolute path is kept as given; otherwise, with a launch directory of "/home/x",
  // "shots/a.png" becomes "/home/x/shots/a.png".
  if (path.empty() || path[0] == '/' || KC_FILESYS::_context == nullptr) return path;
  const std::string launch = KC_FILESYS::_context->fGetLaunchDirectory();
  return launch.empty() ? path : launch + "/" + path;
}
}  // namespace

// Hands nullptr to fSetPumpObserver in place of the callback fStart may have registered with this
// object as its context, so no pump event reaches a destroyed session.
KC_SESSION::~KC_SESSION() {
  fSetPumpObserver(nullptr, nullptr);
}

// --- options --------------------------------------------------------------------

void KC_SESSION::fAddOptions(KC_COMMAND_LINE& commandLine) {
  // Each handler returns an empty string on success and the error line otherwise. The handlers
  // only store values; files are opened and read later, in fPrepare.
  commandLine.fAdd("--seed", "N", "start the random generator from N (0 to 4294967295)",
                   [this](const std::string& value) -> std::string {
                     long long seed = 0;
                     if (!KC_COMMAND_LINE::fWholeNumber(value, 0, 4294967295LL, seed))
                       return "'" + value + "' is not a whole number from 0 to 4294967295";
                     // The range check above keeps the value within 0 to 4294967295, so the cast
                     // to uint32_t loses nothing.
                     m_seed = static_cast<uint32_t>(seed);
                     m_seedGiven = true;
                     return {};
                   });
  commandLine.fAdd("--fixed-step", "", "advance the game clock by exactly one update step per update, one frame each, as fast as possible",
                   [this](const std::string&) -> std::string {
                     m_fixedStep = true;
                     return {};
                   });
  commandLine.fAdd("--record", "FILE", "write every input event, with the step it takes effect in, to FILE",
                   [this](const std::string& value) -> std::string {
                     m_recordPath = fromLaunchDirectory(value);
                     return {};
                   });
  // A replay forces the fixed step so that each logged step number matches one update, whatever
  // the machine's speed.
  commandLine.fAdd("--replay", "FILE", "replay the input log FILE (its seed and rates; implies --fixed-step; live input is ignored)",
                   [this](const std::string& value) -> std::string {
                     m_replayPath = fromLaunchDirectory(value);
                     m_fixedStep = true;
                     return {};
                   });
  // Builds the handler shared by --shot and --window-shot, which differ only in the window flag.
  // The value is split at its first colon: "120:out/a.png" gives step 120 and path "out/a.png",
  // and the path is resolved against the launch directory after it passes the ".png" check.
  const auto shotOption = [this](bool window) {
    return [this, window](const std::string& value) -> std::string {
      const size_t colon = value.find(':');
      long long step = 0;
      if (colon == std::string::npos ||
          !KC_COMMAND_LINE::fWholeNumber(value.substr(0, colon), 0, KC_INPUT_LOG::kMaxStep, step) ||
          !endsWithPng(value.substr(colon + 1)))
        return "'" + value + "' is not STEP:FILE.png";
      KS_SHOT shot;
      shot.step = step;
      shot.path = fromLaunchDirectory(value.substr(colon + 1));
      shot.window = window;
      m_shots.push_back(shot);
      return {};
    };
  };
  commandLine.fAdd("--shot", "STEP:FILE.png", "write the frame drawn after update step STEP to FILE.png (repeatable)",
                   shotOption(false), true);
  commandLine.fAdd("--window-shot", "STEP:FILE.png",
                   "write the window as it shows the frame drawn after update step STEP (scaled to the window's "
                   "size, with its bars) to FILE.png (repeatable)",
                   shotOption(true), true);
  commandLine.fAdd("--exit-after", "STEP", "close the game after update step STEP, as the window's close button does",
                   [this](const std::string& value) -> std::string {
                     long long step = 0;
                     if (!KC_COMMAND_LINE::fWholeNumber(value, 0, KC_INPUT_LOG::kMaxStep, step))
                       return "'" + value + "' is not a step number";
                     m_exitAfter = step;
                     return {};
                   });
  // Runs once all options are read and compares the paths as written. fPrepare repeats the
  // same-file test against the real files.
  commandLine.fAddFinalCheck([this]() -> std::string {
    if (m_seedGiven && !m_replayPath.empty()) return "--seed and --replay exclude each other (the log has its seed)";
    if (!m_recordPath.empty() && m_recordPath == m_replayPath) return "--record and --replay name the same file";
    for (const KS_SHOT& shot : m_shots) {
      // This applies only when --exit-after was given (m_exitAfter stays -1 otherwise). A shot at
      // exactly the exit step passes.
      if (m_exitAfter >= 0 && shot.step > m_exitAfter)
        return "--shot at step " + std::to_string(shot.step) + " comes after --exit-after " + std::to_string(m_exitAfter);
    }
    return {};
  });
}

// The same-file test comes before fOpen because creating the record file first could truncate the
// log before fLoad reads it. A replay's seed replaces m_seed; the final check has already ruled
// out --seed alongside --replay.
std::string KC_SESSION::fPrepare() {
  // Two spellings of one file (a link, "./", another folder path) would
  // have the recording overwrite the log it replays.
  if (!m_recordPath.empty() && PLATFORM::fSameFile(m_recordPath, m_replayPath))
    return "--record and --replay name the same file";
  if (!m_replayPath.empty()) {
    std::string error;
    if (!m_log.fLoad(m_replayPath, error)) return m_replayPath + ": " + error;
    m_seed = m_log.seed;
  }
  if (!m_recordPath.empty() && !m_recorder.fOpen(m_recordPath)) return m_recordPath + ": cannot write the file";
  // After sorting by step, shots with equal steps keep their command-line order.
  std::stable_sort(m_shots.begin(), m_shots.end(), [](const KS_SHOT& a, const KS_SHOT& b) { return a.step < b.step; });
  return {};
}

// --- loop hooks -------------------------------------------------------------------

void KC_SESSION::fSeed(KC_RANDOM* random) {
  // A null generator is skipped, and the seed stays unused.
  if (random) random->fSetSeed(m_seed);
}

// The fixed step follows upsLimit after any replay override. A limit of 30 gives 1/30 s, while 0
// (unlimited) falls back to 60 and gives 1/60 s. The header stores that rate and the fps limit,
// with negatives raised to 0. The observer is registered before the first pump so that every event
// read from then on is logged.
bool KC_SESSION::fStart(int& upsLimit, int& fpsLimit) {
  if (fReplaying()) {
    upsLimit = m_log.ups;
    fpsLimit = m_log.fps;
    fSetLiveInputIgnored(true);
  }
  const int rate = upsLimit > 0 ? upsLimit : kDefaultFixedRate;
  m_stepSeconds = 1.0f / static_cast<float>(rate);
  if (m_recorder.fIsOpen()) {
    m_recorder.fHeader(m_seed, rate, std::max(0, fpsLimit));
    fSetPumpObserver(&KC_SESSION::onPumpEvent, this);
    if (!m_recorder.fCommit()) m_recordFailed = true;
  }
  // Without a replay the log has no events, so this is false. With one, step 0 events are queued
  // here and the true result asks the caller to pump once before the first update.
  const bool stepZero = m_nextEvent < m_log.events.size() && m_log.events[m_nextEvent].step == 0;
  if (stepZero) queueEventsUpTo(0);
  return stepZero;
}

// Queues each event once, advancing m_nextEvent. The loop stops at the first event whose step is
// past `step`, so it relies on the log being in step order.
void KC_SESSION::queueEventsUpTo(int64_t step) {
  while (m_nextEvent < m_log.events.size() && m_log.events[m_nextEvent].step <= step) {
    PLATFORM::fPushWindowEvent(m_log.events[m_nextEvent].event);
    ++m_nextEvent;
  }
}

// After steps 0 to 2 have run, m_stepsRun is 3; this pump's events take effect in step 3, so log
// events up to step 3 are queued. With --exit-after 5, the close event goes out at the pump where
// m_stepsRun is 6.
void KC_SESSION::fBeforePump() {
  queueEventsUpTo(m_stepsRun);
  // Through the same path as the window's close button.
  if (m_exitAfter >= 0 && m_stepsRun - 1 == m_exitAfter) {
    PLATFORM::WindowEvent close;
    close.kind = PLATFORM::WindowEventKind::Close;
    PLATFORM::fPushWindowEvent(close);
  }
}

// Commits whatever onPumpEvent added during the pump. Because the flag is checked, the failure is
// reported at most once.
void KC_SESSION::fAfterPump() {
  if (m_recorder.fIsOpen() && !m_recorder.fCommit() && !m_recordFailed) {
    m_recordFailed = true;
    std::cerr << "ivory-garden: " << m_recordPath << ": writing the input log failed\n";
  }
}

// A static trampoline, since the pump takes a plain function and a context pointer. Events are
// tagged with m_stepsRun, the step they take effect in.
void KC_SESSION::onPumpEvent(const PLATFORM::WindowEvent& event, void* context) {
  auto* session = static_cast<KC_SESSION*>(context);
  session->m_recorder.fEvent(session->m_stepsRun, event);
}

// Before any update m_stepsRun is 0, so the last step is -1 and no shot is due, not even one at
// step 0.
bool KC_SESSION::fShotDue() const {
  for (const KS_SHOT& shot : m_shots) {
    if (!shot.taken && shot.step <= m_stepsRun - 1) return true;
  }
  return false;
}

// Writes every pending shot whose step has already run. When frames were skipped, a step 5 shot
// takes the first frame drawn after step 5, and the log names the later step. Each shot is marked
// taken before writing, so a failed write is reported once and not retried.
void KC_SESSION::fFrameDrawn(KC_RENDER* render) {
  const int64_t lastStep = m_stepsRun - 1;
  for (KS_SHOT& shot : m_shots) {
    if (shot.taken || shot.step > lastStep) continue;
    shot.taken = true;
    if (!fWriteShot(render, shot.path, shot.window)) {
      m_shotFailed = true;
      std::cerr << "ivory-garden: " << shot.path << ": cannot write the shot of step " << shot.step << "\n";
    } else {
      fLog("shot " + std::to_string(lastStep) + " " + shot.path);
    }
  }
}

// Clears the observer before closing the recorder so that no event is recorded into a closed log.
// Returns 1 when any shot was never drawn, any shot failed to write, or the log failed to open,
// commit or close.
int KC_SESSION::fFinish() {
  fSetPumpObserver(nullptr, nullptr);
  fSetLiveInputIgnored(false);
  if (m_recorder.fIsOpen() && !m_recorder.fClose()) m_recordFailed = true;
  bool missed = false;
  for (const KS_SHOT& shot : m_shots) {
    if (shot.taken) continue;
    missed = true;
    std::cerr << "ivory-garden: no frame was drawn after step " << shot.step << " (the game ended after step "
              << (m_stepsRun - 1) << "); " << shot.path << " not written\n";
  }
  return (missed || m_shotFailed || m_recordFailed) ? 1 : 0;
}

// --- shots --------------------------------------------------------------------------

bool KC_SESSION::fWriteShot(KC_RENDER* render, const std::string& path, bool window) {
  if (render == nullptr || !render->fHasDevice()) return false;
  // The loop below sets every fourth byte, starting at index 3, to 255, which treats the pixels as
  // four bytes each with alpha last.
  IMAGE::KS_IMAGE image;
  if (window) {
    render->Render();  // the open batch belongs to the frame
    if (!render->fGetDevice().fReadWindow(image.pixels, image.width, image.height)) return false;
  } else {
    render->fGetDevice().fBackBufferSize(image.width, image.height);
    if (image.width <= 0 || image.height <= 0) return false;
    if (!render->fReadBackBuffer(0, 0, image.width, image.height, image.pixels)) return false;
  }
  // The screen shows no transparency; what the back buffer keeps in alpha
  // is an accident of blending.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return IMAGE::fSavePng(image, path);
}

}  // namespace KOR
