#pragma once
// How hard the layout being drawn plays, measured on a worker thread so
// that the editor never waits for it: the level measure of the board
// (LevelMeasure.h) over a few deals, shown as one figure.
//
// Each change of the layout submits it; only the newest one counts. A
// submitted layout replaces one still waiting, and the measure of an older
// one still running is cancelled between two plays, so its result is never
// shown. The worker's board is made and destroyed on the thread that owns
// this object, and the worker is joined when it goes.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "board/LevelMeasure.h"
#include "editor/EDITOR_LEVEL.h"

class MAHJONG_LAYOUT;

struct EDITOR_DIFFICULTY_FIGURE {
  unsigned revision = 0;  // the model's revision it was measured for; default 0
  bool done = false;      // the measure of that revision is finished; default false
  bool measured = false;  // there was something to measure (an even, non-empty layout); default false
  int figure = 0;         // 0 (every player wins) .. 100 (nobody does); default 0
  LEVEL_MEASURE measure;  // the shares behind it; default empty

  // "difficulty …" while measuring, "difficulty 62 (wins: random 38%,
  // greedy 95%)" when done, "difficulty -" with nothing to measure.
  std::string Text() const;
};

class EDITOR_DIFFICULTY {
 public:
  // `deals`: generator states 0 .. deals-1 (40, as the level tool measures
  // by default, so that the two agree). `start`: the worker starts at
  // once; false leaves it waiting for Start (tests stack up submissions).
  explicit EDITOR_DIFFICULTY(int deals = 40, bool start = true);
  ~EDITOR_DIFFICULTY();
  EDITOR_DIFFICULTY(const EDITOR_DIFFICULTY&) = delete;
  EDITOR_DIFFICULTY& operator=(const EDITOR_DIFFICULTY&) = delete;

  void Start();
  // Measure this level next; answers at once.
  void Submit(const EDITOR_LEVEL& level, unsigned revision);
  // The newest submitted level's figure (done or not); a copy.
  EDITOR_DIFFICULTY_FIGURE Figure() const;
  // Blocks until the newest submitted level is measured (tests, benchmarks).
  void Wait();
  // Cancels what runs and waits until the worker is idle, which is at most
  // one simulated play. The worker's reading of the tile-set geometry must
  // not meet a new tile set being loaded.
  void Pause();
  // Stops and joins the worker; the destructor does it too.
  void Stop();
  // Measures started and measures finished (tests).
  long Started() const;
  long Finished() const;

  // The figure of a finished measure: the random player's losses without
  // the bonus, in percent, which is what the levels' target curve ranks by.
  static int fFigure(const LEVEL_MEASURE& measure);

 private:
  struct JOB {
    EDITOR_LEVEL level;
    unsigned revision = 0;
  };
  void Run();

  const int deals;
  const int recover;                       // the shuffle bonus' recharge, read once
  std::unique_ptr<MAHJONG_LAYOUT> board;   // the worker's, made here
  mutable std::mutex mutex;                // guards everything below
  std::condition_variable wake;            // a job or the stop for the worker
  std::condition_variable idle;            // a measure finished or was dropped
  std::unique_ptr<JOB> waiting;            // the newest submission not yet taken; default none
  bool busy = false;                       // the worker measures; default false
  bool stopping = false;                   // default false
  unsigned newest = 0;                     // the newest submitted revision; default 0
  EDITOR_DIFFICULTY_FIGURE figure;         // of `newest` once done
  long started = 0;                        // default 0
  long finished = 0;                       // default 0
  std::atomic<bool> cancel{false};         // the running measure is out of date
  std::thread worker;
};
