/*
 * Implements the file-system test fixtures and registers a global gtest environment. Before any
 * test, the environment moves the process into a fresh game folder and creates the KC_FILESYS
 * service there; afterwards it moves back and deletes the folder. EnvVar saves a variable's old
 * value when it is built and restores or removes it when destroyed.
 */
#include "FilesFixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "files/KC_FILESYS.h"

namespace FILES_TEST {

namespace fs = std::filesystem;

bool fExists(const std::string& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link counts as existing; an error yields a
  // status that does not exist.
  return fs::exists(fs::symlink_status(path, ignored));
}

std::string fCurrentDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? buffer : "";
}

EnvVar::EnvVar(const char* name, std::optional<std::string> value) : key(name) {
  // The old value is read before the change so the destructor can restore it.
  if (const char* old = std::getenv(name)) saved = old;
  if (value) setenv(name, value->c_str(), 1);
  else unsetenv(name);
}

EnvVar::~EnvVar() {
  if (saved) setenv(key.c_str(), saved->c_str(), 1);
  else unsetenv(key.c_str());
}

std::string fCaptureLog(const std::function<void()>& body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

namespace {

// Starts the file system service from a game directory of its own, so the
// service never settles in (or creates "Resources" beside) the build tree.
class StartUpEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    origin = fCurrentDirectory();
    game = std::make_unique<TempFolder>();
    fMakeFolder(*game / "Resources/XML/config");  // the game data's mark
    if (chdir(game->path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << game->path();
    // The service is first created while the process sits in the game folder, so every later test
    // shares that start.
    KOR::KC_FILESYS::fGet();
  }
  void TearDown() override {
    // The process leaves the folder before game.reset() deletes it.
    if (chdir(origin.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << origin;
    game.reset();
  }
  std::string origin;
  std::unique_ptr<TempFolder> game;
};

// AddGlobalTestEnvironment takes ownership and returns the same pointer, which is kept so
// fStartGameDirectory can reach the folder.
StartUpEnvironment* const startUp =
    static_cast<StartUpEnvironment*>(testing::AddGlobalTestEnvironment(new StartUpEnvironment));

}  // namespace

// Dereferences game, which exists only between the environment's SetUp and TearDown.
const std::string& fStartGameDirectory() { return startUp->game->path(); }

}  // namespace FILES_TEST
