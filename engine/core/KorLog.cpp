#include "core/KorLog.h"
#include "core/KorLogMute.h"

#include <cstdio>
#include <mutex>

namespace KOR {

namespace {
thread_local bool t_muted = false;
}  // namespace

void fLogMute(bool on) { t_muted = on; }

void fLog(const std::string& text) {
  if (t_muted) return;
  // The sound thread logs too; keep each line whole.
  static std::mutex guard;
  std::lock_guard<std::mutex> lock(guard);
  std::fputc('\n', stdout);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace KOR
