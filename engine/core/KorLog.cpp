#include "core/KorLog.h"

#include <cstdio>
#include <mutex>

namespace KOR {

void fLog(const std::string& text) {
  // The sound thread logs too; keep each line whole.
  static std::mutex guard;
  std::lock_guard<std::mutex> lock(guard);
  std::fputc('\n', stdout);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace KOR
