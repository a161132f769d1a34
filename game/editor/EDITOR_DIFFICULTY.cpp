/*
 * Measures the editor layout's difficulty on one worker thread. Submit replaces the waiting job
 * under the mutex and wakes Run; Run takes the job, measures it with the lock released and the
 * cancel flag passed in, then publishes the figure only if its revision is still the newest. Pause
 * and Wait block on the idle condition, and Stop sets stopping and cancel before joining.
 */
#include "editor/EDITOR_DIFFICULTY.h"

#include <pugixml.hpp>

#include <cmath>

#include "board/MAHJONG_LAYOUT.h"
#include "core/KorLog.h"
#include "core/KorLogMute.h"

namespace {

// Rounds a share to whole percent: 0.384 gives 38.
int fPercent(double share) { return static_cast<int>(std::lround(share * 100.0)); }

}  // namespace

std::string EDITOR_DIFFICULTY_FIGURE::Text() const {
  if (!done) return "difficulty \u2026";
  if (!measured) return "difficulty -";
  return "difficulty " + std::to_string(figure) + " (wins: random " +
         std::to_string(fPercent(measure.Share(player_random, false))) + "%, greedy " +
         std::to_string(fPercent(measure.Share(player_greedy, false))) + "%)";
}

int EDITOR_DIFFICULTY::fFigure(const LEVEL_MEASURE& measure) {
  // With no deals the figure is 0; else a random win share of 0.38 gives 62.
  return measure.deals > 0 ? 100 - fPercent(measure.Share(player_random, false)) : 0;
}

EDITOR_DIFFICULTY::EDITOR_DIFFICULTY(int dealCount, bool start)
    : deals(dealCount), recover(fShuffleRecover()), board(std::make_unique<MAHJONG_LAYOUT>(false)) {
  figure.done = true;
  if (start) Start();
}

EDITOR_DIFFICULTY::~EDITOR_DIFFICULTY() { Stop(); }

void EDITOR_DIFFICULTY::Start() {
  std::lock_guard<std::mutex> lock(mutex);
  // A running worker or a stopped object makes Start do nothing, so no second thread is made.
  if (worker.joinable() || stopping) return;
  worker = std::thread(&EDITOR_DIFFICULTY::Run, this);
}

void EDITOR_DIFFICULTY::Submit(const EDITOR_LEVEL& level, unsigned revision) {
  std::lock_guard<std::mutex> lock(mutex);
  newest = revision;
  // The fresh figure is not done, so Text shows the measuring form until Run publishes.
  figure = EDITOR_DIFFICULTY_FIGURE{};
  figure.revision = revision;
  if (busy) cancel.store(true);
  const size_t count = level.tiles.size();
  if (count == 0 || count % 2 != 0) {
    // Nothing a player could clear: no measure, and none still to come.
    waiting.reset();
    // Done but not measured: Text answers the dash form and Wait returns.
    figure.done = true;
    idle.notify_all();
    return;
  }
  waiting = std::make_unique<JOB>(JOB{level, revision});
  wake.notify_one();
}

EDITOR_DIFFICULTY_FIGURE EDITOR_DIFFICULTY::Figure() const {
  std::lock_guard<std::mutex> lock(mutex);
  return figure;
}

void EDITOR_DIFFICULTY::Wait() {
  std::unique_lock<std::mutex> lock(mutex);
  idle.wait(lock, [this] { return figure.done || stopping || !worker.joinable(); });
}

void EDITOR_DIFFICULTY::Pause() {
  std::unique_lock<std::mutex> lock(mutex);
  waiting.reset();
  if (busy) cancel.store(true);
  // Returns once Run has cleared busy, which the cancel flag hastens.
  idle.wait(lock, [this] { return !busy; });
}

void EDITOR_DIFFICULTY::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
    cancel.store(true);
  }
  wake.notify_all();
  if (worker.joinable()) worker.join();
  idle.notify_all();
}

long EDITOR_DIFFICULTY::Started() const {
  std::lock_guard<std::mutex> lock(mutex);
  return started;
}

long EDITOR_DIFFICULTY::Finished() const {
  std::lock_guard<std::mutex> lock(mutex);
  return finished;
}

void EDITOR_DIFFICULTY::Run() {
  // Every deal reloads the board, whose tiles log as they go: thousands of
  // lines a measure. Only the figure is logged.
  KOR::fLogMute(true);
  std::unique_lock<std::mutex> lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || waiting != nullptr; });
    if (stopping) break;
    // Moving the job empties waiting, so a Submit during the measure queues its own.
    const std::unique_ptr<JOB> job = std::move(waiting);
    busy = true;
    cancel.store(false);
    ++started;
    // Unlocked while measuring so Submit, Figure and Pause answer meanwhile.
    lock.unlock();

    pugi::xml_document doc;
    const std::string xml = fEditorLevelXml(job->level);
    doc.load_buffer(xml.data(), xml.size());
    LEVEL_MEASURE measure;
    const bool complete = fMeasureLevel(*board, "editor", doc, deals, recover, measure, &cancel);

    lock.lock();
    busy = false;
    // A newer layout may have come in meanwhile: then this one is stale.
    if (complete && job->revision == newest && waiting == nullptr && !figure.done) {
      figure.done = true;
      figure.measured = true;
      figure.measure = measure;
      figure.figure = fFigure(measure);
      ++finished;
      KOR::fLogMute(false);
      KOR::fLog("editor: " + figure.Text());
      KOR::fLogMute(true);
    }
    idle.notify_all();
  }
  // Cleared on the stop path too, so Pause and Wait waiting on idle return.
  busy = false;
  idle.notify_all();
}
