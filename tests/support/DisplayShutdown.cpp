// Linked into every display test: after the last test, the video subsystem
// is shut down, so the window system's connection closes and the GL driver
// joins its worker threads before the process exits. The leak checker stops
// every thread at exit; a driver thread that is still running then, or is
// being torn down by the driver's own exit handlers at that moment, can make
// it fail (a timing-dependent "Tracer caught signal 11").
//
// Every library loaded by then is first made resident for the rest of the
// process: closing the display unloads the driver, and what it keeps for
// the life of the process would otherwise look leaked from an unknown module.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

namespace {

int fKeepLoaded(struct dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
    // Takes no reference that matters: NOLOAD finds the loaded library and
    // NODELETE keeps it mapped until exit.
    dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
  return 0;
}

class DisplayShutdown : public ::testing::Environment {
 public:
  void TearDown() override {
    dl_iterate_phdr(&fKeepLoaded, nullptr);
    SDL_Quit();
  }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new DisplayShutdown);

}  // namespace
