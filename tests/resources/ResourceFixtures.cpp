/*
 * Supplies the resource tests' helpers: capture of standard output and error around a callable, a
 * substring counter and the headless message-box text. ResourceTest gives each test a fresh
 * temporary resource directory, with a loader created only after the file system service points at
 * it, and routes the global error event to a counter; TearDown undoes this. A global environment
 * moves the process into a temporary game directory marked by Resources/XML/config before the file
 * system service is first fetched, and returns to the starting directory at the end.
 */
#include "resources/ResourceFixtures.h"

#include <unistd.h>

#include <filesystem>

#include "core/KorGlobals.h"
#include "files/KC_FILESYS.h"

namespace RESOURCES_TEST {

namespace fs = std::filesystem;

Captured fCapture(const std::function<void()>& body) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  body();
  Captured captured;
  captured.err = testing::internal::GetCapturedStderr();
  captured.out = testing::internal::GetCapturedStdout();
  return captured;
}

int fCount(const std::string& text, const std::string& needle) {
  int count = 0;
  // Each search resumes after the end of the last match, so "aaaa" holds "aa" twice, not three
  // times; needle must not be empty, or the position never advances.
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++count;
  return count;
}

std::string fBox(const std::string& caption, const std::string& text) {
  // Tests search captured standard error for exactly this text.
  return "message box [" + caption + "]: " + text;
}

int ResourceTest::errorEvents = 0;

namespace {
KOR::KU_EVENT_ARG fCountError(KOR::KU_EVENT_ARG) {
  ++ResourceTest::errorEvents;
  return 0;
}
}  // namespace

void ResourceTest::SetUp() {
  // Saved before fresh() replaces it, and restored in TearDown.
  savedResourceDirectory = KOR::KC_FILESYS::fGet()->fGetResourceDirectory();
  fresh();
  errorEvents = 0;
  KOR::_sgErrorValue.clear();
  // Static, so the event is created once in the process and reused by every test's SetUp.
  static KOR::KS_EVENT* const counting = KOR::fCreateEvent(&fCountError, "test errors", 0);
  KOR::_eGlobalError = counting;
}

void ResourceTest::fresh() {
  // The old loader goes first, before the assignment below removes its folder, and the new loader
  // is made only once the directory points at the new folder.
  loader.reset();
  resources = std::make_unique<TempFolder>();
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(resources->path() + "/");
  loader = std::make_unique<KOR::KC_RESOURCE_LOADER>();
}

void ResourceTest::TearDown() {
  loader.reset();
  KOR::_eGlobalError = nullptr;
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(savedResourceDirectory);
  resources.reset();
}

void ResourceTest::zip(const std::string& relative, const std::string& password,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<ZipEntry> list;
  for (const auto& [name, data] : entries) list.push_back({name, data, password});
  zip(relative, list);
}

namespace {

// Starts the file system service in a game directory of its own, so it never
// settles in (or creates "Resources" beside) the build tree.
class StartUpEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    char buffer[PATH_MAX];
    // If getcwd fails, origin stays empty and the chdir back in TearDown reports a failure.
    origin = getcwd(buffer, sizeof buffer) ? buffer : "";
    game = std::make_unique<TempFolder>();
    fMakeFolder(*game / "Resources/XML/config");  // the game data's mark
    if (chdir(game->path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << game->path();
    KOR::KC_FILESYS::fGet();
  }
  void TearDown() override {
    if (chdir(origin.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << origin;
    game.reset();
  }
  std::string origin;
  std::unique_ptr<TempFolder> game;
};

// Registered during static initialisation; Google Test owns the environment and runs its SetUp
// before any test.
[[maybe_unused]] testing::Environment* const startUp = testing::AddGlobalTestEnvironment(new StartUpEnvironment);

}  // namespace

}  // namespace RESOURCES_TEST
