#pragma once
// Collects the generator's complaints about its inputs. Every problem is
// printed at once with the place it was found; the run fails at the end when
// any error was seen, so one run shows every broken file, not just the first.
#include <mutex>
#include <string>

namespace datagen {

class Diagnostics {
 public:
  void Error(const std::string& where, const std::string& what);
  void Warning(const std::string& where, const std::string& what);
  void Note(const std::string& what) const;
  int Errors() const {
    std::lock_guard<std::mutex> hold(lock);
    return errors;
  }
  // Silences notes (tests run many small jobs).
  void SetQuiet(bool on) { quiet = on; }

 private:
  mutable std::mutex lock;  // steps may report from worker threads
  int errors = 0;      // default 0
  bool quiet = false;  // default false
};

}  // namespace datagen
