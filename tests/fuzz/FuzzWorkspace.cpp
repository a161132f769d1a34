#include "FuzzWorkspace.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "files/KC_FILESYS.h"

namespace FUZZ {

namespace {

std::string gGameDirectory;
std::string gResourceDirectory;

void fRemoveWorkspace() {
  std::error_code ignored;
  if (!gGameDirectory.empty()) std::filesystem::remove_all(gGameDirectory, ignored);
}

}  // namespace

void fStartWorkspace() {
  if (!gGameDirectory.empty()) return;
  setenv("KOR_HEADLESS", "1", 1);
  char pattern[] = "/tmp/kor_fuzz_XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  gGameDirectory = pattern;
  gResourceDirectory = gGameDirectory + "/Resources/";
  // The configuration pack's folder marks it as the game's data to settle in.
  std::filesystem::create_directories(gResourceDirectory + "XML/config");
  if (chdir(gGameDirectory.c_str()) != 0) std::abort();
  std::atexit(&fRemoveWorkspace);
  KOR::KC_FILESYS::fGet()->fSetResourceDirectory(gResourceDirectory);
}

const std::string& fResourceDirectory() { return gResourceDirectory; }

}  // namespace FUZZ
