#include "platform/Platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/PlatformEvents.h"

extern char** environ;

namespace KOR::PLATFORM {

bool fIsHeadless() {
  const char* v = std::getenv("KOR_HEADLESS");
  return v != nullptr && *v != '\0';
}

bool fMessageBox(const std::string& text, const std::string& caption) {
  if (!fIsHeadless()) {
    fSetModalBoxOpen(true);
    const bool shown = SDL_ShowSimpleMessageBox(0, caption.c_str(), text.c_str(), nullptr) == 0;
    fSetModalBoxOpen(false);
    if (shown) return true;
  }
  std::fprintf(stderr, "message box [%s]: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  return false;
}

bool fOpenWithDesktop(const std::string& target) {
  if (target.empty()) return false;
  // The opener gets the target as one argument: no shell ever parses it, and
  // a leading '-' cannot be mistaken for an option.
  std::string arg = target;
  if (arg[0] == '-') arg = "./" + arg;
  char* const argv[] = {const_cast<char*>("xdg-open"), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // The opener hands the target to a viewer and exits soon; a detached
  // waiter reaps it so it never lingers as a zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace KOR::PLATFORM
